#include "spreadsheet/StiffnessWorkbook.h"

#include "core/RuntimeError.h"
#include "settings/ProgramMessage.h"
#include "settings/SaveFileChoice.h"
#include "spreadsheet/ExcelReport.h"
#include "spreadsheet/GenerateExcelReport.h"
#include "spreadsheet/ReportPage.h"
#include "spreadsheet/ReportValues.h"

#include <algorithm>
#include <array>

namespace fundara {

namespace {

constexpr int kColumns = 10;  // A to J
// Dark blue (red 0, green 0, blue 192) for a combination's title.
constexpr int32_t kCombinationTitleColor = 0x0000C0;
// The centre header: "Page k of n" in the bold style of the font it names.
constexpr const char* kStiffnessHeader = "&\"Ariel,Bold\"Page &P of &N";
constexpr int kPrintScale = 80;
// The file's path and the title print above every page.
constexpr int kRepeatedRows = 3;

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

// Nodes `first` to `last` of one combination from `row` on.
void WriteNodeRange(sheet::Worksheet& sheet, int row, const FlexResults& results, int16_t first, int16_t last)
{
    for (int16_t node = first; node <= last; ++node) {
        const int at = row + (node - first);
        const std::optional<StiffnessNodeRow> values = StiffnessNodeRowOf(results, node);
        if (!values) continue;
        sheet.SetNumber(at, 1, node);
        const std::array<float, 9> cells{values->depth,        values->soilModulus,     values->springConstant,
                                         values->springForce,  values->deflection,      values->rotationDegrees,
                                         values->soilPressure, values->shearForce,      values->bendingMoment};
        for (int column = 2; column <= kColumns; ++column)
            sheet::WritePatternValue(sheet, at, column, cells[column - 2], kPatterns[column - 2]);
    }
    if (last >= first) sheet.SetHorizontal({row, 1, row + last - first, kColumns}, sheet::HorizontalAlignment::Right);
}

// A combination's title and the three heading rows below it, from `row`;
// the first node row is 6 rows down.
constexpr int kHeadingRows = 6;

void WriteCombinationHeading(sheet::Worksheet& sheet, int row, const std::string& title,
                             const StiffnessUnitCaptions& u)
{
    sheet::WriteProjectText(sheet, row, 2, title);
    const sheet::Range titleCell{row, 2, row, 2};
    sheet.SetFontSize(titleCell, 9);
    sheet.SetBold(titleCell);
    sheet.SetFontColor(titleCell, kCombinationTitleColor);
    WriteBoldCenteredRow(sheet, row + 2,
                         {"Node", "Depth", "Soil", "Spring", "Spring", "Deflection", "Rotation", "Soil", "Node Shear",
                          "Bending"});
    // Every value is the node's, the shear too (not an element average).
    WriteBoldCenteredRow(sheet, row + 3, {"", "", "Modulus", "Constant", "Force", "", "", "Pressure", "Force", "Moment"});
    WriteBoldCenteredRow(sheet, row + 4, {"", u.length, u.modulus, u.spring, u.force, u.deflection, "(Deg)",
                                          u.pressure, u.force, u.moment});
}

// The rows of the default height that a printed page holds below the
// repeated rows 1 to 3. A tenth is left to the spreadsheet program's own
// measure of the rows, so that a page it ends early still ends where a
// combination's continuation starts.
int PrintedRowsPerPage(const sheet::PageSetup& page)
{
    constexpr double kLetterHeightInches = 11.0;
    constexpr double kA4HeightInches = 297.0 / 25.4;
    const double paper = page.paperSize == sheet::kA4Paper ? kA4HeightInches : kLetterHeightInches;
    const double points = (paper - page.margins.top - page.margins.bottom) * 72.0 * 100.0 / page.scale;
    return std::max(static_cast<int>(0.9 * points / sheet::kDefaultRowHeight) - kRepeatedRows, 2 * kHeadingRows);
}

}  // namespace

std::string StiffnessSelectionTitle(const std::string& title, const StiffnessTableSelection& selection)
{
    const std::string kind = selection.sCombList == "Ultimate" ? "FACTORED" : "UNFACTORED";
    const std::string direction = selection.iDirectionTab == 1 ? "Z" : "X";
    return title + " - " + kind + " LOAD COMBINATIONS, " + direction + " DIRECTION";
}

void WriteStiffnessNodeRows(sheet::Worksheet& sheet, int16_t& row, const FlexResults& results)
{
    WriteNodeRange(sheet, row, results, 1, results.iNumNodes);
    row = RowSum(row, RowSum(results.iNumNodes, 3));
}

void WriteStiffnessResults(const ProjectState& project, const StiffnessTableSelection& selection,
                           sheet::Worksheet& sheet)
{
    sheet.SetColumnWidth(1, 1, 7);
    sheet.SetColumnWidth(2, kColumns, 9);
    const int rowsPerPage = PrintedRowsPerPage(sheet.Page());
    const int16_t count = StiffnessCombinationCount(project, selection);
    int pageTop = kRepeatedRows + 1;
    int16_t row = 3;
    for (int16_t k = 1; k <= count; ++k) {
        row = RowSum(row, 2);
        const std::string title = std::to_string(k) + ".   " + StiffnessCombinationText(project, selection, k);
        const FlexResults* results = StiffnessResultsOf(project, selection, k);
        const int16_t nodes = results ? results->iNumNodes : 0;
        // A combination that does not fit in the rest of the page starts the next one.
        if (k > 1 && row + kHeadingRows + nodes > pageTop + rowsPerPage) {
            sheet.AddPageBreakBefore(row);
            pageTop = row;
        }
        WriteCombinationHeading(sheet, row, title, selection.units);
        int16_t at = RowSum(row, kHeadingRows);
        // A combination longer than a page goes on under its title and headings again.
        for (int16_t first = 1; results && first <= nodes;) {
            const int room = std::max(pageTop + rowsPerPage - at, 1);
            const int16_t last = static_cast<int16_t>(std::min<int>(nodes, first + room - 1));
            WriteNodeRange(sheet, at, *results, first, last);
            at = RowSum(at, last - first + 1);
            first = static_cast<int16_t>(last + 1);
            if (first > nodes) break;
            sheet.AddPageBreakBefore(at);
            pageTop = at;
            WriteCombinationHeading(sheet, at, title + "   (continued)", selection.units);
            at = RowSum(at, kHeadingRows);
        }
        // A combination without results keeps its title and headings.
        row = RowSum(at, 3);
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
    page.repeatRows = {{1, kRepeatedRows}};
    SetReportPaper(page);
    page.centerHeader = kStiffnessHeader;
    page.printGridlines = false;
    page.scale = kPrintScale;
    sheet::CellFormat font;
    font.font = sheet::Font{"Arial", 8};
    sheet.SetDefaultFormat(font);
    sheet::WriteProjectText(sheet, 1, 1, "Filename: " + project.flags.sLastSavedPath);
    sheet.SetText(3, 3, StiffnessSelectionTitle(title, selection));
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
