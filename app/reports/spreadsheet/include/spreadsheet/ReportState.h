#pragma once
// What the report commands keep for the program between reports, and the
// guards every report kind passes before it starts. The shell owns one
// ReportState, as it owns the run's state.

#include "model/MessageService.h"
#include "model/ProjectRecords.h"
#include "model/ProjectState.h"

#include <functional>
#include <string_view>

namespace fundara {

struct ReportState {
    // The charts being chosen, before they are copied into the layout.
    ReportGraphsRecord udtWorkGraphs;
    // A report is being made; another start meanwhile is ignored.
    bool bReportRunning = false;
};

inline constexpr std::string_view kNoResultsForReport = "Please run the project to generate a report.";

// Marks a report running for its lifetime. A guard made while another report
// runs does not enter: the caller returns without a word.
class ReportRunGuard {
public:
    explicit ReportRunGuard(ReportState& state) : state_(state), entered_(!state.bReportRunning)
    {
        state_.bReportRunning = true;
    }
    ~ReportRunGuard()
    {
        if (entered_) state_.bReportRunning = false;
    }
    ReportRunGuard(const ReportRunGuard&) = delete;
    ReportRunGuard& operator=(const ReportRunGuard&) = delete;
    bool Entered() const { return entered_; }

private:
    ReportState& state_;
    bool entered_;
};

// The results guard of every report: false after its message when the
// project has no results of a complete run.
bool CheckResultsForReport(const ProjectState& project, MessageService& messages);

// The shell's part of a report. `confirmResultsCurrent` answers whether the
// results belong to the design as it stands, after telling the user that
// they may be stale when they do not.
struct ReportShell {
    std::function<bool()> confirmResultsCurrent;
    // Runs a report once the design pages' unapplied changes have settled;
    // false when a page refused and the report did not run. Empty: at once.
    std::function<bool(const std::function<void()>&)> runOnSettledPages = {};
};

}  // namespace fundara
