#pragma once
// The display pattern of a design's numbers (sNumberFormat), from its number
// of decimals (iDecimalDisplay).

#include <cstdint>
#include <string>

namespace fundara {

// 0 "###0", 1 "###0.0" ... 5 "###0.00000"; any other value "###0.00".
std::string NumberFormatFor(int16_t decimals);

// The decimals a design's numbers show: 0 to 5 as stored, the usual 2 otherwise.
int ShownDecimals(int16_t decimals);

// A value the program computed (a unit conversion) can need the nine digits
// that read back the same single-precision value: 3000 psi is 20.684273 MPa.
// A number box shows the shortest text of its value with at most seven
// significant digits, 20.68427, whatever the design's decimals, so it never
// shows fewer digits than the value holds; the value itself stays what Apply
// stores, unless the engineer types another.

// The shortest text of a value; one with more than `decimals` decimals is
// written with `decimals` decimals, rounded half to even: a converted
// 0.7874016 in reads 0.79 at two decimals, 1.25 stays 1.25. For the values a
// note or a drawing writes out.
std::string TextWithDecimals(float value, int decimals);

// What a number box shows and the full value it stands for.
struct ShownRounded {
    std::string shown;  // empty when the box shows the value as it is
    std::string value;

    // `text` as a box shows it: the seven-digit text of a single-precision
    // value written with more digits (as SingleToRoundTripText writes it);
    // any other text as it stands.
    static ShownRounded Of(const std::string& text);
    // The text a box shows.
    const std::string& Shown() const { return shown.empty() ? value : shown; }
    // What the box holds when it shows `boxText`: the full value while it
    // shows the rounded text unchanged, else what the engineer typed.
    const std::string& Meant(const std::string& boxText) const
    {
        return !shown.empty() && boxText == shown ? value : boxText;
    }
};

}  // namespace fundara
