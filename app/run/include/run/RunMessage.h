#pragma once
// How the design run words its messages: the lines of one message, and the
// text of a failure that a guarded step did not expect.

#include "core/RuntimeError.h"

#include <exception>
#include <string>

namespace fundara {

// Between two lines of one message, as the rest of the program writes them.
inline constexpr char kLineBreak[] = "\n";

// The usual description of a run-time error number ("Subscript out of range").
std::string RuntimeErrorDescription(RuntimeErrorNumber number);

// "<what failed>", a line break, "Error - ", the failure's number, one blank
// and its description.
std::string UnknownErrorText(const std::string& whatFailed, const std::exception& error);

// The run-time error number a failure stands for.
int16_t FailureNumber(const std::exception& error);

// "<what failed>", a line break, "Error Description = " and the failure's number.
std::string ErrorNumberText(const std::string& whatFailed, const std::exception& error);

// "<what failed>", a line break, the failure's description, " - " and its number.
std::string DescriptionAndNumberText(const std::string& whatFailed, const std::exception& error);

}  // namespace fundara
