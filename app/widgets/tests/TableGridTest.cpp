#include "CutCells.h"
#include "GridTyping.h"
#include "WidgetApplication.h"
#include "shell/PageLeave.h"
#include "widgets/TableGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace fundara {
namespace {

class TableGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.SetMaxCols(3);
        grid.SetMaxRows(4);
    }
    struct ApplicationFirst {
        ApplicationFirst() { test::EnsureWidgetApplication(); }
    } application;
    TableGrid grid;
};

TEST_F(TableGridTest, ACopiedBlockPastesBackAsItWas)
{
    grid.SetFloatCell(2, -1, 2);
    grid.SetText(1, 1, "A1");
    grid.SetValue(2, 1, 12.3456);
    grid.SetText(1, 2, "B2");
    grid.SetValue(2, 2, -0.126);
    grid.SelectBlock({1, 1, 2, 2});
    EXPECT_EQ(grid.CopyBlock(), "A1\t12.3456\nB2\t-0.126");
    EXPECT_EQ(QApplication::clipboard()->text(), "A1\t12.3456\nB2\t-0.126");

    QSignalSpy changes(&grid, &TableGrid::cellChanged);
    grid.SelectBlock({1, 3, 1, 3});
    ASSERT_TRUE(grid.Paste());
    EXPECT_EQ(changes.count(), 4);
    EXPECT_EQ(grid.Text(1, 3), "A1");
    EXPECT_EQ(grid.Text(1, 4), "B2");
    EXPECT_EQ(grid.Text(2, 3), "12.35");           // a Float cell shows its value rounded...
    EXPECT_DOUBLE_EQ(*grid.Value(2, 3), 12.3456);  // ...and keeps it whole
    EXPECT_EQ(grid.Text(2, 4), "-0.13");
    EXPECT_DOUBLE_EQ(*grid.Value(2, 4), -0.126);
}

TEST_F(TableGridTest, APasteIsClippedToTheGrid)
{
    grid.SetActiveCell(3, 4);
    ASSERT_TRUE(grid.PasteText("p\tq\nr\ts\n"));
    EXPECT_EQ(grid.Text(3, 4), "p");
    EXPECT_EQ(grid.MaxCols(), 3);
    EXPECT_EQ(grid.MaxRows(), 4);
    // A Float cell refuses a text that is no number.
    grid.SetFloatCell(1, 1, 2);
    grid.SetActiveCell(1, 1);
    EXPECT_FALSE(grid.PasteText("abc"));
    EXPECT_FALSE(grid.Value(1, 1));
}

TEST_F(TableGridTest, CutEmptiesTheBlockButNotItsStaticCells)
{
    grid.SetText(1, 1, "x");
    grid.SetText(2, 1, "y");
    grid.SetCellType(2, 1, CellType::Static);
    grid.SelectBlock({1, 1, 2, 1});
    EXPECT_EQ(grid.CutBlock(), "x\ty");
    EXPECT_EQ(grid.Text(1, 1), "");
    EXPECT_EQ(grid.Text(2, 1), "y");
}

TEST_F(TableGridTest, BlocksUseMinusOneForWholeRowsAndColumns)
{
    EXPECT_FALSE(grid.SelectedBlock());
    grid.SelectBlock({-1, 2, -1, 3});
    EXPECT_EQ(*grid.SelectedBlock(), (GridBlock{-1, 2, -1, 3}));
    EXPECT_EQ(grid.View().selectionModel()->selectedIndexes().size(), 6);
    grid.SelectBlock({2, -1, 2, -1});
    EXPECT_EQ(*grid.SelectedBlock(), (GridBlock{2, -1, 2, -1}));
    grid.ClearSelection();
    EXPECT_FALSE(grid.SelectedBlock());
}

TEST_F(TableGridTest, HeadersKeepTheirTwoLinesAndRowHeadersTheirNames)
{
    grid.SetText(2, 0, "Size\r(mm)");
    grid.SetText(0, 1, "Eg");
    EXPECT_EQ(grid.Text(2, 0), "Size\r(mm)");
    EXPECT_EQ(grid.View().horizontalHeaderItem(1)->text(), "Size\n(mm)");
    EXPECT_EQ(grid.Text(0, 1), "Eg");
}

// Column 0 and row 0 are the headers: hiding them hides the header, never
// the first column or row of cells.
// A column set narrower than its values widens to its widest text, header or
// value, whenever the contents change; it never goes below the width set.
TEST_F(TableGridTest, AColumnIsAsWideAsItsWidestText)
{
    grid.SetColWidth(0, 20);
    grid.SetColWidth(1, 62);
    grid.SetColWidth(2, 62);
    grid.SetColWidth(3, 62);
    grid.SetFloatCell(2, -1, 2);
    grid.SetText(1, 0, "Bending (Kip-ft)");
    grid.SetValue(2, 1, 1599998.4);
    grid.SetText(3, 2, "-");
    grid.SetText(0, 3, "Combination 12");
    grid.SetBold(2, 1, true);
    QApplication::processEvents();
    EXPECT_EQ(test::CutCells(grid), std::vector<std::string>{});
    EXPECT_GT(grid.View().columnWidth(0), 62);
    EXPECT_GT(grid.View().columnWidth(1), 62);
    EXPECT_EQ(grid.View().columnWidth(2), 62);

    grid.SetValue(2, 1, 1.0);  // a short value again: back to the width set
    QApplication::processEvents();
    EXPECT_EQ(grid.View().columnWidth(1), 62);
}

TEST_F(TableGridTest, HidingColumnOrRowZeroHidesTheHeaders)
{
    grid.SetColHidden(0, true);
    grid.SetRowHidden(0, true);
    EXPECT_TRUE(grid.View().verticalHeader()->isHidden());
    EXPECT_TRUE(grid.View().horizontalHeader()->isHidden());
    EXPECT_TRUE(grid.IsColHidden(0));
    EXPECT_TRUE(grid.IsRowHidden(0));
    EXPECT_FALSE(grid.IsColHidden(1));
    EXPECT_FALSE(grid.IsRowHidden(1));
    EXPECT_FALSE(grid.View().isColumnHidden(0));
    grid.SetColHidden(0, false);
    EXPECT_FALSE(grid.IsColHidden(0));
}

TEST_F(TableGridTest, OnlyTheEngineersEditsRaiseSignalsAndCheckBoxesHaveTheirOwn)
{
    QSignalSpy changes(&grid, &TableGrid::cellChanged);
    QSignalSpy ticks(&grid, &TableGrid::checkBoxClicked);
    grid.SetCellType(1, -1, CellType::CheckBox);
    grid.SetChecked(1, 2, true);
    grid.SetText(2, 2, "filled by the program");
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(ticks.count(), 0);
    EXPECT_EQ(grid.Text(1, 2), "1");
    EXPECT_EQ(grid.Text(1, 3), "0");

    grid.resize(400, 300);
    grid.show();
    test::ClickCheckBox(grid, 1, 3);
    test::TypeIntoCell(grid, 2, 2, "typed");
    EXPECT_EQ(ticks.count(), 1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 2);
    EXPECT_EQ(changes.at(0).at(1).toInt(), 2);
    EXPECT_TRUE(grid.ChangeMade());
    {
        TableGrid::FillGuard quiet(grid);
        grid.View().item(1, 1)->setText("quiet");
    }
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(TableGridTest, TheKeyFilterKeepsRefusedCharactersOutOfTheEditor)
{
    grid.SetKeyFilter([](QChar c) { return c.isDigit() || c == u'-' || c == u'.'; });
    grid.resize(400, 300);
    grid.show();
    QTableWidget& view = grid.View();
    grid.SetText(1, 1, "");
    view.setCurrentCell(0, 0);
    view.editItem(view.item(0, 0));
    auto* editor = view.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    for (QChar c : QStringLiteral("-1e2.5,")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &key);
    }
    EXPECT_EQ(editor->text(), "-12.5");
    EXPECT_FALSE(grid.ChangeMade());
}

// Keys typed straight after a click, with no pause, start the edit and are
// kept: on a blank cell, and on the cell that is already the active one
// (where an edit that waits out a double-click interval would swallow them).
TEST_F(TableGridTest, KeysTypedRightAfterAClickAreKept)
{
    grid.resize(400, 300);
    grid.show();
    QApplication::setActiveWindow(&grid);
    QTableWidget& view = grid.View();
    view.setFocus();
    struct Case {
        int col, row;
        bool alreadyActive;
    };
    const Case cases[] = {{2, 3, false}, {1, 1, true}, {3, 2, false}, {3, 4, true}};
    for (const Case& c : cases) {
        grid.SetText(c.col, c.row, "");
        if (c.alreadyActive)
            grid.SetActiveCell(c.col, c.row);
        const QPoint centre = view.visualRect(view.model()->index(c.row - 1, c.col - 1)).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        // Each key goes where the keyboard sends it: the widget with the focus.
        for (const QChar key : QStringLiteral("800"))
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &view, key.toLatin1());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &view, Qt::Key_Return);
        QApplication::processEvents();  // the delegate commits after the key
        EXPECT_EQ(grid.Text(c.col, c.row), "800") << c.col << "," << c.row;
    }
}

// A page left while a cell's editor is open (Ctrl+S, a menu command): the
// editor's text is judged as on Tab. A value is taken and the editor closes;
// a refused text stays in the open editor, the cell keeps its value, and the
// page is held.
TEST_F(TableGridTest, AnEditorOpenWhenThePageIsLeftCommitsOrHoldsThePage)
{
    QWidget page;
    auto* onPage = new TableGrid(&page);
    onPage->SetMaxCols(1);
    onPage->SetMaxRows(1);
    onPage->SetText(1, 1, "1");
    int refusals = 0;
    onPage->SetCellCheck([&refusals](int, int, const QString& text) {
        bool number = false;
        text.toDouble(&number);
        refusals += number ? 0 : 1;
        return number;
    });
    page.resize(300, 200);
    page.show();
    QApplication::setActiveWindow(&page);
    const struct {
        const char* typed;
        bool held;
        const char* value;
    } cases[] = {{"1,5", true, "1"}, {"2.5", false, "2.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        refusals = 0;
        QTableWidget& view = onPage->View();
        view.setCurrentCell(0, 0);
        view.editItem(view.item(0, 0));
        auto* editor = view.findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        editor->setText(QString::fromLatin1(c.typed));
        ASSERT_EQ(QApplication::focusWidget(), editor);

        EXPECT_EQ(FinishEditOnPage(&page), !c.held);
        EXPECT_EQ(refusals, c.held ? 1 : 0);
        EXPECT_EQ(onPage->Text(1, 1), QString::fromLatin1(c.value));
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLineEdit* open = view.findChild<QLineEdit*>();
        EXPECT_EQ(open != nullptr && open->isVisible(), c.held);
        if (c.held)
            EXPECT_EQ(open->text(), QString::fromLatin1(c.typed));
        view.closePersistentEditor(view.item(0, 0));
        if (open)
            QTest::keyClick(open, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TableGridTest, ListCellsTakeOnlyTheirItemsAndLockedCellsNothing)
{
    grid.SetListItems(3, -1, {"Y", "N"});
    grid.SetText(3, 1, "Y");
    grid.SetText(3, 2, "maybe");
    EXPECT_EQ(grid.Text(3, 1), "Y");
    EXPECT_EQ(grid.Text(3, 2), "");
    grid.SetLocked(1, 1, true);
    grid.SetActiveCell(1, 1);
    EXPECT_FALSE(grid.PasteText("z"));
    EXPECT_EQ(grid.Text(1, 1), "");
}

TEST_F(TableGridTest, RowsAreInsertedAndDeletedAroundTheirNeighbours)
{
    grid.SetText(1, 1, "first");
    grid.SetText(1, 2, "second");
    grid.InsertRow(1);
    EXPECT_EQ(grid.MaxRows(), 5);
    EXPECT_EQ(grid.Text(1, 1), "");
    EXPECT_EQ(grid.Text(1, 2), "first");
    grid.DeleteRow(2);
    EXPECT_EQ(grid.MaxRows(), 4);
    EXPECT_EQ(grid.Text(1, 2), "second");
    grid.SetActiveCell(2, 3);
    EXPECT_EQ(grid.ActiveRow(), 3);
    EXPECT_EQ(grid.ActiveCol(), 2);
}

// Qt deletes a page's grid after the page's own destructor has run, and an
// editor left open commits as the page's window closes then: none of the
// page's handlers may run on what is left of the page.
TEST(TableGridOwnerTest, AnEditorOpenAsItsPageIsDestroyedRunsNoHandlerOfThePage)
{
    test::EnsureWidgetApplication();
    int handledWhileDestroyed = 0;
    int handled = 0;
    class Page : public QWidget {
    public:
        explicit Page(int& handledWhileDestroyed, int& handled) : grid_(new TableGrid(this))
        {
            grid_->SetMaxCols(1);
            grid_->SetMaxRows(1);
            grid_->SetText(1, 1, "");
            grid_->resize(300, 200);
            const auto handle = [this, &handledWhileDestroyed, &handled] {
                ++(destroying_ ? handledWhileDestroyed : handled);
            };
            grid_->SetCellCheck([handle](int, int, const QString&) {
                handle();
                return true;
            });
            connect(grid_, &TableGrid::cellChanged, this, handle);
        }
        ~Page() override { destroying_ = true; }
        TableGrid& Grid() { return *grid_; }

    private:
        TableGrid* grid_;
        bool destroying_ = false;
    };

    auto* page = new Page(handledWhileDestroyed, handled);
    page->show();
    QApplication::setActiveWindow(page);
    QTableWidget& view = page->Grid().View();
    view.setCurrentCell(0, 0);
    view.editItem(view.item(0, 0));
    auto* editor = view.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->setText(QStringLiteral("12"));
    delete page;
    EXPECT_EQ(handledWhileDestroyed, 0);
    EXPECT_EQ(handled, 0);
}

}  // namespace
}  // namespace fundara
