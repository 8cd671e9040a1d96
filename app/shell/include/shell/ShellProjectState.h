#pragma once
// What the shell alone keeps about the open project; the project's path, its
// changed state and the run's flags live with the project itself
// (ProjectState::udtFileHeader and ProjectState::flags).

#include <string>

namespace fundara {

struct ShellProjectState {
    bool bStaleWarningShown = false;  // while set, result pages open without the stale-results test
    std::string sReportFilePath;      // the HTML report the report viewer shows
};

}  // namespace fundara
