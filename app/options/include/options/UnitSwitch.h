#pragma once
// Moving a design's stored input to another input unit system: every physical
// value the design and the project's side records hold in the design's input
// units is converted, through the SI working units, into the units of the new
// system, at full single precision (a value is rounded once, never to the
// display format); a switch back gives the values as they were
// (ConversionMemory.h). The unit of each value is the one the design's
// conversion to SI (DesignToSI) takes it in, so a run of the design gives the
// same SI results before and after a switch.
//
// Converted: the design parameters' strengths, unit weights, moduli, lengths
// and soil pressures; the geometry with the grade elevation; every soil
// layer's thickness, cohesion and unit weight; the load cases and the input
// forces of the unfactored and factored combinations; the anchor-bolt lengths
// and coordinates; the lateral input (concrete modulus, constant, linear and
// layer subgrade moduli, moments of inertia); the axial record (ultimate
// capacities, tip soil, casing length, capacities, settlements, effective
// stresses); the anchor yield strength; the unit costs and the cost rows'
// diameters and costs per length; the steel caisson wall. Results stay: they
// are in the output units, which a switch of the input units leaves alone.

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "model/UnitConversion.h"
#include "options/ConversionMemory.h"
#include "options/OptionEntries.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace fundara::options {

enum class UnitSwitchResult {
    Converted,          // the project holds the design in the new units
    UnknownUnitSystem,  // the design's or the new system is none of the three: nothing changed
    Failed,             // a value left the range of single precision: nothing changed
};

inline constexpr std::string_view kUnknownUnitSystemMessage =
    "The input unit system of this design is not English, Metric or SI, so its values cannot be converted.\r"
    "No value was changed.";
inline constexpr std::string_view kConversionFailureMessage =
    "There was an error converting the values from the old input units to the new input units.\r"
    "Please check the values in the input dialogs prior to completing the design.";

// Converts the current design's stored input from its input unit system into
// `newUnits`, all or nothing; on success the design's input units and the
// project's iFileInpUnits are `newUnits`. The same system converts nothing.
// A value `memory` holds in the new system comes back as it was, and every
// conversion made is added to it. The anchor bolts are placed again from the
// converted pattern; a failure to place them is told through `messages` and
// leaves the switch done.
UnitSwitchResult ConvertStoredInput(ProjectState& project, int16_t newUnits, MessageService& messages,
                                    ConversionMemory& memory);

// The dialog's unit-bearing boxes from one system into the other, so that
// values not yet applied follow the switch too: a box holding a number shows
// the converted value, an empty box or one holding no number stays as it is.
void ConvertEntries(OptionEntries& entries, UnitSystem from, UnitSystem to, ConversionMemory& memory);

// The user's defaults of the new input system, shown after a switch of a
// design whose parameters were never stored, keep every entry that carries
// no unit as the engineer chose it (the code and its edition, the output
// units, the factors, the checks and the unit-free boxes): only the values in
// units come from the new system's defaults.
void KeepUnitFreeEntries(const OptionEntries& chosen, OptionEntries& shown);

// What a switch of the output units would take from the engineer: for each
// analysis basis whose rebar design in use is the engineer's own (its bars,
// their number or its ties differ from the selected alternative), a line
// naming it, since the switch clears it and the next run puts the program's
// design in its place. Empty when there is none.
std::string ChosenDesignsASwitchReplaces(const ProjectState& project);

// The current design's output units become `newUnits`. The designs of both
// analysis bases (the alternatives and the design in use) are in the old
// output units, with bars of the old system's bar table and tie spacings in
// in or mm, and no bar of one table stands for a bar of the other: they are
// cleared, so that the next run designs the cage in the new units rather than
// reporting an English cage under metric labels. The anchor layout, held in
// the output system's small unit, moves into the new one. The same system
// changes nothing.
void SwitchOutputUnits(ProjectState& project, int16_t newUnits);

}  // namespace fundara::options
