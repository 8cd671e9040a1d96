// DESIGN AXIAL/PULL-OUT CAPACITY: the checks of the unfactored combinations
// for loading along X, one column per combination, with the remark the Axial
// Capacity page gives. Output units, the design's number pattern.

#include "ReportSections.h"
#include "model/AxialFailureChecks.h"
#include "model/BearingPressureSource.h"
#include "reports/html/HtmlNumbers.h"
#include "reports/html/HtmlText.h"

#include <optional>
#include <string>

namespace fundara::html {

namespace {

// The remark of one combination, the one the Axial Capacity page and the
// failure record give (model/AxialFailureChecks.h); none when it passes.
std::optional<std::string> Remark(const SectionSource& source, int i)
{
    const UnfactoredCombRecord& results = source.design.udtDesAllLoadCombs[i];
    const std::string remark = AxialCheckRemark(AxialCheckFailures(
        static_cast<int16_t>(i), results, results, BearingDirection::X, source.project.udtAxialOut,
        source.project.udtAxial.udtAxialParams, source.design.udtDesignParams));
    if (remark.empty()) return std::nullopt;
    return remark;
}

void RemarkCell(HtmlLines& out, const std::optional<std::string>& remark)
{
    if (!remark) {
        out.Add(std::string(kEmptyCell));
        return;
    }
    out.Add("<TD ALIGN = LEFT > <FONT COLOR = red>" + EscapeProjectText(*remark) + " </FONT> </TD>");
}

}  // namespace

void WriteAxialCapacity(HtmlLines& out, const SectionSource& source)
{
    const ShaftRecord& d = source.design;
    const ProjectState& project = source.project;
    const UnitLabels& u = source.labels;
    const std::string& pattern = d.udtDesignParams.sNumberFormat;
    const int n = d.iNumAllLoadComb;
    const auto number = [&](float value) { return DesignNumberText(value, pattern); };
    const auto& combs = d.udtDesAllLoadCombs;

    // One row: its label cell and the value of each of the first `columns`
    // combinations that can be read.
    const auto row = [&](const std::string& caption, auto value, int columns) {
        out.Add("<TR>");
        out.Cell(kLeftCell, caption);
        for (int i = 1; i <= columns; ++i) out.CheckedCell(kRightCell, [&] { return value(i); });
        out.Add("</TR>");
    };

    out.Heading("DESIGN AXIAL/PULL-OUT CAPACITY");
    out.OpenTable();
    out.OpenHeaderRow();
    out.Add("<TH BGCOLOR = navy> <FONT COLOR = white>  Definition </FONT> </TH>");
    for (int i = 1; i <= n; ++i) out.Add("<TH BGCOLOR = navy> <FONT COLOR = white>" + std::to_string(i) + " </FONT> </TH>");
    out.CloseHeaderRow(false);

    const float pullOut = project.udtAxialOut.rPullOutCapacity;
    const std::string pullOutText = pullOut > 0 ? number(-pullOut) : "0";
    row("App Axial Load" + u.sOutForce, [&](int i) { return number(project.udtDesAllCombResults[i].rAxialload); }, n);
    row("All Axial Capacity" + u.sOutForce, [&](int) { return number(project.udtAxialOut.rTotalAxialCapacity); }, n);
    row("Settlement" + u.sOutSmallLength, [&](int i) { return number(project.udtAxialOut.rSettlement[i]); }, n);
    row("Net Uplift" + u.sOutForce, [&](int i) { return number(combs[i].rNetUplift); }, n);
    row("All Pull-Out Capacity" + u.sOutForce, [&](int) { return pullOutText; }, n);
    // The pressure the run found under the base, whether or not end bearing
    // counts in the capacity (it then gives no remark).
    row("Max Bearing Pressure" + u.sOutPressure, [&](int i) { return number(combs[i].rMaxSoilPressureX); }, n);
    // Not the pressure typed in the design parameters: the row says which it is.
    row("Allow Bearing Pressure (" + std::string(kAllowableBearingSource) + ")" + u.sOutPressure,
        [&](int i) { return number(combs[i].rAllSoilPressure); }, n);
    row("Overturning Moment" + u.sOutMoment, [&](int i) { return number(combs[i].rOverturnMomZ); }, n);
    row("Resisting Moment" + u.sOutMoment, [&](int i) { return number(combs[i].rResistMomZ); }, n);
    row("Stability Ratio (S.R.)", [&](int i) { return number(combs[i].rFSOverturningZ); }, n);
    row("Allow Ratio (S.R.)", [&](int) { return number(d.udtDesignParams.rFSOverturning); }, n);

    out.Add("<TR>");
    out.Cell(kLeftCell, "Remarks");
    for (int i = 1; i <= n; ++i) {
        try {
            RemarkCell(out, Remark(source, i));
        } catch (const SubscriptOutOfRange&) {
            RemarkCell(out, std::nullopt);
        }
    }
    out.Add("</TR>");
    out.CloseTable();
}

}  // namespace fundara::html
