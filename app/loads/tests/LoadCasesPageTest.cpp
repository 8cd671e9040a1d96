#include "loads/LoadCasesPage.h"
#include "loads/LoadCaseEdits.h"
#include "loads/LoadTexts.h"

#include "LoadPageFixture.h"
#include "drawing/LoadPicture.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace fundara {
namespace {

class LoadCasesPageTest : public test::LoadPageFixture {
protected:
    std::unique_ptr<frmAppLoads> Open() { return std::make_unique<frmAppLoads>(Context(DesignPage::LoadCases), Templates()); }
};

TEST_F(LoadCasesPageTest, ANewDesignGetsTheFourDefaultCasesWithBlankValues)
{
    auto page = Open();
    TableGrid& grid = page->Grid();
    ASSERT_EQ(Design().iNumLoadCase, 4);
    ASSERT_EQ(grid.MaxRows(), 4);
    EXPECT_EQ(grid.Text(0, 4), "Earthquake");
    EXPECT_EQ(grid.Text(1, 1), "");
    EXPECT_EQ(grid.Text(1, 0), "Axial \rKips");
    EXPECT_EQ(grid.Text(3, 0), "Mom about Z axis \rKip Ft");
    EXPECT_EQ(project.flags.bProjectDirty, 0);
}

TEST_F(LoadCasesPageTest, ColumnThreeLandsInTheMomentAboutZAndMarksTheProject)
{
    auto page = Open();
    TableGrid& grid = page->Grid();
    TypeIntoCell(grid, 3, 2, QStringLiteral("-12.5"));

    EXPECT_EQ(Design().udtLoads[2].rMomZ, -12.5f);
    EXPECT_EQ(Design().udtLoads[2].rMomX, 0.0f);
    EXPECT_EQ(grid.Text(1, 1), "0.00");  // the store writes 0 into blank cells
    EXPECT_NE(project.flags.bProjectDirty, 0);
    EXPECT_EQ(Node("Results").image, 4);
}

// Letters and blanks cannot be typed. A decimal comma reaches the cell and is
// refused there with the message naming it: dropped, it would store 625 for a
// wind shear typed 62,5. The cell keeps what was typed, to be corrected.
TEST_F(LoadCasesPageTest, LettersAndBlanksCannotBeTypedAndADecimalCommaIsRefused)
{
    auto page = Open();
    page->show();
    TableGrid& grid = page->Grid();
    QTableWidget& view = grid.View();
    grid.SetActiveCell(1, 1);
    QTest::keyClicks(&view, QStringLiteral("x "));  // refused keys open no editor
    EXPECT_EQ(view.findChild<QLineEdit*>(), nullptr);

    QLineEdit* editor = TypeKeysIntoCell(grid, 2, 3, QStringLiteral("62,5"));
    EXPECT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages().at(0).text,
              "Wind, Shear in X Dir Kips:\nThe value entered is not a number.\nPlease enter a valid value.");
    EXPECT_EQ(Design().udtLoads[3].rShearX, 0.0f);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "62,5");

    editor->setText(QStringLiteral("-62.5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Design().udtLoads[3].rShearX, -62.5f);
    EXPECT_EQ(messages.Messages().size(), 1u);
}

// A load typed in exponent form is the number typed, or is refused whole with
// the message naming the cell: never a number made of its digits alone.
TEST_F(LoadCasesPageTest, AnExponentIsTakenAsTypedOrRefused)
{
    struct Case {
        const char* typed;
        float stored;  // a refused text leaves the value before it
        bool refused;
    };
    const Case cases[] = {{"1e12", 1e12f, false}, {"2.5E3", 2500.0f, false}, {"1e", 2500.0f, true}, {"e5", 2500.0f, true}};
    auto page = Open();
    page->show();
    QApplication::setActiveWindow(page.get());
    QTableWidget& view = page->Grid().View();
    view.setFocus();
    for (const Case& c : cases) {
        messages.Clear();
        page->Grid().SetActiveCell(1, 1);
        // Each key goes where the keyboard sends it: the first opens the cell's editor.
        for (const QChar key : QString::fromLatin1(c.typed))
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << c.typed;
        EXPECT_EQ(editor->text().toStdString(), c.typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();  // the delegate commits after the key
        EXPECT_EQ(Design().udtLoads[1].rAxialload, c.stored) << c.typed;
        ASSERT_EQ(messages.Messages().size(), c.refused ? 1u : 0u) << c.typed;
        if (c.refused)
            EXPECT_EQ(messages.Messages()[0].text,
                      "Dead, Axial Kips:\nThe value entered is not a number.\nPlease enter a valid value.");
    }
}

TEST_F(LoadCasesPageTest, AddingSnowAtRowTwoInsertsItAndKeepsEveryOtherValue)
{
    Design().iNumLoadCase = 0;
    auto page = Open();
    Design().udtLoads[3].rShearX = 7.0f;
    Design().iNumAllLoadComb = 1;
    Design().udtAllLoadCombs.Redim(1);
    Design().udtAllLoadCombs[1].rAllFactors.Redim(4);
    for (int32_t j = 1; j <= 4; ++j)
        Design().udtAllLoadCombs[1].rAllFactors[j] = static_cast<float>(j);

    page->Grid().SetActiveCell(1, 2);
    messages.QueueInput(std::string("Snow"));
    page->DetermineLCAction(0);

    ASSERT_EQ(Design().iNumLoadCase, 5);
    EXPECT_EQ(page->Grid().Text(0, 2), "Snow");
    EXPECT_EQ(page->Grid().Text(0, 3), "Live");
    EXPECT_EQ(Design().udtLoads[4].rShearX, 7.0f);
    EXPECT_EQ(Design().udtAllLoadCombs[1].rAllFactors[2], 0.0f);
    EXPECT_EQ(Design().udtAllLoadCombs[1].rAllFactors[5], 4.0f);
    EXPECT_EQ(Design().udtAllLoadCombs[1].sComb, "Dead  +  2Live  +  3Wind  +  4Earthquake");
    EXPECT_NE(project.flags.bProjectDirty, 0);
    EXPECT_EQ(Node("Results").image, 4);

    messages.QueueInput(std::string(" Snow "));
    page->DetermineLCAction(0);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "The load case \" Snow \" already exists.\rPlease enter a different load case name.");
    EXPECT_EQ(Design().iNumLoadCase, 5);
}

TEST_F(LoadCasesPageTest, ModifyAndDeleteAskFirst)
{
    auto page = Open();
    page->Grid().SetActiveCell(2, 1);
    messages.QueueInput(std::string("Dead"));  // unchanged: its own name is a duplicate
    page->DetermineLCAction(1);
    EXPECT_EQ(messages.Prompts().back(), "Enter the new load case name to replace the existing load case \"Dead\".");
    EXPECT_EQ(messages.Messages().size(), 1u);

    messages.QueueInput(std::string("Dead Load"));
    page->DetermineLCAction(1);
    EXPECT_EQ(Design().udtLoads[1].sCase, "Dead Load");

    messages.QueueAnswer(MessageAnswer::No);
    page->DetermineLCAction(2);
    EXPECT_EQ(Design().iNumLoadCase, 4);
    EXPECT_EQ(messages.Messages().back().text, "Are you sure you want to delete load case \"Dead Load\"?");
    messages.QueueAnswer(MessageAnswer::Yes);
    page->DetermineLCAction(2);
    EXPECT_EQ(Design().iNumLoadCase, 3);
    EXPECT_EQ(page->Grid().MaxRows(), 3);
    EXPECT_EQ(page->Grid().Text(0, 1), "Live");
}

// A name that a combination text would read as two cases or as a factor is
// refused as it is typed, added or renamed, with the characters it cannot use.
TEST_F(LoadCasesPageTest, ANameNoCombinationTextCanHoldIsRefusedNamingItsCharacters)
{
    auto page = Open();
    page->Grid().SetActiveCell(2, 3);  // Wind
    for (const char* name : {"W+X", "2nd Live", ".5Dead", " -Wind"}) {
        for (const int16_t command : {0, 1}) {  // add, rename
            SCOPED_TRACE(std::string(name) + (command == 0 ? ", added" : ", renamed"));
            messages.Clear();
            messages.QueueInput(std::string(name));
            page->DetermineLCAction(command);
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].text, load_texts::UnnameableLoadCaseMessage(LoadCaseName(name)));
            EXPECT_EQ(Design().iNumLoadCase, 4);
            EXPECT_EQ(Design().udtLoads[3].sCase, "Wind");
        }
    }
    EXPECT_EQ(messages.Messages()[0].text,
              "The load case name \"-Wind\" cannot be used in the load combinations: they join their load cases "
              "with \"+\" and read a digit, \".\" or \"-\" at the start of a name as the load case's factor.\r"
              "Please enter a name without \"+\" that begins with none of these characters.");
    messages.QueueInput(std::string("Wind+"));
    messages.QueueInput(std::string("W1 (gust)"));
    page->DetermineLCAction(1);
    page->DetermineLCAction(1);
    EXPECT_EQ(Design().udtLoads[3].sCase, "W1 (gust)");
}

TEST_F(LoadCasesPageTest, ATwoByTwoCopyAndPasteReachesTheRecord)
{
    Design().iNumLoadCase = 0;
    auto page = Open();
    TableGrid& grid = page->Grid();
    for (int c = 1; c <= 2; ++c) {
        for (int r = 1; r <= 2; ++r)
            grid.SetText(c, r, QString::number(10 * c + r));
    }
    Select(grid, {1, 1, 2, 2});
    page->CopyLoadCase();
    Select(grid, {2, 3, 3, 4});
    page->PasteLoadCase();

    EXPECT_EQ(Design().udtLoads[3].rShearX, 11.0f);
    EXPECT_EQ(Design().udtLoads[3].rMomZ, 21.0f);
    EXPECT_EQ(Design().udtLoads[4].rShearX, 12.0f);
    EXPECT_EQ(Design().udtLoads[4].rMomZ, 22.0f);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_NE(project.flags.bProjectDirty, 0);
}

TEST_F(LoadCasesPageTest, WhatIsNoLoadIsRefusedTypedOrPastedWithOneMessageNamingTheCell)
{
    auto page = Open();
    TableGrid& grid = page->Grid();
    TypeIntoCell(grid, 1, 1, QStringLiteral("50"));
    const char* const notANumber = ":\nThe value entered is not a number.\nPlease enter a valid value.";

    TypeIntoCell(grid, 3, 2, QStringLiteral("1-2"));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, std::string("Live, Mom about Z axis Kip Ft") + notANumber);
    EXPECT_EQ(grid.Text(3, 2), "0.00");

    messages.Clear();
    QApplication::clipboard()->setText(QStringLiteral("7\t-.\n8\t9"));
    Select(grid, {1, 1, 2, 2});
    page->PasteLoadCase();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, std::string("Dead, Shear in X Dir Kips") + notANumber);
    EXPECT_EQ(Design().udtLoads[1].rAxialload, 50.0f);  // the block is taken whole or not at all
    EXPECT_EQ(Design().udtLoads[2].rAxialload, 0.0f);
}

TEST_F(LoadCasesPageTest, BlocksThatTakeInAHeaderAreRefused)
{
    auto page = Open();
    TableGrid& grid = page->Grid();
    struct Case { GridBlock block; void (frmAppLoads::*command)(); const char* message; };
    const Case cases[] = {
        {{-1, 1, -1, 1}, &frmAppLoads::CopyLoadCase, "Please unselect the column header from the selection"},
        {{1, -1, 1, -1}, &frmAppLoads::CutLoadCase, "Please unselect the row header from the selection"},
        {{-1, 2, -1, 2}, &frmAppLoads::PasteLoadCase, "Cannot paste data to a Column header"},
        {{2, -1, 2, -1}, &frmAppLoads::PasteLoadCase, "Cannot paste data to a Row header"},
    };
    for (const Case& c : cases) {
        messages.Clear();
        grid.SelectBlock(c.block);
        (page.get()->*c.command)();
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].text, c.message);
    }
}

TEST_F(LoadCasesPageTest, Screenshot)
{
    Design().udtDesignParams.iInpUnits = 2;
    auto page = Open();
    TableGrid& grid = page->Grid();
    const char* values[] = {"250", "12.5", "80", "-6", "35"};
    for (int c = 1; c <= 5; ++c)
        grid.SetText(c, 1, QString::fromLatin1(values[c - 1]));
    emit grid.cellChanged(1, 1);
    emit grid.cellClicked(1, 1);
    for (const char* button : {"cmdLoadTemplate", "cmdSaveTemplate"})
        EXPECT_TRUE(page->findChild<QPushButton*>(QString::fromLatin1(button))->isEnabled()) << button;
    SaveShot(*page, QStringLiteral("load_cases_page"));
}

}  // namespace
}  // namespace fundara
