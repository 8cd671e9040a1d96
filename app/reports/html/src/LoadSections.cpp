// APPLIED LOADS and the two combination tables: the load cases and the
// combinations with their resultants as entered, input units, two decimals.
// Each shear stands beside the moment about the other horizontal axis.

#include "ListTables.h"
#include "ReportSections.h"
#include "reports/html/HtmlNumbers.h"
#include "reports/html/HtmlText.h"

namespace fundara::html {

namespace {

// The axial load heading of the applied loads closes its font without a blank.
enum class AxialHeading { Tight, Spaced };

void WriteLoadHeader(HtmlLines& out, const UnitLabels& u, std::string_view nameColumn, AxialHeading axial)
{
    out.OpenHeaderRow();
    out.Add(NavyHeader(" No. </FONT>  </TH>"));
    out.Add(NavyHeader(" " + std::string(nameColumn) + " </FONT>  </TH>"));
    out.Add(NavyHeader(" Axial Load" + u.sInForce + (axial == AxialHeading::Tight ? "" : " ") + "</FONT>  </TH>"));
    out.Add(NavyHeader(" Shear X Dir" + u.sInForce + " </FONT>  </TH>"));
    out.Add(NavyHeader(" Moment Z Axis" + u.sInMoment + " </FONT>  </TH>"));
    out.Add(NavyHeader(" Shear Z Dir" + u.sInForce + " </FONT>  </TH>"));
    out.Add(NavyHeader(" Moment X Axis" + u.sInMoment + " </FONT>  </TH>"));
    out.CloseHeaderRow();
}

// One row per item 1..count of `list`, whose elements have a name `Name` and
// the five load fields.
template <class List, class Name>
void WriteLoadRows(HtmlLines& out, int count, const List& list, Name name)
{
    for (int i = 1; i <= count; ++i) {
        OpenListRow(out, i);
        out.CheckedCell(kLeftCell, [&] { return EscapeProjectText(name(list[i])); });
        out.CheckedCell(kRightCell, [&] { return TwoDecimalText(list[i].rAxialload); });
        out.CheckedCell(kRightCell, [&] { return TwoDecimalText(list[i].rShearX); });
        out.CheckedCell(kRightCell, [&] { return TwoDecimalText(list[i].rMomZ); });
        out.CheckedCell(kRightCell, [&] { return TwoDecimalText(list[i].rShearZ); });
        out.CheckedCell(kRightCell, [&] { return TwoDecimalText(list[i].rMomX); });
        CloseListRow(out);
    }
}

template <class List>
void WriteCombinationTable(HtmlLines& out, const UnitLabels& u, std::string_view heading, int count, const List& list)
{
    out.Heading(heading);
    out.OpenTable();
    WriteLoadHeader(out, u, "Load Combination", AxialHeading::Spaced);
    WriteLoadRows(out, count, list, [](const auto& comb) -> const std::string& { return comb.sComb; });
    out.CloseTable();
}

}  // namespace

void WriteAppliedLoads(HtmlLines& out, const SectionSource& source)
{
    const ShaftRecord& d = source.design;
    out.Heading("APPLIED LOADS");
    out.OpenTable();
    WriteLoadHeader(out, source.labels, "Load Case", AxialHeading::Tight);
    WriteLoadRows(out, d.iNumLoadCase, d.udtLoads, [](const LoadCaseRecord& load) -> const std::string& { return load.sCase; });
    out.CloseTable();
}

void WriteLoadCombinations(HtmlLines& out, const SectionSource& source)
{
    const ShaftRecord& d = source.design;
    WriteCombinationTable(out, source.labels, "ALLOWABLE LOAD COMBINATIONS", d.iNumAllLoadComb, d.udtAllLoadCombs);
    WriteCombinationTable(out, source.labels, "ULTIMATE LOAD COMBINATIONS", d.iNumUltLoadComb, d.udtUltLoadCombs);
}

}  // namespace fundara::html
