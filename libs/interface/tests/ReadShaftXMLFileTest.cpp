#include "TestSupport.h"
#include "interface/KorvanShaftInterface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fundara {
namespace {

using test::Fixture;
using Lists = std::map<std::string, std::vector<int16_t>>;

struct ReadResult {
    bool read = false;
    int16_t code = 0;
    EngineeringDesignInfoXML info;
    PierErrors pierErrors;
};

ReadResult ReadFile(const std::string& path, const VersionValue& receiverVersion = 2.3)
{
    KorvanShaftInterface reader;
    reader.SetToAppVersionNo(receiverVersion);
    ReadResult result;
    PierErrors pileErrors;
    result.read = reader.ReadShaftXMLFile("Veltrane Fundara", path, 0, result.code, result.info, result.pierErrors,
                                          pileErrors);
    return result;
}

ReadResult Read(const std::string& fixture, const VersionValue& receiverVersion = 2.3)
{
    return ReadFile(Fixture(fixture).string(), receiverVersion);
}

Lists ListsOf(const PierErrors& errors)
{
    auto values = [](const BoundedArray<int16_t>& list) { return std::vector<int16_t>(list.begin(), list.end()); };
    return {{"Xcoord", values(errors.Xcoord)},       {"Ycoord", values(errors.Ycoord)},
            {"Zcoord", values(errors.Zcoord)},       {"XcoordVal", values(errors.XcoordVal)},
            {"YcoordVal", values(errors.YcoordVal)}, {"ZcoordVal", values(errors.ZcoordVal)},
            {"Xdim", values(errors.Xdim)},           {"Ydim", values(errors.Ydim)},
            {"Zdim", values(errors.Zdim)},           {"XdimVal", values(errors.XdimVal)},
            {"YdimVal", values(errors.YdimVal)},     {"ZdimVal", values(errors.ZdimVal)},
            {"LoadCaseVal", values(errors.LoadCaseVal)}};
}

struct ReadCase {
    std::string fixture;
    bool read;
    int16_t code;
    int16_t piers;  // pier count of the last foundation reached; 0 leaves the pier record untouched
    Lists listed;   // lists naming piers; every other list holds `piers` zeros
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.fixture; }

class ReadShaftXMLFileCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadShaftXMLFileCases, GivesItsCodeAndPierLists)
{
    const ReadCase& c = GetParam();
    const ReadResult result = Read(c.fixture);
    EXPECT_EQ(result.read, c.read);
    EXPECT_EQ(result.code, c.code);
    if (c.piers == 0) {
        EXPECT_EQ(result.pierErrors, PierErrors{});
        return;
    }
    Lists expected = ListsOf(PierErrors{});
    for (auto& [name, list] : expected) {
        list = c.listed.count(name) ? c.listed.at(name) : std::vector<int16_t>(c.piers, 0);
    }
    EXPECT_EQ(ListsOf(result.pierErrors), expected);
    EXPECT_EQ(result.pierErrors.iNumber, c.piers);
    EXPECT_EQ(result.pierErrors.bError, c.listed.empty() ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ReadShaftXMLFileCases,
    ::testing::Values(
        ReadCase{"no_such_file.xml", false, 5001, 0, {}},
        ReadCase{"not_xml.xml", false, 5001, 0, {}},
        ReadCase{"empty.xml", false, 5001, 0, {}},
        ReadCase{"truncated.xml", false, 5001, 0, {}},
        ReadCase{"two_roots.xml", false, 5001, 0, {}},
        ReadCase{"root_without_children.xml", false, 5002, 0, {}},
        ReadCase{"no_general_parameters.xml", false, 5003, 0, {}},
        ReadCase{"empty_general_parameters.xml", false, 5018, 0, {}},
        ReadCase{"receiver_version_too_low.xml", false, 5118, 0, {}},
        ReadCase{"unreadable_version.xml", false, 5118, 0, {}},
        ReadCase{"too_few_applications.xml", false, 0, 0, {}},
        ReadCase{"no_from_application.xml", false, 0, 0, {}},
        ReadCase{"no_unit_types.xml", false, 5005, 0, {}},
        ReadCase{"empty_unit_types.xml", true, 5019, 1, {}},
        ReadCase{"comment_counts_as_child.xml", true, 0, 1, {}},
        ReadCase{"no_structure_information.xml", false, 5007, 0, {}},
        ReadCase{"empty_structure_information.xml", false, 5021, 0, {}},
        ReadCase{"no_foundation_geometry.xml", false, 5008, 0, {}},
        ReadCase{"foundation_without_piers.xml", false, 5010, 0, {}},
        ReadCase{"foundation_value_not_number.xml", false, 5010, 0, {}},
        ReadCase{"missing_pier_element.xml", false, 5010, 3, {{"Ycoord", {2}}}},
        ReadCase{"empty_pier_values.xml", false, 5010, 1, {{"YdimVal", {1}}}},
        ReadCase{"several_pier_faults.xml", false, 5010, 5, {{"Zdim", {2, 5}}, {"XcoordVal", {3}}, {"Xcoord", {4}}}},
        ReadCase{"pier_values_not_numbers.xml", false, 5010, 3, {{"XdimVal", {1, 2}}, {"YcoordVal", {3}}}},
        ReadCase{"load_case_number_out_of_range.xml", false, 5010, 1, {{"LoadCaseVal", {1}}}},
        ReadCase{"more_than_four_application_details.xml", true, 0, 1, {}},
        ReadCase{"application_detail_out_of_order.xml", true, 0, 1, {}},
        ReadCase{"other_root_name.xml", true, 0, 1, {}},
        ReadCase{"external_entity.xml", true, 0, 1, {}},
        ReadCase{"valid.xml", true, 0, 1, {}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) {
        std::string name = info.param.fixture.substr(0, info.param.fixture.find('.'));
        return name;
    });

TEST(ReadShaftXMLFile, FillsTheRecordsByTheFileRules)
{
    const ReadResult result = Read("valid.xml");
    ASSERT_TRUE(result.read);
    const GenParameterXML& header = result.info.udtGenInfo;
    ASSERT_EQ(header.udtAppInterface.LBound(), 1);
    ASSERT_EQ(header.udtAppInterface.UBound(), 3);
    EXPECT_EQ(header.udtAppInterface[1],
              (AppInfoXML{"Spanlite Design", 4.1f, "Quillon, Inc.", "Transmission Line Design"}));
    EXPECT_EQ(header.udtAppInterface[2].rVersion, 2.3f);
    EXPECT_EQ(header.udtAppInterface[3].sProductType, "XMLSchema");
    // Missing unit elements default; a present but empty one stays empty.
    EXPECT_EQ(header.udtUnits, (UnitsInfoXML{"English", "Meters", "degF", "", "KipsPerSqFt", "KipFt"}));

    const StructureInfoXML& structure = result.info.udtStructureInfo;
    ASSERT_EQ(structure.iNumFoundations, 2);
    const FoundationInfoXML& first = structure.udtFoundationInfo[1];
    EXPECT_EQ(first.sName, "F-North");
    EXPECT_EQ(first.rCenterXCoord, -2.5f);
    EXPECT_EQ(first.rCenterYCoord, 4.75f);
    EXPECT_EQ(first.rXDim, 12.0f);
    EXPECT_EQ(first.rZDim, 0.0f);
    EXPECT_EQ(first.sShape, "Rectangular");
    EXPECT_EQ(first.rConcVol, 0.0f);  // quantities are not read
    ASSERT_EQ(first.iNumPiers, 2);

    const PierInfoXML& a1 = first.udtPierInfo[1];
    EXPECT_EQ(a1.sPierName, "A1");
    EXPECT_EQ(a1.rCenterXCoord, -2.5f);
    EXPECT_EQ(a1.rCenterYCoord, 10.0f);
    EXPECT_EQ(a1.rCenterZCoord, 0.125f);
    EXPECT_EQ(a1.rXDim, 2.5f);
    EXPECT_EQ(a1.rZDim, 20.25f);  // the last of two value elements counts
    ASSERT_EQ(a1.iNumLoadCases, 2);
    ASSERT_EQ(a1.udtLoadCases.LBound(), 1);
    const LoadCaseInfoXML& dead = a1.udtLoadCases[1];
    EXPECT_EQ(dead.iNumber, 2);  // 2.5 rounds half to even
    EXPECT_EQ(dead.sName, "Dead");
    EXPECT_EQ(dead.rShearXDir, 1.5f);
    EXPECT_EQ(dead.rShearYDir, 12.5f);
    EXPECT_EQ(dead.rShearZDir, 0.0f);
    EXPECT_EQ(dead.rMomXAxis, -40.25f);
    EXPECT_EQ(dead.rMomZAxis, 55.0f);
    EXPECT_EQ(dead.rAxialLoad, 0.0f);
    EXPECT_EQ(a1.udtLoadCases[2], (LoadCaseInfoXML{"Wind", 4}));

    const PierInfoXML& unnamed = first.udtPierInfo[2];
    EXPECT_EQ(unnamed.sPierName, "P2");
    EXPECT_EQ(unnamed.sPierShape, "Circular");
    EXPECT_EQ(unnamed.iNumLoadCases, 0);

    const FoundationInfoXML& second = structure.udtFoundationInfo[2];
    EXPECT_EQ(second.sName, "F1");
    EXPECT_EQ(second.sShape, "Square");
    EXPECT_EQ(second.udtPierInfo[1].sPierShape, "Rectangular");
}

// valid.xml with one element's text replaced, read from a temporary file.
ReadResult ReadValidWith(const std::string& element, const std::string& validText, const std::string& text)
{
    std::string file = test::FileBytes(Fixture("valid.xml"));
    const std::string original = "<" + element + ">" + validText + "</" + element + ">";
    file.replace(file.find(original), original.size(), "<" + element + ">" + text + "</" + element + ">");
    const auto path = test::ScratchFile("interface_value_test.xml");
    std::ofstream(path, std::ios::binary) << file;
    ReadResult result = ReadFile(path.string());
    std::filesystem::remove(path);
    return result;
}

// A load whose leading number is followed by digit groups means another, larger
// number: it is refused and its pier named, never read as the first group.
// Overflow is refused however long the exponent.
TEST(ReadShaftXMLFile, LoadThatCannotBeTakenAsItStandsNamesItsPier)
{
    for (const char* text : {"1,250.0", "12,5", "1'250", "1.250.000", "1\xC2\xA0" "250", "1e5000", "-1e5000 kN"}) {
        const ReadResult result = ReadValidWith("ShearAlongYAxis", "12.5 kN", text);
        EXPECT_FALSE(result.read) << text;
        EXPECT_EQ(result.code, 5010) << text;
        EXPECT_EQ(ListsOf(result.pierErrors)["LoadCaseVal"], (std::vector<int16_t>{1})) << text;
        EXPECT_EQ(ListsOf(result.pierErrors)["XdimVal"], (std::vector<int16_t>{0, 0})) << text;
        EXPECT_EQ(result.pierErrors.bError, -1) << text;
    }
    const ReadResult number = ReadValidWith("LoadCaseNumber", "2.5", "1,002");
    EXPECT_EQ(number.code, 5010);
    EXPECT_EQ(ListsOf(number.pierErrors)["LoadCaseVal"], (std::vector<int16_t>{1}));

    // A separator without digits after it, or a unit, leaves the number as it is.
    for (const char* text : {"1250.0, kN", "1250.0 kN", "1250.0,"}) {
        const ReadResult result = ReadValidWith("ShearAlongYAxis", "12.5 kN", text);
        ASSERT_TRUE(result.read) << text;
        EXPECT_EQ(result.info.udtStructureInfo.udtFoundationInfo[1].udtPierInfo[1].udtLoadCases[1].rShearYDir, 1250.0f);
    }
}

TEST(ReadShaftXMLFile, GeometryBeyondTheRangeIsRefused)
{
    const ReadResult pier = ReadValidWith("PierXDimension", "-2.5", "1e5000");
    EXPECT_EQ(pier.code, 5010);
    EXPECT_EQ(ListsOf(pier.pierErrors)["XdimVal"], (std::vector<int16_t>{1}));
    const ReadResult foundation = ReadValidWith("FoundationXDimension", "-12", "-1E+5000");
    EXPECT_FALSE(foundation.read);
    EXPECT_EQ(foundation.code, 5010);
}

TEST(ReadShaftXMLFile, PierReadingEndsAtAMissingElement)
{
    const ReadResult result = Read("missing_pier_element.xml");
    const PierInfoXML& pier = result.info.udtStructureInfo.udtFoundationInfo[1].udtPierInfo[2];
    EXPECT_EQ(pier.sPierName, "A2");
    EXPECT_EQ(pier.rCenterXCoord, 1.5f);
    EXPECT_EQ(pier.rZDim, 0.0f);
    EXPECT_EQ(pier.sPierShape, "");
    EXPECT_EQ(pier.iNumLoadCases, 0);
    EXPECT_EQ(result.info.udtStructureInfo.udtFoundationInfo[1].udtPierInfo[3].rZDim, 20.0f);
}

TEST(ReadShaftXMLFile, ApplicationDetailIsReadByPosition)
{
    const AppInfoXML outOfOrder = Read("application_detail_out_of_order.xml").info.udtGenInfo.udtAppInterface[1];
    EXPECT_EQ(outOfOrder, (AppInfoXML{"Spanlite Design", 0.0f, "", ""}));
    const AppInfoXML tooMany = Read("more_than_four_application_details.xml").info.udtGenInfo.udtAppInterface[1];
    EXPECT_EQ(tooMany, AppInfoXML{});
}

TEST(ReadShaftXMLFile, UnitTypesWithoutChildrenGiveTheDefaults)
{
    const UnitsInfoXML expected{"English", "Feet", "degF", "Kips", "KipsPerSqFt", "KipFt"};
    EXPECT_EQ(Read("empty_unit_types.xml").info.udtGenInfo.udtUnits, expected);
    EXPECT_EQ(Read("comment_counts_as_child.xml").info.udtGenInfo.udtUnits, expected);
}

// A unit the file does not name is the unit of the system it names; a named
// unit stands. A system this program does not know is read as English.
TEST(ReadShaftXMLFile, UnitsNotNamedAreThoseOfTheFilesSystem)
{
    struct Case {
        std::string unitTypes;
        UnitsInfoXML expected;
    };
    const Case cases[] = {
        {"<SystemOfInterfaceUnits>SI</SystemOfInterfaceUnits>", {"SI", "Meters", "degC", "kN", "kNPerSqM", "kNM"}},
        {"<SystemOfInterfaceUnits>Metric</SystemOfInterfaceUnits>",
         {"Metric", "Meters", "degC", "Kgf", "KgfPerSqCm", "KgfM"}},
        {"<SystemOfInterfaceUnits>English</SystemOfInterfaceUnits>",
         {"English", "Feet", "degF", "Kips", "KipsPerSqFt", "KipFt"}},
        {"<LengthUnit>Millimeters</LengthUnit><SystemOfInterfaceUnits>SI</SystemOfInterfaceUnits>",
         {"SI", "Millimeters", "degC", "kN", "kNPerSqM", "kNM"}},
        {"<SystemOfInterfaceUnits>metric</SystemOfInterfaceUnits>",
         {"metric", "Feet", "degF", "Kips", "KipsPerSqFt", "KipFt"}},
    };
    const std::string emptyUnits = test::FileBytes(Fixture("empty_unit_types.xml"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitTypes);
        std::string text = emptyUnits;
        text.replace(text.find("<UnitTypes></UnitTypes>"), 23, "<UnitTypes>" + c.unitTypes + "</UnitTypes>");
        const std::filesystem::path path = test::ScratchFile("units.xml");
        std::ofstream(path, std::ios::binary) << text;
        const ReadResult result = ReadFile(path.string());
        EXPECT_TRUE(result.read);
        EXPECT_EQ(result.info.udtGenInfo.udtUnits, c.expected);
    }
}

TEST(ReadShaftXMLFile, ReceiverVersionIsComparedAtSinglePrecision)
{
    EXPECT_TRUE(Read("valid.xml", 2.3).read);           // 2.3 as a double equals the file's 2.3
    EXPECT_TRUE(Read("valid.xml", int16_t{2}).read);
    EXPECT_TRUE(Read("unreadable_version.xml", VersionValue{}).read);  // never set: any version passes
    EXPECT_EQ(Read("valid.xml", std::string("2.4")).code, 5118);
    EXPECT_FALSE(Read("valid.xml", std::string("newest")).read);

    // The refused file leaves the application records dimensioned and empty.
    const ReadResult refused = Read("receiver_version_too_low.xml");
    ASSERT_EQ(refused.info.udtGenInfo.udtAppInterface.Count(), 3);
    EXPECT_EQ(refused.info.udtGenInfo.udtAppInterface[1], AppInfoXML{});
}

TEST(ReadShaftXMLFile, EmptyFileNameFailsWithoutACode)
{
    KorvanShaftInterface reader;
    int16_t code = 77;
    EngineeringDesignInfoXML info;
    PierErrors pierErrors, pileErrors;
    EXPECT_FALSE(reader.ReadShaftXMLFile("", "", 0, code, info, pierErrors, pileErrors));
    EXPECT_EQ(code, 77);
}

// A value element's text gathers the text of everything inside it, however
// deeply a damaged or hostile file nests it.
TEST(ReadShaftXMLFile, DeeplyNestedValueIsReadWithoutExhaustingTheStack)
{
    constexpr int kDepth = 500000;
    std::string nested;
    for (int i = 0; i < kDepth; ++i) nested += "<b>";
    nested += "A1";
    for (int i = 0; i < kDepth; ++i) nested += "</b>";
    std::string text = test::FileBytes(Fixture("valid.xml"));
    const std::string plain = "<PierName>A1</PierName>";
    text.replace(text.find(plain), plain.size(), "<PierName>" + nested + "</PierName>");
    const auto path = test::ScratchFile("interface_deep_value_test.xml");
    std::ofstream(path, std::ios::binary) << text;

    const ReadResult result = ReadFile(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(result.read);
    EXPECT_EQ(result.info.udtStructureInfo.udtFoundationInfo[1].udtPierInfo[1].sPierName, "A1");
}

TEST(ReadShaftXMLFile, ResolvesNoExternalEntity)
{
    const ReadResult result = Read("external_entity.xml");
    const FoundationInfoXML& foundation = result.info.udtStructureInfo.udtFoundationInfo[1];
    EXPECT_EQ(foundation.sName.find("SECRET"), std::string::npos);
    EXPECT_EQ(foundation.udtPierInfo[1].sPierName.find("SECRET"), std::string::npos);
}

}  // namespace
}  // namespace fundara
