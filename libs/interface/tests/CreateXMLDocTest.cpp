#include "TestSupport.h"
#include "interface/InterfaceDocumentText.h"
#include "interface/KorvanShaftInterface.h"

#include <gtest/gtest.h>

#include <fstream>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

namespace fundara {
namespace {

using test::ExportRecords;
using test::FileBytes;
using test::Fixture;

struct Built {
    bool created = false;
    int16_t code = -1;
    std::unique_ptr<pugi::xml_document> document;
};

Built Create(const EngineeringDesignInfoXML& info)
{
    KorvanShaftInterface writer;
    Built built;
    built.created = writer.CreateXMLDoc(info, built.document, built.code);
    return built;
}

std::string TextOf(const EngineeringDesignInfoXML& info)
{
    const Built built = Create(info);
    return built.document ? InterfaceDocumentText(*built.document) : std::string{};
}

TEST(CreateXMLDoc, WritesTheExchangeLayoutByteForByte)
{
    EXPECT_EQ(TextOf(ExportRecords(1)), FileBytes(Fixture("expected_one_pier.xml")));
    EXPECT_EQ(TextOf(ExportRecords(2)), FileBytes(Fixture("expected_two_piers.xml")));
}

TEST(CreateXMLDoc, RecordsWithoutFoundationOrPierGiveNoDocument)
{
    EngineeringDesignInfoXML noFoundation = ExportRecords(1);
    noFoundation.udtStructureInfo.iNumFoundations = 0;
    EngineeringDesignInfoXML noPier = ExportRecords(1);
    noPier.udtStructureInfo.udtFoundationInfo[1].iNumPiers = 0;
    EngineeringDesignInfoXML notANumber = ExportRecords(1);
    notANumber.udtStructureInfo.udtFoundationInfo[1].udtPierInfo[1].rXDim = std::numeric_limits<float>::quiet_NaN();

    for (const auto& [info, code] : {std::pair{noFoundation, 5051}, {noPier, 5052}, {notANumber, 5053}}) {
        KorvanShaftInterface writer;
        auto passed = std::make_unique<pugi::xml_document>();
        const pugi::xml_document* original = passed.get();
        int16_t errorCode = 0;
        EXPECT_FALSE(writer.CreateXMLDoc(info, passed, errorCode));
        EXPECT_EQ(errorCode, code);
        EXPECT_EQ(passed.get(), original);
    }
}

TEST(CreateXMLDoc, WithoutThreeApplicationsTheHeaderIsLeftOut)
{
    EngineeringDesignInfoXML info = ExportRecords(1);
    info.udtGenInfo.udtAppInterface.RedimPreserve(1);
    const Built built = Create(info);
    EXPECT_TRUE(built.created);
    EXPECT_EQ(built.code, 5054);
    const std::string text = InterfaceDocumentText(*built.document);
    EXPECT_EQ(text.rfind("<EngineeringDesignParameters>\r\n<StructureInformation>\r\n<FoundationGeometry>", 0), 0u);
    EXPECT_EQ(text.find("GeneralParameters"), std::string::npos);
    const std::string ending = "</StructureInformation>\r\n</EngineeringDesignParameters>\r\n";
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

TEST(CreateXMLDoc, EmptyShapes)
{
    struct Case {
        float xDim, yDim;
        const char* foundationShape;
    };
    for (const Case& c : {Case{0, 0, "Square"}, Case{10, 12, "Rectangular"}}) {
        EngineeringDesignInfoXML info = ExportRecords(1);
        FoundationInfoXML& foundation = info.udtStructureInfo.udtFoundationInfo[1];
        foundation.sShape.clear();
        foundation.rXDim = c.xDim;
        foundation.rYDim = c.yDim;
        foundation.udtPierInfo[1].sPierShape.clear();
        const std::string text = TextOf(info);
        EXPECT_NE(text.find(std::string("<FoundationShape>") + c.foundationShape + "</FoundationShape>"),
                  std::string::npos);
        EXPECT_NE(text.find("\r\n<PierShape></PierShape>\r\n"), std::string::npos);
    }
}

// Writes the records to a file and reads that file back.
EngineeringDesignInfoXML ReadBack(const EngineeringDesignInfoXML& written)
{
    const Built built = Create(written);
    EXPECT_TRUE(built.created);
    EXPECT_EQ(built.code, 0);
    const auto path = test::ScratchFile("interface_round_trip_test.xml");
    std::ofstream(path, std::ios::binary) << InterfaceDocumentText(*built.document);

    KorvanShaftInterface reader;
    reader.SetToAppVersionNo(1.0);
    int16_t code = 0;
    EngineeringDesignInfoXML read;
    PierErrors pierErrors, pileErrors;
    EXPECT_TRUE(reader.ReadShaftXMLFile("", path.string(), 0, code, read, pierErrors, pileErrors));
    std::filesystem::remove(path);
    return read;
}

// Everything of a pier but the quantities, which the reader leaves out.
PierInfoXML WithoutQuantities(PierInfoXML pier)
{
    pier.rConcVol = pier.rFormworkArea = pier.rRebarWt = 0;
    return pier;
}

TEST(CreateXMLDoc, WrittenFileReadsBackTheSameGeometry)
{
    const EngineeringDesignInfoXML written = ExportRecords(2);
    const EngineeringDesignInfoXML read = ReadBack(written);

    EXPECT_EQ(read.udtGenInfo, written.udtGenInfo);
    const FoundationInfoXML& source = written.udtStructureInfo.udtFoundationInfo[1];
    const FoundationInfoXML& copy = read.udtStructureInfo.udtFoundationInfo[1];
    EXPECT_EQ(copy.sShape, source.sShape);
    ASSERT_EQ(copy.iNumPiers, 2);
    for (int16_t j = 1; j <= 2; ++j) {
        EXPECT_EQ(copy.udtPierInfo[j], WithoutQuantities(source.udtPierInfo[j])) << "pier " << j;
    }
}

// Values that need eight or nine significant digits: seven would shift them
// (3.14159274 to 3.14159298, 16777215 to 16777220).
TEST(CreateXMLDoc, AwkwardSinglesReadBackUnchanged)
{
    const float awkward[] = {3.14159274f, 16777215.0f, 1e-7f, 123456.789f, -0.1f, 1.0f / 3.0f, 2.5f,
                             std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()};
    for (const float value : awkward) {
        EngineeringDesignInfoXML written = ExportRecords(1);
        FoundationInfoXML& foundation = written.udtStructureInfo.udtFoundationInfo[1];
        foundation.rCenterXCoord = -value;
        foundation.rYDim = std::fabs(value);  // dimensions are read as their absolute value
        PierInfoXML& pier = foundation.udtPierInfo[1];
        pier.rCenterXCoord = value;
        pier.rCenterYCoord = -value;
        pier.rXDim = pier.rZDim = std::fabs(value);
        written.udtGenInfo.udtAppInterface[3].rVersion = value;  // the schema version is not compared

        const EngineeringDesignInfoXML read = ReadBack(written);
        const FoundationInfoXML& copy = read.udtStructureInfo.udtFoundationInfo[1];
        EXPECT_EQ(copy.rCenterXCoord, -value) << value;
        EXPECT_EQ(copy.rYDim, std::fabs(value)) << value;
        EXPECT_EQ(copy.udtPierInfo[1], WithoutQuantities(pier)) << value;
        EXPECT_EQ(read.udtGenInfo.udtAppInterface[3].rVersion, value);
    }
}

// Text values come back as they were written; a carriage return is written as
// a character reference, since a raw one would be read as a line feed.
TEST(CreateXMLDoc, TextValuesReadBackByteForByte)
{
    const std::string names[] = {"A\rB", "A\r\nB", "A\nB", "Tab\tStop", "R&D <north> \"leg\" 'a'",
                                 "Pfeiler \xC3\x84\xE2\x80\x93 1", "x\x01y"};
    for (const std::string& name : names) {
        EngineeringDesignInfoXML written = ExportRecords(1);
        written.udtStructureInfo.udtFoundationInfo[1].sName = name;
        written.udtStructureInfo.udtFoundationInfo[1].udtPierInfo[1].sPierName = name;
        written.udtGenInfo.udtAppInterface[1].sCompanyName = name;
        written.udtGenInfo.udtUnits.sLength = name;

        const EngineeringDesignInfoXML read = ReadBack(written);
        EXPECT_EQ(read.udtStructureInfo.udtFoundationInfo[1].sName, name);
        EXPECT_EQ(read.udtStructureInfo.udtFoundationInfo[1].udtPierInfo[1].sPierName, name);
        EXPECT_EQ(read.udtGenInfo.udtAppInterface[1].sCompanyName, name);
        EXPECT_EQ(read.udtGenInfo.udtUnits.sLength, name);
    }
    EngineeringDesignInfoXML written = ExportRecords(1);
    written.udtStructureInfo.udtFoundationInfo[1].udtPierInfo[1].sPierName = "A\rB";
    EXPECT_NE(TextOf(written).find("\r\n<PierName>A&#13;B</PierName>\r\n"), std::string::npos);
}

}  // namespace
}  // namespace fundara
