#include "shell/InterfaceUnits.h"

#include "core/Numbers.h"
#include "core/UnitDefinitions.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace fundara {

namespace {

using namespace units;

using NamedUnit = std::pair<std::string_view, double>;

// A unit name as engineers write it, reduced to its letters in lower case:
// "kN-m", "kN·m", "KN M" and "kNm" all read "knm". Blanks, hyphens, dots
// (the ASCII full stop and the UTF-8 middle dot and dot operator), "*" and
// "_" only join the parts of a compound unit.
std::string Spelling(std::string_view name)
{
    std::string letters;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (std::isalnum(c)) {
            letters += static_cast<char>(std::tolower(c));
            continue;
        }
        if (name.substr(i, 2) == "\xC2\xB7") {  // U+00B7 middle dot
            ++i;
            continue;
        }
        if (name.substr(i, 3) == "\xE2\x8B\x85") {  // U+22C5 dot operator
            i += 2;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '-' || c == '.' || c == '*' || c == '_')
            continue;
        letters += static_cast<char>(c);  // anything else keeps the name foreign
    }
    return letters;
}

template <size_t N>
std::optional<double> Lookup(const std::array<NamedUnit, N>& table, std::string_view name)
{
    const std::string spelling = Spelling(name);
    for (const auto& [unitSpelling, size] : table)
        if (unitSpelling == spelling) return size;
    return std::nullopt;
}

// The names this program writes ("Feet", "kN", "KipFt", "kNM"), the names of
// SI and Metric files that name only their system, which the interface
// library fills in for them ("Meters", "Kgf", "KgfM"), and their usual
// spellings, each reduced as Spelling does.
constexpr std::array<NamedUnit, 13> kLengthUnits{{{"feet", kFoot},
                                                  {"foot", kFoot},
                                                  {"ft", kFoot},
                                                  {"meters", kMetre},
                                                  {"metres", kMetre},
                                                  {"meter", kMetre},
                                                  {"metre", kMetre},
                                                  {"m", kMetre},
                                                  {"millimeters", kMillimetre},
                                                  {"millimetres", kMillimetre},
                                                  {"millimeter", kMillimetre},
                                                  {"millimetre", kMillimetre},
                                                  {"mm", kMillimetre}}};
constexpr std::array<NamedUnit, 5> kForceUnits{
    {{"kips", kKip}, {"kip", kKip}, {"kn", kKilonewton}, {"kgf", kKilogramForce}, {"kg", kKilogramForce}}};
constexpr std::array<NamedUnit, 6> kMomentUnits{{{"kipft", kKip * kFoot},
                                                 {"kipsft", kKip * kFoot},
                                                 {"kft", kKip * kFoot},
                                                 {"knm", kKilonewton * kMetre},
                                                 {"kgfm", kKilogramForce * kMetre},
                                                 {"kgm", kKilogramForce * kMetre}}};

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
