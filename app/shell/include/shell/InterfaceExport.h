#pragma once
// Export of the project's designs into a design interface file: one
// foundation with one pier per design (name, diameters, total length, and the
// concrete volume and reinforcement weight of the sketch's take-off), every
// value written in the units the file's unit table names.
//
// The File menu calls ExportInterfaceFile with the current project.

#include "interface/InterfaceRecords.h"
#include "model/FileDialog.h"
#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "settings/SettingsStore.h"

#include <cstdint>
#include <string_view>

namespace fundara {

inline constexpr std::string_view kExportFileFilter = "XML Files (*.xml)|*.xml|All Files (*.*)|*.*";
inline constexpr std::string_view kNoShaftDataMessage = "There is no shaft data entered for design.";

// The file's header: this program (record 1); for `index` 0, the one the
// menu passes, also the receiving program (2) and the schema (3); and the unit
// table of `unitSystem` (InterfaceUnitsFor). False when the unit system is
// none of the three: the file could not say what its numbers mean.
bool BuildInterfaceHeader(int16_t index, int16_t unitSystem, GenParameterXML& header);

// Pier of `design`, its values in the file's units `fileUnits`: X the shaft
// diameter, Y the bell diameter (the shaft's without a bell), Z the total
// length; concrete volume (in the cube of the file's length unit) and
// reinforcement weight (in its force unit) from the take-off in `siCopy`
// (the design's SI working copy; none gives 0), each to two decimals.
// Throws RuntimeError for a design in no known unit system or a value beyond
// single precision.
PierInfoXML PierFromDesign(const ShaftRecord& design, const ShaftRecord* siCopy, const UnitsInfoXML& fileUnits);

struct ExportCommandContext {
    ProjectState& project;
    int16_t& bParametersSet;  // the design run's flag
    SettingsStore& settings;
    MessageService& messages;
    CommonFileDialog& fileDialog;
};

// File > Export > the interface file (`index` 0; any other index does
// nothing). Checks the current design as a run does, builds the document and
// saves it under the name the user chooses. True when the file was written;
// Cancel writes nothing and says nothing; every other failure is reported.
bool ExportInterfaceFile(int16_t index, ExportCommandContext& context);

}  // namespace fundara
