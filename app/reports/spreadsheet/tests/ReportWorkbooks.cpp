// Writes the workbooks that the independent readers check: `checks <folder>`
// the page rules, page setup, header and value rules; `print <folder>` the
// standard report of a design for printing.

#include "ReportTestSupport.h"

#include "core/NumericLocale.h"
#include "model/DesignFailures.h"
#include "model/ScriptedMessageService.h"
#include "model/ShaftType.h"
#include "spreadsheet/GenerateExcelReport.h"
#include "spreadsheet/InputTables.h"
#include "spreadsheet/StandardWriters.h"
#include "spreadsheet/StiffnessWorkbook.h"
#include "spreadsheet/ReportLayout.h"
#include "spreadsheet/ReportValues.h"

#include <clocale>
#include <cstdio>
#include <filesystem>

using namespace fundara;
using namespace fundara::testing;

namespace {

bool Write(const std::filesystem::path& folder, const std::string& name, const ProjectState& project,
           const ExcelSectionWriters& writers, bool sketch = false)
{
    ScriptedMessageService messages;
    std::optional<sheet::Workbook> workbook = BuildExcelReport(
        {project, messages, writers, sketch ? std::optional(FixedSketchPng()) : std::nullopt, {2026, 12, 17}});
    if (!workbook || !SaveReportWorkbook(*workbook, folder / name, messages)) {
        for (const auto& shown : messages.Messages()) std::fprintf(stderr, "%s\n", shown.text.c_str());
        return false;
    }
    return true;
}

bool WriteChecks(const std::filesystem::path& folder)
{
    bool written = true;
    {
        // The project section ends at row 52; three layers reserve 11 rows.
        ProjectState project = ReportProject({.layers = 3});
        OnlySections(project, {1, 2});
        ExcelSectionWriters writers;
        writers.project = TitleEndingAt("Project", 52);
        writers.soilLayers = TitleWriter("Soil Profile", 11);
        written &= Write(folder, "worked.xlsx", project, writers);
    }
    for (const int16_t loadCases : {3, 4}) {
        // The soil table leaves the counters at 40; 40 + cases + 8 against 51.
        ProjectState project = ReportProject({.loadCases = loadCases});
        OnlySections(project, {2, 4});
        ExcelSectionWriters writers;
        writers.soilLayers = TitleEndingAt("Soil Profile", 40);
        writers.appliedLoads = TitleWriter("Applied Loads", loadCases + 8);
        written &= Write(folder, "loads" + std::to_string(loadCases) + ".xlsx", project, writers);
    }
    {
        ProjectState project = ReportProject({.lateralNodes = 10});
        OnlySections(project, {10, 11});
        ExcelSectionWriters writers;
        writers.lateral = LateralTitleWriter(18);
        written &= Write(folder, "lateral.xlsx", project, writers);
    }
    for (const int16_t count : {0, 3}) {
        // The soil and load tables of the program; without layers or cases their headers alone.
        ProjectState project = ReportProject({.layers = count, .loadCases = count});
        OnlySections(project, {2, 4, 16});
        project.udtShafts.udtShaft[1].udtSoil.udtSoilProfile.RedimPreserve(count);
        if (count) project.udtShafts.udtShaft[1].udtSoil.udtSoilProfile[1].sName = "=1+1";
        if (count) project.udtFlexInput.rLayerMomOfInertia[2] = 0.0129f;  // a caisson's section, m^4
        written &= Write(folder, "tables" + std::to_string(count) + ".xlsx", project, StandardSectionWriters(), true);
    }
    {
        // The project section as the reader finds it.
        ProjectState project = ReportProject();
        OnlySections(project, {1});
        ShaftRecord& design = project.udtShafts.udtShaft[1];
        design.udtProjectInfo.sProjName = "=1+1";
        design.udtProjectInfo.sProjNo = "00123";
        design.udtDesignParams.rConcStrength = 3605;
        design.udtDesignParams.bInclAllWindSoilPressure = -1;
        design.udtDesignParams.rWindIncreasePercent = 33.3f;
        project.udtAxial.udtAxialParams.bSteelCasing = -1;
        project.udtAxial.udtAxialParams.rCasingLength = 12.5f;
        written &= Write(folder, "project.xlsx", project, StandardSectionWriters());
    }
    {
        // The project section of a steel caisson: no cage, no limits of its bars.
        ProjectState project = ReportProject();
        OnlySections(project, {1});
        project.iShaftType = kSteelCaisson;
        written &= Write(folder, "caisson.xlsx", project, StandardSectionWriters());
    }
    {
        // The project section of a design by the FHWA method, tip cohesion 2000 psf.
        ProjectState project = ReportProject();
        OnlySections(project, {1});
        project.bUseFHWAMethod = -1;
        AxialParamRecord& axial = project.udtAxial.udtAxialParams;
        axial.iAxialCapMethod = 1;
        axial.bProgSkinResistance = -1;
        axial.bConsiderEndBearing = -1;
        axial.rTipCohesion = 2000;
        written &= Write(folder, "fhwa.xlsx", project, StandardSectionWriters());
    }
    {
        // Four combinations from row 30, English input and SI output; the
        // capacity block after a break.
        ProjectState project = ReportProject({.unfactored = 4});
        OnlySections(project, {1, 5, 8});
        ShaftRecord& design = project.udtShafts.udtShaft[1];
        design.udtDesignParams.iOutUnits = 2;
        design.udtDesignParams.sNumberFormat = "###0.0";
        design.udtAllLoadCombs[1].rAxialload = 12.345f;
        design.udtAllLoadCombs[3].sComb = "";
        design.udtDesAllLoadCombs[1].rFSOverturningZ = 1;
        // The applied load the table shows and the one its check judges.
        project.udtDesAllCombResults[2].rAxialload = 1000;
        design.udtDesAllLoadCombs[2].rAxialload = 1000;
        ExcelSectionWriters writers = StandardSectionWriters();
        writers.project = TitleEndingAt("Project", 30);
        written &= Write(folder, "combinations.xlsx", project, writers);
    }
    {
        // Twelve combinations of 15 nodes, the X deflections of 2, 5 and 9 charted.
        ProjectState project = ReportProject({.unfactored = 12, .lateralNodes = 15});
        OnlySections(project, {10});
        ReportGraphSelection& graphs = project.udtReportLayout.udtGraphs.udtLatDeflection.udtAllX;
        for (int32_t position = 1; position <= graphs.iGraphCombs.UBound(2); ++position)
            graphs.iGraphCombs(1, position) = position == 1 ? 2 : position == 2 ? 5 : position == 3 ? 9 : 0;
        project.udtReportLayout.udtGraphs.udtLatDeflection.udtAllZ.iNumGraphs = 0;
        written &= Write(folder, "lateral12.xlsx", project, StandardSectionWriters());
    }
    {
        // The stiffness workbook of two unfactored combinations along X.
        ProjectState project = ReportProject({.unfactored = 2, .lateralNodes = 15});
        project.flags.sLastSavedPath = "/projects/Harbour.fdr";
        ScriptedMessageService messages;
        written &= SaveReportWorkbook(BuildStiffnessWorkbook(project, {"Allowable", 0, StiffnessUnitCaptionsFor(0)},
                                                             std::string(kStiffnessReportTitle)),
                                      folder / "stiffness.xlsx", messages);
    }
    {
        ProjectState project = ReportProject();
        OnlySections(project, {16});
        written &= Write(folder, "sketch.xlsx", project, {}, true);
    }
    {
        // Texts of the project that look like a formula or a number, and values by the value rules.
        ProjectState project = ReportProject();
        OnlySections(project, {1});
        ProjectInfoRecord& info = project.udtShafts.udtShaft[1].udtProjectInfo;
        info.sCoName = "=1+1";
        info.sEngineer = "00123";
        ExcelSectionWriters writers;
        writers.project = [](ExcelReport& report, int16_t& currentRow, int16_t& nextRow) {
            sheet::Worksheet& sheet = report.Sheet();
            sheet::WritePatternValue(sheet, currentRow, 2, 12.345f, "###0.00");
            sheet::WriteGeneralValue(sheet, currentRow, 3, 0.65f);
            sheet::WriteProjectText(sheet, currentRow, 4, "=1+1");
            sheet::WriteProjectText(sheet, currentRow, 5, "00123");
            sheet::WritePatternValue(sheet, currentRow, 6, 1234.5, "#,###.00");
            currentRow = nextRow = 52;
            return true;
        };
        written &= Write(folder, "header.xlsx", project, writers);
    }
    return written;
}

bool WritePrint(const std::filesystem::path& folder)
{
    ProjectState project = ReportProject({.layers = 4, .loadCases = 3});
    project.udtShafts.udtShaft[1].udtProjectInfo.sProjName = "Harbour & Quay";
    SetShearBeyondSection(project, true);  // a failing design: its summary prints whole
    bool written = Write(folder, "standard.xlsx", project, StandardSectionWriters(), true);
    // A stiffness workbook whose combinations each run over a page.
    ProjectState longer = ReportProject({.unfactored = 3, .lateralNodes = 100});
    ScriptedMessageService messages;
    written &= SaveReportWorkbook(BuildStiffnessWorkbook(longer, {"Allowable", 0, StiffnessUnitCaptionsFor(0)},
                                                         std::string(kStiffnessReportTitle)),
                                  folder / "stiffness.xlsx", messages);
    return written;
}

}  // namespace

int main(int argc, char** argv)
{
    // The user's locale, and numbers that do not follow it, as the program starts.
    std::setlocale(LC_ALL, "");
    fundara::KeepNumbersLocaleIndependent();
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s checks|print <folder>\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    const bool written = mode == "print" ? WritePrint(folder) : WriteChecks(folder);
    return written ? 0 : 1;
}
