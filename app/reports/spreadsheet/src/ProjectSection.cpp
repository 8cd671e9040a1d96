/*
 * Fills the first section of the report with the project data, the design code and units, the
 * material and soil parameters and the axial capacity. Everything down to the axial block stands
 * on fixed rows, whatever the row counters hold on entry, and blocks that do not apply leave their
 * rows empty instead of moving the rest up. The axial block alone varies in length, so it returns
 * its last row, and the row counters for the next section are derived from that. Values are
 * labelled in the input units, since the section repeats what was entered.
 */
#include "spreadsheet/ProjectSection.h"

#include "FHWABlock.h"

#include "core/Numbers.h"
#include "model/DesignFailures.h"
#include "model/ShaftType.h"
#include "spreadsheet/ReportTables.h"
#include "spreadsheet/ReportValues.h"

#include <optional>

namespace fundara {

namespace {

using sheet::HorizontalAlignment;
using sheet::Range;
using sheet::Worksheet;

// Columns of the two label and value pairs.
constexpr int kLeftLabel = 1;   // A
constexpr int kLeftValue = 4;   // D
constexpr int kRightLabel = 7;  // G
constexpr int kRightValue = 9;  // I
// Distance from the last axial row to the next section: a block that ends at row 50 puts the next
// one at row 54, with three free rows between.
constexpr int kLastRowGap = 4;
// Why a design fails, between the project block and the design code with a
// free row above and below it.
constexpr int kFailureFirstRow = 14;
// Equal to the first row, so the note has a single row. The project block ends at row 12 and the
// design code stands on row 16; moving either means moving this row too.
constexpr int kFailureLastRow = 14;

// The input unit labels, each after two blanks.
struct InputUnitLabels {
    std::string concreteStress, unitWeight, steelStrength, steelModulus, soilStress, subgradeModulus;
};

// The labels are filled by position, and all six are strings, so a swapped pair would still
// compile: keep this order equal to that of the struct's fields. Each list runs English, Metric,
// SI. The leading blanks let a caller append the label straight to its caption, as in "Unit Weight
// (pcf)".
InputUnitLabels LabelsFor(int16_t code)
{
    return {UnitLabel(code, {"  (psi)", "  (kgf/sq cm)", "  (N/sq mm)"}),
            UnitLabel(code, {"  (pcf)", "  (kgf/cu m)", "  (kN/cu m)"}),
            UnitLabel(code, {"  (ksi)", "  (kgf/sq cm)", "  (N/sq mm)"}),
            UnitLabel(code, {"  (ksi)", "  (kgf/sq cm)", "  (kN/sq mm)"}),
            UnitLabel(code, {"  (psf)", "  (kgf/sq cm)", "  (kPa)"}),
            UnitLabel(code, {"  (kcf)", "  (kgf/cu cm)", "  (MN/cu m)"})};
}

// Larger and coloured, unlike Bold, which sets just the weight. The size of 10 survives because
// the blocks later set size 8 on ranges that leave the heading's cell out; a range widened to
// include the heading row would shrink it.
void Heading(Worksheet& sheet, int row, int column, const std::string& text)
{
    sheet.SetText(row, column, text);
    const Range cell{row, column, row, column};
    sheet.SetBold(cell);
    sheet.SetFontSize(cell, 10);
    sheet.SetFontColor(cell, kSectionTitleColor);
}

void Bold(Worksheet& sheet, int row, int column, const std::string& text)
{
    sheet.SetText(row, column, text);
    sheet.SetBold({row, column, row, column});
}

// A label and its value written as the seven-digit text of the stored single.
void Pair(Worksheet& sheet, int row, int labelColumn, const std::string& label, float value)
{
    sheet.SetText(row, labelColumn, label);
    // Label column 1 puts the value in column 4; any other label column puts it in column 9, so
    // labels belong in the two label columns.
    sheet::WriteGeneralValue(sheet, row, labelColumn == kLeftLabel ? kLeftValue : kRightValue, value);
}

void WriteProjectBlock(Worksheet& sheet, const ShaftRecord& design)
{
    const ProjectInfoRecord& info = design.udtProjectInfo;
    Heading(sheet, 6, 1, "PROJECT INFORMATION:");
    const std::pair<const char*, const std::string*> rows[] = {
        {"Project Name:", &info.sProjName},  {"Project Number:", &info.sProjNo},
        {"Client:", &info.sClientName},      {"Project Location:", &info.sProjLoc},
        {"Foundation Description:", &design.sShaftName}};
    // Five entries from row 8 end at row 12, the last row of the font range below; a sixth would
    // need that range and the rows after it changed.
    int row = 8;
    for (const auto& [label, text] : rows) {
        Bold(sheet, row, kLeftLabel, label);
        sheet::WriteProjectText(sheet, row, kLeftValue, *text);
        ++row;
    }
    // Row 9 is the project number, the second entry of the list, so this row must follow if the
    // entries are reordered.
    sheet.SetHorizontal({9, kLeftValue, 9, kLeftValue}, HorizontalAlignment::Left);
    sheet.SetFontSize({8, 1, 12, 4}, 8);

    const DesignParameterRecord& p = design.udtDesignParams;
    const auto systemName = [](int16_t code) { return UnitLabel(code, {"English", "Metric", "SI"}); };
    Heading(sheet, 16, 1, "DESIGN CODE:");
    sheet::WriteProjectText(sheet, 16, 3, p.sCodeVersion);
    Heading(sheet, 16, 5, "INPUT UNITS: ");
    sheet.SetHorizontal({16, 5, 16, 5}, HorizontalAlignment::Right);
    // A code that is no known unit system leaves the cell empty beside its heading.
    if (AsUnitSystem(p.iInpUnits)) sheet.SetText(16, 6, systemName(p.iInpUnits));
    Heading(sheet, 16, 8, "OUTPUT UNITS: ");
    sheet.SetHorizontal({16, 8, 16, 8}, HorizontalAlignment::Right);
    if (AsUnitSystem(p.iOutUnits)) sheet.SetText(16, 9, systemName(p.iOutUnits));
    // Set cell by cell, because the headings between these values on row 16 must keep their size
    // of 10.
    for (const int column : {3, 6, 9}) sheet.SetFontSize({16, column, 16, column}, 8);
}

// The increase of the allowable soil pressure: the stored percentage as a
// fraction shown "0.00%" when the switch is on, else 0.
void IncreaseCell(Worksheet& sheet, int row, int16_t on, float percent)
{
    // With the switch off the stored percentage is ignored and a plain 0 is written, without the
    // percent pattern.
    if (!on) {
        sheet.SetNumber(row, kLeftValue, 0);
        return;
    }
    // The percentage goes through its text form, and a text that yields no number counts as 0. A
    // stored 25 becomes 0.25 and is shown as 25.00%.
    const double stored = ReadWholeNumber(SingleToText(percent)).value_or(0);
    sheet::WritePatternValue(sheet, row, kLeftValue, stored / 100, "0.00%");
}

// The concrete of a drilled or auger-cast shaft; the casing's reduction only
// for a drilled shaft, the one type that is cased, with its casing in use.
void WriteConcreteBlock(Worksheet& sheet, const ProjectState& project, const DesignParameterRecord& p,
                        const InputUnitLabels& units)
{
    Heading(sheet, 19, 1, "CONCRETE PARAMETERS");
    Pair(sheet, 21, kLeftLabel, "Compressive Strength" + units.concreteStress, p.rConcStrength);
    // The modulus comes from the lateral analysis input, while the strength and unit weight beside
    // it come from the design parameters.
    Pair(sheet, 21, kRightLabel, "Mod. of Elasticity" + units.concreteStress, project.udtFlexInput.rConcElasModulus);
    Pair(sheet, 22, kLeftLabel, "Unit Weight" + units.unitWeight, p.rConcUnitWt);
    const AxialParamRecord& axial = project.udtAxial.udtAxialParams;
    // Without a casing in force the row stays, with a reduction of 0, while the length row below
    // is left out.
    Pair(sheet, 22, kRightLabel, "Casing Skin Fric. Reduction",
         SteelCasingInForce(project) ? axial.rCasingSkinReduction : 0.0F);
    // The reduced skin is rebuilt from the reduction and the length it acts over.
    if (SteelCasingInForce(project))
        Pair(sheet, 23, kRightLabel, "Casing Length" + UnitLabel(p.iInpUnits, {"  (ft)", "  (m)", "  (m)"}),
             axial.rCasingLength);
    sheet.SetFontSize({21, 1, 23, 9}, 8);
}

// A caisson is its steel pipe: no concrete; the steel is that of the
// reinforcing steel parameters below.
void WriteCaissonBlock(Worksheet& sheet, const ProjectState& project, int16_t inputUnits)
{
    // Takes the same rows as the concrete block, of which it is the alternative, so the steel
    // parameters at row 25 stay in place for either shaft type.
    Heading(sheet, 19, 1, "STEEL CAISSON PARAMETERS");
    Pair(sheet, 21, kLeftLabel, "Wall Thickness" + UnitLabel(inputUnits, {"  (in)", "  (mm)", "  (mm)"}),
         project.rCaissonThickness);
    sheet.SetFontSize({21, 1, 22, 9}, 8);
}

// The sizes the design may choose its bars from, in the input units' series.
void WriteRebarLimits(Worksheet& sheet, const ProjectState& project, const DesignParameterRecord& p)
{
    Heading(sheet, 25, kRightLabel, "REBAR PARAMETERS");
    // The flag counts as on for -1 alone, not for any other nonzero value. It changes two
    // captions; the numbers come from the same size fields either way.
    const bool anchors = project.udtAnchorTables.bUseAnchorsAsRebars == -1;
    sheet.SetText(27, kRightLabel, anchors ? "Max Long Anchor Size/ID" : "Max Long Bar Size");
    sheet.SetText(28, kRightLabel, anchors ? "Min Long Anchor Size/ID" : "Min Long Bar Size");
    sheet.SetText(29, kRightLabel, "Max Tie Bar Size");
    sheet.SetText(30, kRightLabel, "Min Tie Bar Size");
    // For an unknown unit system the captions remain and the four value cells stay empty.
    if (const std::optional<UnitSystem> system = AsUnitSystem(p.iInpUnits)) {
        const bool english = *system == UnitSystem::English;
        // Metric and SI share the metric sizes. The order must match the captions of rows 27 to
        // 30, since entry i is written on row 27 + i.
        const int16_t sizes[] = {english ? p.iLongMaxEngRebarSize : p.iLongMaxMetRebarSize,
                                 english ? p.iLongMinEngRebarSize : p.iLongMinMetRebarSize,
                                 english ? p.iTieMaxEngRebarSize : p.iTieMaxMetRebarSize,
                                 english ? p.iTieMinEngRebarSize : p.iTieMinMetRebarSize};
        for (int i = 0; i < 4; ++i) sheet.SetNumber(27 + i, kRightValue, sizes[i]);
    }
    sheet.SetNumberFormat({27, kRightValue, 30, kRightValue}, "0");
    sheet.SetFontSize({27, kRightLabel, 30, kRightValue}, 8);
}

void WriteParameterBlocks(Worksheet& sheet, const ExcelReport& report, const ShaftRecord& design)
{
    const DesignParameterRecord& p = design.udtDesignParams;
    const InputUnitLabels units = LabelsFor(p.iInpUnits);
    const ProjectState& project = report.project;

    if (IsSteelCaisson(project))
        WriteCaissonBlock(sheet, project, p.iInpUnits);
    else
        WriteConcreteBlock(sheet, project, p, units);

    Heading(sheet, 25, 1, "REINFORCING STEEL PARAMETERS");
    Pair(sheet, 27, kLeftLabel, "Yield Strength" + units.steelStrength, p.rRebarYieldStrength);
    Pair(sheet, 28, kLeftLabel, "Unit Weight" + units.unitWeight, p.rRebarUnitWt);
    Pair(sheet, 29, kLeftLabel, "Modulus of Elasticity" + units.steelModulus, p.rRebarModElas);
    sheet.SetFontSize({27, 1, 29, 4}, 8);

    // A caisson has no cage: the limits of its bars are not the design's.
    if (IsReinforcedConcrete(project.iShaftType)) WriteRebarLimits(sheet, project, p);

    Heading(sheet, 32, 1, "GENERAL SOIL PARAMETERS");
    sheet.SetText(34, kLeftLabel, "Soil Type");
    sheet::WriteProjectText(sheet, 34, kLeftValue, p.sSoilType);
    sheet.SetHorizontal({34, kLeftValue, 34, kLeftValue}, HorizontalAlignment::Right);
    Pair(sheet, 35, kLeftLabel, "Cohesion" + units.soilStress, p.rSoilCohesion);
    Pair(sheet, 36, kLeftLabel, "Unit Weight" + units.unitWeight, p.rSoilUnitWt);
    Pair(sheet, 37, kLeftLabel, "Angle of internal friction (deg)", p.rIntFrictionAngle);
    // The subgrade constants describe a soil without layers, so they are shown when the design has
    // none; otherwise the right half of rows 34 to 37 stays empty.
    if (design.udtSoil.iNumLayers == 0) {
        const FlexInputRecord& flex = project.udtFlexInput;
        Pair(sheet, 34, kRightLabel, "Const Subgrade Mod" + units.subgradeModulus, flex.rConstSubgradeModulus);
        Pair(sheet, 35, kRightLabel, "Lin Subgrade Modulus A", flex.rSubgradeModA);
        Pair(sheet, 36, kRightLabel, "Lin Subgrade Modulus B", flex.rSubgradeModB);
        Pair(sheet, 37, kRightLabel, "Lin Subgrade Modulus n", flex.rSubgradeModN);
    }
    Bold(sheet, 39, kLeftLabel, "Allowable Pressure Increase with");
    Bold(sheet, 39, kRightLabel, "Factor of Safety");
    sheet.SetText(40, kLeftLabel, "Wind");
    IncreaseCell(sheet, 40, p.bInclAllWindSoilPressure, p.rWindIncreasePercent);
    sheet.SetText(41, kLeftLabel, "Earthquake");
    IncreaseCell(sheet, 41, p.bInclAllEQSoilPressure, p.rEQIncreasePercent);
    sheet.SetText(42, kLeftLabel, "Test");
    IncreaseCell(sheet, 42, p.bInclAllTestSoilPressure, p.rTestIncreasePercent);
    Pair(sheet, 40, kRightLabel, "F.S. - lateral stability", p.rFSLatStability);
    Pair(sheet, 41, kRightLabel, "F.S. - overturning", p.rFSOverturning);
    Pair(sheet, 42, kRightLabel, "F.S. - soil cohesion", p.rFSSoilCohesion);
    Pair(sheet, 43, kRightLabel, "F.S. - uplift", p.rFSUplift);
    sheet.SetFontSize({34, 1, 43, 9}, 8);
}

// The axial capacity block from row 45; its last row.
int WriteAxialBlock(Worksheet& sheet, const ExcelReport& report, const ShaftRecord& design)
{
    const AxialParamRecord& a = report.project.udtAxial.udtAxialParams;
    const BearingFactorRecord& f = report.project.udtAxial.udtBearingFactors;
    const InputUnitLabels units = LabelsFor(design.udtDesignParams.iInpUnits);
    Bold(sheet, 45, kLeftLabel, "Axial Capacity");
    sheet.SetText(46, kLeftLabel, "Shaft Type");
    // A design whose axial options were never applied shows the caption
    // Apply would give its type, so that applying them changes no report.
    sheet::WriteProjectText(sheet, 46, kLeftValue,
                            a.sPileTypeText.empty() ? std::string(PileTypeCaption(a.iPileType)) : a.sPileTypeText);
    sheet.SetText(47, kLeftLabel, "Axial Capacity Method");
    // When this holds values it takes precedence over the stored capacity method, both in the
    // caption and in the choice of rows below.
    const std::optional<FHWACapacityValues> fhwa = FHWACapacityOf(report.project);
    sheet.SetText(47, kLeftValue, fhwa ? "FHWA Method" : a.iAxialCapMethod == 0 ? "Direct Values" : "Soil Parameters");
    sheet.SetHorizontal({46, kLeftValue, 47, kLeftValue}, HorizontalAlignment::Right);
    // The safety factors on the right reach row 48, so the block ends there at the earliest. That
    // is the case for soil parameters without end bearing, where the left column stops at row 47.
    int last = 48;
    if (fhwa) {
        // The method takes nothing of the tip rows but the base's su; its values follow.
        last = WriteFHWABlock(sheet, 50, *fhwa, design.udtDesignParams.iInpUnits, design.udtDesignParams.sNumberFormat);
    } else if (a.iAxialCapMethod == 0) {
        Pair(sheet, 48, kLeftLabel, "Ult End bearing" + units.soilStress, a.rUltEndBearing);
        Pair(sheet, 49, kLeftLabel, "Ult Skin resistance" + units.soilStress, a.rUltSkinResistance);
        Pair(sheet, 50, kLeftLabel, "Ult Pull-out" + units.soilStress, a.rUltPullOutResistance);
        last = 50;
    } else if (a.bConsiderEndBearing) {
        Pair(sheet, 48, kLeftLabel, "Tip cohesion" + units.soilStress, a.rTipCohesion);
        Pair(sheet, 49, kLeftLabel, "Tip angle of int friction(deg)", a.rTipAngleOfFriction);
        Pair(sheet, 50, kLeftLabel, "Tip soil unit wt" + units.unitWeight, a.rTipSoilUnitWt);
        last = 50;
        // Only this end bearing method lists its factors. The row is raised before each write, so
        // the ten factors fill rows 51 to 60 and the block ends at row 60.
        if (a.iEndBearingMethod == 1) {
            const std::pair<const char*, float> factors[] = {
                {"Eff vert stress ratio", f.rEffStressRatio}, {"Shaft point width ratio", f.rPilePointWidth},
                {"Tip eff area ratio", f.rEffAreaRatio},      {"Nc", f.rNc},
                {"Nq", f.rNq},                                {"Ny", f.rNgamma},
                {"Sc", f.rShapeFactorC},                      {"Sq", f.rShapeFactorQ},
                {"Sy", f.rShapeFactorGamma},                  {"n", f.rNFactor}};
            for (const auto& [label, value] : factors) Pair(sheet, ++last, kLeftLabel, label, value);
        }
    }
    Bold(sheet, 45, kRightLabel, "Axial Capacity Safety Factors");
    Pair(sheet, 46, kRightLabel, "End bearing", a.rSFEndBearing);
    Pair(sheet, 47, kRightLabel, "Skin Resistance", a.rSFSkinFriction);
    Pair(sheet, 48, kRightLabel, "Pull-out", a.rSFPullOut);
    // Has to follow the branches above, because the range reaches down to the last row they used.
    sheet.SetFontSize({45, 1, last, 9}, 8);
    return last;
}

// Near the top of the report, why the design fails; nothing when it passes.
void WriteFailureSummary(Worksheet& sheet, const ProjectState& project)
{
    const std::string summary = FailureSummary(DesignFailureLines(project, project.iAnalysisBasis));
    // Row 14 then stays blank, and the blocks below keep their rows with or without a note.
    if (summary.empty()) return;
    WriteFailureNote(sheet, kFailureFirstRow, kFailureLastRow, summary);
}

}  // namespace

bool WriteExcelProjectSection(ExcelReport& report, int16_t& currentRow, int16_t& nextRow)
{
    // Kept so that a failed section gives the caller its counters back unchanged; cells written
    // before the failure are not cleared here.
    const int16_t enteredCurrent = currentRow;
    const int16_t enteredNext = nextRow;
    const bool written = GuardedSection(report, std::string(kProjectSectionError), [&] {
        Worksheet& sheet = report.Sheet();
        const ShaftRecord& design = report.Design();
        WriteProjectBlock(sheet, design);
        WriteFailureSummary(sheet, report.project);
        WriteParameterBlocks(sheet, report, design);
        // Both counters are set from the last axial row, so this step comes after the other
        // blocks. An axial block that ends at row 60 starts the next section at row 64.
        currentRow = nextRow = RowSum(WriteAxialBlock(sheet, report, design), kLastRowGap);
        return true;
    });
    if (!written) {
        currentRow = enteredCurrent;
        nextRow = enteredNext;
    }
    return written;
}

}  // namespace fundara
