// What the engineer types and the program refuses is refused the same way on
// every page: one message naming the box or cell, nothing stored, nothing
// typed lost, and the page stays where the refusal was raised. A value the
// program wrote itself is never refused when it comes back unchanged.

#include "ProgramTest.h"

#include "GridTyping.h"
#include "anchors/AnchorCoordinateTable.h"
#include "anchors/frmAnchorRebarConflict.h"
#include "core/Numbers.h"
#include "options/OptionEntries.h"
#include "options/frmOption.h"
#include "shell/DocumentTree.h"
#include "shell/DocumentWindow.h"
#include "shell/ExplorerState.h"
#include "tables/RebarSizesTab.h"
#include "tables/UnitCostTab.h"
#include "widgets/TableGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <string>

namespace fundara {
namespace {

class RefusedEntriesTest : public testing::ProgramTest {
protected:
    // The grid of the page `node` shows.
    TableGrid* GridOf(std::string_view node)
    {
        SelectNode(node);
        return Page() ? Page()->findChild<TableGrid*>() : nullptr;
    }
    // The grid of a tab of Design Parameters.
    template <class Tab>
    Tab* OptionTab(options::OptionTab tab)
    {
        options::frmOption* parameters = Parameters();
        if (!parameters)
            return nullptr;
        parameters->Tabs()->setCurrentIndex(static_cast<int>(tab));
        return parameters->findChild<Tab*>();
    }

    QTreeWidgetItem* TreeItem(const char* text)
    {
        const QList<QTreeWidgetItem*> found =
            Tree().findItems(QString::fromLatin1(text), Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    QTreeWidget& Tree() { return *Window().CurrentDocument()->Explorer().Tree(); }

    // A click on a node of the tree, as the mouse gives it.
    void ClickNode(const char* text)
    {
        QTreeWidgetItem* item = TreeItem(text);
        ASSERT_NE(item, nullptr) << text;
        Tree().scrollToItem(item);
        QTest::mouseClick(Tree().viewport(), Qt::LeftButton, Qt::NoModifier, Tree().visualItemRect(item).center());
        QApplication::processEvents();
    }

    void UpdateCapacity()
    {
        for (QPushButton* button : Page()->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Update Capacity"))
                button->click();
        QApplication::processEvents();
    }

    QLineEdit* Box(const char* name) { return Page()->findChild<QLineEdit*>(QString::fromLatin1(name)); }

    // Design Parameters: the output units, Yes to the question, Apply; then Run.
    void SwitchOutputUnitsAndRun(UnitSystem units)
    {
        SelectNode("Design Parameters");
        auto* page = dynamic_cast<options::frmOption*>(Page());
        ASSERT_NE(page, nullptr);
        messages_.QueueAnswer(MessageAnswer::Yes);
        page->ChoiceGroup(options::Choice::OutUnits)->button(units)->click();
        ClickApply(*page);
        QApplication::processEvents();
        RunToCompletion();
        messages_.Clear();
    }
};

// "2827,5" (a decimal comma) into a value cell of each grid the engineer
// types numbers into: one message naming the cell, the value kept, and the
// text typed back in the cell's editor to be corrected.
TEST_F(RefusedEntriesTest, EveryGridRefusesADecimalCommaWithOneMessageAndKeepsItsValue)
{
    Choose({"Examples", "Shaft with bell ~ Imperial Units"});
    RunToCompletion();
    struct Grid {
        const char* name;
        std::function<TableGrid*()> open;
        int col, row;
        const char* named;  // what the message says of the cell
    };
    const int anchorRow = anchors::AnchorCoordinateTable::kHeaderRows + 1;
    const Grid grids[] = {
        // First, while the results are current: the anchor page is one of them.
        {"Anchors",
         [this] {
             SelectNode(node_text::kAnchorLayout);
             auto* page = dynamic_cast<anchors::frmAnchorRebarConflict*>(Page());
             if (!page)
                 return static_cast<TableGrid*>(nullptr);
             const anchors::frmAnchorRebarConflict::Controls& ui = page->Ui();
             ui.optAnchorPattern[0]->click();  // 2 x 2 anchors of 1.25 in at 12 in
             ui.cboAnchorDiameter->setEditText(QStringLiteral("1.25"));
             for (QComboBox* box : {ui.cboNumAnchorsX, ui.cboNumAnchorsZ})
                 box->setEditText(QStringLiteral("2"));
             for (QComboBox* box : {ui.cboSpacingX, ui.cboSpacingZ})
                 box->setEditText(QStringLiteral("12"));
             return ui.vaSpreadAnchor;
         },
         anchors::AnchorCoordinateTable::kAnchorX, anchorRow, "anchor 1"},
        {"Rebar Sizes",
         [this] {
             auto* sizes = OptionTab<RebarSizesTab>(options::OptionTab::RebarSizes);
             sizes->ShowRebarTable(1);  // metric: a 60 mm bar is 2827.431 sq mm
             return sizes->findChild<TableGrid*>();
         },
         5, 1, "Area (sq mm)"},
        {"Unit Cost",
         [this] {
             auto* costs = OptionTab<UnitCostTab>(options::OptionTab::UnitCost);
             costs->findChild<QButtonGroup*>()->button(1)->click();  // costs by rows of the table
             return costs->findChild<TableGrid*>();
         },
         7, 2, "Row 1"},
        {"Load Cases", [this] { return GridOf(node_text::kLoadCases); }, 1, 1, "Dead, Axial"},
        {"Unfactored", [this] { return GridOf(node_text::kUnfactoredLoadCombinations); }, 1, 1, "Combination 1"},
        {"Factored", [this] { return GridOf(node_text::kFactoredLoadCombinations); }, 2, 2, "Combination 2"},
    };
    for (const Grid& g : grids) {
        SCOPED_TRACE(g.name);
        TableGrid* grid = g.open();
        ASSERT_NE(grid, nullptr) << ::testing::PrintToString(Messages());
        const QString before = grid->Text(g.col, g.row);
        messages_.Clear();
        QLineEdit* editor = test::TypeKeysIntoCell(*grid, g.col, g.row, QStringLiteral("2827,5"));
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_NE(Messages()[0].find(g.named), std::string::npos) << Messages()[0];
        EXPECT_EQ(grid->Text(g.col, g.row), before);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QStringLiteral("2827,5"));
        QTest::keyClick(editor, Qt::Key_Escape);  // given up: the next page opens
        QApplication::processEvents();
    }
}

// Tie Bar Design: 2 closer lower ties, accepted, then a spacing of 0, left by
// a click on another node. The refusal keeps the page with both edits, the
// refused box in the focus, and the page's node selected in the tree.
TEST_F(RefusedEntriesTest, ARefusalRaisedByATreeClickKeepsThePageItsEditsAndItsNode)
{
    Choose({"Examples", "Shaft with multiple soil modulus variations ~ SI Units"});
    RunToCompletion();
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    SelectNode(node_text::kTieBarDesign);
    QWidget* ties = Page();
    ASSERT_NE(ties, nullptr);
    QLineEdit* count = Box("txtLowerTieNo");
    QLineEdit* spacing = Box("txtLowerTieSpac");
    ASSERT_TRUE(count && spacing);
    QTest::mouseClick(count, Qt::LeftButton);
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("2"));
    QTest::keyClick(count, Qt::Key_Tab);
    QTest::mouseClick(spacing, Qt::LeftButton);
    spacing->selectAll();
    QTest::keyClicks(spacing, QStringLiteral("0"));
    messages_.Clear();

    ClickNode("Sketch Details");
    QApplication::processEvents();
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Page(), ties);
    EXPECT_EQ(count->text(), QStringLiteral("2"));
    EXPECT_EQ(spacing->text(), QStringLiteral("0"));
    EXPECT_EQ(QApplication::focusWidget(), spacing);
    QTreeWidgetItem* own = TreeItem("Tie Bar Design");
    EXPECT_EQ(Tree().currentItem(), own);
    EXPECT_EQ(Tree().selectedItems(), QList<QTreeWidgetItem*>{own});
    EXPECT_EQ(Window().CurrentDocument()->Nodes().Selected(),
              FindNodeIndex(Window().CurrentDocument()->Nodes(), node_text::kTieBarDesign));
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("TieBarRefusalKeepsThePage")));

    // Corrected, the next click leaves the page as usual.
    spacing->selectAll();
    QTest::keyClicks(spacing, QStringLiteral("75"));
    ClickNode("Sketch Details");
    EXPECT_NE(Page(), ties);
}

// Update Capacity on Actual Rebar Design without an edit: the cage length the
// window shows (32.81 ft for the 10 m shaft, 32.8084 ft exactly) is the
// program's own, and is taken in every output system.
TEST_F(RefusedEntriesTest, UpdateCapacityAcceptsTheCageLengthItShowsInEachOutputSystem)
{
    Choose({"Examples", "Shaft without bell ~ SI Units"});
    for (const UnitSystem units : {English, Metric, SI}) {
        SCOPED_TRACE(static_cast<int>(units));
        SwitchOutputUnitsAndRun(units);
        SelectNode(node_text::kActualRebarDesign);
        ASSERT_NE(Page(), nullptr);
        const QString shown = Box("txtRebCageLen")->text();
        messages_.Clear();
        UpdateCapacity();
        EXPECT_EQ(Messages(), std::vector<std::string>{}) << shown.toStdString();
        const RebarDesignRecord& inUse = Project().udtRigidDesign.udtActualDesign;
        EXPECT_EQ(QString::fromStdString(FormatNumber(inUse.rCageLength, Design().udtDesignParams.sNumberFormat)),
                  shown);
    }
    // Typed to the ten-thousandth of a foot, the shaft's length is no longer than itself.
    SwitchOutputUnitsAndRun(English);
    SelectNode(node_text::kActualRebarDesign);
    Box("txtRebCageLen")->setText(QStringLiteral("32.8084"));
    messages_.Clear();
    UpdateCapacity();
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

}  // namespace
}  // namespace fundara
