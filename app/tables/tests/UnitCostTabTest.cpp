/*
 * Drives UnitCostTab as an engineer would, in its two cost methods: method 1 uses the grid of
 * shaft cost rows, method 0 the six unit cost boxes. Edits in the grid reach the project's cost
 * options at once, while the boxes are taken only when StoreCostOptions runs, which refuses bad
 * input with a message. Other tests load templates into the grid, also across unit systems, and
 * check captions and texts in saved pictures. Grid row 0 is the header and row 1 a fixed example,
 * so data row k stands in grid row k + 1.
 */
#include "BoxTextFit.h"
#include "GridTyping.h"
#include "TabFixture.h"

#include "model/ScriptedFileChooser.h"
#include "model/UnitConversion.h"
#include "project/ProjectFile.h"
#include "tables/CostTemplate.h"
#include "widgets/TableGrid.h"
#include "tables/UnitCostTab.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace fundara {
namespace {

// Answers each file request with an empty answer, so no real dialog can open and halt a test. A
// test that needs a file builds its own tab on a scripted chooser.
class NoChooser : public FileChooser {
public:
    FileDialogAnswer Choose(const FileDialogRequest&) override { return {}; }
};

// Gives each test a tab with the shaft cost grid in use and filled from the fixture's project. A
// test that changes the project directly must call the tab again to see the change there.
class UnitCostTabTest : public test::TabFixture {
protected:
    void SetUp() override
    {
        TabFixture::SetUp();
        tab = std::make_unique<UnitCostTab>(project, messages, dialog);
        tab->SelectCostMethod(1);
        tab->LoadShaftCostControls();
    }

    // As the engineer types into a cell of data row k.
    void Type(int col, int k, const char* text) { test::TypeIntoCell(Grid(), col, k + 1, text); }
    TableGrid& Grid() { return tab->vaSpreadShaftCost(); }

    // The order of these members matters: the dialog is built from the chooser, so the chooser
    // comes first, and the tab, declared last, ends before both.
    NoChooser chooser;
    CommonFileDialog dialog{chooser};
    std::unique_ptr<UnitCostTab> tab;
};

TEST_F(UnitCostTabTest, TheSameDesignationTwiceIsRefused)
{
    Type(1, 1, "A1");
    Type(7, 1, "120");
    Type(1, 2, "A1");
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "The shaft designation in row 1 is the same as that in row 2.\r"
                                           "Please give a unique designation to each shaft cost row.");
    // The second A1 is refused as it is typed, so the project still counts one row.
    // StoreCostOptions then refuses too and leaves that count alone.
    EXPECT_EQ(project.udtCostOptions.iNumCostRows, 1);
    EXPECT_FALSE(tab->StoreCostOptions());
    EXPECT_EQ(project.udtCostOptions.iNumCostRows, 1);
}

TEST_F(UnitCostTabTest, EveryEditMarksTheDialogChanged)
{
    QSignalSpy changed(tab.get(), &UnitCostTab::changed);
    Type(1, 1, "A1");
    // Only the designation was typed; the unit of an English row was filled in along with it.
    EXPECT_EQ(project.udtCostOptions.udtCostRows[1].sUnit, "LF");
    // The box's signal is sent by hand because QLineEdit emits textEdited for a user's typing, not
    // for setText.
    emit tab->UnitCostBox(0).textEdited("5");
    tab->SelectCostMethod(0);  // a call from the dialog's own filling is no edit
    // One change comes from the typed designation and one from the box; the switch of method adds
    // none.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(tab->vaSpreadShaftCost().isEnabled());
}

TEST_F(UnitCostTabTest, ALoadedTemplateFillsTheGridAndNothingBelowIt)
{
    // Three rows go in and the template has one, so rows 2 and 3 would show X2 and X3 if the load
    // only wrote over what it brings.
    Type(1, 1, "X1");
    Type(1, 2, "X2");
    Type(1, 3, "X3");
    CostOptionsRecord saved;
    saved.iNumCostRows = 1;
    saved.udtCostRows.Redim(1);
    saved.udtCostRows[1].sDesignation = "T1";
    saved.udtCostRows[1].rCostDiameter = 36;
    // Flags are stored as -1 for true; the grid shows this one as Y.
    saved.udtCostRows[1].bCasing = -1;
    const auto path = root_ / "one.kvxml";
    ASSERT_TRUE(ShaftCostTemplateSave(path, saved, UnitSystem::English, messages));

    QSignalSpy changed(tab.get(), &UnitCostTab::changed);
    EXPECT_EQ(tab->LoadShaftCostTemplate(path), kTemplateLoaded);
    EXPECT_EQ(Grid().Text(1, 2), "T1");
    EXPECT_EQ(Grid().Text(3, 2), "36");
    EXPECT_EQ(Grid().Text(4, 2), "Y");
    EXPECT_EQ(Grid().Text(1, 3), "");
    // The whole load counts as one change, however many cells it fills or empties.
    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(tab->StoreCostOptions());
    EXPECT_EQ(project.udtCostOptions.iNumCostRows, 1);
}

// "Load Cost Template" in the SI example project with a template written in
// an English project: the grid shows millimetres and costs per metre.
TEST_F(UnitCostTabTest, AnEnglishTemplateLoadedIntoTheSIExampleShowsMillimetres)
{
    ASSERT_EQ(ReadProjectFile(project, std::filesystem::path(FUNDARA_EXAMPLES_DIR) / "Shaft_without_bell.fdr",
                              messages),
              0);
    // The figures expected below hold only for a project in SI input units, so the test stops here
    // if the example has others.
    ASSERT_EQ(Design().iInpUnits, UnitSystem::SI);
    CostOptionsRecord english;
    english.iNumCostRows = 1;
    english.udtCostRows.Redim(1);
    ShaftCostRow& row = english.udtCostRows[1];
    row.sDesignation = "DS-36";
    row.rCostDiameter = 30.0f;
    row.sUnit = "LF";
    row.rUnitCost = 185.0f;
    const auto path = root_ / "english.kvxml";
    ASSERT_TRUE(ShaftCostTemplateSave(path, english, UnitSystem::English, messages));

    ScriptedFileChooser files;
    CommonFileDialog fileDialog{files};
    // The fixture's tab was filled before this project was read and its dialog never yields a
    // file, so the test makes a new tab on the scripted chooser.
    UnitCostTab siTab(project, messages, fileDialog);
    siTab.SelectCostMethod(1);
    files.QueueFile(path.string());
    // Clears what reading and saving may have reported, so the count below covers the load alone.
    messages.Clear();
    siTab.cmdLoadCostTemplate().click();

    TableGrid& grid = siTab.vaSpreadShaftCost();
    EXPECT_EQ(grid.Text(3, 0), "Shaft Dia (mm)");
    EXPECT_EQ(grid.Text(1, 2), "DS-36");
    EXPECT_EQ(grid.Text(3, 2), "762");       // 30 in
    EXPECT_EQ(grid.Text(6, 2), "LM");
    // A foot is 0.3048 m, so 185 / 0.3048 = 606.9554 per metre; the diameter above is 30 × 25.4 =
    // 762 mm.
    EXPECT_EQ(grid.Text(7, 2), "606.9554");  // 185 per ft
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "Shaft Cost Template loaded successfully!\nThe template was written in English units: its shaft "
              "diameters were converted from in to mm and its unit costs from per ft to per m.");
    siTab.resize(800, 640);
    SaveShot(siTab, "UnitCostTab-SI-English-template.png");
}

TEST_F(UnitCostTabTest, ApplyOfTheUnitCostsTakesEachBoxOrRefusesIt)
{
    tab->SelectCostMethod(0);
    EXPECT_EQ(tab->UnitCostBox(0).parentWidget()->isEnabled(), true);
    tab->UnitCostBox(0).setText("12.5");
    tab->UnitCostBox(5).setText("abc");
    EXPECT_FALSE(tab->StoreCostOptions());
    EXPECT_EQ(messages.Messages().back().text,
              "Other (Per Ft):\nThe value entered is not a number.\nPlease enter a valid value.");
    // The good 12.5 in box 0 is not stored either: one bad box keeps back all of them.
    EXPECT_FLOAT_EQ(project.udtCostOptions.udtUnitCosts.rDrilling, 0.0f);

    // An empty box is no error; it is stored as a cost of 0.
    tab->UnitCostBox(5).clear();
    ASSERT_TRUE(tab->StoreCostOptions());
    EXPECT_FLOAT_EQ(project.udtCostOptions.udtUnitCosts.rDrilling, 12.5f);
    EXPECT_FLOAT_EQ(project.udtCostOptions.udtUnitCosts.rOther, 0.0f);
    EXPECT_EQ(project.udtCostOptions.bUnitCostsEntered, -1);
    EXPECT_EQ(project.udtCostOptions.iCostMethod, 0);
}

// A converted cost shows seven significant digits, whatever the design's
// decimals, and, left as shown, is stored back to the last bit.
TEST_F(UnitCostTabTest, AUnitCostShowsItsDigitsAndKeepsItsFullValue)
{
    // With two decimals the cost would show as 66.67, so the text expected below proves that this
    // setting is not used for it.
    project.udtShafts.udtShaft[project.iCurrentShaft].udtDesignParams.iDecimalDisplay = 2;
    const float concrete = 200.0F / 3.0F;  // per m³, as a unit switch leaves it
    project.udtCostOptions.udtUnitCosts.rConcrete = concrete;
    tab->SelectCostMethod(0);
    tab->LoadShaftCostControls();
    EXPECT_EQ(tab->UnitCostBox(1).text(), QStringLiteral("66.66666"));
    ASSERT_TRUE(tab->StoreCostOptions());
    // The comparison must be exact. The nearest float to the shown 66.66666 is 66.6666565, one
    // step below the stored 66.6666641, so reading the text back would change the cost.
    // EXPECT_FLOAT_EQ allows four such steps and would miss it.
    EXPECT_EQ(project.udtCostOptions.udtUnitCosts.rConcrete, concrete);
}

TEST_F(UnitCostTabTest, ACostOrDiameterThatIsNoValueIsRefusedAsTypedNamingRowAndColumn)
{
    Type(1, 1, "A1");
    Type(3, 1, "30");
    struct Case {
        int col;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {3, "-36", "Row 1, Shaft Dia (in):\nThe value cannot be negative.\nPlease enter a value of 0 or more."},
        {7, "1.2.3", "Row 1, Unit Cost:\nThe value entered is not a number.\nPlease enter a valid value."},
    };
    for (const Case& c : cases) {
        messages.Clear();
        // A refused entry must leave the cell as it was: 30 for the diameter and the earlier text
        // for the cost. The row named in the message is the data row, one less than the grid row
        // read here.
        const QString before = Grid().Text(c.col, 2);
        Type(c.col, 1, c.typed);
        ASSERT_EQ(messages.Messages().size(), 1u) << c.typed;
        EXPECT_EQ(messages.Messages()[0].text, c.message);
        EXPECT_EQ(Grid().Text(c.col, 2), before);
    }
    EXPECT_FLOAT_EQ(project.udtCostOptions.udtCostRows[1].rCostDiameter, 30.0f);
    EXPECT_FLOAT_EQ(project.udtCostOptions.udtCostRows[1].rUnitCost, 0.0f);
}

TEST_F(UnitCostTabTest, AMinusSignTypedIntoAUnitCostReachesTheBoxAndApplyRefusesIt)
{
    tab->SelectCostMethod(0);
    tab->show();
    tab->UnitCostBox(1).setFocus();
    QTest::keyClicks(&tab->UnitCostBox(1), QStringLiteral("-8a0"));
    // The box drops the letter but keeps the minus sign, so the engineer is told of a negative
    // value instead of having 80 stored unnoticed.
    EXPECT_EQ(tab->UnitCostBox(1).text(), "-80");
    EXPECT_FALSE(tab->StoreCostOptions());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "Concrete (Per C.Y.):\nThe value cannot be negative.\nPlease enter a value of 0 or more.");
    EXPECT_FLOAT_EQ(project.udtCostOptions.udtUnitCosts.rConcrete, 0.0f);
}

// The example row (grid row 1) speaks the design's input units, as the
// diameter header above it does: 30 in per LF, 750 mm per LM.
TEST_F(UnitCostTabTest, TheExampleRowIsInTheDesignsUnits)
{
    struct Case { int16_t units; const char* header; const char* diameter; const char* unit; };
    // The last case returns to English after SI, to show that the example row changes back as well
    // as forth.
    const Case cases[] = {{0, "Shaft Dia  (in)", "30", "LF"}, {1, "Shaft Dia (mm)", "750", "LM"},
                          {2, "Shaft Dia (mm)", "750", "LM"}, {0, "Shaft Dia  (in)", "30", "LF"}};
    for (const Case& c : cases) {
        Design().iInpUnits = c.units;
        // Setting the units in the design does not touch the grid; this call writes the header and
        // the example row anew.
        tab->SelectCostMethod(1);
        EXPECT_EQ(Grid().Text(3, 0), c.header) << c.units;
        EXPECT_EQ(Grid().Text(3, 1), c.diameter) << c.units;
        EXPECT_EQ(Grid().Text(6, 1), c.unit) << c.units;
        EXPECT_EQ(Grid().Text(1, 1), "KV-1") << c.units;
    }
}

TEST_F(UnitCostTabTest, TheTabAsTheEngineerSeesIt)
{
    Type(1, 1, "DS-36");
    Type(2, 1, "Drilled shaft 36 in");
    Type(3, 1, "36");
    Type(4, 1, "N");
    Type(5, 1, "Stiff clay");
    Type(7, 1, "185");
    Type(1, 2, "DS-48C");
    Type(2, 2, "Drilled shaft 48 in, cased");
    Type(3, 2, "48");
    Type(4, 2, "Y");
    Type(5, 2, "Sand below water");
    Type(7, 2, "310");
    Grid().SetActiveCell(1, 4);
    tab->resize(800, 640);
    const QImage picture = SaveShot(*tab, "UnitCostTab.png");
    // The grid shows its navy header over the rows, with the typed rows in
    // black on white.
    EXPECT_GT(PointsOfColour(picture, *tab, Grid(), QColor(0, 0, 128)), 20 * 200);
    EXPECT_GT(PointsOfColour(picture, *tab, Grid(), Qt::black), 50);
    EXPECT_GT(PointsOfColour(picture, *tab, Grid(), Qt::white), 100 * 200);
    // Every caption shows whole: wrapped at its column's width ("Include
    // Casing" on two lines) it fits the header row, borders and padding
    // aside, rather than being cut off at both ends.
    const QHeaderView& header = *Grid().View().horizontalHeader();
    EXPECT_TRUE(header.defaultAlignment().testFlag(static_cast<Qt::AlignmentFlag>(Qt::TextWordWrap)));
    EXPECT_EQ(Grid().Text(1, 0), "Shaft Designation");
    const char* shots[] = {"UnitCostTab-English.png", "UnitCostTab-Metric.png", "UnitCostTab-SI.png"};
    // Runs through the input units 0 to 2, since captions and box labels change with them and each
    // set must fit.
    for (int16_t units = 0; units <= 2; ++units) {
        Design().iInpUnits = units;
        tab->SelectCostMethod(1);
        SaveShot(*tab, shots[units]);
        for (int col = 1; col <= Grid().MaxCols(); ++col) {
            const QString caption = Grid().Text(col, 0);
            // The grid counts columns from 1 and its Qt view from 0. The 6 pixels leave room for
            // borders and padding.
            const int width = Grid().View().columnWidth(col - 1) - 6;
            // The height of 1000 is only generous space, so the caption may wrap to as many lines
            // as it needs before its true height is compared with the header's.
            const QRect wrapped = header.fontMetrics().boundingRect(QRect(0, 0, width, 1000),
                                                                    Qt::AlignCenter | Qt::TextWordWrap, caption);
            EXPECT_LE(wrapped.width(), width) << caption.toStdString();
            EXPECT_LE(wrapped.height(), header.height() - 6) << caption.toStdString();
            // Words are whole: a caption breaks between words, never inside one.
            for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_LE(header.fontMetrics().horizontalAdvance(word), width) << word.toStdString();
        }
        tab->SelectCostMethod(0);
        // A long number in every box makes the check for cut texts a demanding one; setText keeps
        // this from counting as an edit by the user.
        for (int i = 0; i < 6; ++i) tab->UnitCostBox(i).setText(QStringLiteral("12345.67"));
        QApplication::processEvents();  // the layouts take the new captions
        SaveShot(*tab, units == 2 ? "UnitCostTab-SI-boxes.png" : "UnitCostTab-boxes.png");
        EXPECT_EQ(testing::CutBoxTexts(*tab), std::vector<std::string>{}) << units;
    }
}

}  // namespace
}  // namespace fundara
