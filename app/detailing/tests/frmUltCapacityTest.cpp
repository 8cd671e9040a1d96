// "Shaft Capacity" under its two nodes: what each shows, the capacity check
// of an edited design against an independent strain-compatibility model,
// the marks of inadequate combinations, and what is stored when.

#include "detailing/frmUltCapacity.h"
#include "detailing/frmTieBars.h"

#include "AciCircularSection.h"
#include "DetailingFixture.h"
#include "drawing/ImageSurface.h"
#include "drawing/LoadPicture.h"
#include "shell/ExplorerState.h"
#include "shell/FailedResultsImage.h"
#include "widgets/TableGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace fundara {
namespace {

namespace n = node_text;

class frmUltCapacityTest : public ::testing::Test {
protected:
    frmUltCapacityTest() : run(testing::DetailingProject())
    {
        run.project.udtRigidDesign = testing::ProgramDesigns(0);
        run.project.udtFEDesign = testing::ProgramDesigns(1, 16);
        run.project.flags.bDesignRunDone = -1;  // the results of this session's run
    }
    std::unique_ptr<frmUltCapacity> Open(std::string_view node)
    {
        return std::make_unique<frmUltCapacity>(run.Context(node, DesignPage::UltimateCapacity),
                                                [this]() -> RunState& { return state; });
    }
    RebarDesignRecord& Actual() { return run.project.udtRigidDesign.udtActualDesign; }
    static int CirclesDrawn(frmUltCapacity& page)
    {
        RecordingSurface s(3, 3);
        page.DrawCapacitySection(s);
        int circles = 0;
        for (const DrawnPrimitive& p : s.Primitives()) circles += p.type == DrawnPrimitive::Type::Circle;
        return circles;
    }
    std::string LastMessage() const
    {
        return run.messages.Messages().empty() ? "" : run.messages.Messages().back().text;
    }

    testing::PageHarness run;
    RunState state;
};

TEST_F(frmUltCapacityTest, UltimateCapacityShowsTheSelectedOptionReadOnly)
{
    run.project.udtRigidDesign.iSelectedOption = 1;
    auto page = Open(n::kUltimateCapacity);
    // The basis is shown, not switched, here: the frame says where it is.
    EXPECT_FALSE(page->BasisFrame()->isHidden());
    EXPECT_FALSE(page->BasisFrame()->isEnabled());
    const auto* note = page->BasisFrame()->findChild<QLabel*>(QStringLiteral("lblBasisNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), QStringLiteral("(switched on Actual Rebar Design)"));
    EXPECT_TRUE(page->BasisOption(0)->isChecked());
    EXPECT_FALSE(page->LongNumBarsBox()->isEnabled());
    EXPECT_FALSE(page->CageLengthBox()->isEnabled());
    EXPECT_FALSE(page->CalcCapacityButton()->isEnabled());
    EXPECT_FALSE(page->UseSelectedButton()->isEnabled());
    EXPECT_EQ(page->LongBarSizeBox()->text(), "8");
    EXPECT_EQ(page->LongNumBarsBox()->text(), "14");
    EXPECT_EQ(page->AreaCaption()->text(), "Area Provided: (sq in)");
    EXPECT_EQ(page->Grid().Text(3, 2), "300.00");
    EXPECT_EQ(page->Grid().Text(1, 1), "1.2Dead  +  1.6Live 1");
    EXPECT_EQ(CirclesDrawn(*page), 2 + 14);
    EXPECT_EQ(Actual(), RebarDesignRecord{});  // nothing taken over under this node
    // With no design in use there is nothing else to show, and the page says what the reports print.
    EXPECT_FALSE(page->ShownChoice(false)->isEnabled());
    EXPECT_TRUE(page->ShownChoice(true)->isChecked());
    EXPECT_EQ(page->ShownChoice(true)->text(), "Selected Option 2");
    EXPECT_TRUE(page->ReportsNote()->text().startsWith(QStringLiteral("No design is in use")));
    testing::SaveShot(*page, QStringLiteral("frmUltCapacity_ultimate"), {900, 560});

    run.project.udtRigidDesign.udtOptions[2].iNumLongBars = 0;
    auto empty = Open(n::kUltimateCapacity);
    EXPECT_EQ(CirclesDrawn(*empty), 0);
}

// 4 bars in use, short of combination 2, beside the selected option of 12:
// the page shows either under its own title, the design in use first, and
// says that the reports print the design in use.
TEST_F(frmUltCapacityTest, UltimateCapacityShowsTheDesignInUseOrTheSelectedOption)
{
    Actual() = run.project.udtRigidDesign.udtOptions[1];
    Actual().iNumLongBars = 4;
    Actual().udtUltCapacity[2] = {200, 150, 50, 40, 0};
    auto page = Open(n::kUltimateCapacity);
    EXPECT_FALSE(page->ShownFrame()->isHidden());
    EXPECT_EQ(page->ReportsNote()->text(), "The reports print the design in use.");
    struct Shown {
        bool option;
        const char* title;
        const char* bars;
        const char* remark;
        bool failureNote;
    };
    const Shown cases[] = {
        {false, "REBAR PARAMETERS: DESIGN IN USE (printed in the reports)", "4", "Capacity Inadequate", true},
        {true, "REBAR PARAMETERS: SELECTED OPTION 1 (program design)", "12", "", false},
        {false, "REBAR PARAMETERS: DESIGN IN USE (printed in the reports)", "4", "Capacity Inadequate", true},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.title);
        page->ShownChoice(c.option)->click();
        EXPECT_TRUE(page->ShownChoice(c.option)->isChecked());
        EXPECT_EQ(page->DesignFrame()->title(), QString::fromLatin1(c.title));
        EXPECT_EQ(page->LongNumBarsBox()->text(), QString::fromLatin1(c.bars));
        EXPECT_EQ(page->Grid().Text(frmUltCapacity::kRemarksColumn, 2), QString::fromLatin1(c.remark));
        EXPECT_EQ(CirclesDrawn(*page), 2 + QString::fromLatin1(c.bars).toInt());
        EXPECT_EQ(!page->findChild<QLabel*>(QStringLiteral("lblDesignFailure"))->isHidden(), c.failureNote);
        if (c.option)
            testing::SaveShot(*page, QStringLiteral("frmUltCapacity_selected_option"), {900, 620});
    }
    EXPECT_EQ(Actual().iNumLongBars, 4);  // looking stores nothing
    EXPECT_TRUE(Open(n::kActualRebarDesign)->ShownFrame()->isHidden());
}

TEST_F(frmUltCapacityTest, ADesignInUseWithoutBarsTakesTheSelectedOptionUnasked)
{
    auto page = Open(n::kActualRebarDesign);
    EXPECT_TRUE(run.messages.Messages().empty());
    EXPECT_EQ(Actual(), run.project.udtRigidDesign.udtOptions[1]);
    EXPECT_EQ(page->LongNumBarsBox()->text(), "12");
    EXPECT_EQ(CirclesDrawn(*page), 2 + 12);
    EXPECT_FALSE(page->Dirty());
    EXPECT_TRUE(page->LongNumBarsBox()->isEnabled());
    EXPECT_FALSE(page->TieBarSizeBox()->isEnabled());
}

// Combination 1 as an independent strain-compatibility model of the section
// gives it (ACI 318-05, the less favourable bar orientation); combination 3
// is far beyond any section and shows red.
TEST_F(frmUltCapacityTest, UpdateCapacityChecksTheEditedDesign)
{
    auto page = Open(n::kActualRebarDesign);
    page->LongNumBarsBox()->setText("14");
    page->CageLengthBox()->setText("25");
    EXPECT_TRUE(page->Dirty());
    page->CalcCapacityButton()->click();

    EXPECT_FALSE(page->Dirty());
    EXPECT_EQ(run.project.flags.bProjectDirty, -1);
    EXPECT_EQ(Actual().iNumLongBars, 14);
    EXPECT_FLOAT_EQ(Actual().rCageLength, 25);
    const testing::KipLoads load = testing::CapacityLoads()[0];
    const double e = load.momentKipFt * testing::kKNmPerKipFt / (load.axialKip * testing::kKNPerKip);
    const testing::DesignStrength hand = testing::LeastAciCircularSection(14, e);
    const double allowedKip = hand.axialKN / testing::kKNPerKip;
    const double allowedKipFt = hand.momentKNm / testing::kKNmPerKipFt;
    EXPECT_NEAR(page->Grid().Text(3, 1).toDouble(), allowedKip, 0.01 * allowedKip);
    EXPECT_NEAR(page->Grid().Text(5, 1).toDouble(), allowedKipFt, 0.01 * allowedKipFt);
    EXPECT_EQ(page->Grid().Text(2, 1), "400.00");
    EXPECT_EQ(page->ReinfPercentBox()->text(), "1.38");  // 14 sq in of 1017.9
    EXPECT_EQ(page->Grid().Text(frmUltCapacity::kRemarksColumn, 1), "");
    EXPECT_EQ(page->Grid().Text(frmUltCapacity::kRemarksColumn, 3), "Capacity Inadequate");
    EXPECT_EQ(page->Grid().ForeColor(1, 3), QColor(255, 0, 0));
    testing::SaveShot(*page, QStringLiteral("frmUltCapacity_actual"), {900, 560});
}

// #9 bars in #4 ties at 18 in (16 bar diameters, ACI 318-05 7.10.5.2): a
// smaller bar under the same tie closes that limit, so the page offers the
// spacing the tie rules give for it and shows it once accepted; a bar that
// allows 18 in asks nothing.
TEST_F(frmUltCapacityTest, ASmallerBarOffersTheTieSpacingItAllows)
{
    struct Case {
        const char* bar;
        float spacing;
        const char* question;
    };
    const Case cases[] = {
        {"6", 12, "The change in longitudinal bar size will change the tie spacing from 18 in to 12 in."},
        {"8", 16, "The change in longitudinal bar size will change the tie spacing from 18 in to 16 in."},
        {"9", 18, nullptr},
    };
    for (const Case& c : cases) {
        run.project.udtRigidDesign.udtOptions[1].rTieSpacing = 18;  // the run's ties around #9 bars
        Actual() = run.project.udtRigidDesign.udtOptions[1];
        run.messages.Clear();
        auto page = Open(n::kActualRebarDesign);
        page->LongBarSizeBox()->setText(QString::fromLatin1(c.bar));
        page->CalcCapacityButton()->click();

        const bool asked = LastMessage().rfind(c.question ? c.question : "-", 0) == 0;
        EXPECT_EQ(asked, c.question != nullptr) << c.bar << ": " << LastMessage();
        EXPECT_EQ(page->TieSpacingBox()->text(), QString::number(c.spacing)) << c.bar;
        EXPECT_FLOAT_EQ(Actual().rTieSpacing, c.spacing) << c.bar;
        EXPECT_EQ(page->TieBarSizeBox()->text(), "4") << c.bar;
        if (std::string_view(c.bar) != "6")
            continue;
        testing::SaveShot(*page, QStringLiteral("frmUltCapacity_tie_spacing"), {900, 560});
        // The tie page goes on from the accepted ties, not the program design's.
        frmTieBars ties(run.Context(n::kTieBarDesign, DesignPage::TieBars));
        EXPECT_EQ(ties.Edit(TieBox::RemainSpacing)->text(), "12");
        EXPECT_FLOAT_EQ(Actual().rTieSpacing, 12);
    }
}

// 14 #9 bars in #4 ties: the tie follows the bars before the check, so the
// capacity is that of the bars inside the tie the design keeps: #6 (0.75 in)
// where the shear asks for 8 sq in of ties at 12 in, which #6 ties (the
// largest allowed) provide and #4 ties do not; #4 (0.5 in) where the design's
// smallest tie of #6 is declined. At combination 2 (120 kip, 220 kip·ft)
// the quarter inch is 1.6 % of the capacity; the library and the model of
// the section agree within 0.3 %.
TEST_F(frmUltCapacityTest, TheCapacityIsThatOfTheTieTheDesignKeeps)
{
    DesignParameterRecord& params = testing::DesignSI(run.project).udtDesignParams;
    params.iTieMaxEngRebarSize = 6;
    struct Case {
        float requiredArea;
        int16_t smallestTie;
        MessageAnswer answer;
        int16_t tie;
        double tieIn;
    };
    for (const Case c : {Case{8, 0, MessageAnswer::Yes, 6, 0.75}, Case{0, 6, MessageAnswer::No, 4, 0.5}}) {
        SCOPED_TRACE(c.tieIn);
        params.iTieMinEngRebarSize = c.smallestTie;
        Actual() = run.project.udtRigidDesign.udtOptions[1];
        Actual().rReqTieArea = c.requiredArea;
        Actual().rReqTieSpacing = c.requiredArea > 0 ? 12 : 0;
        auto page = Open(n::kActualRebarDesign);
        page->LongNumBarsBox()->setText("14");
        run.messages.QueueAnswer(c.answer);
        page->CalcCapacityButton()->click();
        ASSERT_EQ(Actual().udtTieBar.iSize, c.tie);
        const testing::KipLoads load = testing::CapacityLoads()[1];
        const double e = load.momentKipFt * testing::kKNmPerKipFt / (load.axialKip * testing::kKNPerKip);
        const testing::DesignStrength hand = testing::LeastAciCircularSection({14, 1.128, 1.0, c.tieIn}, e);
        const UltCapacityCheck& check = Actual().udtUltCapacity[2];
        EXPECT_NEAR(check.rAllowedAxialLoad, hand.axialKN / testing::kKNPerKip, 0.005 * check.rAllowedAxialLoad);
        EXPECT_NEAR(check.rAllowedMoment, hand.momentKNm / testing::kKNmPerKipFt, 0.005 * check.rAllowedMoment);
    }
}

TEST_F(frmUltCapacityTest, RowsAreMarkedFromTheDesignInUse)
{
    Actual() = run.project.udtRigidDesign.udtOptions[1];
    Actual().udtUltCapacity[1] = {100, 100, 50, 50, -1};  // ratios of exactly 1
    Actual().udtUltCapacity[2] = {0, 0, 0, 0, -1};        // nothing applied: checked, and adequate
    Actual().udtUltCapacity[3] = {100, 90, 50, 80, 0};    // axial short
    auto page = Open(n::kActualRebarDesign);
    for (int row : {1, 2}) {
        EXPECT_EQ(page->Grid().Text(frmUltCapacity::kRemarksColumn, row), "") << row;
        EXPECT_EQ(page->Grid().ForeColor(2, row), QColor(Qt::black)) << row;
    }
    for (int col = 1; col <= frmUltCapacity::kRemarksColumn; ++col)
        EXPECT_EQ(page->Grid().ForeColor(col, 3), QColor(255, 0, 0)) << col;
    EXPECT_EQ(page->Grid().Text(frmUltCapacity::kRemarksColumn, 3), "Capacity Inadequate");
    // A combination the check never reached shows no value and says so.
    Actual().udtUltCapacity[2] = {};
    page = Open(n::kActualRebarDesign);
    EXPECT_EQ(page->Grid().Text(frmUltCapacity::kRemarksColumn, 2), "Not checked");
    EXPECT_EQ(page->Grid().Text(2, 2), "");
}

// Fewer than 4 bars fit at a 30 in spacing: the check refuses, nothing is
// stored and no row shows a capacity of another design.
TEST_F(frmUltCapacityTest, ARefusedCheckStoresNothingAndStaysPending)
{
    auto page = Open(n::kActualRebarDesign);
    testing::DesignSI(run.project).udtDesignParams.rMinRebarSpac = 30 * 0.0254F;
    const ProjectState before = run.project;
    page->LongNumBarsBox()->setText("10");
    page->CalcCapacityButton()->click();
    EXPECT_NE(LastMessage().find("less than 4"), std::string::npos) << LastMessage();
    EXPECT_TRUE(page->Dirty());
    EXPECT_EQ(run.project.udtRigidDesign, before.udtRigidDesign);
    EXPECT_EQ(run.project.flags.bProjectDirty, 0);
    EXPECT_EQ(page->Grid().Text(3, 1), "");
}

TEST_F(frmUltCapacityTest, UseSelectedOptionPutsItIntoUseAndMarksTheProject)
{
    Actual() = run.project.udtRigidDesign.udtOptions[2];
    run.project.udtRigidDesign.iSelectedOption = 2;
    auto page = Open(n::kActualRebarDesign);
    page->LongNumBarsBox()->setText("20");
    page->UseSelectedButton()->click();
    EXPECT_EQ(Actual(), run.project.udtRigidDesign.udtOptions[3]);
    EXPECT_EQ(page->LongNumBarsBox()->text(), "16");
    EXPECT_EQ(run.project.flags.bProjectDirty, -1);
    EXPECT_FALSE(page->Dirty());
    EXPECT_EQ(CirclesDrawn(*page), 2 + 16);
}

TEST_F(frmUltCapacityTest, LeavingWithAFailingDesignKeepsThePage)
{
    auto page = Open(n::kActualRebarDesign);
    const DesignResultRecord stored = run.project.udtRigidDesign;
    page->LongNumBarsBox()->setText("3");
    EXPECT_FALSE(page->close());
    EXPECT_EQ(run.messages.Messages().front().text.rfind("The data on dialog Shaft Capacity has changed", 0), 0U);
    EXPECT_EQ(LastMessage(), "Please enter at least 4 bars");
    EXPECT_EQ(run.project.udtRigidDesign, stored);

    page->LongNumBarsBox()->setText("12");
    EXPECT_TRUE(page->close());
    EXPECT_EQ(run.project.flags.bProjectDirty, -1);
}

// Each change of the design in use gives the Results node its verdict at
// once: a check of bars short of combination 3, the selected option put
// back, and a No on leaving, which lets go of a cage typed but not checked.
TEST_F(frmUltCapacityTest, EveryChangeOfTheDesignInUseMarksTheResultsNode)
{
    ExplorerNode& results = run.nodes.Item(FindNodeIndex(run.nodes, n::kResults));
    results.image = explorer_image::kResultsCurrent;
    auto page = Open(n::kActualRebarDesign);
    page->LongNumBarsBox()->setText("14");
    page->CalcCapacityButton()->click();
    ASSERT_EQ(page->Grid().Text(frmUltCapacity::kRemarksColumn, 3), "Capacity Inadequate");
    EXPECT_EQ(results.image, explorer_image::kResultsFailed);

    page->UseSelectedButton()->click();
    EXPECT_EQ(results.image, explorer_image::kResultsCurrent);

    page->CageLengthBox()->setText("12");  // 8 ft short of the program's cage
    ASSERT_FLOAT_EQ(Actual().rCageLength, 12);
    run.messages.QueueAnswer(MessageAnswer::No);
    EXPECT_TRUE(page->close());
    EXPECT_FLOAT_EQ(Actual().rCageLength, 20);
    EXPECT_EQ(results.image, explorer_image::kResultsCurrent);
}

// Results read from the file, not run: the check needs what only a run keeps.
TEST_F(frmUltCapacityTest, AnEditedDesignIsCheckedOnlyAfterARun)
{
    run.project.flags.bDesignRunDone = 0;
    auto page = Open(n::kActualRebarDesign);
    const ProjectState before = run.project;
    page->LongNumBarsBox()->setText("14");
    page->CalcCapacityButton()->click();
    EXPECT_EQ(LastMessage(), kRunBeforeCheckMessage);
    EXPECT_TRUE(page->Dirty());
    EXPECT_EQ(run.project.udtRigidDesign, before.udtRigidDesign);
}

// A cage made for a shorter shaft: the page names the two ways to mend it.
TEST_F(frmUltCapacityTest, ACageForAnotherShaftSaysHowToMendIt)
{
    Actual() = run.project.udtRigidDesign.udtOptions[1];
    Actual().rCageLength = 12;
    run.messages.QueueAnswer(MessageAnswer::No);  // keep the saved cage
    auto page = Open(n::kActualRebarDesign);
    const QString note = page->findChild<QLabel*>(QStringLiteral("lblDesignFailure"))->text();
    EXPECT_TRUE(note.contains(QStringLiteral("was made for another shaft"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("click Use Selected Option, or set the cage length on Actual Rebar "
                                             "Design and click Update Capacity")))
        << note.toStdString();
}

TEST_F(frmUltCapacityTest, TheBasisOptionSwitchesTheWholeDesign)
{
    auto page = Open(n::kActualRebarDesign);
    EXPECT_TRUE(page->BasisOption(0)->isChecked());
    page->BasisOption(1)->click();
    EXPECT_EQ(run.project.iAnalysisBasis, 1);
    EXPECT_EQ(run.nodes.CurrentTabIndex(TabGroup::AnalysisMode), 1);
    EXPECT_EQ(run.nodes.Tabs(TabGroup::AnalysisMode)[1].image, explorer_image::kCurrentTab);
    EXPECT_EQ(page->LongNumBarsBox()->text(), "18");  // the finite-element basis' selected option
    EXPECT_EQ(run.project.udtFEDesign.udtActualDesign, run.project.udtFEDesign.udtOptions[2]);
    EXPECT_EQ(run.project.flags.bProjectDirty, 0);
}

TEST_F(frmUltCapacityTest, AnchorsAsBarsShowTheirDiameter)
{
    run.project.udtAnchorTables.bUseAnchorsAsRebars = -1;
    Actual() = run.project.udtRigidDesign.udtOptions[1];
    Actual().udtLongBar = {1, 6, 1.25F, 1.227F, 4.17F};
    Actual().rAreaProvided = 12 * 1.227F;
    auto page = Open(n::kActualRebarDesign);
    EXPECT_EQ(page->LongBarSizeBox()->text(), "1.250");
    EXPECT_EQ(page->CageCaption()->text(), "Anchor Cage Len: (Ft)");
    testing::SaveShot(*page, QStringLiteral("frmUltCapacity_anchors"), {900, 560});
}

// Actual Rebar Design shows how the run set the program's cage (a 30 ft
// shaft: cross-over 13.12 ft + 5.17 ft, the finite-element cage the
// longer); the read-only capacity page and a project not yet run show none.
TEST_F(frmUltCapacityTest, ActualRebarDesignShowsHowTheRunSetTheCage)
{
    run.project.udtShafts.udtShaft[1].udtDesignParams.iDecimalDisplay = 2;
    auto notRun = Open(n::kActualRebarDesign);
    EXPECT_TRUE(notRun->CageRuleLabel()->isHidden());
    run.project.cageRule = {true, 1.5748f, 4.0f, 5.5748f, 9.144f, false, 9.144f};
    auto page = Open(n::kActualRebarDesign);
    EXPECT_FALSE(page->CageRuleLabel()->isHidden());
    EXPECT_EQ(page->CageRuleLabel()->text().toStdString(),
              "Development Length: 5.17 ft\n"
              "Moment Cross-over Depth, Rigid Basis: 13.12 ft\n"
              "Rigid Basis Cage (cross-over + development length): 18.29 ft\n"
              "Moment Cross-over Depth, Finite Element Basis: 30.00 ft\n"
              "Program Cage Set By: finite element basis (the longer cage), 30.00 ft");
    testing::SaveShot(*page, QStringLiteral("frmUltCapacity_cage_rule"), {900, 640});
    EXPECT_TRUE(Open(n::kUltimateCapacity)->CageRuleLabel()->isHidden());
}

// The ties follow every change of the cage: the SI tie design in use at a
// 600 mm remaining spacing, no closer ties, holds (9000 - 150) / 600 + 1 =
// 15 ties along its 9 m cage. Revised to the program's 12 m (Yes to the
// page's question) it holds (12000 - 150) / 600 + 1 = 20, typed as 10.5 m
// (10500 - 150) / 600 + 1 = 18; the tie page shows the counts and the area
// they provide (100 sq mm a tie).
TEST(frmUltCapacityCageTest, ACageChangeCountsItsTiesAgain)
{
    testing::PageHarness run(testing::TieProject(true));
    testing::DesignSI(run.project).rRebarCageLength = 12;
    RebarDesignRecord& inUse = run.project.udtRigidDesign.udtActualDesign;
    ties::StoreTieZones({0, 0, 0, 0, 0, 600}, inUse);
    ties::RecountRemainingTies(testing::DesignSI(run.project).udtDesignParams, inUse);
    inUse.bTiesUserSet = -1;
    ASSERT_EQ(inUse.iNumTies, 15);

    RunState state;
    run.messages.QueueAnswer(MessageAnswer::Yes);
    frmUltCapacity page(run.Context(n::kActualRebarDesign, DesignPage::UltimateCapacity),
                        [&state]() -> RunState& { return state; });
    EXPECT_FLOAT_EQ(inUse.rCageLength, 12);
    EXPECT_EQ(inUse.iRemainTieNo, 20);
    EXPECT_EQ(inUse.iNumTies, 20);
    EXPECT_EQ(page.TieNumBarsBox()->text(), "20");
    frmTieBars lengthened(run.Context(n::kTieBarDesign, DesignPage::TieBars));
    EXPECT_EQ(lengthened.Edit(TieBox::RemainCount)->text(), "20");
    EXPECT_EQ(lengthened.Edit(TieBox::ProvidedArea)->text(), "2000.00");

    page.CageLengthBox()->setText(QStringLiteral("10.5"));
    EXPECT_EQ(inUse.iNumTies, 18);
    frmTieBars typed(run.Context(n::kTieBarDesign, DesignPage::TieBars));
    EXPECT_EQ(typed.Edit(TieBox::Total)->text(), "18");
    EXPECT_EQ(typed.Edit(TieBox::ProvidedArea)->text(), "1800.00");
}

}  // namespace
}  // namespace fundara
