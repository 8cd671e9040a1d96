#pragma once
// The unit names of the UnitTypes element, in the order they are written, and
// the names a file means when it gives only its system.

#include "interface/InterfaceRecords.h"

#include <array>
#include <string>
#include <string_view>

namespace fundara {

struct UnitElement {
    const char* name;
    std::string UnitsInfoXML::*field;
};

inline const std::array<UnitElement, 6> kUnitElements{{
    {"SystemOfInterfaceUnits", &UnitsInfoXML::sSystem},
    {"LengthUnit", &UnitsInfoXML::sLength},
    {"TemperatureUnit", &UnitsInfoXML::sTemperature},
    {"ForceUnit", &UnitsInfoXML::sForce},
    {"PressureUnit", &UnitsInfoXML::sPressure},
    {"MomentUnit", &UnitsInfoXML::sMoment},
}};

// The units of each system of interface units: a file's numbers are in the
// units of the system it names wherever it names no unit of its own. English:
// ft, kip, ksf, kip-ft; SI: m, kN, kPa, kN-m; Metric (kilogram-force): m, kgf,
// kgf/cm², kgf-m. A file that names no system, or one this program does not
// know, is English.
inline const UnitsInfoXML kEnglishInterfaceUnits{"English", "Feet", "degF", "Kips", "KipsPerSqFt", "KipFt"};
inline const std::array<UnitsInfoXML, 3> kSystemInterfaceUnits{{
    kEnglishInterfaceUnits,
    {"SI", "Meters", "degC", "kN", "kNPerSqM", "kNM"},
    {"Metric", "Meters", "degC", "Kgf", "KgfPerSqCm", "KgfM"},
}};

// The units of the system named `system` (compared with case), English for any other name.
inline const UnitsInfoXML& InterfaceUnitsOfSystem(std::string_view system)
{
    for (const UnitsInfoXML& units : kSystemInterfaceUnits)
        if (units.sSystem == system) return units;
    return kEnglishInterfaceUnits;
}

}  // namespace fundara
