#pragma once
// The load template file (*.kvxml): the element "LoadInformation" with the
// unit system it was written in ("UnitSystem") and the lists "LoadCases",
// "AllowableLoadCombinations" and "UltimateLoadCombinations",
// either as the root of its own file or as a child of a combined template
// (root "KVTarvoTemplate") that holds templates of other kinds as well.
// The writers lay the file out with CR-LF and tabs and add no declaration.

#include "loads/templates/LoadTemplateLists.h"
#include "model/MessageService.h"
#include "model/ShaftRecord.h"

#include <cstdint>
#include <filesystem>

namespace fundara {

inline constexpr const char* kLoadTemplateRoot = "LoadInformation";

// Writes `lists` to `path`, recording the unit system `inpUnits` of the design
// they come from. A new file, or an existing stand-alone load template, is
// written whole (a code outside 0..2 records no system). In an existing file that holds the load template
// beside others (root "KVTarvoTemplate", or any root with a "LoadInformation"
// child) only that element is replaced, after the user agrees, and everything
// else is kept. Any other existing file is never overwritten: the user is
// told and nothing is written. True when the file was written.
bool SaveTemplate(const std::filesystem::path& path, const LoadTemplateLists& lists, int16_t inpUnits,
                  MessageService& messages);

// The design's load case names and its combination texts built afresh from
// the factors, so that a renamed load case is named as it is now.
LoadTemplateLists LoadTemplateListsOf(const ShaftRecord& design);

// Writes the design's template (LoadTemplateListsOf) with SaveTemplate. A
// design whose factors do not cover its load cases, or with a load case name
// that no combination text can hold (CombinationsCanName), is reported, not
// written: a template the program writes always loads.
bool SaveLoadTemplate(const std::filesystem::path& path, const ShaftRecord& design, MessageService& messages);

struct LoadTemplateRead {
    LoadTemplateLists lists;  // what was read, also when reading stopped early
    bool complete = false;    // all three lists were read
    int16_t inpUnits = -1;    // the unit system code the file records; -1 for none (an older file)
};

// Reads the template of `path` (stand-alone, or the "LoadInformation" child of
// any root). A parse error, an empty document and a file without a load
// template are reported; a missing list ends the reading silently with the
// lists read so far. The file is only read, never written. The unit system it
// records converts nothing: names and factors carry no unit, and the loads of
// a design the template is applied to start at 0.
LoadTemplateRead LoadTemplate(const std::filesystem::path& path, MessageService& messages);

}  // namespace fundara
