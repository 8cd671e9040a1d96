#include "drawing/FoundationSketch.h"
#include "drawing/SketchWindow.h"
#include "input/InputPages.h"
#include "input/soil/SoilProfileDialog.h"
#include "loads/LoadPages.h"
#include "loads/LoadTemplateTools.h"
#include "loads/templates/LoadTemplateTextCheck.h"
#include "model/ComponentClasses.h"
#include "model/DesktopFile.h"
#include "model/FileDialog.h"
#include "model/ProgramPlaces.h"
#include "model/QtFileChooser.h"
#include "model/SettingsKeys.h"
#include "model/SettingsStore.h"
#include "options/OptionDesktop.h"
#include "options/TableTabs.h"
#include "options/frmOption.h"
#include "reports/html/HtmlReportCommand.h"
#include "results/ResultPages.h"
#include "shell/DesignPages.h"
#include "shell/DesignRunCommand.h"
#include "shell/DocumentWindow.h"
#include "shell/ProgramVersion.h"
#include "shell/MainWindow.h"
#include "shell/PrinterDialog.h"
#include "shell/ProjectCommands.h"
#include "shell/QtMessageService.h"
#include "shell/Splash.h"
#include "spreadsheet/ReportShellServices.h"
#include "spreadsheet/ReportsCommand.h"
#include "spreadsheet/StandardWriters.h"
#include "tables/BarTableBuild.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fundara"));
    QApplication::setOrganizationName(QStringLiteral("Veltrane"));
    fundara::RegisterComponentClasses();

    fundara::QtMessageService messages;
    // The design dialogs register their pages here; a node whose dialog is not
    // registered shows an empty pane.
    fundara::DesignPages pages;
    fundara::RegisterInputPages(pages);
    fundara::RegisterResultPages(pages, {});
    std::unique_ptr<fundara::MainWindow> window;
    // The one "Load Case Templates" window of the program, for whichever
    // design is current; an open one does not keep the program running.
    const fundara::LoadTemplateHost currentDesign = fundara::CurrentDesignHost([&] {
        return window ? fundara::OpenDesign{&window->Project(), window->CurrentDocument()} : fundara::OpenDesign{};
    });
    fundara::LoadTemplateDialog loadTemplates(currentDesign, fundara::CheckLoadTemplateTexts, messages);
    loadTemplates.setAttribute(Qt::WA_QuitOnClose, false);
    // The file dialogs of the design dialogs (the project commands have their own, over the main window).
    fundara::QtFileChooser dialogChooser;
    fundara::RegisterLoadPages(pages, {loadTemplates, dialogChooser});
    std::unique_ptr<fundara::DesignRunCommand> run;

    fundara::SettingsStore settings;
    fundara::options::OptionDialogStates optionDialogs;
    fundara::RebarCollections rebarCollections;
    fundara::CommonFileDialog fileDialog(dialogChooser);
    fundara::options::OptionsServices options{
        settings,
        optionDialogs,
        fundara::options::TableTabFactories(rebarCollections, fileDialog),
        // The dialog's Eurocode factors are the run's own.
        [&]() -> fundara::SpecialFactorsInstance& { return run->State().specialFactors; },
        [&] { window->ShowDesignCodeInStatusBar(); },
        [&] {
            if (fundara::DocumentWindow* document = window->CurrentDocument())
                document->Explorer().RefreshMarks();
        },
        [&](int32_t current) { return fundara::options::ChooseColourWithDialog(window.get(), current); },
        [](const std::filesystem::path& file) { fundara::OpenWithDesktop(file); }};
    pages.Register(fundara::DesignPage::DesignParameters, fundara::options::DesignParametersPageFactory(options));

    pages.Register(fundara::DesignPage::SoilProfile, [&](const fundara::DesignPageContext& c) -> QWidget* {
        return new fundara::SoilProfileDialog(
            {c.project, c.nodes, c.shell, c.messages, run->State().fhwa,
             [&] { return window->Settings().GetSetting(fundara::settings::SoilType); },
             [&] {
                 if (fundara::DocumentWindow* document = window->CurrentDocument())
                     document->Explorer().RefreshMarks();
             }});
    });
    // The foundation sketch, drawn on the window and printed by one routine.
    pages.Register(fundara::DesignPage::Sketch, [&](const fundara::DesignPageContext& c) -> QWidget* {
        return new fundara::frmSketch(
            [&project = c.project](fundara::DrawingSurface& s) { return fundara::DrawFoundationSketch(s, project); },
            [&](QPrinter& printer) { return !fundara::ShowPrinterDialog(printer, window.get(), messages); },
            c.messages);
    });
    std::unique_ptr<fundara::QtFileChooser> chooser;
    std::unique_ptr<fundara::ProjectCommands> files;
    // The Reports command; until the menus call it, it is reached through this object.
    std::unique_ptr<fundara::ReportsCommand> reports;
    std::unique_ptr<fundara::html::HtmlReportCommand> htmlReport;
    const auto splash = fundara::ShowSplash([&]() -> QWidget* {
        window = std::make_unique<fundara::MainWindow>(messages, pages);
        messages.SetParent(window.get());
        run = std::make_unique<fundara::DesignRunCommand>(*window, messages);
        run->Connect();
        chooser = std::make_unique<fundara::QtFileChooser>(window.get());
        files = std::make_unique<fundara::ProjectCommands>(*window, messages, *chooser);
        files->Connect();
        reports = std::make_unique<fundara::ReportsCommand>(fundara::ReportCommandServices{
            window->Project(), messages, window->Settings(), fundara::MakeReportShell(*window, messages),
            [&] { return fundara::CaptureDesignSketch(*window); }, fundara::OpenWithDesktop,
            fundara::StandardSectionWriters(),
            fundara::CurrentProgramPlaces().tempFolder, window.get(), [&] { htmlReport->Run(); }});
        // The HTML report opens in the desktop's browser until the report viewer takes it.
        htmlReport = std::make_unique<fundara::html::HtmlReportCommand>(fundara::html::HtmlReportServices{
            window->Project(), messages, reports->State(), fundara::MakeReportShell(*window, messages), fileDialog,
            [&] { return fundara::CaptureDesignSketch(*window); },
            [](const std::filesystem::path& file) { fundara::OpenWithDesktop(file); }, fundara::html::SystemShortDate,
            fundara::kVersionMajor, fundara::kVersionMinor});
        // The layout dialog goes with the project it was opened for.
        window->SetRunStateReset([&] {
            run->ResetRunState();
            reports->CloseLayoutDialog();
        });
        window->showMaximized();
        return window.get();
    });
    const int exitCode = QApplication::exec();
    // The pages reach the settings, the options' state and the run's special
    // factors until the window is gone; the project commands go before it.
    files.reset();
    htmlReport.reset();
    reports.reset();
    window.reset();
    run.reset();
    return exitCode;
}
