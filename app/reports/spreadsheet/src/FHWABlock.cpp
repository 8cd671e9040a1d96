/*
 * Lays out the FHWA capacity values as one block that grows downwards from the caller's first row:
 * name, headings, a row for each layer, the exclusion text and six rows for the base. A single row
 * counter runs through the block, and its final value is what the caller gets back. The unit code
 * picks labels and converts nothing, so the values must already be in input units.
 */
#include "FHWABlock.h"

#include "spreadsheet/ReportTables.h"
#include "spreadsheet/ReportValues.h"

namespace fundara {

namespace {

// Alpha, beta and the base factors keep three decimals, whatever pattern the caller passes for
// lengths, stresses and forces.
constexpr std::string_view kFactorPattern = "###0.000";
constexpr int kLastColumn = 9;  // I

}  // namespace

// The result is firstRow + layers + 8: three layers from row 20 end on row 31. Without layers the
// exclusion text follows the headings directly.
int WriteFHWABlock(sheet::Worksheet& sheet, int firstRow, const FHWACapacityValues& values, int16_t inputUnits,
                   const std::string& pattern)
{
    const std::string length = UnitLabel(inputUnits, {"(ft)", "(m)", "(m)"});
    const std::string stress = UnitLabel(inputUnits, {"  (psf)", "  (kgf/sq cm)", "  (kPa)"});
    const std::string force = UnitLabel(inputUnits, {"(kips)", "(kgf)", "(kN)"});
    int row = firstRow;
    sheet.SetText(row, 1, kFHWAMethodName);
    sheet.SetBold({row, 1, row, 1});

    ++row;
    const std::string headings[] = {"Layer",  "Soil", "Alpha", "Beta", "SPT N", "Length " + length,
                                    "Excluded " + length, "Ult Side " + force};
    // Runs parallel to the headings, with column C left out; the loop bound 8 must change with
    // both arrays.
    const int columns[] = {1, 2, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 8; ++i) sheet.SetText(row, columns[i], headings[i]);
    sheet.SetBold({row, 1, row, kLastColumn});
    sheet.SetHorizontal({row, 4, row, kLastColumn}, sheet::HorizontalAlignment::Right);
    for (const FHWALayerValues& layer : values.layers) {
        ++row;
        sheet.SetNumber(row, 1, layer.layer);
        sheet.SetText(row, 2, layer.cohesive ? "Cohesive" : "Cohesionless");
        // The factor that does not apply stays an empty cell, so it cannot be read as a computed
        // 0.
        if (layer.cohesive) {
            sheet::WritePatternValue(sheet, row, 4, layer.alpha, kFactorPattern);
        } else {
            sheet::WritePatternValue(sheet, row, 5, layer.beta, kFactorPattern);
            sheet::WriteGeneralValue(sheet, row, 6, layer.blowCount);
        }
        sheet::WritePatternValue(sheet, row, 7, layer.length, pattern);
        sheet::WritePatternValue(sheet, row, 8, layer.excludedLength, pattern);
        sheet::WritePatternValue(sheet, row, 9, layer.sideResistance, pattern);
    }
    ++row;
    sheet.SetText(row, 1, kFHWAExclusionText);

    const FHWABaseValues& base = values.base;
    ++row;
    sheet.SetText(row, 1, "Base soil");
    sheet.SetText(row, 4, base.cohesive ? "Cohesive" : "Cohesionless");
    sheet.SetHorizontal({row, 4, row, 4}, sheet::HorizontalAlignment::Right);
    ++row;
    // soilValue holds a strength or a blow count depending on the soil, so label, unit and pattern
    // must be chosen together. Both branches fill one row, which keeps the block's length the
    // same.
    if (base.cohesive) {
        sheet.SetText(row, 1, "Base su" + stress);
        sheet::WritePatternValue(sheet, row, 4, base.soilValue, pattern);
    } else {
        sheet.SetText(row, 1, "Base SPT N");
        sheet::WriteGeneralValue(sheet, row, 4, base.soilValue);
    }
    ++row;
    sheet.SetText(row, 1, "Unit base resistance qmax" + stress);
    sheet::WritePatternValue(sheet, row, 4, base.unitResistance, pattern);
    ++row;
    // Each factor under its own name: a checker finds the one that applies.
    sheet.SetText(row, 1, "Shallow base factor");
    sheet::WritePatternValue(sheet, row, 4, base.shallowFactor, kFactorPattern);
    ++row;
    sheet.SetText(row, 1, base.cohesive ? "Wide base factor Fr" : "Wide base factor");
    sheet::WritePatternValue(sheet, row, 4, base.widthFactor, kFactorPattern);
    ++row;
    sheet.SetText(row, 1, "Ult base resistance  " + force);
    sheet::WritePatternValue(sheet, row, 4, base.resistance, pattern);
    return row;
}

}  // namespace fundara
