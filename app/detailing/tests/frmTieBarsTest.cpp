// "Tie Bar Configuration": showing it stores nothing, an edit stores, the
// basis switch, the program values, the keys the boxes take, leaving, and the
// pictures in both unit systems and on the finite-element basis.

#include "detailing/frmTieBars.h"

#include "DetailingFixture.h"
#include "ModalMessageBoxes.h"
#include "detailing/DetailingPages.h"
#include "shell/DocumentWindow.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace fundara {
namespace {

namespace n = node_text;
using B = TieBox;

class frmTieBarsTest : public ::testing::Test {
protected:
    frmTieBarsTest() : run(testing::TieProject()) {}

    // The page on screen: only a box shown can be left.
    std::unique_ptr<frmTieBars> Open()
    {
        auto page = std::make_unique<frmTieBars>(run.Context(n::kTieBarDesign, DesignPage::TieBars));
        page->show();
        return page;
    }
    // Typed into a box, then left with Tab.
    static void Type(frmTieBars& page, B box, const char* text)
    {
        QLineEdit* edit = page.Edit(box);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &out);
    }
    // The page shown and active, speaking through real message boxes.
    std::unique_ptr<frmTieBars> OpenOnScreen(test::ModalMessageBoxes& boxes)
    {
        const DesignPageContext c = run.Context(n::kTieBarDesign, DesignPage::TieBars);
        auto page = std::make_unique<frmTieBars>(
            DesignPageContext{c.page, c.designKey, c.designIndex, c.nodeIndex, c.nodes, c.project, c.shell, boxes});
        page->show();
        page->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(page.get()));
        return page;
    }
    // Typed into the box with the focus, as the keyboard does.
    static void TypeHere(const char* text)
    {
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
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
    // A count box takes every key of a number: "1." is judged as it is left,
    // never changed into another number by a dropped key.
    QTest::keyClicks(page->Edit(B::UpperCount), ",");
    EXPECT_EQ(page->Edit(B::UpperCount)->text(), "1,");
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

// A closer zone longer than the cage is reported on leaving; the dialog stays
// with what was typed, and closes once the zone is mended.
TEST_F(frmTieBarsTest, LeavingReportsAndStaysUntilTheZoneIsMended)
{
    auto page = Open();
    QLineEdit* count = page->Edit(B::UpperCount);
    count->selectAll();
    QTest::keyClicks(count, "3");
    QLineEdit* spacing = page->Edit(B::UpperSpacing);
    spacing->selectAll();
    QTest::keyClicks(spacing, "300");
    run.messages.Clear();
    EXPECT_FALSE(page->close());
    ASSERT_EQ(run.messages.Messages().size(), 1U);
    EXPECT_EQ(run.messages.Messages()[0].text,
              "Closer Upper Tie Spacing:\nThe specified closer upper ties and spacing,\rcombination exceeds pier "
              "height.\rThe closer ties take 900 in; the 360 in cage holds 354 in of ties within its end allowance.");
    EXPECT_EQ(spacing->text(), "300");

    spacing->selectAll();
    QTest::keyClicks(spacing, "30");
    EXPECT_TRUE(page->close());
}

// The engineer types the layout of a 10 m cage box by box: closer ties wait
// for their spacing; zones the cage cannot hold (60 @ 100 and 50 @ 150 mm)
// and ties at no spacing are refused, naming the box, storing nothing,
// keeping what was typed and showing the counts of the layout stored.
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
    // The counts beside the refused zones are those of the layout stored.
    EXPECT_EQ(page->Edit(B::RemainCount)->text(), QString::number(stored.iRemainTieNo));
    EXPECT_EQ(page->Edit(B::Total)->text(), QString::number(stored.iNumTies));
    EXPECT_NE(page->Edit(B::ProvidedArea)->text(), "");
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

// 60 closer lower ties at 200 mm do not fit the 10 m cage below the two
// upper ties at 25 mm (12000 + 50 mm). Typed and left
// with Tab, through real focus changes and real message boxes, the spacing
// is refused once and keeps the focus and the text; every further move out
// of it is refused once; Escape moves nothing. Corrected, the box lets go.
TEST_F(frmTieBarsTest, ARefusedEntryGivesOneMessageAndKeepsTheFocus)
{
    run.project = testing::TieProject(true);
    Rigid().rCageLength = 10;
    test::ModalMessageBoxes boxes;
    auto page = OpenOnScreen(boxes);
    QLineEdit* spacing = page->Edit(B::LowerSpacing);
    page->Edit(B::LowerCount)->setFocus(Qt::MouseFocusReason);
    TypeHere("60");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), spacing);
    TypeHere("200");
    const RebarDesignRecord stored = Rigid();
    const std::vector<std::string> refusal{
        "Closer Lower Tie Spacing:\nThe specified closer upper and lower ties and spacings,\rcombination exceeds "
        "pier height.\rThe closer ties take 12050 mm; the 10000 mm cage holds 9850 mm of ties within its end "
        "allowance."};
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Tab, Qt::NoModifier},
                                         std::pair{Qt::Key_Backtab, Qt::ShiftModifier}}) {
        boxes.Clear();
        QTest::keyClick(spacing, key, modifiers);
        EXPECT_EQ(boxes.Texts(), refusal);
        EXPECT_EQ(QApplication::focusWidget(), spacing);
        EXPECT_EQ(spacing->text(), "200");
    }
    boxes.Clear();
    QTest::mouseClick(page->Edit(B::RemainSpacing), Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(), refusal);
    QTest::keyClick(spacing, Qt::Key_Escape);
    EXPECT_EQ(boxes.Texts(), refusal);
    EXPECT_EQ(QApplication::focusWidget(), spacing);
    EXPECT_EQ(Rigid(), stored);

    boxes.Clear();
    TypeHere("100");
    QTest::keyClick(spacing, Qt::Key_Tab);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(QApplication::focusWidget(), page->Edit(B::RemainSpacing));
    EXPECT_EQ(Rigid().iLowerTieNo, 60);
    EXPECT_FLOAT_EQ(Rigid().rLowerTieSpacing, 100);
}

// A refused closer spacing, then a click on another node of the explorer:
// the click gives its one message, stores nothing, and the page stays with
// the refused box and its own node selected.
TEST_F(frmTieBarsTest, AClickOnAnotherNodeAfterARefusalGivesOneMessageAndKeepsThePage)
{
    run.project = testing::TieProject(true);
    test::ModalMessageBoxes boxes;
    DesignPages pages;
    RegisterDetailingPages(pages, {});
    const ResultInputChecks checks;
    DocumentWindow document("KV 1", 1, DocumentServices{run.project, run.shell, boxes, pages, checks, {}});
    document.BuildDocumentTree();
    document.Nodes().Item(FindNodeIndex(document.Nodes(), n::kResults)).image = explorer_image::kResultsCurrent;
    document.resize(1000, 700);
    document.show();
    document.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&document));
    document.SelectNode(FindNodeIndex(document.Nodes(), n::kTieBarDesign));
    auto* page = qobject_cast<frmTieBars*>(document.HostedPage());
    ASSERT_NE(page, nullptr);
    const RebarDesignRecord stored = Rigid();
    page->Edit(B::UpperSpacing)->setFocus(Qt::MouseFocusReason);
    TypeHere("0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(boxes.Texts().size(), 1U);
    EXPECT_EQ(QApplication::focusWidget(), page->Edit(B::UpperSpacing));

    boxes.Clear();
    QTreeWidget* tree = document.Explorer().Tree();
    const QList<QTreeWidgetItem*> sketch =
        tree->findItems(QString::fromLatin1(n::kDesignSketch), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(sketch.size(), 1);
    tree->scrollToItem(sketch[0]);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(sketch[0]).center());
    EXPECT_EQ(boxes.Texts().size(), 1U) << ::testing::PrintToString(boxes.Texts());
    EXPECT_EQ(document.HostedPage(), page);
    EXPECT_EQ(QApplication::focusWidget(), page->Edit(B::UpperSpacing));
    EXPECT_EQ(document.Nodes().Selected(), FindNodeIndex(document.Nodes(), n::kTieBarDesign));
    EXPECT_EQ(Rigid(), stored);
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
