#pragma once
// The three unit systems and the 40 named units through which every single
// value is converted into the SI working units (m, m², m³, kN, kN-m, kPa,
// kN/m³, m²/m, kN-m/m) and back.

#include "core/Numbers.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace fundara {

enum UnitSystem : int16_t { English = 0, Metric = 1, SI = 2 };

// The unit system a design's code names, nothing for a code outside 0..2.
inline std::optional<UnitSystem> AsUnitSystem(int16_t code)
{
    if (code < UnitSystem::English || code > UnitSystem::SI) return std::nullopt;
    return static_cast<UnitSystem>(code);
}

// One choice for each unit system.
template <class T>
struct PerSystem {
    T english;
    T metric;
    T si;

    constexpr const T& For(UnitSystem system) const
    {
        switch (system) {
        case UnitSystem::English: return english;
        case UnitSystem::Metric: return metric;
        default: return si;
        }
    }
};

constexpr int kNumUnits = 40;

// One factor per named unit, in the order of UnitNames(): the value in SI
// working units of one unit of that name.
struct udtConversionFactors {
    std::array<float, kNumUnits> rFactor{};
};

// The unit names, positions 1 to 40 at indices 0 to 39.
const std::array<std::string_view, kNumUnits>& UnitNames();

// Supplies the factors, each computed from the definitions of its units
// (international foot, avoirdupois pound-force, kilogram-force at standard
// gravity) rather than typed in as rounded numbers.
class clsUnitConversion {
public:
    void GetConversionFactors(udtConversionFactors& factors) const;
};

// value x factor of the named unit, rounded once to single precision; the
// factor is handed back. The name is compared with case. A name outside the
// table is a programming error and throws RuntimeError(InvalidArgument); a
// result beyond single precision throws RuntimeError(Overflow).
float GetConversionFactor(float value, std::string_view unitName, float& factor);

// value / factor of the named unit, rounded once to single precision. Throws
// as GetConversionFactor does; a zero factor gives 0 rather than a division.
float ConvertValueFromSI(float value, std::string_view unitName);

// The factor of the named unit; throws as GetConversionFactor does. Code that
// converts many values looks the factors up once and converts with them.
float UnitFactor(std::string_view unitName);

// value x factor, rounded once to single precision, as GetConversionFactor
// gives it for the unit of that factor.
inline float ConvertToSI(float value, float factor) { return SingleOrOverflow(static_cast<double>(value) * factor); }

// value / factor, rounded once to single precision, as ConvertValueFromSI
// gives it for the unit of that factor.
inline float ConvertFromSI(float value, float factor)
{
    if (factor == 0) {
        return 0;
    }
    return SingleOrOverflow(static_cast<double>(value) / factor);
}

}  // namespace fundara
