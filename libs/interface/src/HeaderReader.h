#pragma once
// The header of an interface file: the application records and the unit names.

#include "interface/InterfaceRecords.h"

#include <pugixml.hpp>

namespace fundara {

// The ApplicationDetail of an application element, taken by position:
// ApplicationName, Version, CompanyName, ProductType. A position that holds
// another node leaves its field empty; more than four children leave all empty.
AppInfoXML ReadApplicationDetail(pugi::xml_node application);

// The unit names under UnitTypes. A missing unit element gives the unit of
// the file's system (English when the file names none or one not known).
UnitsInfoXML ReadUnitTypes(pugi::xml_node unitTypes);

}  // namespace fundara
