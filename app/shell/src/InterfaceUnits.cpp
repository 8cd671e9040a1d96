#include "shell/InterfaceUnits.h"

#include "core/Numbers.h"
#include "core/UnitDefinitions.h"

#include <array>
#include <utility>

namespace fundara {

namespace {

using namespace units;

using NamedUnit = std::pair<std::string_view, double>;

template <size_t N>
std::optional<double> Lookup(const std::array<NamedUnit, N>& table, std::string_view name)
{
    for (const auto& [unitName, size] : table)
        if (unitName == name) return size;
    return std::nullopt;
}

// This program writes only English and SI tables; "Meters" and the
// kilogram-force units are the units of SI and Metric files that name only
// their system, which the interface library fills in for them.
constexpr std::array<NamedUnit, 3> kLengthUnits{{{"Feet", kFoot}, {"Meters", kMetre}, {"Millimeters", kMillimetre}}};
constexpr std::array<NamedUnit, 3> kForceUnits{{{"Kips", kKip}, {"kN", kKilonewton}, {"Kgf", kKilogramForce}}};
constexpr std::array<NamedUnit, 3> kMomentUnits{
    {{"KipFt", kKip * kFoot}, {"kNM", kKilonewton * kMetre}, {"KgfM", kKilogramForce * kMetre}}};

}  // namespace

std::optional<UnitsInfoXML> InterfaceUnitsFor(int16_t unitSystem)
{
    switch (unitSystem) {
    case UnitSystem::English: return UnitsInfoXML{"English", "Feet", "degF", "Kips", "KipsPerSqFt", "KipFt"};
    case UnitSystem::Metric:
    case UnitSystem::SI: return UnitsInfoXML{"SI", "Millimeters", "degC", "kN", "kNPerSqM", "kNM"};
    default: return std::nullopt;
    }
}

std::optional<double> InterfaceLengthUnit(std::string_view name) { return Lookup(kLengthUnits, name); }
std::optional<double> InterfaceForceUnit(std::string_view name) { return Lookup(kForceUnits, name); }
std::optional<double> InterfaceMomentUnit(std::string_view name) { return Lookup(kMomentUnits, name); }

DesignUnitSizes DesignInputUnits(UnitSystem system)
{
    switch (system) {
    case UnitSystem::English: return {kFoot, kKip, kKip * kFoot};
    case UnitSystem::Metric: return {kMetre, kKilogramForce, kKilogramForce * kMetre};
    default: return {kMetre, kKilonewton, kKilonewton * kMetre};
    }
}

double TakeOffVolumeUnit(UnitSystem outputSystem)
{
    return outputSystem == UnitSystem::English ? kYard * kYard * kYard : kMetre * kMetre * kMetre;
}

double TakeOffWeightUnit(UnitSystem outputSystem)
{
    return outputSystem == UnitSystem::English ? kPoundForce : kKilogramForce;
}

float ConvertUnits(float value, double from, double to)
{
    // The same unit gives the value back exactly; a value that is no finite
    // number is refused either way.
    return SingleOrOverflow(from == to ? static_cast<double>(value) : static_cast<double>(value) * from / to);
}

}  // namespace fundara
