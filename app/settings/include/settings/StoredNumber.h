#pragma once
// Numbers in the settings store are text in one form whatever the user's
// locale: a point as decimal separator, no grouping. They are written as the
// program's text of the value and read back strictly: a text that is not a
// number raises a type mismatch and a number beyond the field's range an
// overflow, so that a damaged store is noticed instead of read as 0.

#include "core/RuntimeError.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace fundara {

// The whole text, blanks around it allowed, must be one number. 16-bit values
// are rounded half to even. Throws RuntimeError (type mismatch or overflow).
int16_t StoredToInt16(std::string_view text);
float StoredToSingle(std::string_view text);

// Stored flags are the texts "True" and "False"; -1 for "True".
int16_t StoredToFlag(std::string_view text);

std::string Int16ToStored(int16_t value);
// The shortest text that reads back as the same single.
std::string SingleToStored(float value);

}  // namespace fundara
