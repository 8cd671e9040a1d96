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
    // Independent values from the unit definitions (NIST SP 811, appendix B).
    struct Case { const char* from; float value; double expectedSI; };
    const Case cases[] = {
        {"Foot", 1.0f, 0.3048},         {"Inch", 1.0f, 0.0254},
        {"Kip", 1.0f, 4.448222},        {"Lbs", 1.0f, 4.4482216e-3},
        {"PSI", 1.0f, 6.894757},        {"KgPerSqCentimeter", 1.0f, 98.0665},
        {"FootKip", 1.0f, 1.355818},    {"PCF", 1.0f, 0.1570875},
        {"Kg", 1.0f, 9.80665e-3},       {"CuYard", 1.0f, 0.7645549},
        {"KSF", 1.0f, 47.88026},        {"NewtonsPerSqMM", 1.0f, 1000.0},
        {"USTon", 1.0f, 8.896443},      {"SqInchPerFoot", 1.0f, 2.116667e-3},
    };
    for (const Case& c : cases) {
        ExpectRelative(Factor(c.from), c.expectedSI, 1e-6);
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
