// What a new user meets in the first hour with the program: each case drives
// the real main window as the user did and checks what the user saw.

#include "ProgramTest.h"

#include "drawing/SketchWindow.h"
#include "input/soil/SoilProfileDialog.h"
#include "model/FieldMessages.h"
#include "options/frmOption.h"
#include "shell/DesignCodeText.h"
#include "shell/DesignRunCommand.h"
#include "shell/ExplorerState.h"
#include "shell/WebBrowser.h"
#include "widgets/TableGrid.h"

#include <QAbstractButton>
#include <QLabel>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include <cmath>
#include <stdexcept>
#include <string>

namespace fundara {
namespace {

class FirstHourTest : public testing::ProgramTest {
protected:
    // A widget the next steps need and the page lacks ends the whole test
    // (an assertion would end only the helper it stands in, and the steps
    // after it would use a widget that is not there).
    template <class Widget>
    static Widget& Required(Widget* widget, const char* name)
    {
        if (widget == nullptr) throw std::logic_error(std::string("the page has no ") + name);
        return *widget;
    }
    QWidget& CurrentPage() { return Required(Page(), "page shown"); }
    // Types into the page's box named `name`, as the engineer does.
    void Type(const char* name, const char* text)
    {
        QWidget& box = Required(CurrentPage().findChild<QWidget*>(QString::fromLatin1(name)), name);
        auto* line = qobject_cast<QLineEdit*>(&box);
        if (auto* combo = qobject_cast<QComboBox*>(&box)) line = combo->lineEdit();
        Required(line, name).selectAll();
        line->del();
        QTest::keyClicks(line, QString::fromLatin1(text));
    }
    std::string BoxText(const char* name)
    {
        QWidget* box = CurrentPage().findChild<QWidget*>(QString::fromLatin1(name));
        if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText().toStdString();
        if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text().toStdString();
        return std::string("no box ") + name;
    }
    void Click(const char* name)
    {
        Required(CurrentPage().findChild<QPushButton*>(QString::fromLatin1(name)), name).click();
        QApplication::processEvents();
    }
};

constexpr const char* kBellExample = "Shaft with bell ~ Imperial Units";

TEST_F(FirstHourTest, TheDesignWindowComesBackAfterEveryClose)
{
    for (int round = 1; round <= 3; ++round) {
        Choose({"Examples", kBellExample});
        ASSERT_TRUE(DesignWindowShown()) << "round " << round;
        Choose({"File", "Close"});
        EXPECT_FALSE(DesignWindowShown());
    }
    Choose({"File", "New"});
    EXPECT_TRUE(DesignWindowShown());
    Window().DocumentFrame("KV 1")->close();
    Choose({"View", "Current Design"});
    EXPECT_TRUE(DesignWindowShown());
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(FirstHourTest, ALoadTypedWhenTheCloseBoxIsClickedIsKept)
{
    Choose({"Examples", kBellExample});
    SelectNode("Load Cases");
    auto* grid = CurrentPage().findChild<TableGrid*>();
    ASSERT_NE(grid, nullptr);
    grid->SetActiveCell(1, 1);
    QTest::keyClick(&grid->View(), Qt::Key_5);
    auto* editor = grid->View().findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("12"));  // still typing

    messages_.QueueAnswer(MessageAnswer::No);  // the project stays unsaved
    Window().DocumentFrame("KV 1")->close();
    EXPECT_EQ(Design().udtLoads[1].rAxialload, 512.0f);
    EXPECT_NE(Project().flags.bProjectDirty, 0);  // File > Close will ask
    Choose({"View", "Current Design"});
    ASSERT_TRUE(DesignWindowShown());
    SelectNode("Load Cases");
    EXPECT_EQ(CurrentPage().findChild<TableGrid*>()->Text(1, 1), QStringLiteral("512.00"));
}

// Help on Design Parameters opens the help's page on that dialog in the
// program's own browser, at the dialog's section, as Help > Contents opens
// the contents.
TEST_F(FirstHourTest, HelpOnDesignParametersOpensItsPageInTheProgramsBrowser)
{
    const std::filesystem::path help = Folder() / "install" / "Help";
    std::filesystem::create_directories(help);
    for (const auto& page : std::filesystem::directory_iterator(FUNDARA_HELP_DIR))
        std::filesystem::copy_file(page.path(), help / page.path().filename());
    SelectNode(node_text::kDesignParameters);
    QPushButton* button = nullptr;
    for (QPushButton* shown : Page()->findChildren<QPushButton*>())
        if (shown->text() == QStringLiteral("Help")) button = shown;
    ASSERT_NE(button, nullptr);
    button->click();
    QApplication::processEvents();
    EXPECT_TRUE(Messages().empty());
    const QList<WebBrowser*> browsers = Window().findChildren<WebBrowser*>();
    ASSERT_EQ(browsers.size(), 1);
    const QUrl shown = browsers[0]->Page().source();
    EXPECT_EQ(shown.fileName(), QStringLiteral("dialogs.html"));
    EXPECT_EQ(shown.fragment(), QStringLiteral("design-parameters"));
    EXPECT_EQ(browsers[0]->windowTitle(), QStringLiteral("The dialogs of a design"));
    EXPECT_GT(browsers[0]->Page().verticalScrollBar()->value(), 0);
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("HelpOnDesignParameters")));
}

TEST_F(FirstHourTest, RunWithoutAnOpenDesignSaysThereIsNothingToRun)
{
    Choose({"Examples", kBellExample});
    Choose({"File", "Close"});
    Choose({"Run"});
    EXPECT_EQ(Messages(), std::vector<std::string>{kNoDesignToRunMessage});
    EXPECT_TRUE(Window().RunStatusText().isEmpty());
}

// After File > Close no project is open: Save writes nothing and asks for no
// name, and the status bar names no code until a project is open again.
TEST_F(FirstHourTest, AfterCloseNothingIsSavedAndNoCodeIsNamed)
{
    Choose({"Examples", kBellExample});
    Choose({"File", "Close"});
    EXPECT_TRUE(Window().StatusText().isEmpty());
    QTest::keySequence(&Window(), QKeySequence::Save);
    Choose({"File", "Save"});
    EXPECT_TRUE(projectChooser_.requests.empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{});

    Choose({"View", "Current Design"});
    EXPECT_EQ(Window().StatusText().toStdString(), DesignCodeStatusText(Design().udtDesignParams));
    EXPECT_FALSE(Window().StatusText().isEmpty());
}

// Looking at the pages changes nothing the user would have to save.
TEST_F(FirstHourTest, NewOnTheUntouchedStartUpProjectAsksNothing)
{
    SelectNode("Design Parameters");
    SelectNode("Project Information");
    Choose({"File", "New"});
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_TRUE(DesignWindowShown());
}

// Neither dialog starts in the folder the program happened to start from.
TEST_F(FirstHourTest, OpenAndSaveAsStartInTheProjectsFolder)
{
    Choose({"Examples", kBellExample});
    Choose({"File", "Save As..."});  // both cancelled
    Choose({"File", "Open..."});
    ASSERT_EQ(projectChooser_.requests.size(), 2u);
    for (const FileDialogRequest& request : projectChooser_.requests)
        EXPECT_EQ(request.initialFolder, (Folder() / "install" / "Examples").string());
}

// A profile that never ran the program has no data folder: the first
// spreadsheet report makes it for the sketch's picture and is written.
TEST_F(FirstHourTest, TheFirstSpreadsheetReportOfANewProfileIsWritten)
{
    std::vector<std::filesystem::path> opened;
    program_->SetReportOpener([&](const std::filesystem::path& file) {
        opened.push_back(file);
        return true;
    });
    Choose({"Examples", kBellExample});
    Choose({"Run"});
    ASSERT_FALSE(std::filesystem::exists(frmSketch::CapturePath().parent_path()));
    dialogChooser_.QueueFile((Folder() / "first").string());
    Choose({"Reports", "Standard Excel Report"});
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(opened, std::vector<std::filesystem::path>{Folder() / "first.xlsx"});
    EXPECT_TRUE(std::filesystem::exists(Folder() / "first.xlsx"));
    EXPECT_TRUE(std::filesystem::exists(frmSketch::CapturePath()));
}

TEST_F(FirstHourTest, TheStatusBarTellsWhetherTheRunCompleted)
{
    Choose({"Examples", kBellExample});
    Choose({"Run"});
    EXPECT_TRUE(Window().RunStatusText().startsWith(QStringLiteral("Design run completed ")))
        << Window().RunStatusText().toStdString();
    const ExplorerNodes& nodes = Window().CurrentDocument()->Nodes();
    EXPECT_EQ(nodes.Item(FindNodeIndex(nodes, "Results")).image, explorer_image::kResultsCurrent);
    EXPECT_EQ(nodes.Item(FindNodeIndex(nodes, "Axial Capacity")).image, explorer_image::kResultsAvailable);

    Design().rShaftDia = 0;
    Choose({"Run"});
    EXPECT_TRUE(Window().RunStatusText().startsWith(QStringLiteral("Design run failed ")));
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("StatusBarAfterFailedRun")));
}

// A design made from scratch: the defaults it starts from pass every check of
// the dialogs, and each run that cannot go on says which value is missing and
// where to enter it, until the design runs.
TEST_F(FirstHourTest, ANewDesignRunsOnceItsGeometrySoilAndLoadsAreEntered)
{
    Choose({"File", "New"});
    SelectNode("Design Parameters");
    auto* parameters = dynamic_cast<options::frmOption*>(Page());
    ASSERT_NE(parameters, nullptr);
    EXPECT_TRUE(parameters->Apply());
    EXPECT_EQ(Messages(), std::vector<std::string>{});

    SelectNode("Shaft/Bell Geometry");
    Type("cboShaftDia", "3");
    Type("txtDepthBelowScour", "30");
    Click("cmdApply");
    EXPECT_EQ(Messages(), std::vector<std::string>{});

    SelectNode("Soil Profile");
    Type("cboNumSoilLayers", "2");
    QTest::keyClick(
        Required(CurrentPage().findChild<QComboBox*>(QStringLiteral("cboNumSoilLayers")), "cboNumSoilLayers")
            .lineEdit(),
        Qt::Key_Return);
    const auto enterLayers = [this](const char* modulus) {
        SoilProfileDialog* soil = &Required(dynamic_cast<SoilProfileDialog*>(Page()), "Soil Profile");
        for (int layer = 1; layer <= 2; ++layer) {
            const LayerRectRecord& r = Design().udtSoil.udtLayerRect[layer];
            soil->PickLayerAt((r.rLeft + r.rRight) / 2, (r.rTop + r.rBottom) / 2);
            Type("cboSoilType", "Sand");
            Type("cboIntAngle", "32");
            Type("cboCohesion", "0");
            Type("cboSoilWt", "120");
            if (modulus) Type("cboModSubReac", modulus);
            soil->Apply();
        }
    };
    enterLayers(nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{});

    Choose({"Run"});
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please enter load cases in the Load Cases dialog."});
    ShaftRecord& design = Design();
    design.iNumLoadCase = 1;
    design.udtLoads.Redim(1);
    design.udtLoads[1] = {"Dead", 100, 5, 0, 0, 0};
    design.iNumAllLoadComb = 1;
    design.udtAllLoadCombs.Redim(1);
    design.udtAllLoadCombs[1].sComb = "1.0Dead";
    design.udtAllLoadCombs[1].rAllFactors.Redim(1);
    design.udtAllLoadCombs[1].rAllFactors[1] = 1;
    design.iNumUltLoadComb = 1;
    design.udtUltLoadCombs.Redim(1);
    design.udtUltLoadCombs[1].sComb = "1.4Dead";
    design.udtUltLoadCombs[1].rAllFactors.Redim(1);
    design.udtUltLoadCombs[1].rAllFactors[1] = 1.4f;
    messages_.Clear();
    Choose({"Run"});
    // The new layers took the default subgrade modulus, 250 kcf.
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(Project().udtFlexInput.rLayerSubgradeModulus[1], 250.0f);

    messages_.Clear();
    SelectNode("Soil Profile");
    enterLayers("150");
    Choose({"Run"});
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_TRUE(Window().RunStatusText().startsWith(QStringLiteral("Design run completed ")))
        << Window().RunStatusText().toStdString();
    EXPECT_GT(Project().udtAxialOut.rTotalAxialCapacity, 0.0f);
}

// The metric subgrade modulus entered as a design default reaches the soil
// layers and the lateral model as one physical value: kgf/cm³ in both dialogs,
// the same stiffness in the finite-element run.
TEST_F(FirstHourTest, AMetricSubgradeModulusIsOneValueInBothDialogsAndTheRun)
{
    Choose({"Examples", "Shaft with constant soil modulus ~ Metric Units"});
    ASSERT_EQ(Design().udtDesignParams.iInpUnits, 1);
    SelectNode("Design Parameters");
    auto* parameters = dynamic_cast<options::frmOption*>(Page());
    ASSERT_NE(parameters, nullptr);
    QLineEdit* modulusBox = parameters->BoxControl(options::Box::SubgradeModulus)->lineEdit();
    modulusBox->selectAll();
    modulusBox->del();
    QTest::keyClicks(modulusBox, QStringLiteral("3.5"));
    ASSERT_TRUE(parameters->Apply());
    const QString parametersCaption =
        parameters->ChoiceGroup(options::Choice::SubgradeReaction)->button(0)->text();

    SelectNode("Soil Profile");
    auto* soil = dynamic_cast<SoilProfileDialog*>(Page());
    ASSERT_NE(soil, nullptr);
    messages_.QueueAnswer(MessageAnswer::Yes);  // the layers take the defaults
    Required(CurrentPage().findChild<QAbstractButton*>(QStringLiteral("chkUseDefaults")), "chkUseDefaults").click();
    soil->Apply();
    const QString soilCaption = CurrentPage().findChild<QLabel*>(QStringLiteral("lblModSubReac"))->text();
    const QString soilValue = CurrentPage().findChild<QComboBox*>(QStringLiteral("cboModSubReac"))->currentText();

    const QString unit = QStringLiteral("(Kg/cu cm)");
    EXPECT_TRUE(parametersCaption.endsWith(unit)) << parametersCaption.toStdString();
    EXPECT_TRUE(soilCaption.endsWith(unit)) << soilCaption.toStdString();
    EXPECT_EQ(soilValue, QStringLiteral("3.5"));
    for (int layer = 1; layer <= Design().udtSoil.iNumLayers; ++layer)
        EXPECT_EQ(Project().udtFlexInput.rLayerSubgradeModulus[layer], 3.5f) << layer;

    Choose({"Run"});
    ASSERT_TRUE(Window().RunStatusText().startsWith(QStringLiteral("Design run completed ")))
        << Window().RunStatusText().toStdString();
    // 3.5 kgf/cm³ = 3.5e6 kgf/m³ × 9.80665e-3 kN/kgf = 34 323.3 kN/m³ (34.3 MN/m³).
    const double expected = 3.5 * 1e6 * 9.80665e-3;
    EXPECT_NEAR(Project().udtFlexInputSI.rLayerSubgradeModulus[1], expected, expected * 1e-5);
    const FlexResults& lateral = Project().udtAllFlexResultsXSI[1];
    const NodeStructure& tip = lateral.udtNode[lateral.iNumNodes];
    EXPECT_NEAR(tip.rSoilSubgradeModulus, expected, expected * 1e-5);
}

// The bell example switched to SI asks, at the move to another node, whether
// to apply; the design then reports in English and asks about each bar size.
// Whatever the answers, the tree shows the node of the page on screen.
TEST_F(FirstHourTest, AfterTheUnitSwitchTheTreeAndThePageStayInStep)
{
    const auto shownNode = [this] {
        const QTreeWidgetItem* item = Window().CurrentDocument()->Explorer().Tree()->currentItem();
        return item ? item->text(0).toStdString() : std::string();
    };
    for (const MessageAnswer barAnswer : {MessageAnswer::Yes, MessageAnswer::No}) {
        Choose({"Examples", kBellExample});
        SelectNode("Design Parameters");
        auto* parameters = dynamic_cast<options::frmOption*>(Page());
        ASSERT_NE(parameters, nullptr);
        // English limits below the equivalents of the metric ones: each is asked about.
        DesignParameterRecord& params = Design().udtDesignParams;
        params.iLongMaxEngRebarSize = params.iLongMinEngRebarSize = 3;
        params.iTieMaxEngRebarSize = params.iTieMinEngRebarSize = 3;
        messages_.QueueAnswer(MessageAnswer::Yes);  // change the input units?
        parameters->ChoiceGroup(options::Choice::InpUnits)->button(2)->click();
        EXPECT_EQ(params.iInpUnits, 2);
        messages_.Clear();

        messages_.QueueAnswer(MessageAnswer::Yes);  // apply the changes?
        for (int i = 0; i < 4; ++i) messages_.QueueAnswer(barAnswer);
        SelectNode("Soil Profile");
        const bool onParameters = dynamic_cast<options::frmOption*>(Page()) != nullptr;
        EXPECT_EQ(shownNode(), onParameters ? "Design Parameters" : "Soil Profile");
        messages_.Clear();
        messages_.QueueAnswer(MessageAnswer::No);  // leave the example unsaved
        Choose({"File", "Close"});
    }
}

// A geometry that cannot be stored keeps the engineer on the geometry: the
// soil page does not open over it, and the tree still shows the geometry.
TEST_F(FirstHourTest, ARefusedGeometryKeepsItsPageAndItsNode)
{
    Choose({"Examples", kBellExample});
    SelectNode("Shaft/Bell Geometry");
    Type("cboShaftDia", "-1");
    messages_.QueueAnswer(MessageAnswer::Yes);  // apply the changes?
    SelectNode("Soil Profile");
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1], "Shaft Diameter (Ft):\n" + std::string(kNegativeValueMessage));
    EXPECT_NE(CurrentPage().findChild<QWidget*>(QStringLiteral("cboShaftDia")), nullptr);
    EXPECT_EQ(Window().CurrentDocument()->Explorer().Tree()->currentItem()->text(0),
              QStringLiteral("Shaft/Bell Geometry"));
    EXPECT_NE(Design().rShaftDia, -1.0f);
}

// A new design's number of decimals is 0 until its parameters are applied; a
// box shows the value it holds all the same, never fewer digits.
TEST_F(FirstHourTest, ANewDesignsBoxesShowTheValuesAsApplied)
{
    Choose({"File", "New"});
    ASSERT_EQ(Design().udtDesignParams.iDecimalDisplay, 0);
    SelectNode("Shaft/Bell Geometry");
    Type("cboShaftDia", "2.5");
    Type("txtDepthBelowScour", "30.25");
    Click("cmdApply");
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(Design().rShaftDia, 2.5f);
    EXPECT_EQ(BoxText("cboShaftDia"), "2.5");
    EXPECT_EQ(BoxText("txtDepthBelowScour"), "30.25");
}

// A unit switch converts the stored values at full precision (3 ft is
// 0.9144 m); the geometry and soil boxes show them with up to seven
// significant digits, and an Apply that changes nothing keeps the full values
// (1500 psf is 71.820389 kPa, which needs eight).
TEST_F(FirstHourTest, ConvertedValuesShowTheirDigitsAndKeepTheirFullValues)
{
    Choose({"Examples", kBellExample});
    SelectNode("Design Parameters");
    auto* parameters = dynamic_cast<options::frmOption*>(Page());
    ASSERT_NE(parameters, nullptr);
    messages_.QueueAnswer(MessageAnswer::Yes);  // change the input units?
    parameters->ChoiceGroup(options::Choice::InpUnits)->button(2)->click();
    ASSERT_EQ(Design().udtDesignParams.iDecimalDisplay, 2);

    messages_.QueueAnswer(MessageAnswer::Yes);  // apply the changes?
    for (int limit = 0; limit < 4; ++limit)
        messages_.QueueAnswer(MessageAnswer::No);  // change the English bar size limit?
    SelectNode("Shaft/Bell Geometry");
    EXPECT_EQ(BoxText("cboShaftDia"), "0.9144");
    EXPECT_EQ(BoxText("cboBellDia"), "2.286");
    EXPECT_EQ(BoxText("txtDepthBelowScour"), "7.3152");
    Click("cmdApply");
    EXPECT_EQ(Design().rShaftDia, 0.9144f);
    EXPECT_EQ(Design().rBellDia, 2.286f);
    Type("cboBellDia", "2.3");
    Click("cmdApply");
    EXPECT_EQ(Design().rBellDia, 2.3f);

    SelectNode("Soil Profile");
    auto* soil = dynamic_cast<SoilProfileDialog*>(Page());
    ASSERT_NE(soil, nullptr);
    const SoilLayerRecord before = Design().udtSoil.udtSoilProfile[1];
    const LayerRectRecord& r = Design().udtSoil.udtLayerRect[1];
    soil->PickLayerAt((r.rLeft + r.rRight) / 2, (r.rTop + r.rBottom) / 2);
    EXPECT_EQ(BoxText("cboSoilLayerDepth"), "3.048");
    EXPECT_EQ(BoxText("cboCohesion"), "71.82039");
    EXPECT_EQ(BoxText("cboSoilWt"), "18.85049");
    soil->Apply();
    const SoilLayerRecord& after = Design().udtSoil.udtSoilProfile[1];
    EXPECT_EQ(after.rDepth, before.rDepth);
    EXPECT_EQ(after.rCohesion, before.rCohesion);
    EXPECT_EQ(after.rUnitWt, before.rUnitWt);
}

}  // namespace
}  // namespace fundara
