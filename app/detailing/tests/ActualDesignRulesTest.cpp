#include "detailing/ActualDesignRules.h"

#include "model/ScriptedMessageService.h"
#include "core/Numbers.h"
#include "model/NumberFormat.h"
#include "model/UnitConversion.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

constexpr float kFoot = 0.3048F;
constexpr double kPi = 3.14159;

class ActualDesignRulesTest : public ::testing::Test {
protected:
    // A 3 ft shaft 30 ft long with a 3 in cover, English output; the
    // program's rigid cage is 20 ft. Bars #3 to #11 and a bar "20" whose ten
    // make exactly 8 % of the section.
    void SetUp() override
    {
        project.iCurrentShaft = 1;
        project.udtShaftsSI.iNumShafts = 1;
        project.udtShaftsSI.udtShaft.Redim(0, 1);
        ShaftRecord& si = project.udtShaftsSI.udtShaft[1];
        si.rShaftDia = 3 * kFoot;
        si.rTotalLength = 30 * kFoot;
        si.rRebarCageLength = 20 * kFoot;
        si.udtDesignParams.iOutUnits = English;
        si.udtDesignParams.rConcCover = 0.0762F;
        si.udtDesignParams.rMinRebarSpac = 0.05F;
        si.udtDesignParams.rPierMinReinfRatio = 0.005F;
        RebarTablesRecord& bars = project.udtRebarTables;
        const float areas[] = {0.11F, 0.2F, 0.31F, 0.44F, 0.6F, 0.79F, 1.0F, 1.27F, 1.56F};
        bars.iNumEngBars = 10;
        bars.udtEngBars.Redim(0, 10);
        for (int16_t row = 1; row <= 9; ++row)
            bars.udtEngBars[row] = {row, static_cast<int16_t>(row + 2), (row + 2) / 8.0F, areas[row - 1], 1};
        const double gross = kPi * si.rShaftDia * si.rShaftDia / 4;
        bars.udtEngBars[10] = {10, 20, 2.5F, static_cast<float>(0.08 * gross / 10 / 645.16e-6), 1};
        bars.iNumMetBars = 1;
        bars.udtMetBars.Redim(0, 1);
        bars.udtMetBars[1] = {1, 25, 25, 491, 0.0378F};
        project.udtAnchorTables.iNumEngAnchors = 1;
        project.udtAnchorTables.udtEngAnchors.Redim(0, 1);
        project.udtAnchorTables.udtEngAnchors[1] = {1, 6, 1.25F, 1.227F, 4.17F};
        stored = project.udtRigidDesign.udtActualDesign;
        stored.iNumLongBars = 6;
        stored.udtLongBar = bars.udtEngBars[4];
        stored.rCageLength = 22;
        project.udtRigidDesign.udtActualDesign = stored;
    }

    int16_t Validate(const std::string& size, const std::string& count, const std::string& cage = "25")
    {
        entries = {size, count, cage};
        return ValidateActualDesign(project, entries, 0, messages);
    }

    std::string LastMessage() const { return messages.Messages().empty() ? "" : messages.Messages().back().text; }
    const RebarDesignRecord& Actual() const { return project.udtRigidDesign.udtActualDesign; }
    void ExpectUnchanged() const { EXPECT_EQ(Actual(), stored); }

    ProjectState project;
    ScriptedMessageService messages;
    ActualDesignEntries entries;
    RebarDesignRecord stored;
};

TEST_F(ActualDesignRulesTest, BarSizeTextFindsItsRowHalvesToEven)
{
    ASSERT_EQ(Validate("8.5", "10"), 0);
    EXPECT_EQ(Actual().udtLongBar.iSize, 8);
    EXPECT_FLOAT_EQ(Actual().udtLongBar.rArea, 0.79F);
    EXPECT_EQ(Actual().iNumLongBars, 10);
    EXPECT_FLOAT_EQ(Actual().rLongBarSpacing, 9);  // pi x 30 in / 10 = 9.42 in
    EXPECT_FLOAT_EQ(Actual().rCageLength, 25);
    ASSERT_EQ(Validate("20", "4"), 0);
    EXPECT_FLOAT_EQ(Actual().rLongBarSpacing, 23);  // pi x 30 in / 4 = 23.56 in
    ASSERT_EQ(Validate("9.5", "10"), 0);
    EXPECT_EQ(Actual().udtLongBar.iSize, 10);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ActualDesignRulesTest, RefusalsInOrderLeaveTheStoredDesign)
{
    struct Case {
        std::string size, count, cage;
        UnitSystem output;
        std::string message;
    };
    const Case cases[] = {
        {"", "10", "25", English, "Please enter a valid bar size"},
        {"13", "10", "25", English, "Please enter a valid bar/anchor size."},
        {"13", "10", "25", SI, "Please enter a valid bar size."},
        {"8", "", "25", English, "Please enter a valid number of bars"},
        {"8", "3", "25", English, "Please enter at least 4 bars"},
        {"8", "10", "0", English, "The rebar cage length must be greater than 0."},
        {"8", "10", "30.5", English, "The rebar cage length must be less than the total shaft length."},
        {"8", "10", "long", English, "Please enter a valid rebar cage length."},
        {"20", "11", "25", English,
         "The number of bars/anchors specified for the given bar/anchor size will exceed\nthe recommended max "
         "reinforcement ratio of 8 percent.\nPlease change the bar/anchor size, number of bars/anchors or the shaft "
         "diameter."},
    };
    for (const Case& c : cases) {
        project.udtShaftsSI.udtShaft[1].udtDesignParams.iOutUnits = c.output;
        messages.Clear();
        EXPECT_EQ(Validate(c.size, c.count, c.cage), -1) << c.message;
        EXPECT_EQ(LastMessage(), c.message);
        ExpectUnchanged();
    }
}

// Closer ties of 2 in above and 30 x 6 in below take 182 in: a 15 ft cage
// holds 180 - 6 = 174 in of ties, a 16 ft one 186 in.
TEST_F(ActualDesignRulesTest, ACageThatCannotHoldTheCloserTiesIsRefused)
{
    stored.iUpperTieNo = 1;
    stored.rUpperTieSpacing = 2;
    stored.iLowerTieNo = 30;
    stored.rLowerTieSpacing = 6;
    project.udtRigidDesign.udtActualDesign = stored;
    messages.QueueAnswer(MessageAnswer::Yes);  // shorter than the program's 20 ft
    EXPECT_EQ(Validate("8", "10", "15"), -1);
    EXPECT_EQ(LastMessage(), "The rebar cage length entered cannot hold the closer ties of the tie bar design:\nthey "
                             "take 182 in where a 180 in cage holds 174 in within its end allowance.\nPlease enter a "
                             "longer cage or change the closer ties.");
    ExpectUnchanged();
    messages.QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(Validate("8", "10", "16"), 0);
}

// A 10 m shaft with its cage as long: the window shows 32.81 ft, 10.00 m. The
// length shown is taken in every output system; a length typed is compared
// at its own precision: 32.8084 ft is the shaft, 32.809 ft is longer.
TEST_F(ActualDesignRulesTest, TheCageLengthShownIsTakenInEveryOutputSystem)
{
    ShaftRecord& si = project.udtShaftsSI.udtShaft[1];
    si.rTotalLength = 10;
    si.rRebarCageLength = 10;
    si.udtDesignParams.iDecimalDisplay = 2;
    for (const UnitSystem units : {English, Metric, SI}) {
        si.udtDesignParams.iOutUnits = units;
        const CageLimits limits = CageLimitsOf(project, 0);
        const std::string shown = FormatNumber(limits.total, NumberFormatFor(2));
        EXPECT_EQ(ValidateCageLength(shown, limits, messages), 0) << shown;
        EXPECT_EQ(CageLengthOf(shown, limits), limits.total) << shown;  // no cage longer than its shaft
    }
    si.udtDesignParams.iOutUnits = English;
    const CageLimits feet = CageLimitsOf(project, 0);
    EXPECT_EQ(ValidateCageLength("32.8084", feet, messages), 0);
    EXPECT_TRUE(messages.Messages().empty());
    for (const char* longer : {"32.809", "32.82", "33"}) {
        messages.Clear();
        EXPECT_EQ(ValidateCageLength(longer, feet, messages), -1) << longer;
        EXPECT_EQ(LastMessage(), "The rebar cage length must be less than the total shaft length.");
    }
}

TEST_F(ActualDesignRulesTest, ExactlyEightPercentAndTheTotalLengthPass)
{
    EXPECT_EQ(Validate("20", "10", "30"), 0);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ActualDesignRulesTest, NoToAQuestionStoresNothing)
{
    struct Case {
        float spacing;
        std::string size, count, cage, question;
    };
    const Case cases[] = {
        {0.3F, "8", "10", "25", "The number of bars specified is larger than the number possible"},
        {0.05F, "3", "4", "25", "The number of bars/anchors specified for the given bar/anchor size will not"},
        {0.05F, "8", "10", "19", "The rebar cage length entered is less than the program computed value."},
    };
    for (const Case& c : cases) {
        project.udtShaftsSI.udtShaft[1].udtDesignParams.rMinRebarSpac = c.spacing;
        messages.Clear();
        messages.QueueAnswer(MessageAnswer::No);
        EXPECT_EQ(Validate(c.size, c.count, c.cage), -1) << c.question;
        ASSERT_EQ(messages.Messages().size(), 1U);
        EXPECT_EQ(messages.Messages()[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(messages.Messages()[0].text.rfind(c.question, 0), 0U) << messages.Messages()[0].text;
        ExpectUnchanged();
        // Yes goes on and stores.
        messages.QueueAnswer(MessageAnswer::Yes);
        EXPECT_EQ(Validate(c.size, c.count, c.cage), 0);
        project.udtRigidDesign.udtActualDesign = stored;
    }
}

TEST_F(ActualDesignRulesTest, AnchorsAsBarsAreFoundByDiameter)
{
    project.udtAnchorTables.bUseAnchorsAsRebars = -1;
    ASSERT_EQ(Validate("1.250", "8"), 0);
    EXPECT_FLOAT_EQ(Actual().udtLongBar.rDiameter, 1.25F);
}

TEST_F(ActualDesignRulesTest, AnEmptyCageTakesTheProgramLength)
{
    ASSERT_EQ(Validate("8", "10", ""), 0);
    EXPECT_EQ(entries.cageLength, "20");
    EXPECT_FLOAT_EQ(Actual().rCageLength, 20);
}

TEST_F(ActualDesignRulesTest, SavedCageLengthPromptsOnlyBeyondTheTolerance)
{
    const CageLimits limits = CageLimitsOf(project, 0);  // T 30 ft, Lp 20 ft
    EXPECT_FLOAT_EQ(limits.rounded, 20);
    EXPECT_FLOAT_EQ(CageLengthToShow(31, limits, messages), 31);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_FLOAT_EQ(CageLengthToShow(31.01F, limits, messages), 20);
    ASSERT_EQ(messages.Messages().size(), 1U);

    messages.Clear();
    EXPECT_FLOAT_EQ(CageLengthToShow(19, limits, messages), 19);  // within the tolerance
    messages.QueueAnswer(MessageAnswer::No);
    EXPECT_FLOAT_EQ(CageLengthToShow(18.9F, limits, messages), 18.9F);
    EXPECT_FLOAT_EQ(CageLengthToShow(18.9F, limits, messages), 20);  // Yes
    EXPECT_EQ(messages.Messages().size(), 2U);
}

TEST_F(ActualDesignRulesTest, UnitsQuestionOnlyWhenEveryOptionIsFarOff)
{
    DesignResultRecord design;
    design.udtOptions.Redim(0, 3);
    for (int k = 1; k <= 3; ++k) design.udtOptions[k].udtLongBar.rArea = 0.6F + 0.2F * k;
    design.udtActualDesign.udtLongBar.rArea = 645.16F * 0.79F;  // sq mm kept against sq in options
    EXPECT_TRUE(IsRebarUnitsMismatch(design, messages));
    ASSERT_EQ(messages.Messages().size(), 1U);
    messages.QueueAnswer(MessageAnswer::No);
    EXPECT_FALSE(IsRebarUnitsMismatch(design, messages));

    messages.Clear();
    design.udtActualDesign.udtLongBar.rArea = 1.0F;  // equal to option 2
    EXPECT_FALSE(IsRebarUnitsMismatch(design, messages));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ActualDesignRulesTest, ANewTieOnlyWhenTheBarCallsForOneAndTheEngineerAgrees)
{
    RebarDesignRecord working = stored;
    working.udtLongBar = project.udtRebarTables.udtEngBars[6];  // #8: #3 ties
    working.udtTieBar = project.udtRebarTables.udtEngBars[1];
    EXPECT_EQ(CheckTieBarChange(project, working, stored.udtLongBar.iSize, 0, messages), 0);
    EXPECT_TRUE(messages.Messages().empty());

    working.udtLongBar = project.udtRebarTables.udtEngBars[9];  // #11: #4 ties
    messages.QueueAnswer(MessageAnswer::No);
    EXPECT_EQ(CheckTieBarChange(project, working, stored.udtLongBar.iSize, 0, messages), 0);
    ASSERT_EQ(messages.Messages().size(), 1U);
    EXPECT_EQ(working.udtTieBar.iSize, 3);
    ExpectUnchanged();
    EXPECT_EQ(project.flags.bProjectDirty, 0);

    EXPECT_EQ(CheckTieBarChange(project, working, stored.udtLongBar.iSize, 0, messages), 0);  // Yes
    EXPECT_EQ(working.udtTieBar.iSize, 4);
    EXPECT_EQ(Actual().udtTieBar.iSize, 4);
    EXPECT_GT(Actual().iNumTies, 0);
    EXPECT_EQ(Actual().iNumTies, working.iNumTies);
    EXPECT_EQ(project.flags.bProjectDirty, -1);
}

// Bars #6 kept as they were: the ties change for a reason the question
// names, never a bar change. #6 bars take #3 ties at 16 db = 12 in (ACI 318
// 7.10.5.2); a shear design at 10 in asks closer; the design's smallest tie
// of #4 asks another tie.
TEST_F(ActualDesignRulesTest, WithTheSameBarTheTieQuestionNamesItsRealCause)
{
    struct Case {
        float shearSpacing;
        int16_t smallestTie;
        std::string question;
    };
    const Case cases[] = {
        {0, 0,
         "The design code allows the ties round these bars at most 12 in apart; the design has them 16 in "
         "apart.\nContinue with the tie spacing change?"},
        {10, 0,
         "The shear design asks for ties at most 10 in apart; the design has them 16 in apart.\nThe ties are to "
         "provide the required total shear tie area of 0.50 sq in along the cage.\nContinue with the tie "
         "spacing change?"},
        {0, 4,
         "The tie rules of the design code and the design parameters give the tie bar size 4 where the design "
         "uses 3.\nContinue with the tie bar size change?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        messages.Clear();
        project.udtShaftsSI.udtShaft[1].udtDesignParams.iTieMinEngRebarSize = c.smallestTie;
        RebarDesignRecord working = stored;
        working.udtTieBar = project.udtRebarTables.udtEngBars[1];  // #3
        working.rTieSpacing = 16;
        working.iNumTies = 17;
        working.rReqTieSpacing = c.shearSpacing;
        working.rReqTieArea = c.shearSpacing > 0 ? 0.5F : 0;
        messages.QueueAnswer(MessageAnswer::No);
        ASSERT_EQ(CheckTieBarChange(project, working, stored.udtLongBar.iSize, 0, messages), 0);
        EXPECT_EQ(LastMessage(), c.question);
        EXPECT_EQ(working.rTieSpacing, 16);  // No keeps the ties
    }
}

// #3 ties at 12 in along the 22 ft cage: (264 - 6) / 12 + 1 = 22 ties of
// 0.11 sq in, 2.42 sq in, short of a required 5.00 sq in. The tie changes
// without a question: 0.227 sq in per ft at 12 in asks a #5 (0.31 sq in),
// and 22 of them give 6.82 sq in.
TEST_F(ActualDesignRulesTest, TiesShortOfTheRequirementChangeWithANoticeNamingIt)
{
    RebarDesignRecord working = stored;
    working.udtTieBar = project.udtRebarTables.udtEngBars[1];  // #3
    working.rTieSpacing = 12;
    working.iNumTies = 22;
    working.rReqTieArea = 5;
    working.rReqTieSpacing = 12;
    messages.QueueAnswer(MessageAnswer::No);  // a question would be declined
    ASSERT_EQ(CheckTieBarChange(project, working, stored.udtLongBar.iSize, 0, messages), 0);
    ASSERT_EQ(messages.Messages().size(), 1U);
    EXPECT_EQ(LastMessage(), "The ties in use provide 2.42 sq in along the cage, less than the required total "
                             "shear tie area of 5.00 sq in.\nThe tie bar and its spacing change to provide it.");
    EXPECT_EQ(Actual().udtTieBar.iSize, 5);
    EXPECT_EQ(Actual().iNumTies, 22);
    EXPECT_GE(Actual().iNumTies * Actual().udtTieBar.rArea, 5.0F);
    EXPECT_EQ(project.flags.bProjectDirty, -1);

    // 100 sq in where the design allows #4 ties at most: no spacing in whole
    // inches gives it, the ties stay at 12 in as #4 (22 x 0.2 = 4.40 sq in),
    // and the shortfall is said.
    project.udtShaftsSI.udtShaft[1].udtDesignParams.iTieMaxEngRebarSize = 4;
    working = stored;
    working.udtTieBar = project.udtRebarTables.udtEngBars[1];
    working.rTieSpacing = 12;
    working.iNumTies = 22;
    working.rReqTieArea = 100;
    working.rReqTieSpacing = 12;
    messages.Clear();
    ASSERT_EQ(CheckTieBarChange(project, working, stored.udtLongBar.iSize, 0, messages), 0);
    ASSERT_EQ(messages.Messages().size(), 1U);  // one action, one message
    EXPECT_EQ(LastMessage(), "The ties in use provide 2.42 sq in along the cage, less than the required total "
                             "shear tie area of 100.00 sq in.\nNo tie bar up to the design's largest tie size "
                             "provides the required total shear tie area of 100.00 sq in;\nthe ties shown provide "
                             "4.40 sq in.");
    EXPECT_EQ(Actual().udtTieBar.iSize, 4);
    EXPECT_FLOAT_EQ(Actual().rTieSpacing, 12);
    EXPECT_EQ(Actual().iNumTies, 22);
}

// ACI 318-02 7.10.5.6 asks for three #3 or two #4 ties within 5 in of the top
// round anchor bolts: with the top tie at 3 in, two more #3 at 1 in or one
// more #4 at 2 in. A new tie brings its own zone where the zone was the old
// tie's; a zone of the engineer's (5 at 4 in) stays.
TEST_F(ActualDesignRulesTest, TheTiesRoundTheAnchorsFollowANewTie)
{
    DesignParameterRecord& params = project.udtShaftsSI.udtShaft[1].udtDesignParams;
    params.sCodeType = "American";
    params.sCodeVersion = "ACI 318 - 2002";
    const RebarTablesRecord& bars = project.udtRebarTables;
    struct Case {
        int16_t fromBarRow, fromTieRow, toBarRow;
        int16_t upperCount;
        float upperSpacing;
        int16_t newCount;
        float newSpacing;
    };
    for (const Case c : {Case{9, 2, 6, 1, 2, 2, 1}, Case{6, 1, 9, 2, 1, 1, 2}, Case{9, 2, 6, 5, 4, 5, 4}}) {
        SCOPED_TRACE(c.upperCount);
        RebarDesignRecord working = stored;
        working.udtLongBar = bars.udtEngBars[c.fromBarRow];
        working.udtTieBar = bars.udtEngBars[c.fromTieRow];
        working.rTieSpacing = 12;
        working.iUpperTieNo = c.upperCount;
        working.rUpperTieSpacing = c.upperSpacing;
        working.iNumTies = 20;
        working.udtLongBar = bars.udtEngBars[c.toBarRow];
        messages.QueueAnswer(MessageAnswer::Yes);
        ASSERT_EQ(CheckTieBarChange(project, working, stored.udtLongBar.iSize, 0, messages), 0);
        ASSERT_EQ(working.udtTieBar.iSize, bars.udtEngBars[c.fromTieRow == 1 ? 2 : 1].iSize);
        EXPECT_EQ(Actual().iUpperTieNo, c.newCount);
        EXPECT_FLOAT_EQ(Actual().rUpperTieSpacing, c.newSpacing);
    }
}

}  // namespace
}  // namespace fundara
