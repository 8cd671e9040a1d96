#include "spreadsheet/InputTables.h"

#include "spreadsheet/ReportTables.h"
#include "spreadsheet/ReportValues.h"

namespace fundara {

namespace {

constexpr int16_t kTableLastColumn = 9;  // I

void WriteHeaderRow(sheet::Worksheet& sheet, int row, int firstColumn, std::initializer_list<std::string> texts)
{
    int column = firstColumn;
    for (const std::string& text : texts) {
        if (!text.empty()) sheet.SetText(row, column, text);
        ++column;
    }
}

}  // namespace

bool WriteExcelSoilLayers(ExcelReport& report, int16_t& currentRow, int16_t& nextRow)
{
    return GuardedSection(report, std::string(kSoilLayersError), [&] {
        sheet::Worksheet& sheet = report.Sheet();
        const ShaftRecord& design = report.Design();
        const DesignParameterRecord& parameters = design.udtDesignParams;
        const int16_t code = parameters.iInpUnits;
        const int16_t n = design.udtSoil.iNumLayers;
        const int16_t title = currentRow;
        WriteSectionTitle(sheet, title, "SOIL LAYER INFORMATION");
        const int16_t headings = RowSum(title, 2);
        WriteHeaderRow(sheet, headings, 4, {"", "Angle of", "Unit", "Subgrade", "Moment of", "Blow"});
        WriteHeaderRow(sheet, headings + 1, 1,
                       {"Soil Layer", "", "Depth", "Cohesion", "Int Friction", "Weight", "Modulus", "Inertia", "Count"});
        WriteHeaderRow(sheet, headings + 2, 3,
                       {UnitLabel(code, {"(ft)", "(M)", "(M)"}), UnitLabel(code, {"(psf)", "(kg/sq cm)", "(kPa)"}),
                        "(deg)", UnitLabel(code, {"(pcf)", "(kg/cu m)", "(kN/cu m)"}),
                        UnitLabel(code, {"(kcf)", "(kg/cu m)", "(MN/cu m)"}),
                        UnitLabel(code, {"(ft^4)", "(M^4)", "(M^4)"})});
        const sheet::Range header{headings, 1, headings + 2, 10};
        sheet.SetHorizontal(header, sheet::HorizontalAlignment::Center);
        sheet.SetFontSize(header, 8);
        sheet.SetBold(header);
        currentRow = RowSum(headings, 2);
        FormatExcelTable(report, currentRow, kTableLastColumn);
        IncrementCounter(currentRow);
        const int first = currentRow;
        const std::string& pattern = parameters.sNumberFormat;
        for (int16_t layer = 1; layer <= n; ++layer) {
            const SoilLayerRecord& soil = design.udtSoil.udtSoilProfile[layer];
            const int row = first + layer - 1;
            sheet::WriteProjectText(sheet, row, 1, std::to_string(layer) + " - " + soil.sName);
            const float values[] = {soil.rDepth,
                                    soil.rCohesion,
                                    soil.rIntAngleFriction,
                                    soil.rUnitWt,
                                    report.project.udtFlexInput.rLayerSubgradeModulus[layer],
                                    report.project.udtFlexInput.rLayerMomOfInertia[layer],
                                    report.project.udtBlowCounts.udtBlowCounts[layer].rBlowCount};
            for (int column = 0; column < 7; ++column)
                sheet::WritePatternValue(sheet, row, 3 + column, values[column], pattern);
        }
        FormatLabelBlock(sheet, {first, 1, first + n - 1, 1});
        FormatValueBlock(sheet, {first, 3, first + n - 1, 9}, pattern);
        currentRow = nextRow = RowSum(title, n + 8);
        return true;
    });
}

bool WriteExcelAppliedLoads(ExcelReport& report, int16_t& currentRow, int16_t& nextRow)
{
    return GuardedSection(report, std::string(kAppliedLoadsError), [&] {
        sheet::Worksheet& sheet = report.Sheet();
        const ShaftRecord& design = report.Design();
        const DesignParameterRecord& parameters = design.udtDesignParams;
        const int16_t code = parameters.iInpUnits;
        const int16_t n = design.iNumLoadCase;
        const int16_t title = currentRow;
        WriteSectionTitle(sheet, title, "APPLIED LOADS");
        const int16_t headings = RowSum(title, 2);
        sheet.SetText(headings, 1, "Load Case");
        WriteHeaderRow(sheet, headings, 5, {"Axial", "Shear X", "Moment Z", "Shear Z", "Moment X"});
        const std::string force = UnitLabel(code, {" (kips)", " (kgf)", " (kN)"});
        const std::string moment = UnitLabel(code, {" (kip ft)", " (kg m)", " (kN m)"});
        WriteHeaderRow(sheet, headings + 1, 5, {force, force, moment, force, moment});
        currentRow = RowSum(headings, 1);
        FormatExcelTable(report, currentRow, kTableLastColumn);
        IncrementCounter(currentRow);
        const int first = currentRow;
        const std::string& pattern = parameters.sNumberFormat;
        for (int16_t index = 1; index <= n; ++index) {
            const LoadCaseRecord& load = design.udtLoads[index];
            const int row = first + index - 1;
            sheet::WriteProjectText(sheet, row, 1, std::to_string(index) + " - " + load.sCase);
            const float values[] = {load.rAxialload, load.rShearX, load.rMomZ, load.rShearZ, load.rMomX};
            for (int column = 0; column < 5; ++column)
                sheet::WritePatternValue(sheet, row, 5 + column, values[column], pattern);
        }
        FormatLabelBlock(sheet, {first, 1, first + n - 1, 1});
        FormatValueBlock(sheet, {first, 5, first + n - 1, 9}, pattern);
        currentRow = nextRow = RowSum(title, n + 8);
        return true;
    });
}

}  // namespace fundara
