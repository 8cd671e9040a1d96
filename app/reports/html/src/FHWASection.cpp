// AXIAL CAPACITY BY THE FHWA METHOD: what the method (O'Neill and Reese
// 1999, FHWA-IF-99-025, chapter 11) used for the capacity, written only when
// the design's capacity comes from it. Per layer its α or β, the SPT blow
// count, the length between the neglected zone and the tip and the part of it
// excluded from side resistance; the base's soil value, qmax and its shallow-base and wide-base factors.
// Input units, as the axial capacity stores its results; factors to three
// decimals as the soil profile dialog shows them.

#include "DefinitionTable.h"
#include "ReportSections.h"
#include "reports/html/HtmlNumbers.h"
#include "reports/html/HtmlText.h"
#include "run/axial/FHWAReport.h"

#include <string>

namespace fundara::html {

namespace {

constexpr std::string_view kFactorPattern = "###0.000";

void HeaderCell(HtmlLines& out, const std::string& caption)
{
    out.Add("<TH BGCOLOR = navy> <FONT COLOR = white>" + caption + " </FONT> </TH>");
}

void WriteLayerTable(HtmlLines& out, const FHWACapacityValues& values, const UnitLabels& u, std::string_view pattern)
{
    out.OpenTable();
    out.OpenHeaderRow();
    for (const std::string caption : {std::string("Layer"), std::string("Soil"), std::string("Alpha"),
                                      std::string("Beta"), std::string("SPT N"), "Length" + u.sInLength,
                                      "Excluded Length" + u.sInLength, "Ult Side Resistance" + u.sInForce})
        HeaderCell(out, caption);
    out.CloseHeaderRow();
    for (const FHWALayerValues& layer : values.layers) {
        out.Add("<TR>");
        out.Cell(kCenterCell, GeneralText(layer.layer));
        out.Cell(kLeftCell, layer.cohesive ? "Cohesive" : "Cohesionless");
        out.Cell(kRightCell, layer.cohesive ? DesignNumberText(layer.alpha, kFactorPattern) : "-");
        out.Cell(kRightCell, layer.cohesive ? "-" : DesignNumberText(layer.beta, kFactorPattern));
        out.Cell(kRightCell, layer.cohesive ? "-" : GeneralText(layer.blowCount));
        out.Cell(kRightCell, DesignNumberText(layer.length, pattern));
        out.Cell(kRightCell, DesignNumberText(layer.excludedLength, pattern));
        out.Cell(kRightCell, DesignNumberText(layer.sideResistance, pattern));
        out.Add("</TR>");
    }
    out.CloseTable();
}

void WriteBaseTable(HtmlLines& out, const FHWABaseValues& base, const UnitLabels& u, std::string_view pattern)
{
    OpenDefinitionTable(out, 65, " ");
    DefinitionRows rows(out, kRightCell, FirstRowComment::Written);
    rows.Row("Base Soil", std::string(base.cohesive ? "Cohesive" : "Cohesionless"));
    if (base.cohesive)
        rows.Row("Base Undrained Shear Strength su", u.sInSoilPressure, DesignNumberText(base.soilValue, pattern));
    else
        rows.Row("Base SPT N", GeneralText(base.soilValue));
    rows.Row("Unit Base Resistance qmax", u.sInSoilPressure, DesignNumberText(base.unitResistance, pattern));
    rows.Row("Shallow Base Factor", DesignNumberText(base.shallowFactor, kFactorPattern));
    rows.Row(base.cohesive ? "Wide Base Factor Fr" : "Wide Base Factor",
             DesignNumberText(base.widthFactor, kFactorPattern));
    rows.Row("Ult Base Resistance", u.sInForce, DesignNumberText(base.resistance, pattern));
    out.CloseTable();
}

}  // namespace

void WriteFHWAMethod(HtmlLines& out, const SectionSource& source)
{
    const std::optional<FHWACapacityValues> values = FHWACapacityOf(source.project);
    if (!values) return;
    const std::string& pattern = source.design.udtDesignParams.sNumberFormat;
    out.Heading("AXIAL CAPACITY BY THE " + std::string(kFHWAMethodName));
    WriteLayerTable(out, *values, source.labels, pattern);
    out.Add("<P>" + EscapeProjectText(kFHWAExclusionText) + "</P>");
    WriteBaseTable(out, values->base, source.labels, pattern);
}

}  // namespace fundara::html
