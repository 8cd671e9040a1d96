#pragma once
// Reads a whole design interface file, stopping at the first structural fault.

#include "interface/InterfaceRecords.h"
#include "interface/VersionValue.h"

#include <cstdint>
#include <string>

namespace fundara {

// True when the whole file was read. `errorCode` receives a reading code of
// interface_code when one applies and is otherwise left as it was.
bool ReadInterfaceFile(const std::string& filename, const VersionValue& requiredReceiverVersion, int16_t& errorCode,
                       EngineeringDesignInfoXML& info, PierErrors& pierErrors);

}  // namespace fundara
