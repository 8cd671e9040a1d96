#include "GridTyping.h"
#include "BoxTextFit.h"
#include "TabFixture.h"

#include "model/DesignList.h"
#include "tables/RebarSizesTab.h"
#include "widgets/TableGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QApplication>
#include <QTest>

namespace fundara {
namespace {

class RebarSizesTabTest : public test::TabFixture {
protected:
    void SetUp() override
    {
        TabFixture::SetUp();
        store = std::make_unique<SettingsStore>();
        tab = std::make_unique<RebarSizesTab>(project, *store, messages);
        ASSERT_TRUE(tab->LoadRebarAnchorTables());
    }
    // The store writes itself out when it ends: before the settings folder goes.
    void TearDown() override
    {
        tab.reset();
        store.reset();
        TabFixture::TearDown();
    }

    TableGrid& Grid() { return tab->vaSpreadRebar(); }

    std::vector<int> TickedRows(int col)
    {
        std::vector<int> rows;
        for (int row = 1; row <= Grid().MaxRows(); ++row) {
            if (Grid().IsChecked(col, row))
                rows.push_back(row);
        }
        return rows;
    }

    static std::vector<int> Range(int first, int last)
    {
        std::vector<int> rows;
        for (int row = first; row <= last; ++row)
            rows.push_back(row);
        return rows;
    }

    // A new bar typed in after the last bar of the table (grid row 12 of the
    // English table, 16 of the Metric one), its weight left out; an empty
    // text leaves its cell empty.
    int AddBar(int16_t table, const char* size, const char* diameter, const char* area)
    {
        tab->ShowRebarTable(table);
        const int row = table == 0 ? 12 : 16;
        Grid().SetActiveCell(3, row);
        EXPECT_TRUE(tab->AddRebar());
        for (const auto& [col, text] : {std::pair{3, size}, {4, diameter}, {5, area}})
            if (*text != '\0')
                test::TypeIntoCell(Grid(), col, row, text);
        return row;
    }

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& message : messages.Messages())
            texts.push_back(message.text);
        return texts;
    }

    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<RebarSizesTab> tab;
};

TEST_F(RebarSizesTabTest, TickingAnchorsShowsTheAnchorRowsTicked)
{
    tab->ShowRebarTable(0);
    EXPECT_EQ(Grid().MaxRows(), 19);
    EXPECT_TRUE(Grid().IsRowHidden(12));
    EXPECT_FALSE(Grid().IsRowHidden(11));
    EXPECT_TRUE(Grid().IsColHidden(1));
    EXPECT_EQ(tab->cboRebarmax().currentText(), "9");

    tab->SetUseAnchorsAsRebars(true);
    EXPECT_EQ(project.udtAnchorTables.bUseAnchorsAsRebars, -1);
    EXPECT_FALSE(Grid().IsColHidden(1));
    EXPECT_TRUE(Grid().IsColHidden(2));
    EXPECT_FALSE(Grid().IsRowHidden(19));
    EXPECT_EQ(TickedRows(1), Range(12, 19));
    EXPECT_EQ(Grid().ActiveCol(), 1);
    EXPECT_EQ(Grid().ActiveRow(), 1);
    EXPECT_EQ(tab->cboRebarmax().currentText(), "6");
    EXPECT_EQ(tab->cboRebarmax().count(), 8);
    EXPECT_EQ(tab->cboTieBarMax().count(), 11);
    EXPECT_TRUE(tab->cboABYieldStrength().isEnabled());
    EXPECT_EQ(Grid().Text(3, 0), "Size\r");
    EXPECT_EQ(Grid().Text(6, 0), "Weight\r(Lb/ft)");

    tab->ShowRebarTable(1);
    EXPECT_EQ(Grid().MaxRows(), 23);
    EXPECT_EQ(TickedRows(2), Range(16, 23));
    EXPECT_EQ(Grid().Text(3, 0), "Size\r(mm)");
    EXPECT_EQ(Grid().Text(4, 1), "10");      // a Metric bar by its whole millimetres
    EXPECT_EQ(Grid().Text(4, 16), "16.000");  // a Metric anchor to three places
}

TEST_F(RebarSizesTabTest, AddRebarOnTheFirstRowMovesEveryMarkDown)
{
    tab->ShowRebarTable(0);
    tab->SetUseAnchorsAsRebars(true);
    QSignalSpy changed(tab.get(), &RebarSizesTab::changed);
    Grid().SetActiveCell(3, 1);
    ASSERT_TRUE(tab->AddRebar());
    EXPECT_EQ(Grid().MaxRows(), 20);
    EXPECT_EQ(TickedRows(1), Range(13, 20));
    EXPECT_EQ(Grid().Text(3, 1), "");
    EXPECT_EQ(Grid().Text(3, 2), "3");
    const AnchorRowFlagsRecord& flags = project.udtAnchorRowFlags;
    ASSERT_EQ(flags.iNumEngRows, 20);
    ASSERT_EQ(flags.iEngAnchorRow.UBound(), 20);
    EXPECT_EQ(flags.iEngAnchorRow[12], 0);
    EXPECT_EQ(flags.iEngAnchorRow[13], -1);
    // The new row is a bar of the working table at once.
    EXPECT_EQ(CountOf(tab->Tables().eng.Bars()), 12);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(RebarSizesTabTest, DeleteRebarNeedsARowAndTheEngineersYes)
{
    tab->ShowRebarTable(0);
    Grid().View().setCurrentCell(-1, -1);
    EXPECT_FALSE(tab->DeleteRebar());
    EXPECT_TRUE(messages.Messages().empty());

    Grid().SetActiveCell(3, 2);
    messages.QueueAnswer(MessageAnswer::No);
    EXPECT_FALSE(tab->DeleteRebar());
    EXPECT_EQ(Grid().MaxRows(), 19);

    messages.QueueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(tab->DeleteRebar());
    EXPECT_EQ(messages.Messages().back().text, "Are you sure you want to delete the highlighted rebar/anchor?");
    EXPECT_EQ(Grid().MaxRows(), 18);
    EXPECT_EQ(Grid().Text(3, 2), "5");
    EXPECT_EQ(project.udtAnchorRowFlags.iNumEngRows, 18);
    EXPECT_EQ(CountOf(tab->Tables().eng.Bars()), 10);
}

TEST_F(RebarSizesTabTest, AnEditKeepsEveryOtherValueAtFullPrecision)
{
    tab->ShowRebarTable(1);
    const float weight10 = tab->Tables().met.Row(1).rWeight;  // 0.006045 kN/m, shown as 0.006
    EXPECT_EQ(Grid().Text(6, 1), "0.006");
    test::TypeIntoCell(Grid(), 5, 2, "118");  // the engineer types an area for the 12 mm bar
    EXPECT_FLOAT_EQ(tab->Tables().met.Row(2).rArea, 118.0f);
    EXPECT_FLOAT_EQ(tab->Tables().met.Row(1).rWeight, weight10);
}

// The weight of a new bar is typed like its other values: a double-click on
// its cell opens the cell for typing.
TEST_F(RebarSizesTabTest, ANewBarsWeightIsTypedAfterADoubleClick)
{
    const int row = AddBar(1, "45", "45", "1590.4");
    tab->resize(760, 640);
    tab->show();
    QLineEdit* editor = test::DoubleClickCell(Grid(), 6, row);
    ASSERT_NE(editor, nullptr);  // a locked cell opens none
    QTest::keyClicks(editor, QStringLiteral("0.1224"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the delegate commits after the key
    EXPECT_FLOAT_EQ(tab->Tables().met.Row(row).rWeight, 0.1224f);
    EXPECT_EQ(Grid().Text(6, row), "0.122");
    SaveShot(*tab, "RebarSizesTab-NewMetricBar.png");
}

// Apply offers the weight of a new bar's area of steel: 490 pcf, that is
// 76.97286 kN/m³, for the Metric table and 490 lb/ft³ for the English one.
TEST_F(RebarSizesTabTest, AMissingWeightIsOfferedFromTheBarsArea)
{
    const std::string metricQuestion =
        "The weight of bar size 45 in the Metric bar table is missing.\rUse 0.1224176 kN/m, the weight of its area "
        "of steel?";
    const std::string metricRefusal =
        "Please enter a non-zero positive value of the bar weight\rfor bar no. 16 in the Metric bar table.";
    struct Case {
        const char* name;
        int16_t table;
        const char* size;
        const char* diameter;
        const char* area;
        std::optional<MessageAnswer> answer;
        bool built;
        float weight;  // hand value: area × unit weight of steel
        std::vector<std::string> told;
    } cases[] = {
        {"45 mm, yes", 1, "45", "45", "1590.4", MessageAnswer::Yes, true, 0.1224176f, {metricQuestion}},
        {"45 mm, no", 1, "45", "45", "1590.4", MessageAnswer::No, false, 0.0f, {metricQuestion, metricRefusal}},
        // 1.767 in² × 490 lb/ft³ ÷ 144 in²/ft² = 6.012708 lb/ft
        {"#12, yes", 0, "12", "1.5", "1.767", MessageAnswer::Yes, true, 6.012708f,
         {"The weight of bar size 12 in the English bar table is missing.\rUse 6.012708 lb/ft, the weight of its "
          "area of steel?"}},
        // Without an area there is no weight to offer: the area is asked for.
        {"no area", 1, "45", "45", "", std::nullopt, false, 0.0f,
         {"Please enter a non-zero positive value of the bar area\rfor bar no. 16 in the Metric bar table."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tab->LoadRebarAnchorTables());
        const int row = AddBar(c.table, c.size, c.diameter, c.area);
        messages.Clear();
        if (c.answer)
            messages.QueueAnswer(*c.answer);
        RebarCollections collections;
        EXPECT_EQ(tab->BuildRebarTables(collections), c.built);
        EXPECT_EQ(MessageTexts(), c.told);
        const BarTableRows& rows = c.table == 0 ? tab->Tables().eng : tab->Tables().met;
        EXPECT_NEAR(rows.Row(row).rWeight, c.weight, 1e-6f * c.weight);
        if (c.built) {
            const RebarTablesRecord& built = project.udtRebarTables;
            const RebarData& bar = c.table == 0 ? built.udtEngBars[12] : built.udtMetBars[16];
            EXPECT_EQ(bar.rWeight, rows.Row(row).rWeight);
            EXPECT_EQ(Grid().Value(6, row), rows.Row(row).rWeight);  // the grid shows what was taken
        }
    }
}

// Deleting a size a design uses names the design and the use, and asks.
TEST_F(RebarSizesTabTest, DeletingASizeInUseNamesTheDesignsThatUseIt)
{
    ResizeShaftArray(project.udtShafts, 2);
    ShaftRecord& pier = project.udtShafts.udtShaft[1];
    pier.sShaftName = "Pier A";
    pier.udtDesignParams.iOutUnits = 2;  // SI: the Metric table
    pier.udtDesignParams.iTieMinMetRebarSize = 10;
    project.udtRigidDesign.udtActualDesign.udtLongBar.iSize = 25;
    project.udtRigidDesign.udtActualDesign.udtTieBar.iSize = 10;
    project.udtShafts.udtShaft[2].udtDesignParams.iLongMaxMetRebarSize = 25;
    tab->ShowRebarTable(1);
    struct Case {
        int row;
        std::string question;
    } cases[] = {
        {8,  // 25 mm
         "Bar size 25 of the Metric table is in use:\rDesign \"Pier A\": longitudinal bar (Actual Rebar Design)"
         "\rDesign 2: Max. Pier Long Rebar Size\rDelete it anyway?"},
        {1,  // 10 mm
         "Bar size 10 of the Metric table is in use:\rDesign \"Pier A\": tie bar (Tie Bar Design), Min. Pier Tie "
         "Rebar Size\rDelete it anyway?"},
        {2, "Are you sure you want to delete the highlighted rebar/anchor?"},  // 12 mm, in no design
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        messages.Clear();
        messages.QueueAnswer(MessageAnswer::No);
        Grid().SetActiveCell(3, c.row);
        EXPECT_FALSE(tab->DeleteRebar());
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.question});
        EXPECT_EQ(Grid().MaxRows(), 23);
    }

    // Yes deletes; a second 25 mm row keeps the size in the table, so its
    // deletion asks nothing more than any other.
    messages.QueueAnswer(MessageAnswer::Yes);
    Grid().SetActiveCell(3, 8);
    ASSERT_TRUE(tab->AddRebar());
    test::TypeIntoCell(Grid(), 3, 8, "25");
    messages.Clear();
    messages.QueueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(tab->DeleteRebar());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Are you sure you want to delete the highlighted rebar/anchor?"});
    EXPECT_EQ(Grid().MaxRows(), 23);
    EXPECT_EQ(tab->Tables().met.Row(8).iSize, 25);
}

TEST_F(RebarSizesTabTest, AnAnchorTickNeedsEveryValueOfItsRow)
{
    tab->ShowRebarTable(0);
    tab->SetUseAnchorsAsRebars(true);
    Grid().SetActiveCell(3, 3);
    ASSERT_TRUE(tab->AddRebar());
    for (const auto& [col, text] : {std::pair{3, "20"}, {4, "2.5"}, {5, "4.9"}})
        test::TypeIntoCell(Grid(), col, 3, text);
    messages.Clear();
    tab->resize(760, 640);
    tab->show();
    test::ClickCheckBox(Grid(), 1, 3);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Please enter valid data in Col 6, Row 3.");
    EXPECT_FALSE(Grid().IsChecked(1, 3));
    EXPECT_FALSE(tab->Tables().eng.Row(3).anchor);
}

TEST_F(RebarSizesTabTest, ANewTabTakesTheProjectsAnchorSwitchWithoutChangingIt)
{
    project.udtAnchorTables.bUseAnchorsAsRebars = -1;
    RebarSizesTab another(project, *store, messages);
    EXPECT_TRUE(another.chkUseABasRebars().isChecked());
    EXPECT_EQ(project.udtAnchorTables.bUseAnchorsAsRebars, -1);
    // No table is shown yet: the size lists stay empty and nothing is stored.
    EXPECT_EQ(another.cboRebarmax().count(), 0);
    EXPECT_EQ(store->GetSetting(settings::kEngAnchorOptions, settings::MaxEngLongAnchorSize.key, "absent"), "absent");
}

TEST_F(RebarSizesTabTest, TheTabAsTheEngineerSeesIt)
{
    tab->ShowRebarTable(0);
    tab->SetUseAnchorsAsRebars(true);
    tab->resize(760, 640);
    const QImage picture = SaveShot(*tab, "RebarSizesTab.png");
    // The grid with its navy header row above white cells, the limits as
    // lists and the anchors' yield strength open for typing.
    const QColor navy(0, 0, 128);
    EXPECT_GT(PointsOfColour(picture, *tab, Grid(), navy), 20 * 200);
    EXPECT_GT(PointsOfColour(picture, *tab, Grid(), Qt::white), 100 * 200);
    EXPECT_EQ(PointsOfColour(picture, *tab, tab->cboRebarmax(), navy), 0);
    EXPECT_FALSE(tab->cboRebarmax().isEditable());
    EXPECT_EQ(tab->cboRebarmax().currentText(), "6");
    EXPECT_TRUE(tab->cboABYieldStrength().isEnabled());
    // The yield strength shows whole in each unit system (ksi, kgf/cm², N/mm²).
    for (const char* yield : {"60", "4218.42", "413.6854"}) {
        tab->cboABYieldStrength().setEditText(QString::fromLatin1(yield));
        EXPECT_EQ(testing::CutBoxTexts(*tab), std::vector<std::string>{}) << yield;
    }
    SaveShot(*tab, "RebarSizesTab-SI-yield.png");
}

// A bar size limit is picked from its list; the anchor yield strength takes
// what every number box takes.
TEST_F(RebarSizesTabTest, TheLimitsAreListsAndTheYieldStrengthTakesNumbers)
{
    tab->ShowRebarTable(0);
    tab->SetUseAnchorsAsRebars(true);
    for (QComboBox* limit : {&tab->cboRebarmax(), &tab->cboRebarmin(), &tab->cboTieBarMax(), &tab->cboTieBarMin()})
        EXPECT_FALSE(limit->isEditable());
    QComboBox& yield = tab->cboABYieldStrength();
    yield.lineEdit()->clear();
    QTest::keyClicks(yield.lineEdit(), QStringLiteral("6a0,5"));
    EXPECT_EQ(yield.currentText(), QStringLiteral("60,5"));  // a comma is refused as no number, never dropped
}

}  // namespace
}  // namespace fundara
