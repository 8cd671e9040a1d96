#include "reports/html/HtmlReportCommand.h"

#include "settings/SettingsKeys.h"
#include "reports/html/HtmlReportDocument.h"
#include "reports/html/HtmlReportFile.h"
#include "shell/ProjectFileChecks.h"

#include <QDate>
#include <QLocale>

namespace fundara::html {

namespace fs = std::filesystem;

std::string SystemShortDate()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::string ReplaceQuestion(const fs::path& path)
{
    return path.string() + " already exists.\rDo you want to replace it?";
}

std::optional<fs::path> HtmlReportCommand::ChooseReportFile()
{
    CommonFileDialog& dialog = services_.dialog;
    for (;;) {
        dialog.Filter = kHtmlReportFilter;
        dialog.FileName.clear();
        if (!dialog.ShowSave() || dialog.FileName.empty()) return std::nullopt;
        std::string name = dialog.FileName;
        AddDefaultExtension(name, ".html");
        const fs::path path = name;
        // The dialog asked about the name as typed; a name it did not see is asked about here.
        std::error_code ec;
        if (name == dialog.FileName || !fs::exists(path, ec)) return path;
        if (services_.messages.Show(ReplaceQuestion(path), MessageButtons::YesNo, MessageIcon::Exclamation,
                                    std::string(settings::kApplicationName)) == MessageAnswer::Yes)
            return path;
    }
}

std::optional<fs::path> HtmlReportCommand::Run()
{
    ReportRunGuard running(services_.reports);
    if (!running.Entered()) return std::nullopt;
    if (!CheckResultsForReport(services_.project, services_.messages)) return std::nullopt;
    if (services_.shell.confirmResultsCurrent && !services_.shell.confirmResultsCurrent()) return std::nullopt;

    const std::optional<fs::path> path = ChooseReportFile();
    if (!path) return std::nullopt;
    sReportFilePath = path->string();

    std::optional<std::vector<uint8_t>> sketch = services_.captureSketch ? services_.captureSketch() : std::nullopt;
    const HtmlReportInputs inputs{services_.project, services_.today ? services_.today() : std::string(),
                                  services_.versionMajor, services_.versionMinor, sketch.value_or(std::vector<uint8_t>{})};
    if (!SaveHtmlReport(*path, HtmlReportBytes(inputs), services_.messages, services_.fileSteps)) return std::nullopt;
    if (services_.showReport) services_.showReport(*path);
    return path;
}

}  // namespace fundara::html
