// An engineer changes a design's code and units on the design parameters
// page, applies and runs: the run follows what was applied, every result
// page shows that run, and the status bar names the code.

#include "ProgramTest.h"

#include "detailing/frmDesign.h"
#include "detailing/frmUltCapacity.h"
#include "model/UnitConversion.h"
#include "options/DesignCodes.h"
#include "options/frmOption.h"
#include "tables/RebarSizesTab.h"
#include "widgets/TableGrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace fundara {
namespace {

using options::Choice;

constexpr const char* kBellExample = "Shaft with bell ~ Imperial Units";
constexpr int kAllowedAxialColumn = 3;

class CodeAndUnitsTest : public testing::ProgramTest {
protected:
    // The allowed axial loads of the capacity page under `node`.
    std::vector<QString> AllowedAxialLoads(std::string_view node)
    {
        SelectNode(node);
        auto* page = dynamic_cast<frmUltCapacity*>(Page());
        if (!page)
            return {};
        std::vector<QString> loads;
        for (int row = 1; row <= page->Grid().MaxRows(); ++row)
            loads.push_back(page->Grid().Text(kAllowedAxialColumn, row));
        return loads;
    }
    // Picks `size` as the smallest longitudinal bar on the Rebar Sizes tab,
    // as the engineer picks it; the tab, or null when it or the size is missing.
    RebarSizesTab* ChooseSmallestBar(options::frmOption& page, const QString& size)
    {
        page.Tabs()->setCurrentIndex(static_cast<int>(options::OptionTab::RebarSizes));
        auto* rebarSizes = page.findChild<RebarSizesTab*>();
        if (!rebarSizes)
            return nullptr;
        QComboBox& longMin = rebarSizes->cboRebarmin();
        const int index = longMin.findText(size);
        if (index < 0)
            return nullptr;
        longMin.setCurrentIndex(index);
        emit longMin.activated(index);
        return rebarSizes;
    }
    std::vector<std::string> QuestionsAsked() const
    {
        std::vector<std::string> asked;
        for (const std::string& text : Messages())
            if (text.find("the closest equivalent") != std::string::npos)
                asked.push_back(text);
        return asked;
    }
};

// Code and input units changed together and applied: whatever the answers to
// the bar-size questions the switch brings, the design keeps both, and the
// run that follows designs to the new code.
TEST_F(CodeAndUnitsTest, ACodeAppliedWithAUnitSwitchIsTheCodeOfTheRun)
{
    for (const MessageAnswer barSizeAnswer : {MessageAnswer::Yes, MessageAnswer::No}) {
        Choose({"Examples", kBellExample});
        Choose({"Run"});
        const std::vector<QString> aci = AllowedAxialLoads("Ultimate Capacity");
        ASSERT_FALSE(aci.empty());
        ASSERT_EQ(Window().StatusText(), QStringLiteral("  ACI-318 2002")) << static_cast<int>(barSizeAnswer);

        options::frmOption* page = Parameters();
        ASSERT_NE(page, nullptr);
        page->ChoiceGroup(Choice::Code)->button(1)->click();  // British
        messages_.QueueAnswer(MessageAnswer::Yes);              // change the input units?
        page->ChoiceGroup(Choice::InpUnits)->button(UnitSystem::SI)->click();
        // Each of the four limits is asked about, Yes or No.
        const size_t questions = 4;
        for (size_t i = 0; i < questions; ++i)
            messages_.QueueAnswer(barSizeAnswer);
        messages_.Clear();
        ClickApply(*page);
        EXPECT_FALSE(page->bDirty());
        ASSERT_EQ(QuestionsAsked().size(), questions);

        Choose({"Run"});
        EXPECT_EQ(Window().StatusText(), QStringLiteral("  BSI-8110 1985"));
        EXPECT_TRUE(Window().RunStatusText().startsWith(QStringLiteral("Design run completed")));
        const ShaftRecord& run = Project().udtShaftsSI.udtShaft[Project().iCurrentShaft];
        EXPECT_EQ(run.udtDesignParams.sCodeType, "British");
        EXPECT_EQ(run.udtDesignParams.iInpUnits, UnitSystem::SI);
        EXPECT_NE(AllowedAxialLoads("Ultimate Capacity"), aci);

        // Nothing is left to ask, and the design keeps both changes.
        messages_.Clear();
        SelectNode("Soil Profile");
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        EXPECT_EQ(Design().udtDesignParams.sCodeType, "British");
        EXPECT_EQ(Design().udtDesignParams.iInpUnits, UnitSystem::SI);
        messages_.QueueAnswer(MessageAnswer::No);  // save the project?
        Choose({"File", "Close"});
        messages_.Clear();
    }
}

// After a switch of the input units the bar-size questions come once: an
// answered one, Yes or No, is not asked again for the same limits and
// tables, by this page or the next one.
TEST_F(CodeAndUnitsTest, AnAnsweredBarSizeQuestionIsNotAskedAgain)
{
    Choose({"Examples", kBellExample});
    options::frmOption* page = Parameters();
    ASSERT_NE(page, nullptr);
    messages_.QueueAnswer(MessageAnswer::Yes);  // change the input units?
    page->ChoiceGroup(Choice::InpUnits)->button(UnitSystem::SI)->click();
    messages_.Clear();

    messages_.QueueAnswer(MessageAnswer::Yes);  // the first: change it
    for (int i = 0; i < 3; ++i)
        messages_.QueueAnswer(MessageAnswer::No);
    ClickApply(*page);
    ASSERT_EQ(QuestionsAsked().size(), 4u);
    EXPECT_EQ(Messages().size(), 4u) << Messages().back();  // nothing but the questions
    EXPECT_EQ(page->Tabs()->currentIndex(), static_cast<int>(options::OptionTab::RebarSizes));
    EXPECT_FALSE(page->bDirty());

    messages_.Clear();
    ClickApply(*page);
    SelectNode("Soil Profile");
    page = Parameters();
    ASSERT_NE(page, nullptr);
    ClickApply(*page);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// An SI design reported in English units: the English maximum (#9, 645 mm²)
// is far below the 35 mm bar (962 mm²). Yes to the offered equivalent (#11,
// 1006 mm²) makes it the limit, shown on the bar sizes, and the English
// design keeps the SI design's steel within one bar.
TEST_F(CodeAndUnitsTest, YesToTheEquivalentSizeKeepsTheSteelOfTheDesign)
{
    constexpr double kSquareMillimetresPerSquareInch = 645.16;
    Choose({"Examples", "Shaft without bell ~ SI Units"});
    Choose({"Run"});
    ASSERT_TRUE(Window().RunStatusText().startsWith(QStringLiteral("Design run completed")));
    const RebarDesignRecord si = Project().udtRigidDesign.udtOptions[1];
    ASSERT_EQ(si.udtLongBar.iSize, 35);

    options::frmOption* page = Parameters();
    ASSERT_NE(page, nullptr);
    messages_.QueueAnswer(MessageAnswer::Yes);  // a question of the switch, if asked
    page->ChoiceGroup(Choice::OutUnits)->button(UnitSystem::English)->click();
    messages_.Clear();
    for (int i = 0; i < 4; ++i)
        messages_.QueueAnswer(MessageAnswer::Yes);
    ClickApply(*page);
    ASSERT_FALSE(QuestionsAsked().empty());
    EXPECT_NE(QuestionsAsked().front().find("Metric Max Pier Long Rebar Size 35, the closest equivalent\r"
                                            "English bar size with an area greater than that of the Metric bar size "
                                            "is 11."),
              std::string::npos)
        << QuestionsAsked().front();
    EXPECT_EQ(Design().udtDesignParams.iLongMaxEngRebarSize, 11);
    EXPECT_EQ(page->Tabs()->currentIndex(), static_cast<int>(options::OptionTab::RebarSizes));
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("DesignOptions-EquivalentEnglishBarSizeTaken")));

    Choose({"Run"});
    ASSERT_TRUE(Window().RunStatusText().startsWith(QStringLiteral("Design run completed")));
    const RebarDesignRecord english = Project().udtRigidDesign.udtOptions[1];
    EXPECT_EQ(english.udtLongBar.iSize, 11);
    const double englishArea = english.rAreaProvided * kSquareMillimetresPerSquareInch;
    EXPECT_LE(std::abs(englishArea - si.rAreaProvided), english.udtLongBar.rArea * kSquareMillimetresPerSquareInch)
        << english.iNumLongBars << " #11 against " << si.iNumLongBars << " of 35 mm";
}

// The SI example with Min Pier Long Rebar Size 32 and Max 35 chosen on the
// bar sizes, under ACI 318 and EN 1992: the suggested designs are 35 and
// 32 mm bars, and no third one below the minimum (nor its ties).
TEST_F(CodeAndUnitsTest, TheSuggestedDesignsKeepToTheSmallestSize)
{
    for (const int family : {options::kAmericanFamily, options::kEuroFamily}) {
        Choose({"Examples", "Shaft without bell ~ SI Units"});
        options::frmOption* page = Parameters();
        ASSERT_NE(page, nullptr);
        page->ChoiceGroup(Choice::Code)->button(family)->click();
        RebarSizesTab* rebarSizes = ChooseSmallestBar(*page, QStringLiteral("32"));
        ASSERT_NE(rebarSizes, nullptr);
        ASSERT_EQ(rebarSizes->cboRebarmax().currentText(), QStringLiteral("35"));
        ClickApply(*page);
        ASSERT_FALSE(page->bDirty()) << (Messages().empty() ? "" : Messages().back());
        messages_.Clear();
        Choose({"Run"});
        EXPECT_EQ(Messages(), std::vector<std::string>{}) << family;

        SelectNode("Suggested Rebar Design");
        auto* suggested = dynamic_cast<frmDesign*>(Page());
        ASSERT_NE(suggested, nullptr);
        const char* sizes[] = {"35", "32"};
        for (int k = 0; k < 3; ++k) {
            const RebarDesignRecord& option = Project().udtRigidDesign.udtOptions[k + 1];
            EXPECT_EQ(option.iNumLongBars > 0, k < 2) << family << " option " << k + 1;
            // No bars, no cage to tie.
            EXPECT_EQ(option.udtTieBar.iSize > 0 && option.rTieSpacing > 0, k < 2) << family << " option " << k + 1;
            if (k < 2) {
                EXPECT_EQ(suggested->Boxes(k).txtLongBarSize->text(), QString::fromLatin1(sizes[k])) << family;
            }
        }
        if (family == options::kAmericanFamily) {
            EXPECT_TRUE(SaveScreenshot(QStringLiteral("SuggestedRebarDesign-Minimum32")));
        }
        messages_.QueueAnswer(MessageAnswer::No);  // save the project?
        Choose({"File", "Close"});
        messages_.Clear();
    }
}

// The SI example with a minimum of 32 mm bars, reported in English units:
// the Apply of the switch asks the bar-size questions, Yes takes the
// equivalent sizes (#10 for 32 mm, #11 for 35 mm) and the run keeps to them
// (it designed 10 #9, 12 #8 and 16 #7 bars). The engineer's own cage in use is
// named in the question of the switch, which clears it: No keeps both.
TEST_F(CodeAndUnitsTest, AnOutputSwitchAsksOnItsApplyAndTheRunKeepsToTheLimits)
{
    Choose({"Examples", "Shaft without bell ~ SI Units"});
    options::frmOption* page = Parameters();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(ChooseSmallestBar(*page, QStringLiteral("32")), nullptr);
    ClickApply(*page);
    Choose({"Run"});
    ASSERT_TRUE(Window().RunStatusText().startsWith(QStringLiteral("Design run completed")));
    // The engineer's own cage: 12 bars of 25 mm.
    RebarDesignRecord& inUse = Project().udtRigidDesign.udtActualDesign;
    const BoundedArray<RebarData>& metricBars = Project().udtRebarTables.udtMetBars;
    for (int32_t row = 1; row <= metricBars.UBound(); ++row)
        if (metricBars[row].iSize == 25)
            inUse.udtLongBar = metricBars[row];
    ASSERT_EQ(inUse.udtLongBar.iSize, 25);
    inUse.iNumLongBars = 12;
    const RebarDesignRecord chosen = inUse;

    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        page = Parameters();
        ASSERT_NE(page, nullptr);
        messages_.Clear();
        messages_.QueueAnswer(answer);
        page->ChoiceGroup(Choice::OutUnits)->button(UnitSystem::English)->click();
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_NE(Messages()[0].find("The rebar design chosen for the rigid analysis (12 bars of size 25"),
                  std::string::npos)
            << Messages()[0];
        if (answer == MessageAnswer::No) {
            EXPECT_EQ(Design().udtDesignParams.iOutUnits, UnitSystem::SI);
            EXPECT_EQ(Project().udtRigidDesign.udtActualDesign, chosen);
            SelectNode("Soil Profile");
        }
    }
    messages_.Clear();
    for (int i = 0; i < 4; ++i)
        messages_.QueueAnswer(MessageAnswer::Yes);
    ClickApply(*page);
    ASSERT_FALSE(QuestionsAsked().empty()) << (Messages().empty() ? "" : Messages().back());
    EXPECT_EQ(Design().udtDesignParams.iLongMinEngRebarSize, 10);
    EXPECT_EQ(Design().udtDesignParams.iLongMaxEngRebarSize, 11);

    Choose({"Run"});
    ASSERT_TRUE(Window().RunStatusText().startsWith(QStringLiteral("Design run completed")));
    for (const DesignResultRecord* basis : {&Project().udtRigidDesign, &Project().udtFEDesign}) {
        for (int k = 1; k <= 3; ++k) {
            const RebarDesignRecord& option = basis->udtOptions[k];
            if (option.iNumLongBars > 0) {
                EXPECT_GE(option.udtLongBar.iSize, 10) << "option " << k;
            }
        }
        EXPECT_GE(basis->udtActualDesign.udtLongBar.iSize, 10);
    }
}

// Each code and edition the page offers, applied, is named in the status bar.
TEST_F(CodeAndUnitsTest, TheStatusBarNamesEveryCodeAndEdition)
{
    struct Case {
        int family;
        int americanRow;
        const char* status;
    };
    const Case cases[] = {
        {0, 0, "  ACI-318 2005"}, {0, 1, "  ACI-318 2002"},  {0, 2, "  ACI-318 1999"},
        {1, -1, "  BSI-8110 1985"}, {2, -1, "  CSA-A23.3 1994"}, {3, -1, "  IBC 2000"},
        {4, -1, "  EN-1992 2004"}, {5, -1, "  IS-456 2000"},   {6, -1, "  CP-65 1999"},
    };
    Choose({"Examples", kBellExample});
    for (const Case& c : cases) {
        options::frmOption* page = Parameters();
        ASSERT_NE(page, nullptr);
        page->ChoiceGroup(Choice::Code)->button(c.family)->click();
        if (c.americanRow >= 0)
            page->EditionList(options::kAmericanFamily)->setCurrentRow(c.americanRow);
        // Each change of code asks about the factored combinations; No keeps them.
        messages_.QueueAnswer(MessageAnswer::No);
        ClickApply(*page);
        EXPECT_FALSE(page->bDirty()) << c.status;
        EXPECT_EQ(Window().StatusText().toStdString(), c.status);
        SelectNode("Soil Profile");
    }
    const std::vector<std::string> shown = Messages();
    ASSERT_EQ(shown.size(), std::size(cases));
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].rfind("The design code is now ", 0), 0u) << shown[i];
}

// The design in use keeps its bars through a run, and its capacities are
// those of the run: the same as the page's own check gives them.
TEST_F(CodeAndUnitsTest, ActualRebarDesignShowsTheCapacitiesOfTheLastRun)
{
    Choose({"Examples", kBellExample});
    Choose({"Run"});
    const std::vector<QString> aci = AllowedAxialLoads("Actual Rebar Design");
    ASSERT_FALSE(aci.empty());
    ASSERT_FALSE(aci.front().isEmpty());

    options::frmOption* page = Parameters();
    ASSERT_NE(page, nullptr);
    page->ChoiceGroup(Choice::Code)->button(2)->click();  // Canadian
    ClickApply(*page);
    ASSERT_FALSE(page->bDirty()) << Messages().back();
    Choose({"Run"});
    ASSERT_EQ(Window().StatusText(), QStringLiteral("  CSA-A23.3 1994"));

    const std::vector<QString> shown = AllowedAxialLoads("Actual Rebar Design");
    EXPECT_NE(shown, aci);
    auto* actual = dynamic_cast<frmUltCapacity*>(Page());
    ASSERT_NE(actual, nullptr);
    messages_.QueueAnswer(MessageAnswer::No);  // a change of the ties, if asked
    actual->CalcCapacityButton()->click();
    EXPECT_EQ(AllowedAxialLoads("Actual Rebar Design"), shown);
}

}  // namespace
}  // namespace fundara
