// "Tie Bar Configuration": showing it stores nothing, an edit stores, the
// basis switch, the program values, the keys the boxes take, leaving, and the
// pictures in both unit systems and on the finite-element basis.

#include "detailing/frmTieBars.h"

#include "DetailingFixture.h"
#include "detailing/DetailingPages.h"
#include "shell/DocumentWindow.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace fundara {
namespace {

namespace n = node_text;
using B = TieBox;

class frmTieBarsTest : public ::testing::Test {
protected:
    frmTieBarsTest() : run(testing::TieProject()) {}

    std::unique_ptr<frmTieBars> Open()
    {
        return std::make_unique<frmTieBars>(run.Context(n::kTieBarDesign, DesignPage::TieBars));
    }
    // Typed into a box, then left.
    static void Type(frmTieBars& page, B box, const char* text)
    {
        QLineEdit* edit = page.Edit(box);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(edit, &out);
    }
    RebarDesignRecord& Rigid() { return run.project.udtRigidDesign.udtActualDesign; }
    RebarDesignRecord& FE() { return run.project.udtFEDesign.udtActualDesign; }

    testing::PageHarness run;
};

// The dialog shows the layout the run stored (#4 at 12 in along 360 in:
// one closer tie at 2 in, (360 - 2 - 6) / 12 + 1 = 30.3, so 30 remaining
// ties) and stores nothing until the engineer edits it.
TEST_F(frmTieBarsTest, ShowingTheDialogStoresNothingAndAnEditStores)
{
    const RebarDesignRecord stored = Rigid();
    auto page = Open();
    page->close();
    EXPECT_EQ(Rigid(), stored);
    EXPECT_EQ(run.project.flags.bProjectDirty, 0);
    EXPECT_TRUE(run.messages.Messages().empty());
    page = Open();
    EXPECT_EQ(page->SizeList()->currentText(), "4");
    EXPECT_EQ(page->SizeList()->count(), 9);
    EXPECT_EQ(page->Edit(B::UpperCount)->text(), "1");
    EXPECT_EQ(page->Edit(B::RemainCount)->text(), "30");
    EXPECT_EQ(page->Edit(B::Total)->text(), "31");
    EXPECT_FALSE(page->Edit(B::Total)->isEnabled());
    EXPECT_EQ(page->UnitNote()->text(), "Note: All dimensions in inches, area in sq inches");

    Type(*page, B::LowerCount, "4");
    Type(*page, B::LowerSpacing, "3");
    EXPECT_EQ(Rigid().iLowerTieNo, 4);
    EXPECT_FLOAT_EQ(Rigid().rLowerTieSpacing, 3);
    EXPECT_EQ(page->Edit(B::RemainCount)->text(), "29");  // (360 - 2 - 12 - 6) / 12 + 1 = 29.3
    EXPECT_EQ(Rigid().iNumTies, 34);
    EXPECT_EQ(Rigid().bTiesUserSet, -1);
    EXPECT_EQ(run.project.flags.bProjectDirty, -1);
    EXPECT_EQ(FE().bTiesUserSet, 0);
    testing::SaveShot(*page, QStringLiteral("frmTieBars_english"), {760, 560});
}

TEST_F(frmTieBarsTest, TheRemainingSpacingStoresKeystrokeByKeystroke)
{
    auto page = Open();
    QLineEdit* spacing = page->Edit(B::RemainSpacing);
    spacing->selectAll();
    QTest::keyClicks(spacing, "8");
    EXPECT_FLOAT_EQ(Rigid().rTieSpacing, 8);
    QTest::keyClicks(spacing, "a.5");  // the letter is discarded
    EXPECT_EQ(spacing->text(), "8.5");
    EXPECT_FLOAT_EQ(Rigid().rTieSpacing, 8.5F);
    QTest::keyClicks(page->Edit(B::UpperCount), ".");
    EXPECT_EQ(page->Edit(B::UpperCount)->text(), "1");
    QTest::keyClicks(page->SizeList(), "9");
    EXPECT_EQ(page->SizeList()->currentText(), "4");
}

TEST_F(frmTieBarsTest, TheFiniteElementBasisStoresOnlyItsOwnDesign)
{
    auto page = Open();
    const RebarDesignRecord rigid = Rigid();
    const RebarDesignRecord fe = FE();
    page->BasisOption(1)->click();
    EXPECT_EQ(run.project.iAnalysisBasis, 1);
    EXPECT_EQ(run.nodes.CurrentTabIndex(TabGroup::AnalysisMode), 1);
    EXPECT_EQ(FE(), fe);
    Type(*page, B::UpperCount, "2");
    EXPECT_EQ(FE().bTiesUserSet, -1);
    EXPECT_EQ(FE().iUpperTieNo, 2);
    EXPECT_EQ(Rigid(), rigid);
    testing::SaveShot(*page, QStringLiteral("frmTieBars_finite_element"), {760, 560});
}

TEST_F(frmTieBarsTest, ProgramComputedValuesRestoreAndStore)
{
    auto page = Open();
    Type(*page, B::UpperCount, "5");
    ASSERT_EQ(Rigid().iUpperTieNo, 5);
    page->ProgramValuesButton()->click();
    EXPECT_EQ(page->Edit(B::UpperCount)->text(), "1");
    EXPECT_EQ(Rigid().iUpperTieNo, 1);
    EXPECT_EQ(Rigid().bTiesUserSet, -1);
}

// A closer zone longer than the cage is reported on leaving; the dialog closes.
TEST_F(frmTieBarsTest, LeavingReportsAndCloses)
{
    auto page = Open();
    QLineEdit* count = page->Edit(B::UpperCount);
    count->selectAll();
    QTest::keyClicks(count, "3");
    QLineEdit* spacing = page->Edit(B::UpperSpacing);
    spacing->selectAll();
    QTest::keyClicks(spacing, "300");
    run.messages.Clear();
    EXPECT_TRUE(page->close());
    ASSERT_EQ(run.messages.Messages().size(), 1U);
    EXPECT_EQ(run.messages.Messages()[0].text,
              "Closer Upper Tie Spacing:\nThe specified closer upper ties and spacing,\rcombination exceeds pier "
              "height.\rThe closer ties take 900 in; the 360 in cage holds 354 in of ties within its end allowance.");
}

// The engineer types the layout of a 10 m cage box by box: closer ties wait
// for their spacing; zones the cage cannot hold (60 @ 100 and 50 @ 150 mm)
// and ties at no spacing are refused, naming the box, storing nothing and
// keeping what was typed.
TEST_F(frmTieBarsTest, ALayoutTheCageCannotHoldIsRefused)
{
    run.project = testing::TieProject(true);
    Rigid().rCageLength = 10;
    auto page = Open();
    Type(*page, B::LowerCount, "4");
    EXPECT_TRUE(run.messages.Messages().empty());
    Type(*page, B::LowerSpacing, "150");
    Type(*page, B::UpperSpacing, "100");
    Type(*page, B::RemainSpacing, "400");
    EXPECT_EQ(page->Edit(B::RemainCount)->text(), "23");  // (10000 - 200 - 600 - 150) / 400 = 22.6 spacings
    Type(*page, B::LowerCount, "50");
    ASSERT_EQ(Rigid().iLowerTieNo, 50);
    ASSERT_TRUE(run.messages.Messages().empty());
    const RebarDesignRecord stored = Rigid();

    Type(*page, B::UpperCount, "60");
    ASSERT_EQ(run.messages.Messages().size(), 1U);
    EXPECT_EQ(run.messages.Messages()[0].text.rfind("No. of Closer Upper Ties:\nThe specified closer upper and lower",
                                                    0),
              0U);
    EXPECT_EQ(Rigid(), stored);
    EXPECT_EQ(page->Edit(B::UpperCount)->text(), "60");
    EXPECT_EQ(page->Edit(B::RemainCount)->text(), "");
    EXPECT_EQ(page->Edit(B::Total)->text(), "");
    testing::SaveShot(*page, QStringLiteral("frmTieBars_refused"), {760, 560});

    run.messages.Clear();
    Type(*page, B::UpperCount, "5");
    EXPECT_TRUE(run.messages.Messages().empty());
    EXPECT_EQ(Rigid().iRemainTieNo, 5);  // (10000 - 500 - 7500 - 150) / 400 = 4.6 spacings
    EXPECT_EQ(Rigid().iNumTies, 60);

    Type(*page, B::UpperSpacing, "0");
    ASSERT_EQ(run.messages.Messages().size(), 1U);
    EXPECT_EQ(run.messages.Messages()[0].text.rfind("Closer Upper Tie Spacing:\n", 0), 0U);
    EXPECT_FLOAT_EQ(Rigid().rUpperTieSpacing, 100);
}

// The size list opening or a message taking the focus does not leave a box:
// 200 closer upper ties at 100 mm, longer than the 10 m cage, are refused
// once, when the box is left, and not again behind the refusal itself.
TEST_F(frmTieBarsTest, AMessageTakingTheFocusLeavesNoBox)
{
    run.project = testing::TieProject(true);
    Rigid().rCageLength = 10;
    auto page = Open();
    Type(*page, B::UpperSpacing, "100");
    QLineEdit* count = page->Edit(B::UpperCount);
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("200"));
    for (const Qt::FocusReason passing : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, passing);
        QCoreApplication::sendEvent(count, &out);
    }
    EXPECT_TRUE(run.messages.Messages().empty());
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(count, &left);
    EXPECT_EQ(run.messages.Messages().size(), 1U);
}

TEST_F(frmTieBarsTest, MetricUnits)
{
    run.project = testing::TieProject(true);
    auto page = Open();
    EXPECT_EQ(page->UnitNote()->text(), "Note: All dimensions in mm, area in sq mm");
    EXPECT_EQ(page->SizeList()->currentText(), "10");
    EXPECT_EQ(page->Edit(B::UpperSpacing)->text(), "25");
    Type(*page, B::LowerCount, "3");
    Type(*page, B::LowerSpacing, "75");
    EXPECT_EQ(Rigid().iLowerTieNo, 3);
    testing::SaveShot(*page, QStringLiteral("frmTieBars_metric"), {760, 560});
}

TEST_F(frmTieBarsTest, ASteelCaissonShowsNoDialog)
{
    run.project.iShaftType = 2;
    DesignPages pages;
    RegisterDetailingPages(pages, {});
    const ResultInputChecks checks;
    DocumentWindow document("KV 1", 1, DocumentServices{run.project, run.shell, run.messages, pages, checks, {}});
    document.BuildDocumentTree();
    document.SelectNode(FindNodeIndex(document.Nodes(), n::kTieBarDesign));
    EXPECT_EQ(document.Explorer().HostedPage(), nullptr);
    EXPECT_EQ(Rigid().bTiesUserSet, 0);
}

}  // namespace
}  // namespace fundara
