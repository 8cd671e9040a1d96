// The interface file travels between machines: what one machine writes,
// another must read with the same numbers, whatever decimal separator the
// user's regional settings use.

#include "TestSupport.h"
#include "interface/InterfaceDocumentText.h"
#include "interface/KorvanShaftInterface.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

using test::CommaLocale;
using test::Fixture;

EngineeringDesignInfoXML ReadValid()
{
    KorvanShaftInterface reader;
    reader.SetToAppVersionNo(2.3);
    int16_t code = 0;
    EngineeringDesignInfoXML info;
    PierErrors pierErrors, pileErrors;
    EXPECT_TRUE(reader.ReadShaftXMLFile("", Fixture("valid.xml").string(), 0, code, info, pierErrors, pileErrors));
    return info;
}

TEST(CommaLocale, NumbersReadTheSame)
{
    const EngineeringDesignInfoXML underPoint = ReadValid();
    const CommaLocale comma;
    ASSERT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
    const EngineeringDesignInfoXML underComma = ReadValid();
    EXPECT_EQ(underComma, underPoint);
    EXPECT_EQ(underComma.udtStructureInfo.udtFoundationInfo[1].udtPierInfo[1].rXDim, 2.5f);
    EXPECT_EQ(underComma.udtStructureInfo.udtFoundationInfo[1].udtPierInfo[1].udtLoadCases[1].rShearYDir, 12.5f);
}

TEST(CommaLocale, NumbersAreWrittenWithAPoint)
{
    const CommaLocale comma;
    KorvanShaftInterface writer;
    std::unique_ptr<pugi::xml_document> document;
    int16_t code = 0;
    ASSERT_TRUE(writer.CreateXMLDoc(test::ExportRecords(2), document, code));
    EXPECT_EQ(InterfaceDocumentText(*document), test::FileBytes(Fixture("expected_two_piers.xml")));
}

}  // namespace
}  // namespace fundara
