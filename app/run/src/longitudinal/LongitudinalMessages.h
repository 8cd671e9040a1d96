#pragma once
// The texts of what the longitudinal design tells the user; the lines of a
// message are joined by a carriage return.

#include <cstdint>
#include <string>

namespace fundara::longitudinal {

// The bar circle (shaft diameter less twice the cover) is not positive.
std::string CircleDiameterMessage();
// The minimum bar spacing is 0.
std::string ZeroSpacingMessage();
// Fewer than 4 bars fit on the bar circle.
std::string TooFewBarsMessage();
// The minimum ratio needs more bars of a size than fit on the circle.
std::string MinimumBarsMessage(int16_t minimumBars, int16_t maximumBars);
// No row of the bar table lies between the smallest and the largest permitted size.
std::string NoSizeWithinLimitsMessage(int16_t minimumSize, int16_t maximumSize);
// Some combination is not adequate at any count of a bar size.
std::string InadequateCapacityMessage();

}  // namespace fundara::longitudinal
