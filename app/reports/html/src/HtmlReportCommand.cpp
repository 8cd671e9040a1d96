#include "reports/html/HtmlReportCommand.h"

#include "reports/html/HtmlReportDocument.h"
#include "reports/html/HtmlReportFile.h"
#include "settings/SaveFileChoice.h"

#include <QDate>
#include <QLocale>

namespace fundara::html {

namespace fs = std::filesystem;

std::string SystemShortDate()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::optional<fs::path> HtmlReportCommand::Run()
{
    ReportRunGuard running(services_.reports);
    if (!running.Entered()) return std::nullopt;
    if (!CheckResultsForReport(services_.project, services_.messages)) return std::nullopt;
    if (services_.shell.confirmResultsCurrent && !services_.shell.confirmResultsCurrent()) return std::nullopt;

    const std::optional<fs::path> path = ChooseSaveFile(
        services_.dialog, services_.messages,
        {kHtmlReportFilter, std::string(kHtmlReportExtension),
         ProposedReportFile(services_.project.udtFileHeader.sProjectPath, services_.documentsFolder,
                            kReportFileSuffix, kHtmlReportExtension)});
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
