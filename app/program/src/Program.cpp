/*
 * Assembles the application: it builds the shared services, registers a factory for the design
 * pages and wires the main window to the run, report and project commands. The constructor comes
 * first, then CreateWindow, then ConnectProjectCommands, which needs the window. Pages are
 * registered before window_ and run_ exist, so their callbacks capture the Program and look both
 * up only when called. The run's state is shared in the same way by the option, soil and detailing
 * pages, while the reports share the window's project and settings.
 */
#include "program/Program.h"

#include "PagePopups.h"
#include "anchors/frmAnchorRebarConflict.h"
#include "detailing/DetailingPages.h"
#include "drawing/FoundationSketch.h"
#include "drawing/SketchWindow.h"
#include "input/InputPages.h"
#include "input/soil/SoilProfileDialog.h"
#include "loads/CodeChangeCombinations.h"
#include "loads/LoadPages.h"
#include "loads/LoadTemplateTools.h"
#include "loads/templates/LoadTemplateDialog.h"
#include "loads/templates/LoadTemplateTextCheck.h"
#include "options/OptionDesktop.h"
#include "program/OptionTableTabs.h"
#include "reports/html/HtmlReportCommand.h"
#include "results/ResultPages.h"
#include "settings/SettingsKeys.h"
#include "shell/DesktopFile.h"
#include "shell/DocumentTree.h"
#include "shell/DocumentWindow.h"
#include "shell/ExplorerState.h"
#include "shell/PrinterDialog.h"
#include "shell/ProgramVersion.h"
#include "spreadsheet/ReportShellServices.h"
#include "spreadsheet/ReportsCommand.h"
#include "spreadsheet/StandardWriters.h"
#include "spreadsheet/StiffnessWorkbook.h"

#include <QApplication>

namespace fundara {

Program::Program(MessageService& messages, FileChooser& dialogChooser)
    : messages_(messages), dialogChooser_(dialogChooser), fileDialog_(dialogChooser)
{
    // The QApplication must exist before a Program is built. Qt calls the filter installed last
    // first, so keyboard_ sees an event before screenBound_ does.
    QApplication::instance()->installEventFilter(&screenBound_);
    QApplication::instance()->installEventFilter(&keyboard_);
    // The one "Load Case Templates" window of the program, for whichever
    // design is current; an open one does not keep the program running.
    const LoadTemplateHost currentDesign = CurrentDesignHost([this] {
        // Asked anew at each use, so the dialog follows the current document; before CreateWindow
        // there is no window and the answer is an empty OpenDesign.
        return window_ ? OpenDesign{&window_->Project(), window_->CurrentDocument()} : OpenDesign{};
    });
    loadTemplates_ = std::make_unique<LoadTemplateDialog>(currentDesign, CheckLoadTemplateTexts, messages_);
    loadTemplates_->setAttribute(Qt::WA_QuitOnClose, false);
    // Has to follow the creation of loadTemplates_, which RegisterPages dereferences for the load
    // pages.
    RegisterPages();
}

Program::~Program()
{
    // The order matters: the commands go before the window they were built on, and the HTML report
    // before reports_, whose state it was given. run_ goes last, although it is built on the
    // window too, because page callbacks reach the run's state through it and the pages may live
    // until the window is gone.
    files_.reset();
    htmlReport_.reset();
    reports_.reset();
    window_.reset();
    run_.reset();
}

void Program::RegisterPages()
{
    // A node whose dialog is not registered shows an empty pane.
    RegisterInputPages(pages_);
    // Print of the finite-element results: the stiffness workbook of the window's selection.
    // The page that prints stays; every other page settles first.
    RegisterResultPages(pages_, [this](const std::string& title, const StiffnessTableSelection& selection) {
        // With no current document, null is passed and no page is exempt from settling.
        DocumentWindow* document = window_->CurrentDocument();
        window_->RunOnSettledPages(
            [&] {
                GenerateStiffnessExcelReport(
                    {window_->Project(), messages_, reportOpener_, fileDialog_, DocumentsFolder()}, title, selection);
            },
            document ? document->HostedPage() : nullptr);
    });
    RegisterLoadPages(pages_, {*loadTemplates_, dialogChooser_});
    // Returned by reference and fetched at call time, so the detailing pages work on the run's one
    // state rather than a copy.
    RegisterDetailingPages(pages_, [this]() -> RunState& { return run_->State(); });

    // Copied into the option, soil and sketch callbacks below. It does nothing without a current
    // document, but it does need the window.
    const auto refreshMarks = [this] {
        if (DocumentWindow* document = window_->CurrentDocument())
            document->Explorer().RefreshMarks();
    };
    // The settings, dialog states and rebar collections are passed directly as members of the
    // Program; whatever depends on the window or the run goes in as a lambda, since neither exists
    // yet.
    optionServices_.reset(new options::OptionsServices{
        settings_,
        optionDialogs_,
        options::TableTabFactories(rebarCollections_, fileDialog_),
        // The dialog's Eurocode factors are the run's own.
        [this]() -> SpecialFactorsInstance& { return run_->State().specialFactors; },
        [this] { window_->ShowDesignCodeInStatusBar(); },
        refreshMarks,
        [this](int32_t current) { return options::ChooseColourWithDialog(window_.get(), current); },
        [this](const HelpTopic& topic) { window_->ShowHelp(topic); },
        [this](int16_t designIndex) { OfferCodeDefaultCombinations(window_->Project(), designIndex, messages_); }});
    pages_.Register(DesignPage::DesignParameters, options::DesignParametersPageFactory(*optionServices_));
    pages_.Register(DesignPage::AnchorRebarConflict, anchors::MakeAnchorLayoutPage);

    pages_.Register(DesignPage::SoilProfile, [this, refreshMarks](const DesignPageContext& c) -> QWidget* {
        return new SoilProfileDialog({c.project, c.nodes, c.shell, c.messages, run_->State().fhwa,
                                      [this] { return window_->Settings().GetSetting(settings::SoilType); },
                                      [this](int16_t units) {
                                          // The page passes the units as a plain number. One that
                                          // matches no unit system gives an empty string instead
                                          // of a settings lookup.
                                          const std::optional<UnitSystem> system = AsUnitSystem(units);
                                          return system ? window_->Settings().GetSetting(
                                                              settings::ConstSubgradeModulus.For(*system))
                                                        : std::string();
                                      },
                                      refreshMarks});
    });

    // The foundation sketch, drawn on the window and printed by one routine.
    pages_.Register(DesignPage::Sketch, [this, refreshMarks](const DesignPageContext& c) -> QWidget* {
        auto* sketch =
            new frmSketch([&project = c.project](DrawingSurface& s) { return DrawFoundationSketch(s, project); },
                          [this](QPrinter& printer) { return !ShowPrinterDialog(printer, window_.get(), messages_); },
                          c.messages);
        // Looking at the sketch completes its branch of the tree.
        sketch->onLostFocus = [&nodes = c.nodes, refreshMarks] {
            // The node is checked before the marks are refreshed, so the refresh already shows the
            // new state.
            SetNodeCheckedFromChildren(nodes, node_text::kSketchDetails);
            refreshMarks();
        };
        return sketch;
    });
    AttachPopupCommands(pages_);
}

MainWindow& Program::CreateWindow()
{
    // Call this once per Program: assigning window_ again would destroy the window that run_ and
    // reports_ were built on. The window comes first because both take it by reference.
    window_ = std::make_unique<MainWindow>(messages_, pages_);
    run_ = std::make_unique<DesignRunCommand>(*window_, messages_);
    run_->Connect();
    // The two report commands need each other: the HTML one takes reports_->State() when built, so
    // reports_ must come first, and reports_ reaches htmlReport_ through a lambda that reads the
    // pointer only when run.
    reports_ = std::make_unique<ReportsCommand>(ReportCommandServices{
        window_->Project(), messages_, window_->Settings(), MakeReportShell(*window_, messages_),
        [this] { return CaptureDesignSketch(*window_); },
        [this](const std::filesystem::path& file) { return reportOpener_(file); }, StandardSectionWriters(), fileDialog_,
        DocumentsFolder(), window_.get(), [this] { htmlReport_->Run(); }});
    window_->SetReportCommand([this](int16_t item) { reports_->mnuRepType(item); });
    // The HTML report is shown in the report viewer, read afresh each time.
    htmlReport_ = std::make_unique<html::HtmlReportCommand>(html::HtmlReportServices{
        window_->Project(), messages_, reports_->State(), MakeReportShell(*window_, messages_), fileDialog_,
        DocumentsFolder(), [this] { return CaptureDesignSketch(*window_); },
        [this](const std::filesystem::path& file) { window_->ShowReportViewer(file.string()); },
        html::SystemShortDate, kVersionMajor, kVersionMinor});
    // The layout dialog and the design parameters' states (applied, questions
    // answered) go with the project they belong to.
    window_->SetRunStateReset([this] {
        // All three are cleared together, so neither run results, an open layout dialog nor
        // answered questions carry over to the next project.
        run_->ResetRunState();
        reports_->CloseLayoutDialog();
        optionDialogs_.ForgetAll();
    });
    return *window_;
}

ProjectCommands& Program::ConnectProjectCommands(FileChooser& projectChooser)
{
    // Needs the window from CreateWindow. The project chooser is separate from dialogChooser_,
    // which serves the load pages and fileDialog_, so the two can be answered independently.
    files_ = std::make_unique<ProjectCommands>(*window_, messages_, projectChooser);
    files_->Connect();
    return *files_;
}

}  // namespace fundara
