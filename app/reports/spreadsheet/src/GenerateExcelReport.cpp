/*
 * Runs the report command from the first checks to opening the finished workbook. The guard, the
 * result check and the user's confirmation come before the file dialog, and the sketch is captured
 * once a file is chosen. The workbook is built in memory, written to a draft beside the target,
 * read back and handed to the safe write. The path is returned only after a successful save; a run
 * that ends earlier returns nullopt.
 */
#include "spreadsheet/GenerateExcelReport.h"

#include "project/SafeFileWrite.h"
#include "settings/ProgramMessage.h"
#include "settings/SaveFileChoice.h"
#include "spreadsheet/XlsxWriter.h"

#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace fundara {

namespace {

// A file that cannot be opened leaves the stream failed without end of file; that throws
// system_error, the type SaveReportWorkbook catches.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) throw std::system_error(errno, std::generic_category());
    return bytes;
}

void ShowNotWritten(MessageService& messages, const std::filesystem::path& file, const std::string& reason)
{
    ShowProgramMessage(messages, "The report could not be written to " + file.string() + ":\r" + reason);
}

}  // namespace

std::optional<std::filesystem::path> ChooseWorkbookFile(CommonFileDialog& dialog, MessageService& messages,
                                                        const std::filesystem::path& proposed)
{
    return ChooseSaveFile(dialog, messages, {kWorkbookFilter, std::string(kWorkbookExtension), proposed});
}

// For report.xlsx in process 4321 the draft is .report.xlsx.4321.draft.xlsx in the same folder.
bool SaveReportWorkbook(const sheet::Workbook& workbook, const std::filesystem::path& file, MessageService& messages)
{
    // libxlsxwriter writes a whole file; it is made beside the target under a
    // name of this process and then placed by the safe write.
    const std::filesystem::path draft =
        file.parent_path() / ("." + file.filename().string() + "." + std::to_string(::getpid()) + ".draft.xlsx");
    if (const std::optional<std::string> failure = sheet::WriteXlsx(workbook, draft)) {
        ShowNotWritten(messages, file, *failure);
        return false;
    }
    // With an error code, remove does not throw for a file system error, so a draft that cannot be
    // deleted changes neither the result nor the message.
    std::error_code ignored;
    try {
        // Reading the draft and placing the target share one handler, so either failure is
        // reported under the target's name.
        WriteFileSafely(file, ReadBytes(draft));
    } catch (const std::system_error& error) {
        std::filesystem::remove(draft, ignored);
        ShowNotWritten(messages, file, error.code().message());
        return false;
    }
    std::filesystem::remove(draft, ignored);
    return true;
}

std::optional<std::filesystem::path> GenerateExcelReport(ExcelReportServices& services)
{
    // Stays in scope until the function returns, so it spans the dialogs as well as the build. A
    // run that did not enter ends without a message.
    ReportRunGuard running(services.state);
    if (!running.Entered()) return std::nullopt;
    if (!CheckResultsForReport(services.project, services.messages)) return std::nullopt;
    // An unset callback counts as consent.
    if (services.shell.confirmResultsCurrent && !services.shell.confirmResultsCurrent()) return std::nullopt;
    const std::optional<std::filesystem::path> file = ChooseWorkbookFile(
        services.dialog, services.messages,
        ProposedReportFile(services.project.udtFileHeader.sProjectPath, services.documentsFolder, kReportFileSuffix,
                           kWorkbookExtension));
    if (!file) return std::nullopt;
    std::optional<std::vector<uint8_t>> sketch;
    // BuildExcelReport throws when the layout places a sketch and no picture came with it, so a
    // missing or failed capture ends the run here.
    if (ReportPlacesSketch(services.project.udtReportLayout)) {
        sketch = services.captureSketch ? services.captureSketch() : std::nullopt;
        if (!sketch) {
            ShowProgramMessage(services.messages, std::string(kUnknownExcelReportError));
            return std::nullopt;
        }
    }
    const std::optional<sheet::Workbook> workbook =
        BuildExcelReport({services.project, services.messages, services.writers, std::move(sketch), Today()});
    if (!workbook || !SaveReportWorkbook(*workbook, *file, services.messages)) return std::nullopt;
    // The report is already saved: failing to open it shows a message, but the path is still
    // returned.
    OpenReportFile(*file, services.openReport, services.messages);
    return file;
}

void OpenReportFile(const std::filesystem::path& file,
                    const std::function<bool(const std::filesystem::path&)>& openReport, MessageService& messages)
{
    if (openReport && !openReport(file))
        ShowProgramMessage(messages, "The report was written to " + file.string() +
                                         ", but no program on this computer could open it.");
}

sheet::Date Today()
{
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become year 2024, month 1.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace fundara
