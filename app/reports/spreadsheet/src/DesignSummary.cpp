#include "spreadsheet/DesignSummary.h"

#include "core/Text.h"
#include "model/DesignFailures.h"
#include "run/longitudinal/FirstOrderDesign.h"
#include "model/ShaftType.h"
#include "spreadsheet/ReportTables.h"
#include "spreadsheet/ReportValues.h"

#include <algorithm>

namespace fundara {

namespace {

using sheet::HorizontalAlignment;
using sheet::Range;

constexpr int kValueColumn = 4;     // D
constexpr int kTableLastColumn = 9;  // I
constexpr int kRemarkColumn = 9;     // I, the table's last column: only a failing row has a remark

std::string ShaftTitle(int16_t shaftType)
{
    switch (shaftType) {
    case 0: return "DRILLED SHAFT DESIGN INFORMATION";
    case 1: return "AUGER CAST DESIGN INFORMATION";
    case 2: return "STEEL CAISSON DESIGN INFORMATION";
    }
    return "";
}

// The twelve lines of the shaft and its reinforcement, rows T + 2 to T + 13.
void WriteDesignBlock(ExcelReport& report, int16_t& row, const RebarDesignRecord& design)
{
    sheet::Worksheet& sheet = report.Sheet();
    const ShaftRecord& shaft = report.Design();
    const DesignParameterRecord& p = shaft.udtDesignParams;
    const std::string length = UnitLabel(p.iInpUnits, {"  (ft)", "  (M)", "  (M)"});
    const std::string size = UnitLabel(p.iOutUnits, {"  (in)", "  (mm)", "  (mm)"});
    const std::string bar = UnitLabel(p.iOutUnits, {"", "  (mm)", "  (mm)"});
    const bool anchors = report.project.udtAnchorTables.bUseAnchorsAsRebars == -1;
    const std::string& pattern = p.sNumberFormat;
    const int first = row;
    const auto line = [&](const std::string& label, auto&& value) {
        if (!label.empty()) sheet.SetText(row, 1, label);
        value(row);
        IncrementCounter(row);
    };
    const auto patterned = [&](float value, const std::string& valuePattern) {
        return [&sheet, value, valuePattern](int at) { sheet::WritePatternValue(sheet, at, kValueColumn, value, valuePattern); };
    };
    const auto whole = [&](int16_t value) { return [&sheet, value](int at) { sheet.SetNumber(at, kValueColumn, value); }; };
    line("", [&](int at) { sheet::WriteProjectText(sheet, at, kValueColumn, std::string(TrimBlanks(shaft.sShaftName))); });
    line("Shaft Diameter" + length, patterned(shaft.rShaftDia, pattern));
    line("Shaft Total Length" + length, patterned(shaft.rTotalLength, pattern));
    line("Bell Diameter" + length, patterned(shaft.rBellDia, pattern));
    line("Bell Height" + length, patterned(shaft.rLenBell, pattern));
    line("Requested Reinforcement Ratio", patterned(p.rPierMinReinfRatio, "###0.0000"));
    line("Provided Reinforcement Ratio", patterned(design.rReinfRatio, "###0.0000"));
    // An anchor size read in another unit (20 mm as 0.7874016 in) takes the
    // design's decimals, as on the anchor note and the sketch.
    if (anchors)
        line("Long Anchor Size" + size, patterned(design.udtLongBar.rDiameter, pattern));
    else
        line("Long Bar Size" + bar, whole(design.udtLongBar.iSize));
    line(anchors ? "Total Long Anchors" : "Total Long Bars", whole(design.iNumLongBars));
    line("Tie Bar Size" + bar, whole(design.udtTieBar.iSize));
    line("No. of Ties", whole(design.iNumTies));
    line("Tie Spacing" + size, patterned(design.rTieSpacing, pattern));
    const int last = row - 1;

    sheet.SetFontSize({first, 1, last, 1}, 8);
    sheet.SetBold({first, 1, last, 1}, false);
    const Range nameRow{first, kValueColumn, first, 13};
    sheet.SetHorizontal(nameRow, HorizontalAlignment::Right);
    sheet.SetFontSize(nameRow, 8);
    sheet.SetBold(nameRow);
    const Range values{first, kValueColumn, last, 10};
    sheet.SetHorizontal(values, HorizontalAlignment::Right);
    sheet.SetFontSize(values, 8);
    sheet.SetBold(values, false);
    sheet.SetBold({first, kValueColumn, first, 10});
    sheet.SetNumberFormat({first + 1, kValueColumn, first + 5, 9}, "#0.00");
    sheet.SetNumberFormat({first + 7, kValueColumn, first + 7, 9}, anchors ? pattern : "#0");
    sheet.SetNumberFormat({first + 8, kValueColumn, last, 9}, "#0");
    sheet.SetNumberFormat({first + 5, kValueColumn, first + 6, 9}, "#0.0000");
    // A tie spacing keeps its decimals: 7.5 in rounded to 8 in would overstate it.
    sheet.SetNumberFormat({last, kValueColumn, last, 9}, pattern);
}

// How the program's cage came about, below the reinforcement, a line a part.
void WriteCageRule(sheet::Worksheet& sheet, int16_t& row, const ProjectState& project)
{
    for (const CageRuleLine& line : CageRuleLines(project)) {
        sheet.SetText(row, 1, line.caption);
        sheet.SetText(row, kValueColumn, line.value);
        sheet.SetFontSize({row, 1, row, kValueColumn}, 8);
        sheet.SetHorizontal({row, kValueColumn, row, kValueColumn}, HorizontalAlignment::Right);
        IncrementCounter(row);
    }
}

// The section is designed for the analysis moments as they stand.
void WriteFirstOrderNote(sheet::Worksheet& sheet, int row)
{
    sheet.SetText(row, 1, kFirstOrderColumnDesignText);
    sheet.SetFontSize({row, 1, row, 1}, 8);
}

// A caisson is its steel pipe: the pipe and its steel, no reinforcement, and
// the word that the pipe's own strength is the engineer's to check.
void WriteCaissonBlock(ExcelReport& report, int16_t& row)
{
    sheet::Worksheet& sheet = report.Sheet();
    const ProjectState& project = report.project;
    const ShaftRecord& shaft = report.Design();
    const DesignParameterRecord& p = shaft.udtDesignParams;
    const std::string length = UnitLabel(p.iInpUnits, {"  (ft)", "  (M)", "  (M)"});
    const std::string wall = UnitLabel(p.iInpUnits, {"  (in)", "  (mm)", "  (mm)"});
    const std::string weight = UnitLabel(p.iOutUnits, {"  (lbs)", "  (kg)", "  (kg)"});
    const ShaftRecord& si = project.udtShaftsSI.udtShaft[project.iCurrentShaft];
    const int first = row;
    sheet::WriteProjectText(sheet, row, kValueColumn, std::string(TrimBlanks(shaft.sShaftName)));
    IncrementCounter(row);
    const std::pair<std::string, float> lines[] = {{"Caisson Diameter" + length, shaft.rShaftDia},
                                                   {"Caisson Total Length" + length, shaft.rTotalLength},
                                                   {"Wall Thickness" + wall, project.rCaissonThickness},
                                                   {"Steel Weight" + weight, si.udtQuantities.rTotalRebarWt}};
    for (const auto& [label, value] : lines) {
        sheet.SetText(row, 1, label);
        sheet::WritePatternValue(sheet, row, kValueColumn, value, p.sNumberFormat);
        IncrementCounter(row);
    }
    const int last = row - 1;
    sheet.SetFontSize({first, 1, last, 10}, 8);
    sheet.SetBold({first, 1, last, 10}, false);
    sheet.SetBold({first, kValueColumn, first, 10});
    sheet.SetHorizontal({first, kValueColumn, last, 10}, HorizontalAlignment::Right);
    sheet.SetNumberFormat({first + 1, kValueColumn, last, 9}, p.sNumberFormat);
    IncrementCounter(row);
    sheet.SetText(row, 1, std::string(kCaissonStrengthNotChecked));
    sheet.SetFontSize({row, 1, row, 1}, 8);
    IncrementCounter(row);
}

void WriteCapacityTable(ExcelReport& report, int16_t& row, const RebarDesignRecord& design)
{
    sheet::Worksheet& sheet = report.Sheet();
    const ShaftRecord& shaft = report.Design();
    const DesignParameterRecord& p = shaft.udtDesignParams;
    const std::string force = UnitLabel(p.iOutUnits, {"(kips)", "(kgf)", "(kN)"});
    const std::string moment = UnitLabel(p.iOutUnits, {"(kip ft)", "(kg m)", "(kN m)"});
    const int16_t title = row;
    WriteSectionTitle(sheet, title, "ULTIMATE PIER CONCRETE CAPACITY");
    const int headings = title + 2;
    const char* applied[] = {"Applied", "Allowed", "Applied", "Allowed"};
    const char* quantity[] = {"Axial", "Axial", "Moment", "Moment"};
    const std::string units[] = {force, force, moment, moment};
    sheet.SetText(headings + 1, 1, "Load Combination");
    for (int i = 0; i < 4; ++i) {
        sheet.SetText(headings, 5 + i, applied[i]);
        sheet.SetText(headings + 1, 5 + i, quantity[i]);
        if (!units[i].empty()) sheet.SetText(headings + 2, 5 + i, units[i]);
    }
    const Range header{headings, 1, headings + 2, 9};
    sheet.SetHorizontal(header, HorizontalAlignment::Center);
    sheet.SetFontSize(header, 8);
    sheet.SetBold(header);
    row = RowSum(headings, 2);
    FormatExcelTable(report, row, kTableLastColumn);
    const int first = row;
    const int16_t n = shaft.iNumUltLoadComb;
    for (int16_t k = 1; k <= n; ++k) {
        const int at = first + k - 1;
        sheet::WriteProjectText(sheet, at, 1, std::to_string(k) + " - " + shaft.udtUltLoadCombs[k].sComb);
        const UltCapacityCheck& check = design.udtUltCapacity[k];
        const float values[] = {check.rAppliedAxialLoad, check.rAllowedAxialLoad, check.rAppliedMoment,
                                check.rAllowedMoment};
        // A combination never evaluated has no value to show: a 0 would read as a result.
        if (!CapacityNotEvaluated(check)) {
            for (int column = 0; column < 4; ++column)
                sheet::WritePatternValue(sheet, at, 5 + column, values[column], p.sNumberFormat);
        }
    }
    FormatLabelBlock(sheet, {first, 1, first + n - 1, 1});
    FormatValueBlock(sheet, {first, 5, first + n - 1, 9}, p.sNumberFormat);
    for (int16_t k = 1; k <= n; ++k) {
        const int at = first + k - 1;
        if (const std::string remark = CapacityRowRemark(report.project, report.project.iAnalysisBasis, design, k);
            !remark.empty()) {
            // Wrapped in the narrow column, the row as tall as two lines of it.
            const Range cell{at, kRemarkColumn, at, kRemarkColumn};
            sheet.SetText(at, kRemarkColumn, remark);
            sheet.SetBold(cell);
            sheet.SetFontSize(cell, 8);
            sheet.SetFontColor(cell, kFailureColor);
            sheet.SetHorizontal(cell, HorizontalAlignment::Left);
            sheet.SetWrap(cell);
            sheet.SetRowHeight(at, 2 * sheet::kDefaultRowHeight);
        }
    }
    // Why the design fails is said under the table, one cause a row.
    int note = first + n + 1;
    for (const std::string& failure : DesignFailureLines(report.project, report.project.iAnalysisBasis)) {
        WriteFailureNote(sheet, note, note, failure);
        ++note;
    }
    WriteFirstOrderNote(sheet, std::max(note, first + n + 2));
    row = RowSum(first, static_cast<int16_t>(std::max(n + 8, note + 2 - first)));
}

}  // namespace

bool WriteExcelShaftDesignSection(ExcelReport& report, int16_t& currentRow, int16_t& nextRow)
{
    return GuardedSection(report, std::string(kDesignSummaryError), [&] {
        sheet::Worksheet& sheet = report.Sheet();
        const ProjectState& project = report.project;
        const RebarDesignRecord design =
            (project.iAnalysisBasis == 1 ? project.udtFEDesign : project.udtRigidDesign).udtActualDesign;
        const int16_t title = currentRow;
        const std::string text = ShaftTitle(project.iShaftType);
        if (!text.empty()) sheet.SetText(title, 1, text);
        const Range titleCell{title, 1, title, 1};
        sheet.SetBold(titleCell);
        sheet.SetFontSize(titleCell, 10);
        sheet.SetFontColor(titleCell, kSectionTitleColor);
        currentRow = RowSum(title, 2);
        if (IsSteelCaisson(project)) {
            WriteCaissonBlock(report, currentRow);
            currentRow = RowSum(currentRow, 3);
        } else {
            WriteDesignBlock(report, currentRow, design);
            WriteCageRule(sheet, currentRow, project);
            currentRow = RowSum(currentRow, 3);  // four rows below the tie spacing
            WriteCapacityTable(report, currentRow, design);
        }
        nextRow = currentRow;
        // The break belongs to the section; the page rule's first row stays.
        sheet.AddPageBreakBefore(currentRow);
        return true;
    });
}

}  // namespace fundara
