#include "spreadsheet/ReportsCommand.h"

#include "spreadsheet/GenerateExcelReport.h"
#include "spreadsheet/ReportLayout.h"
#include "spreadsheet/frmReportLayout.h"

namespace fundara {

ReportsCommand::~ReportsCommand() { CloseLayoutDialog(); }

void ReportsCommand::mnuRepType(int16_t item)
{
    if (state_.bReportRunning) return;
    if (!CheckResultsForReport(services_.project, services_.messages)) return;
    switch (item) {
    case 0: {
        const ShaftRecord& design = services_.project.udtShafts.udtShaft[services_.project.iCurrentShaft];
        ApplyStandardReportLayout(services_.project.udtReportLayout, state_.udtWorkGraphs, design.iNumAllLoadComb,
                                  design.iNumUltLoadComb);
        GenerateExcelReport();
        break;
    }
    case 1:
        if (layout_) {
            layout_->raise();
            layout_->activateWindow();
            break;
        }
        layout_ = new frmReportLayout(
            {services_.project, state_, services_.settings, services_.messages, [this] { GenerateExcelReport(); },
             services_.shell.runOnSettledPages},
            services_.window);
        layout_->show();
        break;
    case 2:
        if (services_.htmlReport) services_.htmlReport();
        break;
    default:
        break;
    }
}

std::optional<std::filesystem::path> ReportsCommand::GenerateExcelReport()
{
    ExcelReportServices run{services_.project,       services_.messages,      state_,
                            services_.shell,         services_.captureSketch, services_.openReport,
                            services_.writers,       services_.dialog,        services_.documentsFolder};
    return fundara::GenerateExcelReport(run);
}

void ReportsCommand::CloseLayoutDialog()
{
    if (layout_) layout_->close();
}

}  // namespace fundara
