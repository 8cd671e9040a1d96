// STEEL CAISSON INFORMATION: the pipe of a steel caisson as entered (its
// outside diameter and wall) and its steel weight from the take-off of the
// last run, in pounds (English output) or kilograms; then the word that the
// pipe's own strength is not checked. Nothing for a concrete shaft.

#include "DefinitionTable.h"
#include "ReportSections.h"
#include "model/ShaftType.h"
#include "reports/html/HtmlNumbers.h"
#include "reports/html/HtmlText.h"

namespace fundara::html {

void WriteCaissonDesign(HtmlLines& out, const SectionSource& source)
{
    const ProjectState& project = source.project;
    if (!IsSteelCaisson(project)) return;
    const UnitLabels& u = source.labels;
    const auto& designsSI = project.udtShaftsSI.udtShaft;
    const std::optional<std::string> weight =
        designsSI.Contains(project.iCurrentShaft)
            ? std::optional(DerivedText(designsSI[project.iCurrentShaft].udtQuantities.rTotalRebarWt))
            : std::nullopt;
    const std::string weightUnit = source.design.udtDesignParams.iOutUnits == 0 ? "  (lbs)" : "  (kg)";

    out.Heading("STEEL CAISSON INFORMATION ");
    OpenDefinitionTable(out, 65, "  ");
    DefinitionRows rows(out, kRightCell, FirstRowComment::Written);
    rows.Row("Caisson Diameter", u.sInLength, GeneralText(source.design.rShaftDia));
    rows.Row("Wall Thickness", u.sInSmallLength, GeneralText(project.rCaissonThickness));
    rows.Row("Steel Weight", weightUnit, weight);
    out.CloseTable();
    out.Add("<P>" + EscapeProjectText(std::string(kCaissonStrengthNotChecked)) + "</P>");
}

}  // namespace fundara::html
