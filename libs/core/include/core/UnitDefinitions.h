#pragma once
// The units the program converts between, defined in SI base units (metre,
// newton): the international inch and foot, the avoirdupois pound-force and
// the kilogram-force at standard gravity. Every conversion factor of the
// program is derived from these, never typed in as a rounded number.

namespace fundara::units {

inline constexpr double kMetre = 1.0;
inline constexpr double kInch = 0.0254 * kMetre;
inline constexpr double kFoot = 12.0 * kInch;  // 0.3048 m
inline constexpr double kYard = 3.0 * kFoot;
inline constexpr double kMillimetre = 1e-3 * kMetre;
inline constexpr double kCentimetre = 1e-2 * kMetre;

inline constexpr double kNewton = 1.0;
inline constexpr double kStandardGravity = 9.80665;                              // m/s²
inline constexpr double kPoundForce = 0.45359237 * kStandardGravity * kNewton;  // 4.4482216152605 N
inline constexpr double kKilogramForce = kStandardGravity * kNewton;
inline constexpr double kKip = 1000.0 * kPoundForce;
inline constexpr double kShortTonForce = 2000.0 * kPoundForce;
inline constexpr double kMetricTonForce = 1000.0 * kKilogramForce;
inline constexpr double kKilonewton = 1000.0 * kNewton;
inline constexpr double kMeganewton = 1e6 * kNewton;

}  // namespace fundara::units
