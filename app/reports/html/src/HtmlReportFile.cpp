#include "reports/html/HtmlReportFile.h"

#include "settings/ProgramMessage.h"

#include <system_error>

namespace fundara::html {

std::string ReportWriteFailure(const std::filesystem::path& path, const std::string& reason)
{
    return "The report could not be written to " + path.string() + ":\r" + reason;
}

bool SaveHtmlReport(const std::filesystem::path& path, std::span<const uint8_t> bytes, MessageService& messages,
                    FileSystemSteps& steps)
{
    try {
        WriteFileSafely(path, bytes, steps);
        return true;
    } catch (const std::system_error& e) {
        ShowProgramMessage(messages, ReportWriteFailure(path, e.code().message()));
    }
    return false;
}

}  // namespace fundara::html
