#pragma once
// Builds the XML document of one foundation and its piers for export.

#include "interface/InterfaceRecords.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>

namespace fundara {

// True when a document was handed back in `document` (possibly without its
// header, code 5054, or its structure, 5055); False leaves `document` as passed.
bool BuildInterfaceDocument(const EngineeringDesignInfoXML& info, std::unique_ptr<pugi::xml_document>& document,
                            int16_t& errorCode);

}  // namespace fundara
