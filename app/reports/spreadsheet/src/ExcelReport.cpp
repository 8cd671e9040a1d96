#include "spreadsheet/ExcelReport.h"

#include "core/BoundedArray.h"
#include "core/RuntimeError.h"
#include "settings/ProgramMessage.h"
#include "spreadsheet/ReportLayout.h"
#include "spreadsheet/ReportPage.h"

#include <algorithm>
#include <limits>

namespace fundara {

namespace {

// The sketch sits four rows below the last section, at 0.85 of its own size
// or less, so that it stays within the printed columns A to I.
constexpr int kSketchGapRows = 4;
constexpr double kSketchScale = 0.85;
constexpr int kPrintedColumns = 9;
// Rows of a capacity block, with its title.
constexpr int kCapacityBlockRows = 19;
// Title, headings and margins around a table's rows.
constexpr int kTableExtraRows = 8;
// The project section's first row, also where the next section begins without it.
constexpr int16_t kFirstSectionRow = 6;

int16_t LateralRowCount(const ProjectState& project)
{
    const auto& results = project.udtAllFlexResultsX;
    if (!results.IsAllocated() || results.UBound() < 1) return 0;
    return results[1].iNumNodes;
}

// The lateral sections: the deflections always begin a new page, the others
// unless nothing was written on the page since its break.
bool WriteLateralSections(ExcelReport& report, const ExcelSectionWriters& writers, int16_t& currentRow,
                          int16_t& nextRow)
{
    struct Lateral {
        int16_t number;
        const char* quantity;
        int graphs;
    };
    constexpr Lateral kLaterals[] = {{10, "Deflections", 1}, {11, "Soil Pressures", 2},
                                     {12, "Shear Forces", 3}, {13, "Bending Moments", 4}};
    ReportLayoutRecord layout = report.project.udtReportLayout;
    const int16_t rows = RowSum(LateralRowCount(report.project), kTableExtraRows);
    for (const Lateral& lateral : kLaterals) {
        if (!ReportSectionFlag(layout, lateral.number) || !writers.lateral) continue;
        if (lateral.number == 10 || currentRow != report.iPageFirstRow)
            ExcelPageBreak(report, currentRow, nextRow, rows);
        if (!writers.lateral(report, currentRow, nextRow, lateral.quantity,
                             QuantityGraphs(layout.udtGraphs, lateral.graphs)))
            return false;
    }
    return true;
}

bool WriteSections(ExcelReport& report, const ExcelSectionWriters& writers, int16_t& currentRow, int16_t& nextRow)
{
    const ReportSectionsRecord& flags = report.project.udtReportLayout.udtSections;
    const ShaftRecord& design = report.Design();
    if (flags.bDesignInfo && writers.project) {
        currentRow = nextRow = kFirstSectionRow;
        if (!writers.project(report, currentRow, nextRow)) return false;
    } else {
        currentRow = nextRow = kFirstSectionRow;
    }
    const struct {
        int16_t flag;
        const SectionWriter& writer;
        int rows;
    } tables[] = {
        {flags.bSoilProfile, writers.soilLayers, design.udtSoil.iNumLayers},
        {flags.bAppLoads, writers.appliedLoads, design.iNumLoadCase},
        {flags.bUnfactoredCombs, writers.unfactoredCombs, design.iNumAllLoadComb},
        {flags.bFactoredCombs, writers.factoredCombs, design.iNumUltLoadComb},
    };
    for (const auto& table : tables) {
        if (!table.flag || !table.writer) continue;
        TestExcelPage(report, currentRow, nextRow, table.rows + kTableExtraRows);
        if (!table.writer(report, currentRow, nextRow)) return false;
    }
    if (flags.bAxialCapa && writers.capacity) {
        int16_t iCombsWritten = 0;
        do {
            TestExcelPage(report, currentRow, nextRow, kCapacityBlockRows);
            if (!writers.capacity(report, currentRow, nextRow, iCombsWritten)) return false;
        } while (iCombsWritten != 0);
    }
    return WriteLateralSections(report, writers, currentRow, nextRow);
}

struct PlacedSketch {
    sheet::Picture picture;
    double heightPixels;
};

// The sketch at `row`, one scale both ways so that it keeps its shape.
PlacedSketch ScaledSketch(const sheet::Worksheet& sheet, int row, const std::vector<uint8_t>& png)
{
    const std::optional<sheet::PixelSize> size = sheet::PngSheetSize(png);
    if (!size || size->width <= 0 || size->height <= 0)
        throw RuntimeError(RuntimeErrorNumber::InvalidArgument, "sketch picture");
    // A pixel short of column I's right edge: a picture ending on the edge
    // is anchored in column J, beyond the print area.
    const double scale = std::min(kSketchScale, (sheet.ColumnsPixels(1, kPrintedColumns) - 1) / size->width);
    return {{row, 1, png, scale, scale}, size->height * scale};
}

// The design summary and the sketch, after a break unless the page is still empty.
bool WriteDesignBlock(ExcelReport& report, const ExcelReportInputs& inputs, int16_t& currentRow, int16_t& nextRow)
{
    const ReportLayoutRecord& layout = report.project.udtReportLayout;
    if (!layout.bLayoutDone) return true;
    sheet::Worksheet& sheet = report.Sheet();
    if (currentRow != report.iPageFirstRow) sheet.AddPageBreakBefore(nextRow);
    if (layout.udtDesignSections.bDesignSummary && inputs.writers.designSummary) {
        currentRow = RowSum(nextRow, 2);
        if (!inputs.writers.designSummary(report, currentRow, nextRow)) return false;
    }
    if (layout.udtDesignSections.bDesignSketch) {
        if (!inputs.sketchPng) throw RuntimeError(RuntimeErrorNumber::InvalidArgument, "no sketch picture");
        const int16_t row = RowSum(nextRow, kSketchGapRows);
        PlacedSketch sketch = ScaledSketch(sheet, row, *inputs.sketchPng);
        // The rows its height takes at the sheet's row heights; the print area
        // ends on the row below them.
        nextRow = RowSum(row, sheet.RowsReached(row, sketch.heightPixels));
        sheet.SetPicture(std::move(sketch.picture));
        sheet.Page().printArea = sheet::Range{1, 1, nextRow, kPrintedColumns};
    }
    return true;
}

// Columns A to I down to the last row written, unless the sketch, which
// stands last, has set it to the row below itself.
void SetPrintArea(sheet::Worksheet& sheet)
{
    if (sheet.Page().printArea) return;
    const int lastRow = sheet.Cells().empty() ? 1 : sheet.Cells().rbegin()->first.first;
    sheet.Page().printArea = sheet::Range{1, 1, lastRow, kPrintedColumns};
}

}  // namespace

int16_t RowSum(int first, int second)
{
    const int sum = first + second;
    if (sum > std::numeric_limits<int16_t>::max() || sum < std::numeric_limits<int16_t>::min())
        throw RuntimeError(RuntimeErrorNumber::Overflow, "row beyond the 16-bit range");
    return static_cast<int16_t>(sum);
}

void ExcelPageBreak(ExcelReport& report, int16_t& currentRow, int16_t& nextRow, int16_t rows)
{
    currentRow = nextRow;
    nextRow = RowSum(nextRow, rows);
    report.Sheet().AddPageBreakBefore(currentRow);
    currentRow = RowSum(currentRow, 2);
    report.iPageFirstRow = currentRow;
}

void TestExcelPage(ExcelReport& report, int16_t& currentRow, int16_t& nextRow, int rows)
{
    const int16_t reserved = RowSum(rows, 0);
    if (RowSum(RowSum(nextRow, reserved), -report.iPageFirstRow) > kReportPageRows)
        ExcelPageBreak(report, currentRow, nextRow, reserved);
}

bool GuardedSection(ExcelReport& report, const std::string& message, const std::function<bool()>& body)
{
    try {
        return body();
    } catch (const RuntimeError&) {
    } catch (const SubscriptOutOfRange&) {
    } catch (const std::out_of_range&) {
    }
    ShowProgramMessage(report.messages, message);
    return false;
}

bool ReportPlacesSketch(const ReportLayoutRecord& layout)
{
    return layout.bLayoutDone && layout.udtDesignSections.bDesignSketch;
}

std::optional<sheet::Workbook> BuildExcelReport(const ExcelReportInputs& inputs)
{
    sheet::Workbook workbook;
    workbook.worksheets.emplace_back(std::string(kExcelReportSheetName));
    ExcelReport report{workbook, inputs.project, inputs.messages};
    try {
        int16_t currentRow = 0;
        int16_t nextRow = 0;
        if (!SetupExcelPage(report)) return std::nullopt;
        WriteExcelReportHeader(report, inputs.today);
        if (!WriteSections(report, inputs.writers, currentRow, nextRow) ||
            !WriteDesignBlock(report, inputs, currentRow, nextRow))
            return std::nullopt;
        SetPrintArea(report.Sheet());
        PrintChartsOnTheReportsPaper(report);
        report.Sheet().SetActiveCell(1, 1);
        return workbook;
    } catch (const RuntimeError&) {
    } catch (const SubscriptOutOfRange&) {
    } catch (const std::out_of_range&) {
    }
    ShowProgramMessage(inputs.messages, std::string(kUnknownExcelReportError));
    return std::nullopt;
}

}  // namespace fundara
