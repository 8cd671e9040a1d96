// STIFFNESS ANALYSIS RESULTS: the nodal results of the lateral finite-element
// analysis, one table per combination and direction (unfactored X, unfactored
// Z, factored X, factored Z). Depth and deflection in the output length unit,
// rotation in degrees, shear and moment in the output units; the shear at
// each node as the results window lists it (model/NodeShears.h).

#include "ReportSections.h"
#include "reports/html/HtmlNumbers.h"
#include "reports/html/HtmlText.h"

#include "core/Numbers.h"
#include "model/NodeShears.h"

#include <numbers>
#include <string>

namespace fundara::html {

namespace {

void WriteNodeRows(HtmlLines& out, const FlexResults& r, const std::string& pattern)
{
    for (int j = 1; j <= r.iNumNodes; ++j) {
        out.Add("<TR>");
        out.Cell(kLeftCell, std::to_string(j));
        out.CheckedCell(kRightCell, [&] { return FormatNumber(r.udtNode[j].rDepth, "0.00"); });
        out.CheckedCell(kRightCell, [&] { return FormatNumber(r.rDisplacementVector[2 * j], "0.00000"); });
        out.CheckedCell(kRightCell, [&] {
            return FormatNumber(r.rDisplacementVector[2 * j - 1] * 180.0 / std::numbers::pi, "0.00000");
        });
        out.CheckedCell(kRightCell, [&] {
            const std::optional<float> shear = NodeShearForce(r, j);
            if (!shear) throw SubscriptOutOfRange("node shear");
            return DesignNumberText(*shear, pattern);
        });
        out.CheckedCell(kRightCell, [&] { return DesignNumberText(r.udtOutResults.rBendingMoment[j], pattern); });
        out.Add("</TR>");
    }
}

// The tables of one group: combination i's title from `combs`, its results
// from `results`; a combination without results keeps its header row alone.
template <class Combs>
void WriteGroup(HtmlLines& out, const SectionSource& source, int count, const Combs& combs,
                const BoundedArray<FlexResults>& results, std::string_view direction)
{
    const UnitLabels& u = source.labels;
    const std::string& pattern = source.design.udtDesignParams.sNumberFormat;
    for (int i = 1; i <= count; ++i) {
        out.Add("<P class = TTitle>");
        try {
            out.Add(EscapeProjectText(combs[i].sComb) + std::string(direction));
        } catch (const SubscriptOutOfRange&) {
        }
        out.Add("</P>");
        out.OpenTable();
        out.OpenHeaderRow();
        out.Add("<TH BGCOLOR = navy> <FONT COLOR = white>Node</FONT> </TH>");
        out.Add("<TH BGCOLOR = navy> <FONT COLOR = white>Depth" + u.sOutLength + " </FONT> </TH>");
        out.Add("<TH BGCOLOR = navy> <FONT COLOR = white>Deflection" + u.sOutLength + " </FONT> </TH>");
        out.Add("<TH BGCOLOR = navy> <FONT COLOR = white>Rotation  (deg) </FONT> </TH>");
        // The shear at the node, as the results window shows it; the standard
        // workbook's table holds element averages and says so.
        out.Add("<TH BGCOLOR = navy> <FONT COLOR = white>Shear Force at Node" + u.sOutForce + " </FONT> </TH>");
        out.Add("<TH BGCOLOR = navy> <FONT COLOR = white>Bending Moment" + u.sOutMoment + " </FONT> </TH>");
        out.CloseHeaderRow(false);
        if (results.Contains(i)) WriteNodeRows(out, results[i], pattern);
        out.CloseTable();
    }
}

}  // namespace

void WriteStiffnessResults(HtmlLines& out, const SectionSource& source)
{
    const ShaftRecord& d = source.design;
    const ProjectState& p = source.project;
    out.Heading("STIFFNESS ANALYSIS RESULTS");
    WriteGroup(out, source, d.iNumAllLoadComb, d.udtAllLoadCombs, p.udtAllFlexResultsX, " - X Dir");
    WriteGroup(out, source, d.iNumAllLoadComb, d.udtAllLoadCombs, p.udtAllFlexResultsZ, " - Z Dir");
    WriteGroup(out, source, d.iNumUltLoadComb, d.udtUltLoadCombs, p.udtUltFlexResultsX, " - X Dir");
    WriteGroup(out, source, d.iNumUltLoadComb, d.udtUltLoadCombs, p.udtUltFlexResultsZ, " - Z Dir");
}

}  // namespace fundara::html
