// Project texts in the markup and the bytes of the report file.

#include "reports/html/HtmlNumbers.h"
#include "reports/html/HtmlText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace fundara::html {
namespace {

// Follows a project text on its two steps to the file: EscapeProjectText makes it harmless as
// markup but leaves it in UTF-8, and EncodeReportLines turns finished lines into Windows-1252
// bytes with CR LF. Encoded runs the second step on a single line and gives the bytes as a string.
// The last test covers the text of derived numbers.
std::string Encoded(const std::string& line)
{
    const std::vector<uint8_t> bytes = EncodeReportLines({line});
    return {bytes.begin(), bytes.end()};
}

TEST(HtmlText, ProjectTextsKeepTheirMarkupCharactersAsText)
{
    EXPECT_EQ(EscapeProjectText("Caf\xC3\xA9 <A&B> \"Q\""), "Caf\xC3\xA9 &lt;A&amp;B&gt; \"Q\"");
    // Text that already looks like an entity is escaped again, so the reader sees what was typed.
    EXPECT_EQ(EscapeProjectText("&amp;"), "&amp;amp;");
    EXPECT_EQ(EscapeProjectText(""), "");
}

TEST(HtmlText, EveryLineBreakOfATextBecomesTheFilesLineEnd)
{
    // CR LF counts as one break and not two, or the first address line would be followed by a
    // blank one; a lone LF or CR counts as one as well.
    EXPECT_EQ(EscapeProjectText("12 Main St\r\nSuite 4\nAustin\rTX"), "12 Main St\r\nSuite 4\r\nAustin\r\nTX");
}

struct EncodingCase {
    // Becomes part of the test's name, so it may hold only letters and digits, without blanks.
    const char* name;
    const char* utf8;
    const char* bytes;
};

class Encoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(Encoding, WritesTheCodePageOrANumericReference)
{
    EXPECT_EQ(Encoded(GetParam().utf8), std::string(GetParam().bytes) + "\r\n");
}

// Characters outside the page become decimal references: U+03A9 is 937. Controls, undefined
// positions, noncharacters and broken bytes become 65533, the replacement character U+FFFD, while
// a tab passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Characters, Encoding,
    testing::Values(EncodingCase{"Ascii", "plain", "plain"},
                    EncodingCase{"InThePage", "Caf\xC3\xA9", "Caf\xE9"},
                    EncodingCase{"EuroAt0x80", "\xE2\x82\xAC 5", "\x80 5"},
                    EncodingCase{"OutsideThePage", "\xCE\xA9", "&#937;"},
                    EncodingCase{"BeyondTheBmp", "\xF0\x9F\x98\x80", "&#128512;"},
                    EncodingCase{"Control", "a\x01z", "a&#65533;z"},
                    EncodingCase{"UndefinedInThePage", "\xC2\x81", "&#65533;"},
                    EncodingCase{"NonCharacter", "\xEF\xBF\xBF", "&#65533;"},
                    EncodingCase{"MalformedUtf8", "x\xFFy", "x&#65533;y"},
                    EncodingCase{"Tab", "tab\there", "tab\there"}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

TEST(HtmlText, EveryLineEndsWithCrLf)
{
    // An empty line still gives its own CR LF, and the last line gets one too.
    const std::vector<uint8_t> bytes = EncodeReportLines({"<html>", "", "</html>"});
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "<html>\r\n\r\n</html>\r\n");
}

// A value worked out in single precision to the six digits it holds exactly.
TEST(HtmlNumbers, DerivedValuesShowNoNoiseOfTheirLastBit)
{
    // Six significant digits without trailing zeros: 999.99994 rounds up to 1000, and 0.007350001
    // loses the stray last digit.
    const std::pair<float, const char*> cases[] = {
        {999.99994f, "1000"}, {0.007350001f, "0.00735"}, {1066.8f, "1066.8"}, {42.0f, "42"},
        {0.0f, "0"},          {-12.345678f, "-12.3457"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(DerivedText(value), expected) << value;
}

}  // namespace
}  // namespace fundara::html
