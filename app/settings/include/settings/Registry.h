#pragma once
// The registry store: string values addressed by hive, key path and value name.
// The per-user hive is a file in the user's configuration folder; the
// machine-wide hive is a file in the system configuration folder that the
// program only reads (it is written by whoever installs the program). Key
// paths keep their backslash form; they name nested groups of the files.

#include <cstdint>
#include <string>
#include <string_view>

namespace fundara {

inline constexpr uint32_t kHkeyCurrentUser = 0x80000001;
inline constexpr uint32_t kHkeyLocalMachine = 0x80000002;

// Read access as every caller requests it (KEY_READ, as decimal text).
inline constexpr std::string_view kReadAccess = "131097";

// -1 when the value was read into `result`, 0 when not (result ""): the key or
// the value is missing, the value is longer than 1023 characters, or `access`
// grants no right to query values.
int16_t RegReadValue(uint32_t hive, std::string_view keyPath, std::string_view valueName, std::string& result,
                     std::string_view access);

// -1 when written. The key must exist: a write never creates one, and the
// machine-wide hive is never written.
int16_t RegWriteString(uint32_t hive, std::string_view keyPath, std::string_view valueName, std::string data);

// Creates the key (and the keys above it) when missing; true when it exists
// afterwards. Only the per-user hive can be written.
bool RegCreateKey(uint32_t hive, std::string_view keyPath);

}  // namespace fundara
