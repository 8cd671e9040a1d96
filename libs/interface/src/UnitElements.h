#pragma once
// The unit names of the UnitTypes element, in the order they are written.

#include "interface/InterfaceRecords.h"

#include <array>
#include <string>

namespace fundara {

struct UnitElement {
    const char* name;
    std::string UnitsInfoXML::*field;
    const char* fallback;  // read when the file does not name the unit: English units
};

inline const std::array<UnitElement, 6> kUnitElements{{
    {"SystemOfInterfaceUnits", &UnitsInfoXML::sSystem, "English"},
    {"LengthUnit", &UnitsInfoXML::sLength, "Feet"},
    {"TemperatureUnit", &UnitsInfoXML::sTemperature, "degF"},
    {"ForceUnit", &UnitsInfoXML::sForce, "Kips"},
    {"PressureUnit", &UnitsInfoXML::sPressure, "KipsPerSqFt"},
    {"MomentUnit", &UnitsInfoXML::sMoment, "KipFt"},
}};

}  // namespace fundara
