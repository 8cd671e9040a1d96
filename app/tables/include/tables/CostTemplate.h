#pragma once
// The shaft cost template file: the unit-length cost table as an XML document
// whose root is "ShaftCostInformation", or that element as the last child of
// a combined template (root "KVTarvoTemplate") that holds other templates too.
// The reader finds every element by name; the writer lays the file out with
// the cost templates' indentation, without an XML declaration of its own.

#include "model/MessageService.h"
#include "model/ProjectRecords.h"
#include "project/TemplateXml.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fundara {

inline constexpr std::string_view kCostTemplateRoot = "ShaftCostInformation";

inline constexpr int16_t kTemplateLoaded = 0;
inline constexpr int16_t kTemplateLoadFailed = 1;
inline constexpr int16_t kNotACostTemplate = 2;

// Writes rows 1..iNumCostRows of `costs`, whose amounts are in the unit system
// `inpUnits` (the design's input units, which the file records), to `path`.
// A new file, or an existing cost template, is written whole; in an existing
// combined template only the cost element is replaced (after the user agrees)
// and the rest is kept. Any other existing file is never overwritten: the
// user is told and nothing is written. True when the file was written.
bool ShaftCostTemplateSave(const std::filesystem::path& path, const CostOptionsRecord& costs, int16_t inpUnits,
                           MessageService& messages);

// Reads the template at `path` into iNumCostRows and udtCostRows of `costs`
// (nothing else of `costs` changes), in the units of the system `inpUnits`.
// A template written in another system has its diameters and unit costs
// converted, and the success message says so; one that records no system
// (written by an older program) is taken as it stands, and the message says
// in which units. The whole file is checked first: a unit system this program
// does not know, a count outside 0..499, a missing row, a value that cannot
// be read or two equal designations refuse it with a message and leave
// `costs` as it was.
// Returns kTemplateLoaded, kTemplateLoadFailed or kNotACostTemplate.
int16_t LoadShaftCostTemplate(const std::filesystem::path& path, CostOptionsRecord& costs, int16_t inpUnits,
                              MessageService& messages);

}  // namespace fundara
