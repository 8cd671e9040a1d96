// CONCRETE DESIGN INFORMATION: the reinforcement in use of the current
// analysis basis (bars, or anchors used as bars), output units, general texts.

#include "DefinitionTable.h"
#include "ReportSections.h"
#include "reports/html/HtmlNumbers.h"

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
    rows.Row("Shaft Diameter", GeneralText(source.design.rShaftDia));
    rows.Row("Requested Reinforcement Ratio", GeneralText(source.design.udtDesignParams.rPierMinReinfRatio));
    rows.Row("Provided Reinforcement Ratio", GeneralText(design.rReinfRatio));
    if (anchors) {
        rows.Row("Long Anchor Size", u.sOutBarSize, GeneralText(design.udtLongBar.rDiameter));
        rows.Row("Total Long Anchors", GeneralText(design.iNumLongBars));
    } else {
        rows.Row("Long Bar Size", u.sOutBarSize, GeneralText(design.udtLongBar.iSize));
        rows.Row("Total Long Bars", GeneralText(design.iNumLongBars));
    }
    rows.Row("Tie Bar Size", u.sOutBarSize, GeneralText(design.udtTieBar.iSize));
    rows.Row("No. of Ties", GeneralText(design.iNumTies));
    rows.Row("Tie Spacing", u.sOutSmallLength, GeneralText(design.rTieSpacing));
    out.CloseTable();
}

}  // namespace fundara::html
