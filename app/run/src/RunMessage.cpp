/*
 * Turns a caught exception into a run-time error number with a description and builds the message
 * texts from them. Each text goes through the same mapping, so an exception has the same number
 * wherever it is shown; the texts differ in layout and in whether the description appears.
 */
#include "run/RunMessage.h"

#include "core/BoundedArray.h"
#include "core/RuntimeError.h"

#include <new>
#include <stdexcept>

namespace fundara {

namespace {

struct NumberedFailure {
    int16_t number;
    std::string description;
};

// The run-time error number that a failure stands for.
NumberedFailure Numbered(const std::exception& error)
{
    // A RuntimeError brings its own number and text. The other types are recognised by class, and
    // whatever matches none of them becomes InvalidArgument but keeps its own text.
    if (const auto* numbered = dynamic_cast<const RuntimeError*>(&error))
        return {numbered->Code(), numbered->what()};
    if (dynamic_cast<const SubscriptOutOfRange*>(&error))
        return {ErrorCode(RuntimeErrorNumber::SubscriptOutOfRange), RuntimeErrorDescription(RuntimeErrorNumber::SubscriptOutOfRange)};
    if (dynamic_cast<const std::overflow_error*>(&error))
        return {ErrorCode(RuntimeErrorNumber::Overflow), RuntimeErrorDescription(RuntimeErrorNumber::Overflow)};
    // The text is written out because RuntimeErrorDescription has no case for memory.
    if (dynamic_cast<const std::bad_alloc*>(&error)) return {7, "Out of memory"};
    return {ErrorCode(RuntimeErrorNumber::InvalidArgument), error.what()};
}

}  // namespace

std::string RuntimeErrorDescription(RuntimeErrorNumber number)
{
    switch (number) {
    case RuntimeErrorNumber::InvalidArgument: return "Invalid procedure call or argument";
    case RuntimeErrorNumber::Overflow: return "Overflow";
    case RuntimeErrorNumber::SubscriptOutOfRange: return "Subscript out of range";
    case RuntimeErrorNumber::DivisionByZero: return "Division by zero";
    case RuntimeErrorNumber::TypeMismatch: return "Type mismatch";
    }
    // Reached by a number cast from a plain status, as RequireTotals does, when it matches none of
    // the cases.
    return "Run-time error";
}

std::string UnknownErrorText(const std::string& whatFailed, const std::exception& error)
{
    const NumberedFailure failure = Numbered(error);
    return whatFailed + kLineBreak + "Error - " + std::to_string(failure.number) + " " + failure.description;
}

// For callers that need the number without a text.
int16_t FailureNumber(const std::exception& error) { return Numbered(error).number; }

std::string ErrorNumberText(const std::string& whatFailed, const std::exception& error)
{
    return whatFailed + kLineBreak + "Error Description = " + std::to_string(Numbered(error).number);
}

std::string DescriptionAndNumberText(const std::string& whatFailed, const std::exception& error)
{
    const NumberedFailure failure = Numbered(error);
    return whatFailed + kLineBreak + failure.description + " - " + std::to_string(failure.number);
}

}  // namespace fundara
