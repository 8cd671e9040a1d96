#include "model/UnitConversion.h"

#include "core/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fundara {
namespace {

float Factor(const char* name)
{
    float factor = 0;
    GetConversionFactor(1.0f, name, factor);
    return factor;
}

void ExpectRelative(double actual, double expected, double tolerance)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << expected;
}

TEST(UnitConversion, KnownFactorsAgreeWithIndependentValues)
{
    // Every unit at its position of the factor record, with its size in SI
    // working units from the unit definitions (NIST SP 811, appendix B).
    struct Case { const char* name; double expectedSI; };
    const Case cases[kNumUnits] = {
        {"Inch", 0.0254},            {"Foot", 0.3048},             {"Millimeter", 1e-3},
        {"Centimeter", 1e-2},        {"Meter", 1},                 {"SqInch", 6.4516e-4},
        {"SqFeet", 0.09290304},      {"SqMillimeter", 1e-6},       {"SqCentimeter", 1e-4},
        {"SqMeter", 1},              {"CuYard", 0.7645549},        {"CuMeter", 1},
        {"Lbs", 4.4482216e-3},       {"Kip", 4.448222},            {"USTon", 8.896443},
        {"Kg", 9.80665e-3},          {"MetricTon", 9.80665},       {"KN", 1},
        {"FootKip", 1.355818},       {"KgMeter", 9.80665e-3},      {"KNMeter", 1},
        {"PCF", 0.1570875},          {"KgPerCuMeter", 9.80665e-3}, {"KNPerCuMeter", 1},
        {"PSI", 6.894757},           {"PSF", 0.04788026},          {"KSI", 6894.757},
        {"KSF", 47.88026},           {"KgPerSqCentimeter", 98.0665}, {"KgPerSqMeter", 9.80665e-3},
        {"NewtonsPerSqMM", 1000},    {"KNPerSqMM", 1e6},           {"KPa", 1},
        {"KNPerSqMeter", 1},         {"SqInchPerFoot", 2.116667e-3}, {"SqCentimeterPerMeter", 1e-4},
        {"SqMeterPerMeter", 1},      {"KipFeetPerFoot", 4.448222}, {"KgMeterPerMeter", 9.80665e-3},
        {"KNMeterPerMeter", 1},
    };
    udtConversionFactors record;
    clsUnitConversion().GetConversionFactors(record);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        EXPECT_EQ(UnitNames()[k], c.name) << "position " << k + 1;
        ExpectRelative(record.rFactor[k], c.expectedSI, 1e-6);
        ExpectRelative(Factor(c.name), c.expectedSI, 1e-6);
    }
    // A line load, kip/ft to kN/m and back.
    ExpectRelative(Factor("Kip") / Factor("Foot"), 14.5939, 1e-5);
    ExpectRelative(1.0 / (Factor("Kip") / Factor("Foot")), 0.0685218, 1e-5);
}

TEST(UnitConversion, EveryUnitRoundTripsWithinSinglePrecision)
{
    for (std::string_view name : UnitNames()) {
        float factor = 0;
        const float si = GetConversionFactor(12.5f, name, factor);
        EXPECT_GT(factor, 0.0f) << name;
        EXPECT_FLOAT_EQ(si, 12.5f * factor) << name;
        EXPECT_NEAR(ConvertValueFromSI(si, name), 12.5f, 12.5f * 4e-7f) << name;
    }
    EXPECT_EQ(UnitNames().back(), "KNMeterPerMeter");
}

TEST(UnitConversion, UnknownNameFailsLoudly)
{
    // A misspelt unit would otherwise silently zero a value of the design.
    for (const char* name : {"Feet", "foot", "", "Meters"}) {
        float factor = 0;
        try {
            GetConversionFactor(12.0f, name, factor);
            ADD_FAILURE() << "no error for " << name;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Number(), RuntimeErrorNumber::InvalidArgument);
        }
        EXPECT_EQ(factor, 0.0f);
        EXPECT_THROW(ConvertValueFromSI(12.0f, name), RuntimeError);
    }
}

TEST(UnitConversion, OverflowIsReported)
{
    float factor = 0;
    EXPECT_THROW(GetConversionFactor(3.0e38f, "Kip", factor), RuntimeError);
    EXPECT_THROW(ConvertValueFromSI(3.0e38f, "Millimeter"), RuntimeError);
}

}  // namespace
}  // namespace fundara
