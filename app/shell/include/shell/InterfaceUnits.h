#pragma once
// The units of the numbers in a design interface file. The file's unit table
// names them and the numbers are in those units; the design holds its values
// in its own input units (ft | m | m, kip | kgf | kN, kip-ft | kgf-m | kN-m).
// The import and the export convert every value between the two, so that a
// file always says what its numbers mean, whatever unit system the design
// was entered in.

#include "interface/InterfaceRecords.h"
#include "model/UnitConversion.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace fundara {

// The unit table written for a design entered in `unitSystem`: "English",
// "Feet", "degF", "Kips", "KipsPerSqFt", "KipFt"; Metric and SI designs both
// go out as "SI", "Millimeters", "degC", "kN", "kNPerSqM", "kNM", the names
// the receiving program knows. Nothing for a code outside 0..2.
std::optional<UnitsInfoXML> InterfaceUnitsFor(int16_t unitSystem);

// The size of one named unit of the file, in metres, newtons or newton-metres.
// Nothing for a name this program cannot convert: such a number is refused
// rather than guessed. A name is read without regard to letter case and to
// the signs that join a compound unit, so the usual spellings pass: "kNM",
// "kNm", "kN-m" and "kN·m"; "KipFt", "kip-ft" and "k-ft"; "KgfM", "kgf-m"
// and "kg-m".
std::optional<double> InterfaceLengthUnit(std::string_view name);
std::optional<double> InterfaceForceUnit(std::string_view name);
std::optional<double> InterfaceMomentUnit(std::string_view name);

// The sizes of a design's input units, in metres, newtons and newton-metres.
struct DesignUnitSizes {
    double length;
    double force;
    double moment;
};
DesignUnitSizes DesignInputUnits(UnitSystem system);

// The take-off of the design sketch is kept in the output system's units:
// concrete in cubic yards (English) or cubic metres, reinforcement weight in
// pounds (English) or kilograms. Sizes in cubic metres and newtons.
double TakeOffVolumeUnit(UnitSystem outputSystem);
double TakeOffWeightUnit(UnitSystem outputSystem);

// `value` in units of size `from` expressed in units of size `to`, computed in
// double and rounded once to single. Throws RuntimeError(Overflow) when the
// value is not a finite number or the result lies beyond single precision.
float ConvertUnits(float value, double from, double to);

}  // namespace fundara
