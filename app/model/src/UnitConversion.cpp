#include "model/UnitConversion.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/UnitDefinitions.h"

#include <string>
#include <unordered_map>

namespace fundara {

namespace {

using namespace units;

// The SI working units each quantity is expressed in.
constexpr double kWorkLength = kMetre;
constexpr double kWorkArea = kMetre * kMetre;
constexpr double kWorkVolume = kMetre * kMetre * kMetre;
constexpr double kWorkForce = kKilonewton;
constexpr double kWorkMoment = kKilonewton * kMetre;
constexpr double kWorkUnitWeight = kKilonewton / kWorkVolume;
constexpr double kWorkPressure = kKilonewton / kWorkArea;  // kPa
constexpr double kWorkAreaPerLength = kWorkArea / kWorkLength;
constexpr double kWorkMomentPerLength = kWorkMoment / kWorkLength;

struct UnitDefinition {
    std::string_view name;
    double valueInWorkingUnit;
};

constexpr double Sq(double x) { return x * x; }
constexpr double Cube(double x) { return x * x * x; }

constexpr std::array<UnitDefinition, kNumUnits> kUnits{{
    {"Inch", kInch / kWorkLength},
    {"Foot", kFoot / kWorkLength},
    {"Millimeter", kMillimetre / kWorkLength},
    {"Centimeter", kCentimetre / kWorkLength},
    {"Meter", kMetre / kWorkLength},
    {"SqInch", Sq(kInch) / kWorkArea},
    {"SqFeet", Sq(kFoot) / kWorkArea},
    {"SqMillimeter", Sq(kMillimetre) / kWorkArea},
    {"SqCentimeter", Sq(kCentimetre) / kWorkArea},
    {"SqMeter", Sq(kMetre) / kWorkArea},
    {"CuYard", Cube(kYard) / kWorkVolume},
    {"CuMeter", Cube(kMetre) / kWorkVolume},
    {"Lbs", kPoundForce / kWorkForce},
    {"Kip", kKip / kWorkForce},
    {"USTon", kShortTonForce / kWorkForce},
    {"Kg", kKilogramForce / kWorkForce},
    {"MetricTon", kMetricTonForce / kWorkForce},
    {"KN", kKilonewton / kWorkForce},
    {"FootKip", kKip * kFoot / kWorkMoment},
    {"KgMeter", kKilogramForce * kMetre / kWorkMoment},
    {"KNMeter", kKilonewton * kMetre / kWorkMoment},
    {"PCF", kPoundForce / Cube(kFoot) / kWorkUnitWeight},
    {"KgPerCuMeter", kKilogramForce / Cube(kMetre) / kWorkUnitWeight},
    {"KNPerCuMeter", kKilonewton / Cube(kMetre) / kWorkUnitWeight},
    {"PSI", kPoundForce / Sq(kInch) / kWorkPressure},
    {"PSF", kPoundForce / Sq(kFoot) / kWorkPressure},
    {"KSI", kKip / Sq(kInch) / kWorkPressure},
    {"KSF", kKip / Sq(kFoot) / kWorkPressure},
    {"KgPerSqCentimeter", kKilogramForce / Sq(kCentimetre) / kWorkPressure},
    {"KgPerSqMeter", kKilogramForce / Sq(kMetre) / kWorkPressure},
    {"NewtonsPerSqMM", kNewton / Sq(kMillimetre) / kWorkPressure},
    {"KNPerSqMM", kKilonewton / Sq(kMillimetre) / kWorkPressure},
    {"KPa", kKilonewton / Sq(kMetre) / kWorkPressure},
    {"KNPerSqMeter", kKilonewton / Sq(kMetre) / kWorkPressure},
    {"SqInchPerFoot", Sq(kInch) / kFoot / kWorkAreaPerLength},
    {"SqCentimeterPerMeter", Sq(kCentimetre) / kMetre / kWorkAreaPerLength},
    {"SqMeterPerMeter", Sq(kMetre) / kMetre / kWorkAreaPerLength},
    {"KipFeetPerFoot", kKip * kFoot / kFoot / kWorkMomentPerLength},
    {"KgMeterPerMeter", kKilogramForce * kMetre / kMetre / kWorkMomentPerLength},
    {"KNMeterPerMeter", kKilonewton * kMetre / kMetre / kWorkMomentPerLength},
}};

}  // namespace

const std::array<std::string_view, kNumUnits>& UnitNames()
{
    static const std::array<std::string_view, kNumUnits> names = [] {
        std::array<std::string_view, kNumUnits> out{};
        for (std::size_t k = 0; k < out.size(); ++k) out[k] = kUnits[k].name;
        return out;
    }();
    return names;
}

void clsUnitConversion::GetConversionFactors(udtConversionFactors& factors) const
{
    for (std::size_t k = 0; k < kUnits.size(); ++k) {
        factors.rFactor[k] = static_cast<float>(kUnits[k].valueInWorkingUnit);
    }
}

float UnitFactor(std::string_view unitName)
{
    // The factor of every unit by its name, built once: code that converts
    // value by value by name finds it by a hash rather than a search.
    static const std::unordered_map<std::string_view, float> factors = [] {
        udtConversionFactors all;
        clsUnitConversion().GetConversionFactors(all);
        std::unordered_map<std::string_view, float> byName;
        for (std::size_t k = 0; k < kUnits.size(); ++k) byName.emplace(kUnits[k].name, all.rFactor[k]);
        return byName;
    }();
    const auto found = factors.find(unitName);
    if (found == factors.end()) {
        throw RuntimeError(RuntimeErrorNumber::InvalidArgument, "unknown unit name \"" + std::string(unitName) + "\"");
    }
    return found->second;
}

float GetConversionFactor(float value, std::string_view unitName, float& factor)
{
    factor = UnitFactor(unitName);
    return ConvertToSI(value, factor);
}

float ConvertValueFromSI(float value, std::string_view unitName) { return ConvertFromSI(value, UnitFactor(unitName)); }

}  // namespace fundara
