#pragma once
// How the input dialogs read and write the numbers of their boxes: a box holds
// the shortest text of its value; it is read back as a 64-bit float and stored
// as a 32-bit float. Texts use the decimal point whatever the user's locale.

#include <string>
#include <string_view>

namespace fundara {

// Raised by ReadBox for a box that holds no usable number: the reader ends its
// checks or its store, tells the user and stores nothing.
struct UnreadableBox {};

// The value of a box (FieldNumber of model/FieldMessages.h), or UnreadableBox.
double ReadBox(std::string_view text);

// The shortest text of a 64-bit value with at most 15 significant digits,
// exponent written "E-05" as in the program's other number texts.
std::string DoubleToBoxText(double value);

// Shown when a box holds no usable number.
inline constexpr std::string_view kInvalidValueMessage =
    "One or more of the values entered is invalid.\rPlease enter a valid value.";

}  // namespace fundara
