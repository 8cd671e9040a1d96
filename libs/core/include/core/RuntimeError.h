#pragma once
// The run-time failures that the engineering traps and reports by number.
// C++ raises none of them by itself: code that can divide by zero, overflow or
// index past an array checks and throws one of these, and the trap that
// catches it turns the number into its own status code or message.

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace fundara {

enum class RuntimeErrorNumber : int16_t {
    InvalidArgument = 5,
    Overflow = 6,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
};

// The number as the 16-bit status codes carry it.
constexpr int16_t ErrorCode(RuntimeErrorNumber number) { return static_cast<int16_t>(number); }

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(RuntimeErrorNumber number, const std::string& what)
        : std::runtime_error(what), number_(number) {}
    RuntimeErrorNumber Number() const { return number_; }
    int16_t Code() const { return ErrorCode(number_); }

private:
    RuntimeErrorNumber number_;
};

// Runs one step of a computation and gives its status: what the step returns
// (0 for a step that returns nothing), or `failureCode` when any run-time
// failure escapes it (a trapped error, an index outside an array), so that no
// later step works on a broken result.
template <class Step>
int16_t StepStatus(int16_t failureCode, Step&& step)
{
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Step>>) {
            step();
            return 0;
        } else {
            return step();
        }
    } catch (const std::exception&) {
        return failureCode;
    }
}

}  // namespace fundara
