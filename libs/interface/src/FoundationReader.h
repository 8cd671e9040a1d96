#pragma once
// A FoundationGeometry element with its piers and their load cases.

#include "interface/InterfaceRecords.h"

#include <pugixml.hpp>

namespace fundara {

// Fills `foundation` and describes its piers in `pierErrors`. False when the
// foundation has no pier, a value cannot be read as a number, or a pier was
// listed in `pierErrors`.
bool ReadFoundation(pugi::xml_node element, FoundationInfoXML& foundation, PierErrors& pierErrors);

}  // namespace fundara
