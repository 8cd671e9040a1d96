#include "spreadsheet/StiffnessWorkbook.h"

#include "core/RuntimeError.h"
#include "settings/ProgramMessage.h"
#include "settings/SaveFileChoice.h"
#include "spreadsheet/ExcelReport.h"
#include "spreadsheet/GenerateExcelReport.h"
#include "spreadsheet/ReportPage.h"
#include "spreadsheet/ReportValues.h"

#include <array>

namespace fundara {

namespace {

constexpr int kColumns = 10;  // A to J
// Dark blue (red 0, green 0, blue 192) for a combination's title.
constexpr int32_t kCombinationTitleColor = 0x0000C0;
// The centre header: "Page k of n" in the bold style of the font it names.
constexpr const char* kStiffnessHeader = "&\"Ariel,Bold\"Page &P of &N";
constexpr int kPrintScale = 80;

// The number patterns of columns B to J.
constexpr std::array<const char*, 9> kPatterns{"###0.000", "0",       "#0.0", "#0.00", "0.00000",
                                               "0.00000",  "0.00",    "0.0",  "0.0"};

void WriteBoldCenteredRow(sheet::Worksheet& sheet, int row, const std::array<std::string, kColumns>& texts)
{
    for (int column = 1; column <= kColumns; ++column)
        if (!texts[column - 1].empty()) sheet.SetText(row, column, texts[column - 1]);
    sheet.SetBold({row, 1, row, kColumns});
    sheet.SetHorizontal({row, 1, row, kColumns}, sheet::HorizontalAlignment::Center);
}

}  // namespace

void WriteStiffnessNodeRows(sheet::Worksheet& sheet, int16_t& row, const FlexResults& results)
{
    const int16_t n = results.iNumNodes;
    for (int16_t node = 1; node <= n; ++node) {
        const int at = RowSum(row, node - 1);
        const std::optional<StiffnessNodeRow> values = StiffnessNodeRowOf(results, node);
        if (!values) continue;
        sheet.SetNumber(at, 1, node);
        const std::array<float, 9> cells{values->depth,        values->soilModulus,     values->springConstant,
                                         values->springForce,  values->deflection,      values->rotationDegrees,
                                         values->soilPressure, values->shearForce,      values->bendingMoment};
        for (int column = 2; column <= kColumns; ++column)
            sheet::WritePatternValue(sheet, at, column, cells[column - 2], kPatterns[column - 2]);
    }
    if (n > 0) sheet.SetHorizontal({row, 1, row + n - 1, kColumns}, sheet::HorizontalAlignment::Right);
    row = RowSum(row, RowSum(n, 3));
}

void WriteStiffnessResults(const ProjectState& project, const StiffnessTableSelection& selection,
                           sheet::Worksheet& sheet)
{
    sheet.SetColumnWidth(1, 1, 7);
    sheet.SetColumnWidth(2, kColumns, 9);
    const StiffnessUnitCaptions& u = selection.units;
    const int16_t count = StiffnessCombinationCount(project, selection);
    int16_t row = 3;
    for (int16_t k = 1; k <= count; ++k) {
        row = RowSum(row, 2);
        sheet::WriteProjectText(sheet, row, 2,
                                std::to_string(k) + ".   " + StiffnessCombinationText(project, selection, k));
        const sheet::Range title{row, 2, row, 2};
        sheet.SetFontSize(title, 9);
        sheet.SetBold(title);
        sheet.SetFontColor(title, kCombinationTitleColor);
        row = RowSum(row, 2);
        WriteBoldCenteredRow(sheet, row, {"Node", "Depth", "Soil", "Spring", "Spring", "Deflection", "Rotation", "Soil",
                                          "Shear", "Bending"});
        row = RowSum(row, 1);
        WriteBoldCenteredRow(sheet, row, {"", "", "Modulus", "Constant", "Force", "", "", "Pressure", "Force", "Moment"});
        row = RowSum(row, 1);
        WriteBoldCenteredRow(sheet, row, {"", u.length, u.modulus, u.spring, u.force, u.deflection, "(Deg)", u.pressure,
                                          u.force, u.moment});
        row = RowSum(row, 2);
        // A combination without results keeps its title and headings.
        if (const FlexResults* results = StiffnessResultsOf(project, selection, k))
            WriteStiffnessNodeRows(sheet, row, *results);
        else
            row = RowSum(row, 3);
    }
}

sheet::Workbook BuildStiffnessWorkbook(const ProjectState& project, const StiffnessTableSelection& selection,
                                       const std::string& title)
{
    sheet::Workbook workbook;
    sheet::Worksheet& sheet = workbook.worksheets.emplace_back(std::string(kStiffnessSheetName));
    sheet::PageSetup& page = sheet.Page();
    // The path and the title repeat above every page; a combination's title
    // belongs to its own page only.
    page.repeatRows = {{1, 3}};
    SetReportPaper(page);
    page.centerHeader = kStiffnessHeader;
    page.printGridlines = false;
    page.scale = kPrintScale;
    sheet::CellFormat font;
    font.font = sheet::Font{"Arial", 8};
    sheet.SetDefaultFormat(font);
    sheet::WriteProjectText(sheet, 1, 1, "Filename: " + project.flags.sLastSavedPath);
    sheet.SetText(3, 3, title);
    sheet.SetBold({3, 3, 3, 3});
    WriteStiffnessResults(project, selection, sheet);
    sheet.SetActiveCell(1, 1);
    return workbook;
}

std::optional<std::filesystem::path> GenerateStiffnessExcelReport(const StiffnessReportServices& services,
                                                                  const std::string& title,
                                                                  const StiffnessTableSelection& selection)
{
    const std::optional<std::filesystem::path> file = ChooseWorkbookFile(
        services.dialog, services.messages,
        ProposedReportFile(services.project.udtFileHeader.sProjectPath, services.documentsFolder, kStiffnessSheetName,
                           kWorkbookExtension));
    if (!file) return std::nullopt;
    std::optional<sheet::Workbook> workbook;
    try {
        workbook = BuildStiffnessWorkbook(services.project, selection, title);
    } catch (const std::out_of_range&) {
    } catch (const RuntimeError&) {
    }
    if (!workbook) {
        ShowProgramMessage(services.messages, std::string(kStiffnessWorkbookError));
        return std::nullopt;
    }
    if (!SaveReportWorkbook(*workbook, *file, services.messages)) return std::nullopt;
    OpenReportFile(*file, services.openReport, services.messages);
    return file;
}

}  // namespace fundara
