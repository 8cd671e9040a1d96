/*
 * Drives the options dialog through its widgets, with the bar-size and unit-cost tabs built by
 * real factories. A test picks values or types them, calls Apply, then reads the result from the
 * project, the stored settings, the tab left showing and the recorded messages. Answers to message
 * boxes are queued before Apply, because the question comes up inside that call. Several tests
 * clear the recorded messages first, so that what they read afterwards comes from the step under
 * test.
 */
#include "program/OptionTableTabs.h"

#include "options/DesignCodes.h"
#include "options/OptionValidation.h"

#include "model/FieldMessages.h"
#include "tables/RebarSizesTab.h"
#include "tables/UnitCostTab.h"
#include "widgets/TableGrid.h"

#include "BoxTextFit.h"
#include "GridTyping.h"
#include "frmOptionFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace fundara::options {
namespace {

class NoFileChosen : public FileChooser {
public:
    // Answers at once with a default-constructed result, so no test waits on a file dialog.
    FileDialogAnswer Choose(const FileDialogRequest&) override { return {}; }
};

// The dialog with the bar and cost tables' own tabs in its slots.
class frmOptionTablesTest : public frmOptionTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first: the next line goes through services_, and the factories
        // must be in place before a test asks for its Page().
        frmOptionTest::SetUp();
        services_->tabs = TableTabFactories(collections_, fileDialog_);
    }

    // Declared ahead of fileDialog_, which is constructed from it; members are initialised in the
    // order of declaration.
    NoFileChosen chooser_;
    CommonFileDialog fileDialog_{chooser_};
    RebarCollections collections_;
};

// Every tab as the engineer sees it, the bar and cost tables in theirs.
TEST_F(frmOptionTablesTest, EachTabIsPictured)
{
    auto page = Page();
    page->ChoiceGroup(Choice::AxialCapMethod)->button(1)->click();
    page->ChoiceGroup(Choice::EndBearingMethod)->button(1)->click();
    page->show();
    // Indexed by tab number, so a tab added to kOptionTabCount needs its name here, at its own
    // position.
    const char* names[] = {"0-UnitsCodes", "1-ConcreteCasing", "2-ReinforcingSteel", "3-SoilGeneral",
                           "4-RebarSizes", "5-General", "6-SoilAxial", "7-UnitCost"};
    for (int i = 0; i < kOptionTabCount; ++i) {
        page->Tabs()->setCurrentIndex(i);
        EXPECT_TRUE(fundara::testing::SaveScreenshot(*page, QStringLiteral("DesignOptions-") + names[i])) << i;
    }
    page->Tabs()->setCurrentIndex(static_cast<int>(OptionTab::RebarSizes));
    // isVisible() holds when the widget and all its parents are shown, so this fails if the bar
    // table sits on any tab but the current one.
    EXPECT_TRUE(page->findChild<fundara::RebarSizesTab*>()->isVisible());
    page->Tabs()->setCurrentIndex(static_cast<int>(OptionTab::UnitCost));
    EXPECT_TRUE(page->findChild<fundara::UnitCostTab*>()->isVisible());
}

// In each unit system every value of every tab shows whole, the Eurocode
// factors and the anchors' yield strength (60 ksi is 413.6854 N/mm²) too.
TEST_F(frmOptionTablesTest, EveryBoxShowsItsWholeTextInEachUnitSystem)
{
    auto page = Page();
    page->ChoiceGroup(Choice::Code)->button(kEuroFamily)->click();
    auto* rebarSizes = page->findChild<fundara::RebarSizesTab*>();
    ASSERT_NE(rebarSizes, nullptr);
    rebarSizes->chkUseABasRebars().setChecked(true);
    page->show();
    const char* systems[] = {"English", "Metric", "SI"};
    // Input and output units change together, in the order of the systems array. The last pass
    // leaves the dialog in SI, which the pictures after the loop rely on for their names.
    for (int units = 0; units <= 2; ++units) {
        page->ChoiceGroup(Choice::InpUnits)->button(units)->click();
        page->ChoiceGroup(Choice::OutUnits)->button(units)->click();
        for (int i = 0; i < kOptionTabCount; ++i) {
            page->Tabs()->setCurrentIndex(i);
            // Lets the tab just brought forward finish its layout before its boxes are measured.
            QApplication::processEvents();
            // Compared with an empty list rather than tested for emptiness, so a failure prints
            // the texts that were cut.
            EXPECT_EQ(fundara::testing::CutBoxTexts(*page), std::vector<std::string>{})
                << systems[units] << ", tab " << page->Tabs()->tabText(i).toStdString();
        }
    }
    page->Tabs()->setCurrentIndex(static_cast<int>(OptionTab::RebarSizes));
    rebarSizes->cboABYieldStrength().setEditText(QStringLiteral("413.6854"));  // 60 ksi
    EXPECT_EQ(fundara::testing::CutBoxTexts(*page), std::vector<std::string>{});
    EXPECT_TRUE(fundara::testing::SaveScreenshot(*page, QStringLiteral("DesignOptions-SI-4-RebarSizes")));
    page->Tabs()->setCurrentIndex(static_cast<int>(OptionTab::UnitsCodes));
    EXPECT_TRUE(fundara::testing::SaveScreenshot(*page, QStringLiteral("DesignOptions-SI-0-UnitsCodes")));
    page->Tabs()->setCurrentIndex(static_cast<int>(OptionTab::UnitCost));
    EXPECT_TRUE(fundara::testing::SaveScreenshot(*page, QStringLiteral("DesignOptions-SI-7-UnitCost")));
}

TEST_F(frmOptionTablesTest, ApplyBuildsTheBarTablesAndKeepsThemAsTheUsersDefaults)
{
    auto page = Page();
    auto* rebarSizes = page->findChild<fundara::RebarSizesTab*>();
    auto* unitCost = page->findChild<fundara::UnitCostTab*>();
    ASSERT_NE(rebarSizes, nullptr);
    ASSERT_NE(unitCost, nullptr);
    EXPECT_EQ(unitCost->UnitCostBox(0).text(), QStringLiteral("0"));
    unitCost->UnitCostBox(0).setText(QStringLiteral("150"));

    // The text is evaluated on failure alone, and the check for an empty list keeps back() from
    // being called when Apply gave no message.
    ASSERT_TRUE(page->Apply()) << (messages_.Messages().empty() ? "" : messages_.Messages().back().text);
    // No size was chosen in this test, so 9 is what the tab supplies by itself.
    EXPECT_EQ(Params().iLongMaxEngRebarSize, 9);
    EXPECT_GT(project_.udtRebarTables.iNumEngBars, 0);
    EXPECT_GT(project_.udtRebarTables.iNumMetBars, 0);
    ASSERT_TRUE(collections_.objEngRebars);
    EXPECT_EQ(Stored(keys::EngBarTable.storedFlag), "True");
    // The 150 typed above must arrive twice: as text in the stored settings and as a number in the
    // project.
    EXPECT_EQ(Stored(keys::EngUnitCosts.drilling), "150");
    EXPECT_EQ(project_.udtCostOptions.udtUnitCosts.rDrilling, 150.0f);
    EXPECT_EQ(project_.bEngRebarInfo, -1);

    // Shown after Apply, so the pictures hold the tabs as Apply left them.
    page->show();
    for (const OptionTab tab : {OptionTab::RebarSizes, OptionTab::UnitCost}) {
        page->Tabs()->setCurrentIndex(static_cast<int>(tab));
        EXPECT_TRUE(fundara::testing::SaveScreenshot(
            *page, QStringLiteral("DesignOptions-Hosted-%1").arg(static_cast<int>(tab))));
    }
}

TEST_F(frmOptionTablesTest, ASizeLimitChosenFromItsListIsStoredAtOnce)
{
    auto page = Page();
    auto* rebarSizes = page->findChild<fundara::RebarSizesTab*>();
    ASSERT_NE(rebarSizes, nullptr);
    // Table 0 is the English one and 1 the metric one; the size picked below therefore belongs in
    // the Eng field, and the Met field has to stay 0.
    rebarSizes->ShowRebarTable(0);
    QComboBox& longMax = rebarSizes->cboRebarmax();
    const int eight = longMax.findText(QStringLiteral("8"));
    ASSERT_GE(eight, 0);
    longMax.setCurrentIndex(eight);
    // Qt emits activated for a user's choice and not for setCurrentIndex, so the test sends it to
    // run the handler a click in the list would run.
    emit longMax.activated(eight);
    page.reset();  // closed without Apply
    EXPECT_EQ(Params().iLongMaxEngRebarSize, 8);
    EXPECT_EQ(Params().iLongMaxMetRebarSize, 0);
}

// Min 50 under Max 35 on the metric table, chosen as the engineer chooses
// them: Apply refuses it on that table, the minimum highlighted and named
// with the maximum, and stores nothing.
TEST_F(frmOptionTablesTest, AMinimumAboveTheMaximumIsRefusedWhereItIsChosen)
{
    auto page = Page();
    auto* rebarSizes = page->findChild<fundara::RebarSizesTab*>();
    ASSERT_NE(rebarSizes, nullptr);
    page->show();
    page->Tabs()->setCurrentIndex(static_cast<int>(OptionTab::RebarSizes));
    for (QPushButton* button : rebarSizes->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Show Metric Rebar Table"))
            button->click();
    QComboBox& longMin = rebarSizes->cboRebarmin();
    const int fifty = longMin.findText(QStringLiteral("50"));
    ASSERT_GE(fifty, 0);
    longMin.setCurrentIndex(fifty);
    emit longMin.activated(fifty);
    // The maximum the table already shows. With 50 just chosen as minimum, 50 > 35 gives the
    // conflict that Apply has to find.
    ASSERT_EQ(rebarSizes->cboRebarmax().currentText(), QStringLiteral("35"));
    // Moves to another tab, so that finding RebarSizes current after Apply proves that the refusal
    // itself brought it forward.
    page->Tabs()->setCurrentIndex(static_cast<int>(OptionTab::UnitsCodes));
    messages_.Clear();

    EXPECT_FALSE(page->Apply());
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text,
              "Min. Pier Long Rebar Size:\nThe Metric size 50 is larger than the Max. Pier Long Rebar Size, 35.\n"
              "Please select a size no larger than the Max. Pier Long Rebar Size.");
    EXPECT_EQ(page->Tabs()->currentIndex(), static_cast<int>(OptionTab::RebarSizes));
    EXPECT_EQ(rebarSizes->Shown(), ShownTable::Metric);
    // The highlight is a style sheet on the box, so an empty one means no highlight.
    EXPECT_FALSE(longMin.styleSheet().isEmpty());
    EXPECT_EQ(project_.bParametersSet, 0);
    EXPECT_TRUE(fundara::testing::SaveScreenshot(*page, QStringLiteral("DesignOptions-MinimumAboveMaximum")));

    // 32 is below the maximum of 35. Choosing it must remove the highlight at once, before Apply
    // runs again.
    const int thirtyTwo = longMin.findText(QStringLiteral("32"));
    ASSERT_GE(thirtyTwo, 0);
    longMin.setCurrentIndex(thirtyTwo);
    emit longMin.activated(thirtyTwo);
    EXPECT_TRUE(longMin.styleSheet().isEmpty());
    EXPECT_TRUE(page->Apply()) << messages_.Messages().back().text;
    EXPECT_EQ(Params().iLongMinMetRebarSize, 32);
}

// Follows one box through its refusals: empty asks for data, 0 and -60 ask for a positive value,
// and 60 is accepted and stored. Each refusal names the box in the first line of its message.
TEST_F(frmOptionTablesTest, AnchorsAsBarsNeedTheirStrength)
{
    auto page = Page();
    auto* rebarSizes = page->findChild<fundara::RebarSizesTab*>();
    ASSERT_NE(rebarSizes, nullptr);
    rebarSizes->SetUseAnchorsAsRebars(true);
    rebarSizes->cboABYieldStrength().setEditText(QString());
    EXPECT_FALSE(page->Apply());
    EXPECT_EQ(page->Tabs()->currentIndex(), static_cast<int>(OptionTab::RebarSizes));
    EXPECT_EQ(messages_.Messages().back().text, "Yield Strength (ksi):\n" + std::string(kEnterDataMessage));
    // The concrete strength belongs to another part of the dialog; still 0, it shows that a
    // refused Apply stores nothing from there either.
    EXPECT_EQ(Params().rConcStrength, 0.0f);

    // Its one rule: above 0, for 0 and a negative strength alike.
    for (const char* strength : {"0", "-60"}) {
        rebarSizes->cboABYieldStrength().setEditText(QString::fromLatin1(strength));
        EXPECT_FALSE(page->Apply()) << strength;
        EXPECT_EQ(messages_.Messages().back().text, "Yield Strength (ksi):\n" + std::string(kPositiveValueMessage));
    }
    EXPECT_EQ(Params().rConcStrength, 0.0f);

    rebarSizes->cboABYieldStrength().setEditText(QStringLiteral("60"));
    ASSERT_TRUE(page->Apply());
    EXPECT_EQ(project_.udtAnchorTables.rAnchorYieldStrength, 60.0f);
}

// A new 45 mm bar typed without its weight: Apply offers the weight of its
// area of steel, 1590.4 mm² × 76.97286 kN/m³ = 0.1224176 kN/m, and Yes
// applies the table with it.
TEST_F(frmOptionTablesTest, ApplyOffersTheWeightOfANewBar)
{
    auto page = Page();
    auto* rebarSizes = page->findChild<fundara::RebarSizesTab*>();
    ASSERT_NE(rebarSizes, nullptr);
    rebarSizes->ShowRebarTable(1);
    // Column first, then row, as in the TypeIntoCell calls below: row 16 is where the new bar
    // goes.
    rebarSizes->vaSpreadRebar().SetActiveCell(3, 16);
    ASSERT_TRUE(rebarSizes->AddRebar());
    // Column 5 takes the area, π × 45² / 4 = 1590.4 mm². The weight is left untyped, which is what
    // makes Apply ask.
    for (const auto& [col, text] : {std::pair{3, "45"}, {4, "45"}, {5, "1590.4"}})
        fundara::test::TypeIntoCell(rebarSizes->vaSpreadRebar(), col, 16, text);
    messages_.Clear();
    messages_.QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(page->Apply()) << messages_.Messages().back().text;
    ASSERT_FALSE(messages_.Messages().empty());
    EXPECT_EQ(messages_.Messages().front().text,
              "The weight of bar size 45 in the Metric bar table is missing.\rUse 0.1224176 kN/m, the weight of its "
              "area of steel?");
    // Bars are counted from 1, so the sixteenth is at index 16. The count is asserted first
    // because the next lines read that element.
    ASSERT_EQ(project_.udtRebarTables.iNumMetBars, 16);
    EXPECT_EQ(project_.udtRebarTables.udtMetBars[16].iSize, 45);
    // The unrounded product is 0.12241764, about 4e-8 from the figure in the message; the
    // tolerance accepts either one as the stored weight.
    EXPECT_NEAR(project_.udtRebarTables.udtMetBars[16].rWeight, 0.1224176f, 1e-7f);
}

}  // namespace
}  // namespace fundara::options
