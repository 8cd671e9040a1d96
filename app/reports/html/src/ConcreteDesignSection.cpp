// CONCRETE DESIGN INFORMATION: the shaft diameter and the reinforcement in
// use of the current analysis basis (bars, or anchors used as bars), output
// units; what the program worked out (the converted diameter, the provided
// ratio, the tie spacing) to the digits a single holds exactly; why the
// design fails, when it does (the rigid analysis among the causes).

#include "DefinitionTable.h"
#include "ReportSections.h"
#include "model/DesignFailures.h"
#include "model/UnitConversion.h"
#include "model/UnitNames.h"
#include "reports/html/HtmlNumbers.h"
#include "reports/html/HtmlText.h"
#include "run/longitudinal/FirstOrderDesign.h"

namespace fundara::html {

namespace {

// The design in use of the current analysis basis; an empty one for a basis
// that is neither rigid (0) nor finite element (1).
RebarDesignRecord ReportDesign(const ProjectState& project)
{
    switch (project.iAnalysisBasis) {
    case 0: return project.udtRigidDesign.udtActualDesign;
    case 1: return project.udtFEDesign.udtActualDesign;
    default: return {};
    }
}

// The shaft diameter, entered in the input length unit (ft, m), in the output
// small length (in, mm) like the tie spacing below it; none when either unit
// system is unknown, since no unit could be named.
std::optional<std::string> ShaftDiameterText(const ShaftRecord& design)
{
    const std::optional<UnitSystem> input = AsUnitSystem(design.udtDesignParams.iInpUnits);
    const std::optional<UnitSystem> output = AsUnitSystem(design.udtDesignParams.iOutUnits);
    if (!input || !output) return std::nullopt;
    float factor = 0;
    const float metres = GetConversionFactor(design.rShaftDia, kLengthUnits.For(*input), factor);
    return DerivedText(ConvertValueFromSI(metres, kSmallLengthUnits.For(*output)));
}

// The section is designed for the analysis moments as they stand.
void WriteFirstOrderNote(HtmlLines& out) { out.Add("<P>" + std::string(kFirstOrderColumnDesignText) + "</P>"); }

}  // namespace

void WriteConcreteDesign(HtmlLines& out, const SectionSource& source)
{
    const ProjectState& project = source.project;
    if (project.iShaftType != 0 && project.iShaftType != 1) return;
    const RebarDesignRecord design = ReportDesign(project);
    const bool anchors = project.udtAnchorTables.bUseAnchorsAsRebars == -1;
    const UnitLabels& u = source.labels;

    out.Heading("CONCRETE DESIGN INFORMATION ");
    OpenDefinitionTable(out, 65, "  ");
    DefinitionRows rows(out, kRightCell, FirstRowComment::Written);
    rows.Row("Shaft Diameter", u.sOutSmallLength, ShaftDiameterText(source.design));
    rows.Row("Requested Reinforcement Ratio", GeneralText(source.design.udtDesignParams.rPierMinReinfRatio));
    rows.Row("Provided Reinforcement Ratio", DerivedText(design.rReinfRatio));
    if (anchors) {
        // An anchor size read in another unit (20 mm as 0.7874016 in) takes
        // the design's decimals, as on the anchor note and the sketch.
        rows.Row("Long Anchor Size", u.sOutBarSize,
                 DesignNumberText(design.udtLongBar.rDiameter, source.design.udtDesignParams.sNumberFormat));
        rows.Row("Total Long Anchors", GeneralText(design.iNumLongBars));
    } else {
        rows.Row("Long Bar Size", u.sOutBarSize, GeneralText(design.udtLongBar.iSize));
        rows.Row("Total Long Bars", GeneralText(design.iNumLongBars));
    }
    rows.Row("Tie Bar Size", u.sOutBarSize, GeneralText(design.udtTieBar.iSize));
    rows.Row("No. of Ties", GeneralText(design.iNumTies));
    rows.Row("Tie Spacing", u.sOutSmallLength, DerivedText(design.rTieSpacing));
    for (const CageRuleLine& line : CageRuleLines(project)) rows.Row(line.caption, line.value);
    out.CloseTable();
    for (const std::string& failure : DesignFailureLines(project, project.iAnalysisBasis))
        out.Add("<P>" + EscapeProjectText(failure) + "</P>");
    WriteFirstOrderNote(out);
}

void WriteDesignFailureSummary(HtmlLines& out, const SectionSource& source)
{
    const std::string summary = FailureSummary(DesignFailureLines(source.project, source.project.iAnalysisBasis));
    if (summary.empty()) return;
    out.Add("<P class = Main><FONT COLOR = red><B>" + EscapeProjectText(summary) + "</B></FONT></P>");
}

}  // namespace fundara::html
