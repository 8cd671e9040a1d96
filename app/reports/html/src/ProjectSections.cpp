// PROJECT INFORMATION and USER DEFINED OPTIONS: the project's texts and the
// design parameters as entered, in input units, general number texts.

#include "DefinitionTable.h"
#include "ReportSections.h"
#include "model/BearingPressureSource.h"
#include "model/ShaftType.h"
#include "reports/html/HtmlNumbers.h"
#include "reports/html/HtmlText.h"
#include "run/axial/FHWAReport.h"

#include <optional>
#include <string>

namespace fundara::html {

namespace {

constexpr int16_t kTrue = -1;

std::optional<std::string> UnitSystemName(int16_t units)
{
    switch (units) {
    case 0: return "English";
    case 1: return "Metric";
    case 2: return "SI";
    default: return std::nullopt;
    }
}

// An allowable increase of the soil pressure: the percentage when switched on,
// "0" when off, no value for any other flag.
std::optional<std::string> IncreaseText(int16_t included, float percent)
{
    if (included == kTrue) return GeneralText(percent);
    if (included == 0) return "0";
    return std::nullopt;
}

// The FHWA method takes the base's su from the tip cohesion and nothing else
// of the tip rows; its values stand in their own section.
void WriteFHWAMethodRow(DefinitionRows& rows) { rows.Row("Axial Capacity Method", std::string(kFHWAMethodName)); }

}  // namespace

void WriteProjectInformation(HtmlLines& out, const SectionSource& source)
{
    const ProjectInfoRecord& info = source.design.udtProjectInfo;
    out.Heading("PROJECT INFORMATION ");
    OpenDefinitionTable(out, 25, "  ");
    DefinitionRows rows(out, kLeftCell, FirstRowComment::Written);
    rows.Row("Company Name", EscapeProjectText(info.sCoName));
    rows.Row("Company Address", EscapeProjectText(info.sCoAdd));
    rows.Row("Project Name", EscapeProjectText(info.sProjName));
    rows.Row("Project Location", EscapeProjectText(info.sProjLoc));
    rows.Row("Client Name", EscapeProjectText(info.sClientName));
    rows.Row("Project Number", EscapeProjectText(info.sProjNo));
    rows.Row("Project Type", EscapeProjectText(info.sPlantType));
    rows.Row("Project Year", EscapeProjectText(info.sProjYear));
    rows.Row("Job Type", EscapeProjectText(info.sJobType));
    out.CloseTable();
}

void WriteUserDefinedOptions(HtmlLines& out, const SectionSource& source)
{
    const DesignParameterRecord& p = source.design.udtDesignParams;
    const AxialParamRecord& axial = source.project.udtAxial.udtAxialParams;
    const FlexInputRecord& flex = source.project.udtFlexInput;
    const AnchorTablesRecord& anchors = source.project.udtAnchorTables;
    const UnitLabels& u = source.labels;
    const bool anchorBars = anchors.bUseAnchorsAsRebars == kTrue;
    const char* longBars = anchorBars ? "Longitudinal Anchor Size/ID" : "Longitudinal Rebar Size";

    out.Heading("<B> <U> USER DEFINED OPTIONS </U> </B>");
    OpenDefinitionTable(out, 65, " ");
    DefinitionRows rows(out, kLeftCell, FirstRowComment::Written);
    rows.Row("Input Units", UnitSystemName(p.iInpUnits));
    rows.Row("Output Units", UnitSystemName(p.iOutUnits));
    rows.Row("Design Code", EscapeProjectText(p.sCodeType));
    // A caisson is steel: it has no concrete, and only a drilled shaft is cased.
    if (!IsSteelCaisson(source.project)) {
        rows.Row("Concrete Compressive Strength", u.sInConcStress, GeneralText(p.rConcStrength));
        rows.Row("Concrete Unit Weight", u.sInUnitWeight, GeneralText(p.rConcUnitWt));
        rows.Row("Pier Concrete Cover", u.sInSmallLength, GeneralText(p.rConcCover));
        rows.Row("Modulus of Elasticity", u.sInConcStress, GeneralText(flex.rConcElasModulus));
    }
    if (source.project.iShaftType == kConcreteDrilledShaft) {
        const bool casing = axial.bSteelCasing == kTrue;
        rows.Row("Use Steel Casing ", std::string(casing ? "Yes" : "No"));
        if (casing) {
            // The reduced skin is rebuilt from the reduction and the length it acts over.
            rows.Row("Skin Resistance Reduction ", GeneralText(axial.rCasingSkinReduction));
            rows.Row("Casing Length Below Grade", u.sInLength, GeneralText(axial.rCasingLength));
        }
    }
    rows.Row("Reinforcing Steel Yield Strength", u.sInSteelStress, GeneralText(p.rRebarYieldStrength));
    rows.Row("Reinforcing Steel Unit Weight", u.sInUnitWeight, GeneralText(p.rRebarUnitWt));
    rows.Row("Reinforcing Steel Modulus of Elasticity", u.sInSteelModulus, GeneralText(p.rRebarModElas));
    // A caisson has no cage: its limits of bars and ratio are not the design's.
    const bool reinforced = IsReinforcedConcrete(source.project.iShaftType);
    if (reinforced) {
        rows.Row("Pier Rebar Spacing", u.sInSmallLength, GeneralText(p.rMinRebarSpac));
        rows.Row("Min. Reinforcement Ratio", GeneralText(p.rPierMinReinfRatio));
        rows.Row("Max No. of bars", GeneralText(p.iMaxNumRebars));
    }
    rows.Row("Default Soil Type", EscapeProjectText(p.sSoilType));
    rows.Row("Soil Unit Weight", u.sInUnitWeight, GeneralText(p.rSoilUnitWt));
    rows.Row("Allowable Soil Bearing Pressure", u.sInSoilPressure, GeneralText(p.rBasicAllSoilPressure));
    rows.Row("Allowable Bearing Pressure of the Checks", EscapeProjectText(std::string(kAllowableBearingNote)));
    rows.Row("Soil Cohesion", u.sInSoilPressure, GeneralText(p.rSoilCohesion));
    rows.Row("Angle of Internal Friction (deg)", GeneralText(p.rIntFrictionAngle));
    rows.Row("Modulus of Subgrade Reaction", u.sInSubgradeModulus, GeneralText(flex.rConstSubgradeModulus));
    rows.Row("All Increase In Soil Pressure - Wind", IncreaseText(p.bInclAllWindSoilPressure, p.rWindIncreasePercent));
    rows.Row("All Increase In Soil Pressure - Earthquake", IncreaseText(p.bInclAllEQSoilPressure, p.rEQIncreasePercent));
    rows.Row("All Increase In Soil Pressure - Test", IncreaseText(p.bInclAllTestSoilPressure, p.rTestIncreasePercent));
    rows.Row("FS - Lateral Stability", GeneralText(p.rFSLatStability));
    rows.Row("FS - Overturning", GeneralText(p.rFSOverturning));
    rows.Row("FS - Soil Cohesion", GeneralText(p.rFSSoilCohesion));
    rows.Row("FS - Uplift", GeneralText(p.rFSUplift));
    if (reinforced) {
        rows.Row(std::string("Max English Pier ") + longBars, GeneralText(p.iLongMaxEngRebarSize));
        rows.Row(std::string("Min English Pier ") + longBars, GeneralText(p.iLongMinEngRebarSize));
        rows.Row("Max English Pier Tie Bar Size", GeneralText(p.iTieMaxEngRebarSize));
        rows.Row("Min English Pier Tie Bar Size", GeneralText(p.iTieMinEngRebarSize));
        rows.Row(std::string("Max Metric Pier ") + longBars, GeneralText(p.iLongMaxMetRebarSize));
        rows.Row(std::string("Min Metric Pier ") + longBars, GeneralText(p.iLongMinMetRebarSize));
        rows.Row("Max Metric Pier Tie Bar Size", GeneralText(p.iTieMaxMetRebarSize));
        rows.Row("Min Metric Pier Tie Bar Size", GeneralText(p.iTieMinMetRebarSize));
        if (anchorBars)
            rows.Row("Min Anchor Yield Strength", u.sInSteelStress, GeneralText(anchors.rAnchorYieldStrength));
    }
    rows.Row("FS - End Bearing", GeneralText(axial.rSFEndBearing));
    rows.Row("FS - Skin Friction", GeneralText(axial.rSFSkinFriction));
    rows.Row("FS - Pull Out", GeneralText(axial.rSFPullOut));
    switch (axial.iAxialCapMethod) {
    case 0:
        rows.Row("Axial Capacity Method", std::string("Direct Values"));
        rows.Row("Ultimate End Bearing", u.sInSoilPressure, GeneralText(axial.rUltEndBearing));
        rows.Row("Ultimate Skin Resistance", u.sInSoilPressure, GeneralText(axial.rUltSkinResistance));
        rows.Row("Ultimate Pull-Out", u.sInSoilPressure, GeneralText(axial.rUltPullOutResistance));
        break;
    case 1:
        if (UsesFHWAMethod(source.project)) {
            WriteFHWAMethodRow(rows);
            break;
        }
        rows.Row("Axial Capacity Method", std::string("Soil Parameters"));
        if (axial.bConsiderEndBearing == kTrue) {
            rows.Row("Tip Cohesion", u.sInSoilPressure, GeneralText(axial.rTipCohesion));
            rows.Row("Tip Unit Weight", u.sInUnitWeight, GeneralText(axial.rTipSoilUnitWt));
            rows.Row("Tip Angle of Internal Friction(deg)", GeneralText(axial.rTipAngleOfFriction));
        }
        break;
    default: rows.Row("Axial Capacity Method", std::nullopt);
    }
    out.CloseTable();
}

}  // namespace fundara::html
