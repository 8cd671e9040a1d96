// The report of a small English design, byte for byte against a file written
// by hand: Windows-1252, CR LF, the escaped project texts, the embedded sketch.

#include "ReportFixtures.h"
#include "reports/html/HtmlReportDocument.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace fundara::html::test {
namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ExpectedReport, SmallEnglishDesignEqualsTheHandWrittenFile)
{
    const ProjectState project = SmallEnglishDesign();
    const std::vector<uint8_t> bytes = HtmlReportBytes({project, "12/17/2026", 3, 0, FixedSketchPng()});
    const std::string written(bytes.begin(), bytes.end());
    const std::string expected = ReadFile(std::string(FUNDARA_HTML_TEST_DATA) + "/small-english-design.html");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(written, expected);
    EXPECT_NE(written.find("Caf\xE9 &lt;A&amp;B&gt; \"Q\""), std::string::npos);
    EXPECT_NE(written.find("&#937;mega Power"), std::string::npos);
}

}  // namespace
}  // namespace fundara::html::test
