#include "spreadsheet/CapacitySection.h"

#include "model/AxialFailureChecks.h"
#include "model/BearingPressureSource.h"

#include "spreadsheet/ReportTables.h"
#include "spreadsheet/ReportValues.h"

#include <algorithm>

namespace fundara {

namespace {

constexpr int16_t kCombinationsPerBlock = 7;
constexpr int32_t kRemarkColor = 0xFF0000;

// A remark cell holds one remark; the remarks row is made this much taller
// to show it when wrapped.
constexpr double kRemarkRowHeightFactor = 2;

// The remark of combination k, the one the Axial Capacity page and the
// failure record give (model/AxialFailureChecks.h); "" when it passes.
std::string CombinationRemark(const ExcelReport& report, int16_t k)
{
    const ShaftRecord& design = report.Design();
    const UnfactoredCombRecord& results = design.udtDesAllLoadCombs[k];
    return AxialCheckRemark(AxialCheckFailures(k, results, results, BearingDirection::X, report.project.udtAxialOut,
                                               report.project.udtAxial.udtAxialParams, design.udtDesignParams));
}

}  // namespace

void ShowIncompleteReport(ExcelReport& report)
{
    report.messages.Show(std::string(kIncompleteReportError), MessageButtons::Ok, MessageIcon::None,
                         std::string(kIncompleteReportTitle));
}

bool WriteExcelCapacitySection(ExcelReport& report, int16_t& currentRow, int16_t& nextRow, int16_t& iCombsWritten)
{
    if (iCombsWritten > kMaxCombinationsBefore) {
        ShowIncompleteReport(report);
        iCombsWritten = 0;
        return false;
    }
    return GuardedSection(report, std::string(kCapacitySectionError), [&] {
        sheet::Worksheet& sheet = report.Sheet();
        const ShaftRecord& design = report.Design();
        const DesignParameterRecord& parameters = design.udtDesignParams;
        const ProjectState& project = report.project;
        const int16_t code = parameters.iOutUnits;
        const std::string force = UnitLabel(code, {"(kips)", "(kgs)", "(kN)"});
        const std::string pressure = UnitLabel(code, {"(ksf)", "(kg/sq cm)", "(kPa)"});
        const std::string length = UnitLabel(code, {"(in)", "(mm)", "(mm)"});
        const std::string& pattern = parameters.sNumberFormat;
        const int16_t n = design.iNumAllLoadComb;
        const int count = std::clamp(n - iCombsWritten, 0, int{kCombinationsPerBlock});
        const int16_t e = currentRow;
        const int16_t o = RowSum(e, 5);
        const int lastColumn = count + 2;

        WriteSectionTitle(sheet, e,
                          iCombsWritten > 0 ? "AXIAL CAPACITY, BEARING PRESSURE/STABILITY RATIOS  (Cont.)"
                                            : "AXIAL CAPACITY, BEARING PRESSURE/SAFETY FACTOR ");
        WriteCombinationsLabel(sheet, e, count);
        for (int j = 1; j <= count; ++j)
            sheet.SetText(e + 3, j + 2, "LC #" + std::to_string(iCombsWritten + j));
        sheet.SetFontSize({e + 3, 1, e + 4, 10}, 8);
        sheet.SetBold({e + 3, 1, e + 4, 10});
        int16_t units = RowSum(e, 4);
        FormatExcelTable(report, units, static_cast<int16_t>(lastColumn));
        // The rule above the empty row stays; the double rule below it goes.
        sheet.SetBottomBorder({e + 4, 1, e + 4, lastColumn}, sheet::BorderLine::None);

        const std::string labels[] = {"Axial Loads",
                                      "    Applied  " + force,
                                      "    Allowable  " + force,
                                      "    Net uplift  " + force,
                                      "    Pull-Out  " + force,
                                      "    Settlement  " + length,
                                      "Bearing Pressures",
                                      "    Maximum  " + pressure,
                                      "    Allowable (" + std::string(kAllowableBearingSource) + ")  " + pressure,
                                      "Overturning FS",
                                      "Allowable FS",
                                      "Remarks"};
        for (int i = 0; i < 12; ++i) sheet.SetText(o + i, 1, labels[i]);
        sheet.SetFontSize({o + 1, 1, o + 11, 1}, 8);
        sheet.SetBold({o + 1, 1, o + 11, 1}, false);

        const AxialCapacityRecord& capacity = project.udtAxialOut;
        bool anyRemark = false;
        for (int j = 1; j <= count; ++j) {
            const int16_t k = static_cast<int16_t>(iCombsWritten + j);
            const UnfactoredCombRecord& results = design.udtDesAllLoadCombs[k];
            const int column = j + 2;
            const std::pair<int, float> values[] = {
                {1, project.udtDesAllCombResults[k].rAxialload},
                {2, capacity.rTotalAxialCapacity},
                {3, results.rNetUplift},
                {4, 0.0f - capacity.rPullOutCapacity},
                {5, capacity.rSettlement[k]},
                // The pressure the run found under the base, whether or not
                // end bearing counts in the capacity (it then gives no remark).
                {7, results.rMaxSoilPressureX},
                {8, results.rAllSoilPressure},
                {9, results.rFSOverturningZ},
                {10, parameters.rFSOverturning},
            };
            for (const auto& [offset, value] : values) sheet::WritePatternValue(sheet, o + offset, column, value, pattern);
            if (const std::string remark = CombinationRemark(report, k); !remark.empty()) {
                sheet.SetText(o + 11, column, remark);
                anyRemark = true;
            }
        }
        sheet.SetFontSize({o, 2, o + 10, count + 3}, 8);
        sheet.SetBold({o, 2, o + 10, count + 3}, false);
        if (anyRemark) {
            const sheet::Range remarks{o + 11, 1, o + 11, lastColumn};
            sheet.SetFontColor(remarks, kRemarkColor);
            sheet.SetRowHeight(o + 11, sheet.RowHeight(o + 11) * kRemarkRowHeightFactor);
            sheet.SetWrap(remarks);
            sheet.SetHorizontal(remarks, sheet::HorizontalAlignment::Center);
            sheet.SetFontSize(remarks, 8);
        }
        const sheet::Range label{o + 11, 1, o + 11, 1};
        sheet.SetFontSize(label, 8);
        sheet.SetWrap(label, false);
        sheet.SetHorizontal(label, sheet::HorizontalAlignment::Left);

        currentRow = nextRow = RowSum(o, 14);
        iCombsWritten = n - iCombsWritten > kCombinationsPerBlock ? RowSum(iCombsWritten, kCombinationsPerBlock) : 0;
        return true;
    });
}

}  // namespace fundara
