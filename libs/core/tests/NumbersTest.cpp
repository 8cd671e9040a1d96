#include "core/Numbers.h"
#include "core/RuntimeError.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <limits>
#include <optional>

namespace fundara {
namespace {

TEST(RoundHalfEven, WholeNumbersAndDecimals)
{
    struct Case { double value; int decimals; double expected; };
    const Case cases[] = {
        {2.5, 0, 2.0},   {3.5, 0, 4.0},   {-2.5, 0, -2.0}, {-3.5, 0, -4.0},
        {2.4999, 0, 2.0}, {0.5, 0, 0.0},  {1.5, 0, 2.0},
        {0.125, 2, 0.12}, {0.375, 2, 0.38}, {1.23456, 3, 1.235}, {-0.125, 2, -0.12},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(RoundHalfEven(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
    }
}

TEST(LeadingNumber, ReadsAsFarAsTheNumberGoes)
{
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {"1.3x", 1.3}, {"", 0.0}, {"abc", 0.0}, {"  42", 42.0}, {"-2.5ft", -2.5},
        {"1e3", 1000.0}, {"1e", 1.0}, {"2E-2kN", 0.02}, {".5", 0.5}, {"1.2.3", 1.2},
        {"1 2", 12.0}, {"+7", 7.0}, {"-", 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(FormatNumber, DisplayPatterns)
{
    struct Case { double value; const char* pattern; const char* expected; };
    const Case cases[] = {
        {1234.5678, "###0.00", "1234.57"},
        {0.5, "###0.00", "0.50"},
        {1234567.891, "#,###.00", "1,234,567.89"},
        {0.25, "#,###.00", ".25"},
        {3.14159, "#0.##", "3.14"},
        {3.1, "#0.##", "3.1"},
        {5.0, "#0.##", "5"},
        {0.1234, "0.00%", "12.34%"},
        {-12.5, "0", "-12"},
        {-0.001, "0.00", "0.00"},
        {0.0000123, "#0.####0", "0.00001"},
        {2.5, "#0.000", "2.500"},
        {999.999, "###0.00", "1000.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " as " << c.pattern;
    }
}

TEST(SingleToText, SevenSignificantDigits)
{
    struct Case { float value; const char* expected; };
    const Case cases[] = {
        {0.65f, "0.65"}, {0.0f, "0"}, {-1.5f, "-1.5"}, {1.0f / 3.0f, "0.3333333"},
        {9999999.0f, "9999999"}, {1.0e7f, "1E+07"}, {12345678.0f, "1.234568E+07"},
        {0.00001f, "0.00001"}, {0.000001f, "1E-06"}, {123.456f, "123.456"}, {100.0f, "100"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SingleToText(c.value), c.expected);
    }
}

// The decimal of a single's shortest text, not of its binary value, and not
// cut to seven digits either: a factored 1599998.4 is no 1599998.
TEST(SingleAsDecimal, TheValueOfTheSinglesText)
{
    EXPECT_EQ(FormatNumber(SingleAsDecimal(1599998.4f), "###0.00"), "1599998.40");
    EXPECT_EQ(SingleAsDecimal(1e12f), 1e12);
    EXPECT_EQ(FormatNumber(SingleAsDecimal(1e12f), "###0.00"), "1000000000000.00");
    EXPECT_EQ(SingleAsDecimal(0.1f), 0.1);
    EXPECT_EQ(SingleAsDecimal(-2.5f), -2.5);
}

TEST(LeadingNumber, BeyondTheDoubleRangeIsInfiniteAndRefusedByTheConversions)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Beyond the long double range too, and with exponents no integer holds.
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {"1e400", kInfinity}, {"-1e400 kN", -kInfinity}, {"1e5000", kInfinity}, {"-1e5000", -kInfinity},
        {"0.001e5000", kInfinity}, {"1e99999999999999999999", kInfinity}, {"1e-400", 0.0}, {"1e-5000", 0.0},
        {"123e-5000", 0.0}, {"1e-99999999999999999999", 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(LeadingNumber(std::string(400, '9')), kInfinity);
    EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(ReadWholeNumber("1e5000"), kInfinity);
    EXPECT_EQ(ReadWholeNumber("-1E+5000"), -kInfinity);
    EXPECT_FALSE(ToSingle(LeadingNumber("1e5000")).has_value());
    EXPECT_FALSE(ToInt16(LeadingNumber("1e5000")).has_value());
}

TEST(LeadingNumber, TellsHowFarTheNumberWent)
{
    struct Case { const char* text; std::size_t length; };
    const Case cases[] = {{"1,250.0", 1}, {"12.5 kN", 5}, {"1 2,5", 3}, {"abc", 0}, {"", 0}, {"1e", 1}, {"-7", 2}};
    for (const Case& c : cases) {
        std::size_t length = 99;
        LeadingNumber(c.text, length);
        EXPECT_EQ(length, c.length) << '"' << c.text << '"';
    }
}

// The shortest text that reads back as the same float; the awkward values need
// eight or nine digits, which the seven-digit text loses.
TEST(SingleToRoundTripText, ReadsBackAsTheSameSingle)
{
    struct Case { float value; const char* expected; };
    const Case cases[] = {
        {3.14159274f, "3.1415927"}, {16777215.0f, "1.6777215E+07"}, {1e-7f, "1E-07"},
        {123456.789f, "123456.79"}, {0.1f, "0.1"}, {0.65f, "0.65"}, {1.0f / 3.0f, "0.33333334"},
        {0.0f, "0"}, {-2.5f, "-2.5"}, {9999999.0f, "9999999"}, {1.0e7f, "1E+07"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"}, {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {1.00000012f, "1.0000001"},
    };
    for (const Case& c : cases) {
        const std::string text = SingleToRoundTripText(c.value);
        EXPECT_EQ(text, c.expected);
        const std::optional<double> read = ReadWholeNumber(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(static_cast<float>(*read), c.value) << text;
    }
    // Where seven digits are enough, both texts agree.
    for (float value : {0.65f, 123.456f, 100.0f, 0.00001f, -1.5f, 12345.67f}) {
        EXPECT_EQ(SingleToRoundTripText(value), SingleToText(value));
    }
}

TEST(ReadWholeNumber, OnlyAWholePlainNumberCounts)
{
    struct Case { const char* text; std::optional<double> expected; };
    const Case cases[] = {
        {" 2.5 ", 2.5}, {"-0.75", -0.75}, {"+3", 3.0}, {"1E+07", 1e7}, {".5", 0.5},
        {"2,5", std::nullopt}, {"1,000", std::nullopt}, {"12 kN", std::nullopt}, {"", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"0x10", std::nullopt}, {"-", std::nullopt},
        {"+-5", std::nullopt}, {"1e400", std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadWholeNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(CheckedConversions, ReportOverflowAndNonFinite)
{
    EXPECT_EQ(ToInt16(32767.4), int16_t{32767});
    EXPECT_EQ(ToInt16(-32768.0), int16_t{-32768});
    EXPECT_EQ(ToInt16(2.5), int16_t{2});
    EXPECT_FALSE(ToInt16(32767.5).has_value());  // rounds to 32768
    EXPECT_FALSE(ToInt16(-40000.0).has_value());
    EXPECT_FALSE(ToInt16(std::nan("")).has_value());
    EXPECT_EQ(ToInt32(2147483647.0), int32_t{2147483647});
    EXPECT_FALSE(ToInt32(2147483648.0).has_value());
    EXPECT_FALSE(ToSingle(1e39).has_value());
    EXPECT_FALSE(ToSingle(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_FLOAT_EQ(*ToSingle(0.1), 0.1f);
    // Up to half a unit in the last place above the largest single the value
    // still rounds to it; the midpoint itself rounds (to even) to infinity.
    EXPECT_EQ(ToSingle(3.4028235e38), std::numeric_limits<float>::max());
    EXPECT_EQ(ToSingle(-0x1.fffffefffffffp+127), -std::numeric_limits<float>::max());
    EXPECT_FALSE(ToSingle(0x1.ffffffp+127).has_value());
}


// Numbers are read and written with a point whatever the user's locale:
// under a comma locale the C library would read "12.5" as 12.
TEST(NumbersUnderACommaLocale, ReadAndWriteWithAPoint)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "de_DE.UTF-8 is not generated on this machine";
    }
    EXPECT_DOUBLE_EQ(LeadingNumber("12.5 kN"), 12.5);
    EXPECT_EQ(FormatNumber(1234.5, "#,###.00"), "1,234.50");
    EXPECT_EQ(SingleToText(0.65f), "0.65");
    std::setlocale(LC_ALL, saved.c_str());
}


TEST(SingleOrOverflow, ThrowsBeyondSinglePrecision)
{
    EXPECT_FLOAT_EQ(SingleOrOverflow(2.5), 2.5f);
    EXPECT_THROW(SingleOrOverflow(1e39), RuntimeError);
}

}  // namespace
}  // namespace fundara
