#include "loads/templates/LoadTemplateApply.h"

#include "SettingsTestFolder.h"
#include "TemplateTestFiles.h"
#include "loads/templates/LoadTemplateTextCheck.h"
#include "loads/templates/LoadTemplateFile.h"
#include "loads/LoadCaseEdits.h"
#include "model/ScriptedMessageService.h"
#include "model/UnitConversion.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

class LoadTemplateApplyTest : public testing::SettingsTestFolder {
protected:
    ScriptedMessageService messages_;
};

// A design saved as a template, read back, checked and applied to another
// design gives that design the same names, texts and factors, with zero loads.
// The template records the unit system of the design it came from; applied to
// a design of another system nothing converts: names and factors carry no unit.
TEST_F(LoadTemplateApplyTest, BuilderToCheckRoundTrip)
{
    ShaftRecord original =
        testing::DesignWith({"Dead", "Live", "Wind"}, {{1, 1, 0}, {1, 0, 0.75f}},
                            {{1.2f, 1.6f, 0}, {0.9f, 0, -1.6f}, {1.4f, 0, 0}});
    original.udtDesignParams.iInpUnits = UnitSystem::SI;
    const auto path = root_ / "three.kvxml";
    ASSERT_TRUE(SaveLoadTemplate(path, original, messages_));
    EXPECT_NE(testing::ReadBytes(path).find("<LoadInformation>\r\n\t<UnitSystem>SI</UnitSystem>\r\n\t<LoadCases>"),
              std::string::npos);

    LoadTemplateRead read = LoadTemplate(path, messages_);
    ASSERT_TRUE(read.complete);
    const CheckedLoadTemplate checked = CheckLoadTemplateTexts(read.lists, messages_);
    ASSERT_TRUE(checked.complete);
    ShaftRecord target = testing::DesignWith({"A", "B", "C", "D"}, {{1, 1, 1, 1}}, {});
    ASSERT_TRUE(ApplyLoadTemplate(read.lists, checked, target));

    ASSERT_EQ(target.iNumLoadCase, 3);
    ASSERT_EQ(target.iNumAllLoadComb, 2);
    ASSERT_EQ(target.iNumUltLoadComb, 3);
    for (int16_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(target.udtLoads[i], LoadCaseRecord{original.udtLoads[i].sCase});
    }
    for (int16_t j = 1; j <= 2; ++j) {
        EXPECT_EQ(target.udtAllLoadCombs[j].rAllFactors, original.udtAllLoadCombs[j].rAllFactors);
    }
    for (int16_t j = 1; j <= 3; ++j) {
        EXPECT_EQ(target.udtUltLoadCombs[j].rAllFactors, original.udtUltLoadCombs[j].rAllFactors);
    }
    EXPECT_EQ(target.udtAllLoadCombs[2].sComb, "Dead  +  0.75Wind");
    EXPECT_EQ(target.udtUltLoadCombs[2].sComb, "0.9Dead  +  -1.6Wind");
    EXPECT_TRUE(messages_.Messages().empty());
}

// Names and factors that once came back from a saved template other than they
// went in: each design, saved, read, checked and applied, gives its own cases
// and factors again without a correction asked for.
TEST_F(LoadTemplateApplyTest, TextsReadBackAsWritten)
{
    struct Case {
        const char* what;
        std::vector<std::string> typedNames;
        std::vector<float> factors;
        std::vector<std::string> storedNames;
    };
    const Case cases[] = {
        {"a carriage return inside a name", {"Dead\rload", "Live\r\nload"}, {1, 1}, {"Dead\rload", "Live\r\nload"}},
        {"blanks typed around a name", {"Dead", " Wind "}, {1.2f, 0.5f}, {"Dead", "Wind"}},
        {"factors from 1E+07 on", {"Dead", "Live"}, {1e7f, 2.5e8f}, {"Dead", "Live"}},
        {"factors below 1E-05", {"Dead", "Live"}, {1e-6f, -3.25e-7f}, {"Dead", "Live"}},
    };
    for (const Case& c : cases) {
        ShaftRecord original;
        for (std::size_t i = 0; i < c.typedNames.size(); ++i)
            InsertLoadCase(original, static_cast<int16_t>(i + 1), c.typedNames[i]);
        original.iNumUltLoadComb = 1;
        original.udtUltLoadCombs.Redim(1);
        original.udtUltLoadCombs[1].rAllFactors.Redim(original.iNumLoadCase);
        for (std::size_t i = 0; i < c.factors.size(); ++i)
            original.udtUltLoadCombs[1].rAllFactors[static_cast<int32_t>(i + 1)] = c.factors[i];
        const auto path = root_ / "texts.kvxml";
        ASSERT_TRUE(SaveLoadTemplate(path, original, messages_)) << c.what;

        LoadTemplateRead read = LoadTemplate(path, messages_);
        ASSERT_TRUE(read.complete) << c.what;
        const CheckedLoadTemplate checked = CheckLoadTemplateTexts(read.lists, messages_);
        ASSERT_TRUE(checked.complete) << c.what;
        ShaftRecord target;
        ASSERT_TRUE(ApplyLoadTemplate(read.lists, checked, target)) << c.what;
        ASSERT_EQ(target.iNumLoadCase, static_cast<int16_t>(c.storedNames.size())) << c.what;
        for (std::size_t i = 0; i < c.storedNames.size(); ++i)
            EXPECT_EQ(target.udtLoads[static_cast<int32_t>(i + 1)].sCase, c.storedNames[i]) << c.what;
        ASSERT_EQ(target.iNumUltLoadComb, 1) << c.what;
        EXPECT_EQ(target.udtUltLoadCombs[1].rAllFactors, original.udtUltLoadCombs[1].rAllFactors) << c.what;
        EXPECT_TRUE(messages_.Messages().empty()) << c.what << ": " << messages_.Messages()[0].text;
    }
}

TEST_F(LoadTemplateApplyTest, RecordsThatDoNotCoverTheListsLeaveTheDesignAlone)
{
    LoadTemplateLists lists{{"Dead"}, {"Dead", "1.2Dead"}, {}};
    CheckedLoadTemplate checked = CheckLoadTemplateTexts(lists, messages_);
    checked.allowable.Redim(1);
    ShaftRecord design = testing::WorkedExampleDesign();
    const ShaftRecord before = design;
    EXPECT_FALSE(ApplyLoadTemplate(lists, checked, design));
    EXPECT_EQ(design, before);
}

TEST_F(LoadTemplateApplyTest, AKindWithoutCombinationsLeavesOnlyElementZero)
{
    LoadTemplateLists lists{{"Dead"}, {}, {"1.4Dead"}};
    const CheckedLoadTemplate checked = CheckLoadTemplateTexts(lists, messages_);
    ShaftRecord design = testing::WorkedExampleDesign();
    ASSERT_TRUE(ApplyLoadTemplate(lists, checked, design));
    EXPECT_EQ(design.iNumAllLoadComb, 0);
    EXPECT_EQ(design.udtAllLoadCombs.UBound(), 0);
    EXPECT_EQ(design.udtUltLoadCombs[1].rAllFactors[1], 1.4f);
}

}  // namespace
}  // namespace fundara
