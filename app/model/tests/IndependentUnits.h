#pragma once
// Sizes of units in SI working units (m, kN, kPa, kN/m³), from the unit
// definitions of NIST SP 811, appendix B. The tests take them from here and
// not from the program's own unit definitions, so that a fault there cannot
// hide in both the code and its expectation.

namespace fundara::independent_units {

inline constexpr double kFt = 0.3048;
inline constexpr double kIn = 0.0254;
inline constexpr double kMm = 1e-3;
inline constexpr double kLbf = 4.4482216152605e-3;  // kN
inline constexpr double kKip = 1000 * kLbf;
inline constexpr double kKgf = 9.80665e-3;  // kN
inline constexpr double kPsi = kLbf / (kIn * kIn);
inline constexpr double kKsi = 1000 * kPsi;
inline constexpr double kPsf = kLbf / (kFt * kFt);
inline constexpr double kPcf = kLbf / (kFt * kFt * kFt);
inline constexpr double kKgfPerSqCm = kKgf / 1e-4;
inline constexpr double kKgfPerCuM = kKgf;
inline constexpr double kKgfPerCuCm = kKgf / 1e-6;
inline constexpr double kMPa = 1e3;       // kPa
inline constexpr double kGPa = 1e6;       // kPa
inline constexpr double kMNPerCuM = 1e3;  // kN/m³

}  // namespace fundara::independent_units
