// The tie layout rules over the dialog's boxes: the maximum and the
// remaining count, the stored layout shown without a store, the program
// layout, what an edit stores, and the checks on leaving with their messages
// and order.

#include "detailing/TieLayoutRules.h"

#include "model/ScriptedMessageService.h"
#include "run/ties/TieZones.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

using B = TieBox;

class TieLayoutRulesTest : public ::testing::Test {
protected:
    // A 40 ft cage in a 45 ft shaft, ACI 318-05, English output; the program
    // design has #4 ties at 12 in, laid out as the run lays them, and needs
    // 6 sq in of ties. Bars #3 to #6 and the metric 10, 15 and 20.
    void SetUp() override
    {
        project.iCurrentShaft = 1;
        project.udtShaftsSI.udtShaft.Redim(1);
        DesignParameterRecord& params = project.udtShaftsSI.udtShaft[1].udtDesignParams;
        params.iOutUnits = 0;
        params.sCodeType = "American";
        params.sCodeVersion = "ACI 318 - 2005";
        params.iTieMinEngRebarSize = 3;
        params.iTieMaxEngRebarSize = 5;
        params.iTieMinMetRebarSize = 10;
        params.iTieMaxMetRebarSize = 15;
        RebarTablesRecord& bars = project.udtRebarTables;
        bars.iNumEngBars = 4;
        bars.udtEngBars.Redim(4);
        const float areas[] = {0.11F, 0.2F, 0.31F, 0.44F};
        for (int16_t row = 1; row <= 4; ++row)
            bars.udtEngBars[row] = {row, static_cast<int16_t>(row + 2), (row + 2) / 8.0F, areas[row - 1], 1};
        bars.iNumMetBars = 3;
        bars.udtMetBars.Redim(3);
        bars.udtMetBars[1] = {1, 10, 11.3F, 100, 0.785F};
        bars.udtMetBars[2] = {2, 15, 16, 200, 1.57F};
        bars.udtMetBars[3] = {3, 20, 19.5F, 300, 2.36F};
        for (DesignResultRecord* result : {&project.udtRigidDesign, &project.udtFEDesign}) {
            result->iNumOptions = 3;
            result->udtOptions.Redim(3);
            RebarDesignRecord& program = result->udtOptions[1];
            program.udtTieBar = bars.udtEngBars[2];
            program.iNumTies = 40;
            program.iRemainTieNo = 38;
            program.rTieSpacing = 12;
            program.rCageLength = 40;
            program.rReqTieArea = 6;
            ties::LayOutProgramTies(program, params, program);
            result->udtActualDesign = program;
        }
    }

    DesignParameterRecord& Params() { return project.udtShaftsSI.udtShaft[1].udtDesignParams; }
    RebarDesignRecord& Stored() { return project.udtRigidDesign.udtActualDesign; }
    void Metric(float cageMetres = 12)
    {
        Params().iOutUnits = 2;
        for (DesignResultRecord* result : {&project.udtRigidDesign, &project.udtFEDesign}) {
            result->udtOptions[1].udtTieBar = project.udtRebarTables.udtMetBars[1];
            result->udtOptions[1].rTieSpacing = 300;
            result->udtOptions[1].rCageLength = cageMetres;
            result->udtOptions[1].rReqTieArea = 3000;
            ties::LayOutProgramTies(result->udtOptions[1], Params(), result->udtOptions[1]);
            result->udtActualDesign = result->udtOptions[1];
        }
    }
    void Fill()
    {
        ASSERT_TRUE(editor.Fill());
        messages.Clear();
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const auto& m : messages.Messages()) texts.push_back(m.text);
        return texts;
    }
    // A closer upper zone typed and left, then the remaining spacing as typed.
    void Layout(const std::string& upperCount, const std::string& upperSpacing, const std::string& remainSpacing)
    {
        editor.SetText(B::UpperCount, upperCount);
        editor.SetText(B::UpperSpacing, upperSpacing);
        editor.LeaveBox(B::UpperSpacing);
        editor.SetText(B::RemainSpacing, remainSpacing);
    }

    ProjectState project;
    ScriptedMessageService messages;
    int redraws = 0;
    TieLayoutEditor editor{project, messages, [this] { ++redraws; }};
};

TEST_F(TieLayoutRulesTest, TheCageGivesTheLengthAndThePracticalMaximum)
{
    Fill();
    EXPECT_EQ(editor.CageLength(), 480);
    EXPECT_EQ(editor.MaxTies(), 480);
    Metric();
    Fill();
    EXPECT_EQ(editor.CageLength(), 12000);
    EXPECT_EQ(editor.MaxTies(), 480);
    EXPECT_STREQ(editor.Units().note, "Note: All dimensions in mm, area in sq mm");
}

TEST_F(TieLayoutRulesTest, TheRemainingTiesFillTheCageBelowTheCloserZones)
{
    struct Case {
        float cageFeet;
        const char* upperCount;
        const char* upperSpacing;
        const char* remainSpacing;
        const char* remaining;
        const char* total;
    };
    const Case cases[] = {
        {40, "2", "1", "12", "40", "42"},  // (480 - 2 - 6) / 12 + 1 = 40.33
        {38, "0", "0", "12", "38", "38"},  // 38.5: whole spacings only
        {39, "0", "0", "12", "39", "39"},  // 39.5
        {40, "0", "0", "0.001", "0", "0"}, // beyond 16 bits: no count
        {40, "2", "1", "", "0", "2"},      // no remaining spacing
    };
    for (const Case& c : cases) {
        SetUp();
        Stored().rCageLength = c.cageFeet;
        Fill();
        Layout(c.upperCount, c.upperSpacing, c.remainSpacing);
        EXPECT_EQ(editor.Text(B::RemainCount), c.remaining) << c.cageFeet << " @ " << c.remainSpacing;
        EXPECT_EQ(editor.Text(B::Total), c.total) << c.cageFeet << " @ " << c.remainSpacing;
        EXPECT_EQ(editor.Text(B::RemainSpacing), c.remainSpacing);
    }
    // A remaining spacing of 0 leaves one tie; "0.0" becomes "0".
    Layout("2", "1", "0.0");
    EXPECT_EQ(editor.Text(B::RemainSpacing), "0");
    EXPECT_EQ(editor.Text(B::RemainCount), "1");
    EXPECT_EQ(editor.Text(B::Total), "3");
}

// A 24 ft cage with #3 ties at 18 in under ACI 318-05, as the run lays it
// out: two closer ties at 1 in, then (288 - 2 - 6) / 18 + 1 = 16.56, so 16
// remaining ties. Leaving the untouched layout reports nothing.
TEST_F(TieLayoutRulesTest, TheRunsLayoutPassesTheChecksOnLeaving)
{
    RebarDesignRecord& program = project.udtRigidDesign.udtOptions[1];
    program.udtTieBar = project.udtRebarTables.udtEngBars[1];
    program.iNumTies = 17;
    program.rTieSpacing = 18;
    program.rCageLength = 24;
    program.rReqTieArea = 0;
    ties::LayOutProgramTies(program, Params(), program);
    Stored() = program;
    Fill();
    EXPECT_EQ(editor.Text(B::UpperCount), "2");
    EXPECT_EQ(editor.Text(B::RemainCount), "16");
    EXPECT_EQ(editor.Text(B::Total), "18");
    EXPECT_TRUE(editor.CheckTieBars());
    EXPECT_TRUE(messages.Messages().empty());
}

// A Eurocode design's program layout keeps the closer ties below the head
// that the run laid out: 4 at 240 mm (0.6 x 400 mm over a 914 mm shaft).
TEST_F(TieLayoutRulesTest, TheProgramLayoutKeepsTheRunsHeadZone)
{
    Metric();
    Params().sCodeType = "Euro";
    Params().sCodeVersion = "EURO 2 - 2004";
    project.udtRigidDesign.udtOptions[1].iUpperTieNo = 4;
    project.udtRigidDesign.udtOptions[1].rUpperTieSpacing = 240;
    Fill();
    editor.DefaultTieLayout();
    EXPECT_EQ(editor.Text(B::UpperCount), "4");
    EXPECT_EQ(editor.Text(B::UpperSpacing), "240");
    ASSERT_TRUE(editor.StoreTieBars());
    EXPECT_EQ(Stored().iUpperTieNo, 4);
    EXPECT_EQ(Stored().rUpperTieSpacing, 240);
}

// Showing stores nothing: the boxes are the stored layout as it stands, even
// one whose counts the rules would give otherwise.
TEST_F(TieLayoutRulesTest, ShowingTheStoredLayoutStoresNothing)
{
    const ProjectState before = project;
    Fill();
    EXPECT_EQ(project.udtRigidDesign, before.udtRigidDesign);
    EXPECT_EQ(project.udtFEDesign, before.udtFEDesign);
    EXPECT_EQ(project.flags.bProjectDirty, 0);
    EXPECT_EQ(editor.Text(B::Size), "4");
    EXPECT_EQ(editor.Text(B::UpperCount), "1");
    EXPECT_EQ(editor.Text(B::UpperSpacing), "2");
    EXPECT_EQ(editor.Text(B::RemainCount), "40");  // (480 - 2 - 6) / 12 + 1 = 40.33
    EXPECT_EQ(editor.Text(B::Total), "41");
    EXPECT_EQ(editor.Text(B::RequiredArea), "6.00");
    EXPECT_EQ(editor.Text(B::ProvidedArea), "8.20");  // 41 x 0.2

    Stored().iRemainTieNo = 30;
    Stored().iNumTies = 31;
    Stored().bTiesUserSet = -1;
    Fill();
    EXPECT_EQ(editor.Text(B::RemainCount), "30");
    EXPECT_EQ(editor.Text(B::Total), "31");
    EXPECT_EQ(Stored().iNumTies, 31);
    // Leaving a closer-zone box unchanged stores nothing either.
    editor.LeaveBox(B::UpperCount);
    EXPECT_EQ(Stored().iNumTies, 31);
    EXPECT_EQ(redraws, 0);
}

// "Program Computed Values": the run's layout along the cage, stored as the
// engineer's; a size chosen from the list stores its whole row.
TEST_F(TieLayoutRulesTest, TheProgramLayoutAndAChosenSizeAreStored)
{
    Stored().iUpperTieNo = 5;
    Stored().iRemainTieNo = 30;
    Stored().iNumTies = 35;
    Fill();
    editor.DefaultTieLayout();
    EXPECT_EQ(editor.Text(B::UpperCount), "1");
    EXPECT_EQ(editor.Text(B::Total), "41");
    EXPECT_EQ(Stored().iNumTies, 35);  // shown, not yet stored
    ASSERT_TRUE(editor.StoreTieBars());
    EXPECT_EQ(Stored().iUpperTieNo, 1);
    EXPECT_EQ(Stored().iRemainTieNo, 40);
    EXPECT_EQ(Stored().iNumTies, 41);
    EXPECT_EQ(Stored().bTiesUserSet, -1);

    editor.ChooseSize("5");
    EXPECT_EQ(Stored().udtTieBar, project.udtRebarTables.udtEngBars[3]);
    EXPECT_EQ(editor.Text(B::ProvidedArea), "12.71");  // 41 x 0.31
}

// The design in use needs 6 sq in of ties; its 41 #4 ties give 8.20. Neither
// 41 #3 ties (4.51 sq in) nor #4 ties at 24 in (21 ties, 4.20 sq in) are
// stored: the message names both areas, and the boxes keep what was set.
TEST_F(TieLayoutRulesTest, TiesShortOfTheRequiredAreaAreNeverStored)
{
    Fill();
    ASSERT_EQ(editor.Text(B::RequiredArea), "6.00");
    const RebarDesignRecord before = Stored();
    struct Case {
        const char* size;
        const char* remainSpacing;
        const char* provided;
    };
    for (const Case& c : {Case{"3", "12", "4.51"}, Case{"4", "24", "4.20"}}) {
        SCOPED_TRACE(c.provided);
        Fill();
        if (std::string(c.size) != editor.Text(B::Size)) editor.ChooseSize(c.size);
        editor.SetText(B::RemainSpacing, c.remainSpacing);
        ASSERT_FALSE(Shown().empty());
        EXPECT_EQ(Shown().back(), "Provided Total Shear Tie Area:\nThe ties provide " + std::string(c.provided) +
                                      " sq in, less than the required total shear tie area of 6.00 sq in.\r"
                                      "Please choose a larger tie, more ties or a closer spacing.");
        EXPECT_EQ(editor.Text(B::Size), c.size);
        EXPECT_EQ(editor.Text(B::RemainSpacing), c.remainSpacing);
        EXPECT_EQ(Stored(), before);
    }
}

TEST_F(TieLayoutRulesTest, ABoxThatIsNoNumberStoresNothing)
{
    Fill();
    for (const auto& [box, text] : {std::pair{B::UpperSpacing, "1.2.3"}, std::pair{B::LowerSpacing, ""}}) {
        const RebarDesignRecord before = Stored();
        project.flags.bProjectDirty = 0;
        editor.SetText(box, text);
        messages.Clear();
        EXPECT_FALSE(editor.StoreTieBars());
        EXPECT_EQ(Shown(), std::vector<std::string>{kTieStoreMessage});
        EXPECT_EQ(Stored(), before);
        EXPECT_EQ(project.flags.bProjectDirty, 0);
        editor.SetText(box, "0");
    }
}

TEST_F(TieLayoutRulesTest, ACloserCountAboveTheMaximumIsReportedAsTyped)
{
    Fill();
    editor.SetText(B::UpperCount, "48");
    EXPECT_TRUE(messages.Messages().empty());
    editor.SetText(B::UpperCount, "481");
    EXPECT_EQ(Shown(), std::vector<std::string>{kTieCountMessage});
}

// Refused where it was typed, then left with the remaining spacing changed.
TEST_F(TieLayoutRulesTest, ACloserZoneLongerThanTheCageIsTheOnlyReport)
{
    Fill();
    Layout("3", "300", "10");
    messages.Clear();
    EXPECT_FALSE(editor.CheckTieBars());
    EXPECT_EQ(Shown(), std::vector<std::string>{"Closer Upper Tie Spacing:\nThe specified closer upper ties and "
                                                "spacing,\rcombination exceeds pier height.\rThe closer ties take "
                                                "900 in; the 480 in cage holds 474 in of ties within its end "
                                                "allowance."});
}

// A 10 m cage (9850 mm within the 150 mm end allowance), remaining ties at
// 400 mm. The remaining ties take (n - 1) x 400 mm of what the closer zones
// leave: 5 @ 100 and 4 @ 150 leave 8750 mm, 21 spacings and the top tie, 22
// ties; 4 @ 150 alone leaves 9250 mm, 23 spacings (9200 mm), 24 ties. Zones
// the cage cannot hold, or ties at no spacing, are refused: the message names
// the box, nothing is stored, the typed boxes stay and the counts and the
// provided area are those of the layout stored.
TEST_F(TieLayoutRulesTest, LayoutsAlongATenMetreCage)
{
    struct Case {
        const char* upperCount;
        const char* upperSpacing;
        const char* lowerCount;
        const char* lowerSpacing;
        const char* remaining;  // empty when refused: the stored layout's
        const char* total;
        const char* refusedBox;
    };
    const Case cases[] = {
        {"5", "100", "4", "150", "22", "31", ""},
        {"0", "0", "4", "150", "24", "28", ""},
        {"50", "100", "97", "50", "1", "148", ""},  // the zones fill the 9850 mm: the top tie alone
        {"60", "100", "50", "150", "", "", "Closer Lower Tie Spacing"},  // 6000 + 7500 mm
        {"99", "100", "4", "150", "", "", "No. of Closer Upper Ties"},   // 9900 mm
        {"5", "0", "4", "150", "", "", "Closer Upper Tie Spacing"},
        {"2", "25", "4", "0", "", "", "Closer Lower Tie Spacing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.upperCount) + " @ " + c.upperSpacing + ", " + c.lowerCount + " @ " + c.lowerSpacing);
        SetUp();
        Metric(10);
        Stored().rReqTieArea = 0;  // the zones alone: no shear asks for ties
        Fill();
        editor.SetText(B::RemainSpacing, "400");
        const RebarDesignRecord before = Stored();
        project.flags.bProjectDirty = 0;
        messages.Clear();
        editor.SetText(B::UpperCount, c.upperCount);
        editor.SetText(B::UpperSpacing, c.upperSpacing);
        editor.SetText(B::LowerCount, c.lowerCount);
        editor.SetText(B::LowerSpacing, c.lowerSpacing);
        const std::string providedBefore = editor.Text(B::ProvidedArea);
        editor.LeaveBox(B::LowerSpacing);
        EXPECT_EQ(editor.Text(B::UpperCount), c.upperCount);
        EXPECT_EQ(editor.Text(B::LowerSpacing), c.lowerSpacing);
        if (*c.refusedBox) {
            ASSERT_EQ(Shown().size(), 1U);
            EXPECT_EQ(Shown()[0].rfind(std::string(c.refusedBox) + ":\n", 0), 0U) << Shown()[0];
            EXPECT_EQ(Stored(), before);
            EXPECT_EQ(project.flags.bProjectDirty, 0);
            EXPECT_EQ(editor.Text(B::RemainCount), std::to_string(before.iRemainTieNo));
            EXPECT_EQ(editor.Text(B::Total), std::to_string(before.iNumTies));
            EXPECT_EQ(editor.Text(B::ProvidedArea), providedBefore);
            EXPECT_NE(providedBefore, "");
        } else {
            EXPECT_EQ(editor.Text(B::RemainCount), c.remaining);
            EXPECT_EQ(editor.Text(B::Total), c.total);
            EXPECT_TRUE(Shown().empty());
            EXPECT_EQ(std::to_string(Stored().iRemainTieNo), c.remaining);
            EXPECT_EQ(std::to_string(Stored().iNumTies), c.total);
        }
    }
}

// A refused layout stays unstored whatever stores next: the remaining
// spacing, a size from the list. Leaving the dialog just after a refusal,
// nothing typed since, does not give it again; a layout still refused after
// an edit is reported first and alone.
TEST_F(TieLayoutRulesTest, ARefusedLayoutIsNeverStored)
{
    Metric(10);
    Fill();
    Layout("60", "100", "400");
    editor.SetText(B::LowerCount, "50");
    editor.SetText(B::LowerSpacing, "150");
    messages.Clear();
    const RebarDesignRecord before = Stored();
    editor.LeaveBox(B::LowerSpacing);
    const std::string refusal = "Closer Lower Tie Spacing:\nThe specified closer upper and lower ties and "
                                "spacings,\rcombination exceeds pier height.\rThe closer ties take 13500 mm; the "
                                "10000 mm cage holds 9850 mm of ties within its end allowance.";
    EXPECT_EQ(Shown(), std::vector<std::string>{refusal});
    messages.Clear();
    editor.SetText(B::RemainSpacing, "300");
    EXPECT_TRUE(Shown().empty());
    editor.ChooseSize("15");
    EXPECT_EQ(Shown(), std::vector<std::string>{refusal});
    EXPECT_EQ(Stored(), before);
    messages.Clear();
    EXPECT_FALSE(editor.CheckTieBars());
    EXPECT_TRUE(Shown().empty());
    editor.SetText(B::LowerCount, "49");
    EXPECT_FALSE(editor.CheckTieBars());
    ASSERT_EQ(Shown().size(), 1U);
    EXPECT_EQ(Shown()[0].rfind("No. of Closer Lower Ties:\n", 0), 0U);
    EXPECT_NE(Shown()[0].find("take 13350 mm"), std::string::npos);  // 60 x 100 + 49 x 150
    EXPECT_EQ(Stored(), before);
}

// Ties typed before their spacing wait for it: leaving the count neither
// reports nor stores; the spacing then stores the zone.
TEST_F(TieLayoutRulesTest, CloserTiesWaitForTheirSpacing)
{
    Metric(10);
    Fill();
    const RebarDesignRecord before = Stored();
    editor.SetText(B::LowerCount, "4");
    editor.LeaveBox(B::LowerCount);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(Stored(), before);
    editor.SetText(B::LowerSpacing, "150");
    editor.LeaveBox(B::LowerSpacing);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(Stored().iLowerTieNo, 4);
    EXPECT_EQ(Stored().iRemainTieNo, 31);  // (10000 - 50 - 600 - 150) / 300 = 30.7
}

TEST_F(TieLayoutRulesTest, SpacingLimits)
{
    struct Case {
        bool metric;
        const char* spacing;
        bool reported;
    };
    const Case cases[] = {{false, "1", false},  {false, "36", false},  {false, "0.9", true},
                          {false, "36.5", true}, {true, "25", false},   {true, "900", false},
                          {true, "24.5", true},  {true, "900.5", true}};
    for (const Case& c : cases) {
        SetUp();
        if (c.metric) Metric();
        Fill();
        Layout("1", c.spacing, c.metric ? "300" : "12");
        messages.Clear();
        editor.CheckTieBars();
        const bool reported = !Shown().empty() && Shown().front().rfind("The tie spacing of the closer upper", 0) == 0;
        EXPECT_EQ(reported, c.reported) << c.spacing;
    }
}

// No to the first question stops there; a size the engineer went on with is
// not asked about again when the dialog is left.
TEST_F(TieLayoutRulesTest, AnEmptySizeAsksAboutBothLimitsOnce)
{
    Fill();
    editor.ChooseSize("");
    messages.Clear();
    messages.QueueAnswer(MessageAnswer::No);
    EXPECT_FALSE(editor.CheckTieBars());
    EXPECT_EQ(Shown().size(), 1U);

    messages.Clear();
    EXPECT_TRUE(editor.CheckTieSizeLimits());
    ASSERT_EQ(Shown().size(), 2U);
    EXPECT_EQ(Shown()[0].rfind("The tie bar size selected is larger", 0), 0U);
    EXPECT_EQ(Shown()[1].rfind("The tie bar size selected is smaller", 0), 0U);
    messages.Clear();
    editor.CheckTieBars();
    for (const std::string& shown : Shown())
        EXPECT_NE(shown.rfind("The tie bar size selected", 0), 0U) << shown;

    editor.ChooseSize("6");
    messages.Clear();
    EXPECT_TRUE(editor.CheckTieSizeLimits());
    EXPECT_EQ(Shown().size(), 1U);  // another size is asked about
}

// Too many ties is reported and the checks go on: the closer spacing, the
// short area and the height of the stored layout follow.
TEST_F(TieLayoutRulesTest, TheChecksGoOnPastTheTotalAndTheArea)
{
    Fill();
    Layout("20", "0.5", "1");  // 465 remaining ties, 485 in all
    ASSERT_EQ(editor.Text(B::Total), "485");
    editor.SetText(B::ProvidedArea, "0.00");
    Stored().rTieSpacing = 2;  // stored since: 10 + 464 x 2 + 6 in
    messages.Clear();
    EXPECT_FALSE(editor.CheckTieBars());
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 4U);
    EXPECT_EQ(shown[0], "The number of total ties exceeds the maximum number of ties that can\rbe practically "
                        "provided in the pier.\rPlease change the number of closer upper, or closer lower\ror the "
                        "remaining ties.");
    EXPECT_EQ(shown[1], "The tie spacing of the closer upper ties is either too small or too large.\rPlease change "
                        "the spacing to an acceptable value.");
    EXPECT_EQ(shown[2], "The provided tie bar area is less than the required area.");
    EXPECT_EQ(shown[3], "The specified tie and spacing combination of the pier exceeds cage height ");
}

// The cage test reads the layout stored for the basis: 3 in over the cage
// passes, 3.5 in does not.
TEST_F(TieLayoutRulesTest, TheStoredLayoutMayExceedTheCageByTheTolerance)
{
    for (const auto& [remaining, spacing, passes] : {std::tuple{54, 9.0F, true}, std::tuple{2, 477.5F, false}}) {
        Fill();
        Stored().iUpperTieNo = Stored().iLowerTieNo = 0;
        Stored().iRemainTieNo = static_cast<int16_t>(remaining);
        Stored().rTieSpacing = spacing;
        Stored().iNumTies = static_cast<int16_t>(remaining);
        messages.Clear();
        EXPECT_EQ(editor.CheckTieAreaAndCage(), passes) << spacing;
    }
}

TEST_F(TieLayoutRulesTest, ASavedSizeGoneFromTheTableGivesWayToTheProgramSize)
{
    Stored().bTiesUserSet = -1;
    Stored().udtTieBar.iSize = 9;
    ASSERT_TRUE(editor.Fill());
    EXPECT_EQ(Shown().front(), "A change in input has caused the tie bar parameters to change.\rThe saved pier tie "
                               "bar size of 9 is not in the range\rof rebars displayed in the following dialog. "
                               "Therefore a program computed tie bar size\rwill be used.");
    EXPECT_EQ(editor.Text(B::Size), "4");
    EXPECT_EQ(Stored().udtTieBar, project.udtRebarTables.udtEngBars[2]);
}

// The bars lie inside the tie, so after a run a tie of another size has the
// design in use checked again, by whichever route it is stored; before a run,
// or when the size stays, the run's state is not even read.
TEST_F(TieLayoutRulesTest, AnotherTieSizeAfterARunChecksTheDesignAgain)
{
    struct Case {
        const char* route;
        int16_t runDone;
        int expectedChecks;
    };
    const Case cases[] = {{"before a run", 0, 0}, {"after a run", -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        Stored() = project.udtRigidDesign.udtOptions[1];
        project.flags.bDesignRunDone = c.runDone;
        RunState state;
        int checks = 0;
        TieLayoutEditor checked{project, messages, {}, [&]() -> RunState& {
                                    ++checks;
                                    return state;
                                }};
        ASSERT_TRUE(checked.Fill());
        checked.ChooseSize("4");  // the size stored
        checked.SetText(B::RemainSpacing, "10");
        EXPECT_EQ(checks, 0);
        checked.ChooseSize("5");
        EXPECT_EQ(checks, c.expectedChecks);
        checked.DefaultTieLayout();
        checked.StoreTieBars();  // the program's #4 again
        EXPECT_EQ(checks, 2 * c.expectedChecks);

        Stored().bTiesUserSet = -1;
        Stored().udtTieBar.iSize = 9;  // gone from the table: the program's #4 takes its place
        ASSERT_TRUE(checked.Fill());
        EXPECT_EQ(checks, 3 * c.expectedChecks);
    }
}

// A metric layout by hand: 12 m of cage, two 10 mm ties at 25 mm, 300 mm
// spacing: (12000 - 50 - 150) / 300 + 1 = 40.33 -> 40 remaining, 42 in all,
// 42 x 100 sq mm provided against the 3000 sq mm the run required.
TEST_F(TieLayoutRulesTest, AMetricLayoutByHand)
{
    Metric();
    Fill();
    EXPECT_EQ(editor.Text(B::UpperCount), "2");
    EXPECT_EQ(editor.Text(B::RemainCount), "40");
    EXPECT_EQ(editor.Text(B::Total), "42");
    EXPECT_EQ(editor.Text(B::ProvidedArea), "4200.00");
    EXPECT_EQ(editor.Text(B::RequiredArea), "3000.00");
    EXPECT_TRUE(editor.CheckTieBars());
    EXPECT_TRUE(messages.Messages().empty());
}

}  // namespace
}  // namespace fundara
