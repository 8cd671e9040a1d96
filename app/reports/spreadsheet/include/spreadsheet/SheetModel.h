#pragma once
// A workbook held in memory before it is written: one or more worksheets with
// cells, their formats, merged ranges, column widths, row heights, the printed
// page, page breaks and a picture, and chart sheets with XY scatter charts
// over cell ranges. Rows and columns count from 1 (A is column 1), as the
// report's row arithmetic does.

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace fundara::sheet {

// The report font: Arial 8 everywhere unless a cell says otherwise.
inline constexpr const char* kReportFontName = "Arial";
inline constexpr double kReportFontSize = 8;
// The height of a row without its own height, in points (Arial 8).
inline constexpr double kDefaultRowHeight = 11.25;

// The font colour the spreadsheet chooses (black on white).
inline constexpr int32_t kAutomaticColor = -1;

enum class HorizontalAlignment { General, Left, Center, Right, CenterAcrossSelection };
enum class VerticalAlignment { Bottom, Center, Top };
enum class BorderLine { None, Thin, Medium, Thick, Double };

struct Font {
    std::string name = kReportFontName;
    double size = kReportFontSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int32_t color = kAutomaticColor;  // 0xRRGGBB
    auto operator<=>(const Font&) const = default;
};

struct CellFormat {
    Font font;
    HorizontalAlignment horizontal = HorizontalAlignment::General;
    VerticalAlignment vertical = VerticalAlignment::Bottom;
    bool wrap = false;
    std::string numberFormat;  // empty: "General"
    BorderLine left = BorderLine::None;
    BorderLine right = BorderLine::None;
    BorderLine top = BorderLine::None;
    BorderLine bottom = BorderLine::None;
    auto operator<=>(const CellFormat&) const = default;
};

struct Date {
    int year = 1900;
    int month = 1;
    int day = 1;
    auto operator<=>(const Date&) const = default;
};

// An empty cell may still carry a format (a border, a font).
using CellValue = std::variant<std::monostate, std::string, double, Date>;

struct Cell {
    CellValue value;
    CellFormat format;
};

// A block of cells, first and last row and column inclusive.
struct Range {
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;
    auto operator<=>(const Range&) const = default;
};

struct Margins {  // inches
    double left = 0.75;
    double right = 0.75;
    double top = 1.0;
    double bottom = 1.0;
    double header = 0.5;
    double footer = 0.5;
    auto operator<=>(const Margins&) const = default;
};

// The file format's paper codes; 0 leaves the paper to the printer.
inline constexpr int kLetterPaper = 1;
inline constexpr int kA4Paper = 9;

struct PageSetup {
    int paperSize = 0;
    std::optional<std::pair<int, int>> repeatRows;  // first and last row printed on every page
    std::string centerHeader;                        // with the spreadsheet's header codes (&P, &N, &"font")
    std::string centerFooter;
    Margins margins;
    bool landscape = false;
    int fitWidth = 0;   // pages wide; 0 lets the zoom decide
    int fitHeight = 0;  // pages tall; 0: as many as needed
    int scale = 100;    // printed size in per cent, when the page is not fitted
    bool printGridlines = false;
    bool showGridlines = true;
    std::optional<Range> printArea;
};

// The width of a column without its own width, in characters of the standard font.
inline constexpr double kDefaultColumnWidth = 8.43;

// A size in the sheet's pixels, 96 to the inch.
struct PixelSize {
    double width = 0;
    double height = 0;
};

// The size a PNG picture takes on a sheet before its scale: its pixels at the
// resolution it states (96 to the inch when it states none). nullopt for
// bytes that are no PNG.
std::optional<PixelSize> PngSheetSize(const std::vector<uint8_t>& png);

// The pixels the spreadsheet lays a column width (characters of the standard
// font: 7 pixels a digit and 5 of padding) and a row height (points) out in.
int ColumnPixels(double width);
int RowPixels(double points);

// A picture placed with its top left corner at a cell, scaled relative to its
// own size.
struct Picture {
    int row = 1;
    int column = 1;
    std::vector<uint8_t> png;
    double xScale = 1;
    double yScale = 1;
};

class Worksheet {
public:
    explicit Worksheet(std::string name = "Sheet1") : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Values; the cell keeps its format.
    void SetText(int row, int column, std::string text);
    void SetNumber(int row, int column, double value, std::string numberFormat = {});
    void SetDate(int row, int column, Date date);
    // The cell, made when absent (empty, with the sheet's default format).
    Cell& At(int row, int column);
    const Cell* Find(int row, int column) const;
    const std::map<std::pair<int, int>, Cell>& Cells() const { return cells_; }

    // Format changes over a block of cells.
    void SetFont(const Range& range, const std::string& name, double size);
    void SetBold(const Range& range, bool bold = true);
    void SetFontSize(const Range& range, double size);
    void SetFontColor(const Range& range, int32_t color);
    void SetNumberFormat(const Range& range, const std::string& numberFormat);
    void SetHorizontal(const Range& range, HorizontalAlignment alignment);
    void SetWrap(const Range& range, bool wrap = true);
    // The top and the bottom edge of every cell of the block.
    void SetTopBorder(const Range& range, BorderLine line);
    void SetBottomBorder(const Range& range, BorderLine line);
    // The outer edges of the block.
    void SetOutline(const Range& range, BorderLine line);
    // Every edge of every cell of the block.
    void SetGrid(const Range& range, BorderLine line);

    void Merge(const Range& range) { merges_.push_back(range); }
    const std::vector<Range>& Merges() const { return merges_; }

    void SetColumnWidth(int firstColumn, int lastColumn, double width);
    // The width of a column in characters of the standard font; nullopt when not set.
    std::optional<double> ColumnWidth(int column) const;
    // The pixels of columns `first` to `last`.
    int ColumnsPixels(int first, int last) const;
    const std::map<int, double>& ColumnWidths() const { return columnWidths_; }

    void SetRowHeight(int row, double points) { rowHeights_[row] = points; }
    // The row's own height, else the default.
    double RowHeight(int row) const;
    // The number of rows from `firstRow` down that `pixels` of height reach into.
    int RowsReached(int firstRow, double pixels) const;
    const std::map<int, double>& RowHeights() const { return rowHeights_; }

    // A horizontal page break before `row`.
    void AddPageBreakBefore(int row) { breaksBefore_.push_back(row); }
    const std::vector<int>& PageBreaksBefore() const { return breaksBefore_; }

    PageSetup& Page() { return page_; }
    const PageSetup& Page() const { return page_; }

    void SetPicture(Picture picture) { picture_ = std::move(picture); }
    const std::optional<Picture>& GetPicture() const { return picture_; }

    // The format of cells made from now on (the report's font).
    void SetDefaultFormat(const CellFormat& format) { defaultFormat_ = format; }
    const CellFormat& DefaultFormat() const { return defaultFormat_; }

    // The cell that is active when the workbook opens.
    void SetActiveCell(int row, int column) { activeCell_ = {row, column}; }
    std::pair<int, int> ActiveCell() const { return activeCell_; }

private:
    template <class Change>
    void ForEachCell(const Range& range, Change change);

    std::string name_;
    std::map<std::pair<int, int>, Cell> cells_;
    std::vector<Range> merges_;
    std::map<int, double> columnWidths_;
    std::map<int, double> rowHeights_;
    std::vector<int> breaksBefore_;
    PageSetup page_;
    std::optional<Picture> picture_;
    CellFormat defaultFormat_;
    std::pair<int, int> activeCell_{1, 1};
};

enum class MarkerShape { None, Square, Diamond, Triangle, Circle };

// A filled marker takes its series' colour; a hollow one is white inside.
struct ChartMarker {
    MarkerShape shape = MarkerShape::None;
    bool hollow = false;
    auto operator<=>(const ChartMarker&) const = default;
};

// One series of an XY scatter chart: y values against x values, both cell
// ranges of a worksheet.
struct ChartSeries {
    std::string name;
    std::string sheet;
    Range xValues;
    Range yValues;
    ChartMarker marker;
};

struct ChartAxis {
    std::string title;
    std::optional<double> minimum;
    std::optional<double> maximum;
    bool reversed = false;
    std::string numberFormat;
    bool majorGridlines = false;
    bool minorGridlines = false;
};

// Every chart has the program's look: title in 14-point bold, axis titles in
// 10-point bold, tick labels and legend in 8 points, grey gridlines (the
// minor ones dotted), a white plot area.
struct ScatterChart {
    std::string title;
    std::vector<ChartSeries> series;
    ChartAxis xAxis;
    ChartAxis yAxis;
    bool legend = true;  // at the right
    bool smooth = false;  // smoothed lines through the points, else straight
};

// The paper of a chart sheet, taken from the worksheet it charts; its chart
// fills the page inside the margins, centred on it. The writer gives it a
// worksheet of its own (see XlsxWriter.cpp).
struct ChartPage {
    int paperSize = 0;
    Margins margins;
    bool landscape = false;
    std::string centerFooter;  // with the spreadsheet's header codes
};

struct ChartSheet {
    std::string name;
    ScatterChart chart;
    ChartPage page;
};

struct Workbook {
    std::vector<Worksheet> worksheets;
    std::vector<ChartSheet> chartSheets;  // after the worksheets
};

// "A", "B", ... "Z", "AA" for column 1, 2, ... 26, 27.
std::string ColumnLetters(int column);
// "A1" style reference of a cell.
std::string CellName(int row, int column);

}  // namespace fundara::sheet
