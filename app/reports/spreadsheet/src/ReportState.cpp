#include "spreadsheet/ReportState.h"

#include "settings/ProgramMessage.h"

namespace fundara {

bool CheckResultsForReport(const ProjectState& project, MessageService& messages)
{
    if (project.flags.bDesignRunDone) return true;
    ShowProgramMessage(messages, std::string(kNoResultsForReport));
    return false;
}

}  // namespace fundara
