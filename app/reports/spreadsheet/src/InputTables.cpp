/*
 * Writes the soil layer table and the three load tables from the project's input records. A writer
 * finds its title row in currentRow and leaves both row counters at title + count + 8, where the
 * next section goes on. The load tables share WriteLoadTable, which asks a callback for one row at
 * a time. The public writers run inside GuardedSection, so a bad subscript or a row beyond 16 bits
 * becomes the section's message and a false return. Values are written as stored; the unit code
 * changes only the labels.
 */
#include "spreadsheet/InputTables.h"

#include "core/Numbers.h"
#include "core/SignificantPattern.h"

#include "spreadsheet/ReportTables.h"
#include "spreadsheet/ReportValues.h"

#include <array>
#include <functional>

namespace fundara {

namespace {

constexpr int16_t kTableLastColumn = 9;  // I

}  // namespace

// A false return makes BuildExcelReport drop the whole workbook, so cells written before a failure
// do not reach a file.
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
        // The three heading rows start in columns D, A and C, so that their words stack: column E
        // reads "Angle of", "Int Friction", "(deg)". A heading added to one list shifts the rest
        // of that row.
        WriteHeaderRow(sheet, headings, 4, {"", "Angle of", "Unit", "Subgrade", "Moment of", "Blow"});
        WriteHeaderRow(sheet, headings + 1, 1,
                       {"Soil Layer", "", "Depth", "Cohesion", "Int Friction", "Weight", "Modulus", "Inertia", "Count"});
        WriteHeaderRow(sheet, headings + 2, 3,
                       {UnitLabel(code, {"(ft)", "(M)", "(M)"}), UnitLabel(code, {"(psf)", "(kg/sq cm)", "(kPa)"}),
                        "(deg)", UnitLabel(code, {"(pcf)", "(kg/cu m)", "(kN/cu m)"}),
                        UnitLabel(code, {"(kcf)", "(kg/cu cm)", "(MN/cu m)"}),
                        UnitLabel(code, {"(ft^4)", "(M^4)", "(M^4)"})});
        const sheet::Range header{headings, 1, headings + 2, 10};
        sheet.SetHorizontal(header, sheet::HorizontalAlignment::Center);
        sheet.SetFontSize(header, 8);
        sheet.SetBold(header);
        currentRow = RowSum(headings, 2);
        FormatExcelTable(report, currentRow, kTableLastColumn);
        IncrementCounter(currentRow);
        // Taken from currentRow after the table formatting and the increment, so both calls must
        // stay ahead of it.
        const int first = currentRow;
        const std::string& pattern = parameters.sNumberFormat;
        // The block's look first: a value written below may keep a pattern of its own.
        FormatLabelBlock(sheet, {first, 1, first + n - 1, 1});
        FormatValueBlock(sheet, {first, 3, first + n - 1, 9}, pattern);
        // Layers count from 1: layer 1 lands on the first data row, layer 3 two rows below it.
        for (int16_t layer = 1; layer <= n; ++layer) {
            const SoilLayerRecord& soil = design.udtSoil.udtSoilProfile[layer];
            const int row = first + layer - 1;
            sheet::WriteProjectText(sheet, row, 1, std::to_string(layer) + " - " + soil.sName);
            // In the order of columns C to G. The modulus comes from the flexure input, not from
            // the soil record, and is matched to it by layer number alone.
            const float values[] = {soil.rDepth,
                                    soil.rCohesion,
                                    soil.rIntAngleFriction,
                                    soil.rUnitWt,
                                    report.project.udtFlexInput.rLayerSubgradeModulus[layer]};
            for (int column = 0; column < 5; ++column)
                sheet::WritePatternValue(sheet, row, 3 + column, values[column], pattern);
            // A section inertia is small in m^4 or ft^4: two decimals would read 0.0129 as 0.01.
            const float inertia = report.project.udtFlexInput.rLayerMomOfInertia[layer];
            sheet::WritePatternValue(sheet, row, 8, inertia, SignificantPattern(inertia));
            // A layer shows the blow count it has: a count of 0 is none, as
            // the FHWA method takes it (the soil page gives a layer without a
            // count 0, and opening the page must change no report).
            const BoundedArray<BlowCountElement>& blows = report.project.udtBlowCounts.udtBlowCounts;
            // Contains comes first, so a blow count array shorter than the soil profile leaves the
            // cell empty instead of raising a subscript error that would fail the section.
            if (blows.Contains(layer) && blows[layer].rBlowCount > 0)
                sheet::WritePatternValue(sheet, row, 9, blows[layer].rBlowCount, pattern);
        }
        // Four layers under a title on row 30 put the next section at row 42. The 8 equals
        // kTableExtraRows in ExcelReport.cpp, with which the page test reserves room; change them
        // together.
        currentRow = nextRow = RowSum(title, n + 8);
        return true;
    });
}

namespace {

// One row of a load table: its label and the five loads in the order of the
// columns E to I (axial, shear X, moment Z, shear Z, moment X).
struct LoadRow {
    // Without its number: WriteLoadTable puts the row's index and a dash before it.
    std::string label;
    std::array<float, 5> loads;
};

// The applied loads and both combination tables: the title, the headings
// with the first column's heading in A, the units row, one row a load case or
// combination from title + 5, in the design's input units and number pattern.
bool WriteLoadTable(ExcelReport& report, int16_t& currentRow, int16_t& nextRow, const std::string& title,
                    const std::string& firstHeading, const std::string& unitPrefix, int16_t n,
                    const std::function<LoadRow(int16_t)>& row)
{
    // Catches nothing itself: errors from the row callback or from RowSum go up to the
    // GuardedSection around the caller, so call it from inside one.
    sheet::Worksheet& sheet = report.Sheet();
    const DesignParameterRecord& parameters = report.Design().udtDesignParams;
    const int16_t code = parameters.iInpUnits;
    const int16_t titleRow = currentRow;
    WriteSectionTitle(sheet, titleRow, title);
    const int16_t headings = RowSum(titleRow, 2);
    sheet.SetText(headings, 1, firstHeading);
    WriteHeaderRow(sheet, headings, 5, {"Axial", "Shear X", "Moment Z", "Shear Z", "Moment X"});
    const std::string force = UnitLabel(code, {"(kips)", "(kgf)", "(kN)"});
    const std::string moment = UnitLabel(code, {"(kip ft)", "(kg m)", "(kN m)"});
    // An empty label stays empty, so the prefix does not end up alone in a cell. The applied loads
    // pass a space, the combinations no prefix.
    const auto unit = [&](const std::string& label) { return label.empty() ? label : unitPrefix + label; };
    // The units must follow the heading order above: force, force, moment, force, moment for
    // columns E to I.
    WriteHeaderRow(sheet, headings + 1, 5, {unit(force), unit(force), unit(moment), unit(force), unit(moment)});
    currentRow = RowSum(headings, 1);
    FormatExcelTable(report, currentRow, kTableLastColumn);
    IncrementCounter(currentRow);
    const int first = currentRow;
    const std::string& pattern = parameters.sNumberFormat;
    for (int16_t index = 1; index <= n; ++index) {
        // The index counts from 1 and is passed on unchanged as the record's subscript.
        const LoadRow values = row(index);
        const int at = first + index - 1;
        sheet::WriteProjectText(sheet, at, 1, std::to_string(index) + " - " + values.label);
        for (int column = 0; column < 5; ++column)
            sheet::WritePatternValue(sheet, at, 5 + column, values.loads[column], pattern);
    }
    // Formatting may come after the values here, unlike in the soil table, because the numbers all
    // use the design's one pattern and none has its own to lose.
    FormatLabelBlock(sheet, {first, 1, first + n - 1, 1});
    FormatValueBlock(sheet, {first, 5, first + n - 1, 9}, pattern);
    // Counted from the title, not from the last data row: a title on row 40 with six rows gives
    // 54.
    currentRow = nextRow = RowSum(titleRow, n + 8);
    return true;
}

// Serves both combination record types through their shared field names. The list sets the column
// order E to I, so swapping two entries would put loads under the wrong heading without a compile
// error.
template <class Combination>
LoadRow CombinationRow(const Combination& comb)
{
    return {comb.sComb, {comb.rAxialload, comb.rShearX, comb.rMomZ, comb.rShearZ, comb.rMomX}};
}

}  // namespace

bool WriteExcelAppliedLoads(ExcelReport& report, int16_t& currentRow, int16_t& nextRow)
{
    return GuardedSection(report, std::string(kAppliedLoadsError), [&] {
        const ShaftRecord& design = report.Design();
        // The callback holds the design by reference, which is enough because WriteLoadTable has
        // finished with it when it returns.
        return WriteLoadTable(report, currentRow, nextRow, "APPLIED LOADS", "Load Case", " ", design.iNumLoadCase,
                              [&](int16_t index) {
                                  const LoadCaseRecord& load = design.udtLoads[index];
                                  return LoadRow{load.sCase,
                                                 {load.rAxialload, load.rShearX, load.rMomZ, load.rShearZ, load.rMomX}};
                              });
    });
}

bool WriteExcelUnfactoredCombs(ExcelReport& report, int16_t& currentRow, int16_t& nextRow)
{
    return GuardedSection(report, std::string(kUnfactoredCombsError), [&] {
        const ShaftRecord& design = report.Design();
        // The count and the array belong together: iNumAllLoadComb bounds udtAllLoadCombs, as
        // iNumUltLoadComb bounds udtUltLoadCombs in the factored table.
        return WriteLoadTable(report, currentRow, nextRow, "UNFACTORED (ALLOWABLE) LOAD COMBINATIONS",
                              "Load Combination", "", design.iNumAllLoadComb,
                              [&](int16_t k) { return CombinationRow(design.udtAllLoadCombs[k]); });
    });
}

bool WriteExcelFactoredCombs(ExcelReport& report, int16_t& currentRow, int16_t& nextRow)
{
    return GuardedSection(report, std::string(kFactoredCombsError), [&] {
        const ShaftRecord& design = report.Design();
        return WriteLoadTable(report, currentRow, nextRow, "FACTORED (ULTIMATE) LOAD COMBINATIONS",
                              "Load Combination", "", design.iNumUltLoadComb,
                              [&](int16_t k) { return CombinationRow(design.udtUltLoadCombs[k]); });
    });
}

}  // namespace fundara
