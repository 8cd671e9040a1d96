#include "reports/html/HtmlReportDocument.h"

#include "ReportSections.h"
#include "reports/html/HtmlText.h"

#include <QByteArray>

namespace fundara::html {

namespace {

void WriteHead(HtmlLines& out, const HtmlReportInputs& inputs)
{
    out.Add("<!DOCTYPE html>");
    out.Add("<html>");
    out.Add("<head>");
    out.Add("<meta charset=\"windows-1252\">");
    out.Add("<title>Veltrane Fundara Report</title>");
    out.Add("<STYLE>");
    out.Add("P.TTitle {TEXT-ALIGN = CENTER; COLOR:blue;  TEXT-DECORATION:underline; FONT-WEIGHT:bold; "
            "FONT-SIZE:12pt; FONT-FAMILY:\"arial\"}");
    out.Add("P.Header {TEXT-ALIGN = CENTER; COLOR: white; FONT-WEIGHT:normal; FONT-SIZE:8pt; FONT-FAMILY:\"arial\"}");
    out.Add("P.Main {COLOR: black; FONT-WEIGHT:normal; FONT-SIZE:8pt; FONT-FAMILY:\"arial\"}");
    out.Add("IMG.Sketch {MAX-WIDTH: 100%; HEIGHT: auto}");
    // On paper: nothing wider than the page, and every main section after the
    // first (the sections' headings are siblings) on a page of its own.
    out.Add("@media print {");
    out.Add("  IMG {MAX-WIDTH: 100% !important; HEIGHT: auto}");
    out.Add("  IMG.Sketch {WIDTH: 100%}");
    out.Add("  TABLE {MAX-WIDTH: 100% !important}");
    out.Add("  DIV.Main {WIDTH: 100%}");
    out.Add("  TR {PAGE-BREAK-INSIDE: avoid; BREAK-INSIDE: avoid}");
    out.Add("  P.Section ~ P.Section {PAGE-BREAK-BEFORE: always; BREAK-BEFORE: page}");
    out.Add("}");
    out.Add("</STYLE>");
    out.Add("</head>");
    out.Add("<body>");
    out.Add("<P class = Main>");
    out.Add("Veltrane Fundara;  Version - " + std::to_string(inputs.versionMajor) + "." +
            std::to_string(inputs.versionMinor) + ";    Date: " + EscapeProjectText(inputs.dateText));
    out.Add("</P>");
    out.Add("<P class = TTitle>");
    out.Add("<FONT COLOR = brown>SHAFT DESIGN REPORT </FONT>");
    out.Add("</P>");
}

std::string PngDataUrl(const std::vector<uint8_t>& png)
{
    if (png.empty()) return {};
    const QByteArray bytes(reinterpret_cast<const char*>(png.data()), static_cast<qsizetype>(png.size()));
    return "data:image/png;base64," + bytes.toBase64().toStdString();
}

void WriteSketchAndEnd(HtmlLines& out, const HtmlReportInputs& inputs)
{
    out.Heading("DESIGN SKETCH ");
    out.OpenTable(TableBorder::None);
    out.OpenHeaderRow();
    out.Add("<TH>  </TH>");
    out.CloseHeaderRow();
    out.Add("<TR>");
    out.Cell(kCenterCell, "<IMG class = Sketch SRC = \"" + PngDataUrl(inputs.sketchPng) + "\" ALT = \"Design sketch\">");
    out.Add("</TR>");
    out.CloseTable();
    out.Add("</body>");
    out.Add("</html>");
}

}  // namespace

std::vector<std::string> WriteHtmlReport(const HtmlReportInputs& inputs)
{
    const ProjectState& project = inputs.project;
    const ShaftRecord& design = project.udtShafts.udtShaft[project.iCurrentShaft];
    const DesignParameterRecord& params = design.udtDesignParams;
    const UnitLabels labels = PickUnitLabels(params.iInpUnits, params.iOutUnits);
    const SectionSource source{project, design, labels};

    HtmlLines out;
    WriteHead(out, inputs);
    WriteDesignFailureSummary(out, source);
    WriteProjectInformation(out, source);
    WriteUserDefinedOptions(out, source);
    WriteShaftInformation(out, source);
    WriteSoilInformation(out, source);
    WriteSoilProfile(out, source);
    WriteAppliedLoads(out, source);
    WriteLoadCombinations(out, source);
    WriteAxialCapacity(out, source);
    WriteFHWAMethod(out, source);
    WriteStiffnessResults(out, source);
    WriteConcreteDesign(out, source);
    WriteCaissonDesign(out, source);
    WriteSketchAndEnd(out, inputs);
    return out.Lines();
}

std::vector<uint8_t> HtmlReportBytes(const HtmlReportInputs& inputs)
{
    return EncodeReportLines(WriteHtmlReport(inputs));
}

}  // namespace fundara::html
