#include "spreadsheet/XlsxWriter.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <map>
#include <memory>
#include <system_error>

namespace fundara::sheet {

namespace {

constexpr std::size_t kMaxSheetName = 31;
constexpr std::size_t kMaxCellText = 32767;
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
// The built-in short date format of the spreadsheet ("m/d/yyyy" in English).
constexpr uint8_t kShortDateFormatIndex = 14;

bool InsideSheet(int row, int column) { return row >= 1 && row <= kMaxRows && column >= 1 && column <= kMaxColumns; }

std::optional<std::string> SheetNameLimit(const std::string& name)
{
    if (name.empty() || name.size() > kMaxSheetName)
        return "The sheet name \"" + name + "\" must have 1 to 31 characters.";
    if (name.find_first_of("[]:*?/\\") != std::string::npos || name.front() == '\'' || name.back() == '\'')
        return "The sheet name \"" + name + "\" holds a character a sheet name cannot have.";
    return std::nullopt;
}

lxw_row_t Row(int row) { return static_cast<lxw_row_t>(row - 1); }
lxw_col_t Column(int column) { return static_cast<lxw_col_t>(column - 1); }

uint8_t Border(BorderLine line)
{
    switch (line) {
    case BorderLine::None: return LXW_BORDER_NONE;
    case BorderLine::Thin: return LXW_BORDER_THIN;
    case BorderLine::Medium: return LXW_BORDER_MEDIUM;
    case BorderLine::Thick: return LXW_BORDER_THICK;
    case BorderLine::Double: return LXW_BORDER_DOUBLE;
    }
    return LXW_BORDER_NONE;
}

uint8_t Horizontal(HorizontalAlignment alignment)
{
    switch (alignment) {
    case HorizontalAlignment::General: return LXW_ALIGN_NONE;
    case HorizontalAlignment::Left: return LXW_ALIGN_LEFT;
    case HorizontalAlignment::Center: return LXW_ALIGN_CENTER;
    case HorizontalAlignment::Right: return LXW_ALIGN_RIGHT;
    case HorizontalAlignment::CenterAcrossSelection: return LXW_ALIGN_CENTER_ACROSS;
    }
    return LXW_ALIGN_NONE;
}

uint8_t Vertical(VerticalAlignment alignment)
{
    switch (alignment) {
    case VerticalAlignment::Bottom: return LXW_ALIGN_VERTICAL_BOTTOM;
    case VerticalAlignment::Center: return LXW_ALIGN_VERTICAL_CENTER;
    case VerticalAlignment::Top: return LXW_ALIGN_VERTICAL_TOP;
    }
    return LXW_ALIGN_VERTICAL_BOTTOM;
}

// One libxlsxwriter format per distinct cell format (and per date use).
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    lxw_format* For(const CellFormat& format, bool date = false)
    {
        auto& slot = date ? dates_[format] : plain_[format];
        if (!slot)
            slot = Make(format, date);
        return slot;
    }

private:
    lxw_format* Make(const CellFormat& format, bool date)
    {
        lxw_format* made = workbook_add_format(book_);
        format_set_font_name(made, format.font.name.c_str());
        format_set_font_size(made, format.font.size);
        if (format.font.bold) format_set_bold(made);
        if (format.font.italic) format_set_italic(made);
        if (format.font.underline) format_set_underline(made, LXW_UNDERLINE_SINGLE);
        if (format.font.color != kAutomaticColor) format_set_font_color(made, static_cast<lxw_color_t>(format.font.color));
        if (format.horizontal != HorizontalAlignment::General) format_set_align(made, Horizontal(format.horizontal));
        if (format.vertical != VerticalAlignment::Bottom) format_set_align(made, Vertical(format.vertical));
        if (format.wrap) format_set_text_wrap(made);
        if (!format.numberFormat.empty())
            format_set_num_format(made, format.numberFormat.c_str());
        else if (date)
            format_set_num_format_index(made, kShortDateFormatIndex);
        format_set_left(made, Border(format.left));
        format_set_right(made, Border(format.right));
        format_set_top(made, Border(format.top));
        format_set_bottom(made, Border(format.bottom));
        return made;
    }

    lxw_workbook* book_;
    std::map<CellFormat, lxw_format*> plain_;
    std::map<CellFormat, lxw_format*> dates_;
};

// The step that failed and why. The library's file steps (its temporary
// files, the zip file) leave the system's reason in errno, which tells the
// user more ("No space left on device") than the library's own text ("Error
// encountered when creating a tmpfile during file assembly."): called right
// after the failing call, before anything else can change errno.
std::string Failed(const char* step, lxw_error error)
{
    const int systemError = errno;
    switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        if (systemError != 0) return std::string(step) + ": " + std::generic_category().message(systemError);
        break;
    default:
        break;
    }
    return std::string(step) + ": " + lxw_strerror(error);
}

std::optional<std::string> WriteCells(lxw_worksheet* sheet, const Worksheet& model, Formats& formats)
{
    for (const Range& merge : model.Merges()) {
        const Cell* first = model.Find(merge.firstRow, merge.firstColumn);
        const CellFormat format = first ? first->format : model.DefaultFormat();
        if (const lxw_error error = worksheet_merge_range(sheet, Row(merge.firstRow), Column(merge.firstColumn),
                                                         Row(merge.lastRow), Column(merge.lastColumn), "",
                                                         formats.For(format)))
            return Failed("Merging cells", error);
    }
    for (const auto& [place, cell] : model.Cells()) {
        const auto [row, column] = place;
        lxw_error error = LXW_NO_ERROR;
        if (const auto* text = std::get_if<std::string>(&cell.value)) {
            error = worksheet_write_string(sheet, Row(row), Column(column), text->c_str(), formats.For(cell.format));
        } else if (const auto* number = std::get_if<double>(&cell.value)) {
            error = worksheet_write_number(sheet, Row(row), Column(column), *number, formats.For(cell.format));
        } else if (const auto* date = std::get_if<Date>(&cell.value)) {
            lxw_datetime when{date->year, static_cast<uint8_t>(date->month), static_cast<uint8_t>(date->day), 0, 0, 0};
            error = worksheet_write_datetime(sheet, Row(row), Column(column), &when, formats.For(cell.format, true));
        } else {
            error = worksheet_write_blank(sheet, Row(row), Column(column), formats.For(cell.format));
        }
        if (error)
            return Failed(("Writing cell " + CellName(row, column)).c_str(), error);
    }
    return std::nullopt;
}

std::optional<std::string> WritePage(lxw_worksheet* sheet, const Worksheet& model, Formats& formats)
{
    const PageSetup& page = model.Page();
    // Columns carry the sheet's format, so that cells without content show the report's font.
    lxw_format* columnFormat = formats.For(model.DefaultFormat());
    for (const auto& [column, width] : model.ColumnWidths())
        worksheet_set_column(sheet, Column(column), Column(column), width, columnFormat);
    worksheet_set_default_row(sheet, kDefaultRowHeight, LXW_FALSE);
    for (const auto& [row, height] : model.RowHeights())
        worksheet_set_row(sheet, Row(row), height, nullptr);
    if (page.repeatRows)
        worksheet_repeat_rows(sheet, Row(page.repeatRows->first), Row(page.repeatRows->second));
    lxw_header_footer_options header{};
    header.margin = page.margins.header;
    const std::string headerText = page.centerHeader.empty() ? std::string() : "&C" + page.centerHeader;
    if (const lxw_error error = worksheet_set_header_opt(sheet, headerText.c_str(), &header);
        error && !headerText.empty())
        return Failed("Setting the header", error);
    lxw_header_footer_options footer{};
    footer.margin = page.margins.footer;
    const std::string footerText = page.centerFooter.empty() ? std::string() : "&C" + page.centerFooter;
    if (const lxw_error error = worksheet_set_footer_opt(sheet, footerText.c_str(), &footer))
        return Failed("Setting the footer", error);
    worksheet_set_margins(sheet, page.margins.left, page.margins.right, page.margins.top, page.margins.bottom);
    if (page.paperSize > 0) worksheet_set_paper(sheet, static_cast<uint8_t>(page.paperSize));
    if (page.landscape)
        worksheet_set_landscape(sheet);
    else
        worksheet_set_portrait(sheet);
    if (page.fitWidth > 0 || page.fitHeight > 0)
        worksheet_fit_to_pages(sheet, static_cast<uint16_t>(page.fitWidth), static_cast<uint16_t>(page.fitHeight));
    else if (page.scale != 100)
        worksheet_set_print_scale(sheet, static_cast<uint16_t>(page.scale));
    worksheet_gridlines(sheet, (page.printGridlines ? LXW_SHOW_PRINT_GRIDLINES : 0) |
                                   (page.showGridlines ? LXW_SHOW_SCREEN_GRIDLINES : 0));
    if (page.printArea)
        worksheet_print_area(sheet, Row(page.printArea->firstRow), Column(page.printArea->firstColumn),
                             Row(page.printArea->lastRow), Column(page.printArea->lastColumn));
    if (!model.PageBreaksBefore().empty()) {
        // A break before a row is stored as the break after the row above it.
        std::vector<lxw_row_t> breaks;
        for (const int row : model.PageBreaksBefore())
            breaks.push_back(Row(row));
        breaks.push_back(0);
        if (const lxw_error error = worksheet_set_h_pagebreaks(sheet, breaks.data()))
            return Failed("Adding page breaks", error);
    }
    if (const auto& picture = model.GetPicture()) {
        lxw_image_options options{};
        options.x_scale = picture->xScale;
        options.y_scale = picture->yScale;
        errno = 0;
        if (const lxw_error error =
                worksheet_insert_image_buffer_opt(sheet, Row(picture->row), Column(picture->column),
                                                  picture->png.data(), picture->png.size(), &options))
            return Failed("Inserting the picture", error);
    }
    const auto [activeRow, activeColumn] = model.ActiveCell();
    worksheet_set_selection(sheet, Row(activeRow), Column(activeColumn), Row(activeRow), Column(activeColumn));
    return std::nullopt;
}

// The program's chart look (SheetModel.h): grey gridlines, the minor ones
// dotted, tick marks crossing the axis, titles and labels in the report's sizes.
constexpr lxw_color_t kMajorGridColor = 0x969696;
constexpr lxw_color_t kMinorGridColor = 0xC8C8C8;
constexpr lxw_color_t kBlack = LXW_COLOR_BLACK;
constexpr lxw_color_t kWhite = LXW_COLOR_WHITE;
constexpr uint8_t kMarkerSize = 4;
constexpr float kSeriesLineWidth = 0.75f;

void SetAxis(lxw_chart_axis* axis, const ChartAxis& model)
{
    if (!model.title.empty()) chart_axis_set_name(axis, model.title.c_str());
    lxw_chart_font titleFont{};
    titleFont.size = 10;
    titleFont.bold = LXW_TRUE;
    chart_axis_set_name_font(axis, &titleFont);
    lxw_chart_font labelFont{};
    labelFont.size = 8;
    chart_axis_set_num_font(axis, &labelFont);
    if (model.minimum) chart_axis_set_min(axis, *model.minimum);
    if (model.maximum) chart_axis_set_max(axis, *model.maximum);
    if (model.reversed) chart_axis_set_reverse(axis);
    if (!model.numberFormat.empty()) chart_axis_set_num_format(axis, model.numberFormat.c_str());
    chart_axis_major_gridlines_set_visible(axis, model.majorGridlines ? LXW_TRUE : LXW_FALSE);
    chart_axis_minor_gridlines_set_visible(axis, model.minorGridlines ? LXW_TRUE : LXW_FALSE);
    lxw_chart_line major{};
    major.color = kMajorGridColor;
    chart_axis_major_gridlines_set_line(axis, &major);
    lxw_chart_line minor{};
    minor.color = kMinorGridColor;
    minor.dash_type = LXW_CHART_LINE_DASH_ROUND_DOT;
    chart_axis_minor_gridlines_set_line(axis, &minor);
    chart_axis_set_major_tick_mark(axis, LXW_CHART_AXIS_TICK_MARK_CROSSING);
    chart_axis_set_minor_tick_mark(axis, LXW_CHART_AXIS_TICK_MARK_OUTSIDE);
}

uint8_t MarkerType(MarkerShape shape)
{
    switch (shape) {
    case MarkerShape::None: return LXW_CHART_MARKER_NONE;
    case MarkerShape::Square: return LXW_CHART_MARKER_SQUARE;
    case MarkerShape::Diamond: return LXW_CHART_MARKER_DIAMOND;
    case MarkerShape::Triangle: return LXW_CHART_MARKER_TRIANGLE;
    case MarkerShape::Circle: return LXW_CHART_MARKER_CIRCLE;
    }
    return LXW_CHART_MARKER_NONE;
}

void SetMarker(lxw_chart_series* series, const ChartMarker& marker)
{
    chart_series_set_marker_type(series, MarkerType(marker.shape));
    if (marker.shape == MarkerShape::None) return;
    chart_series_set_marker_size(series, kMarkerSize);
    lxw_chart_line outline{};
    outline.color = kBlack;
    chart_series_set_marker_line(series, &outline);
    if (marker.hollow) {
        lxw_chart_fill inside{};
        inside.color = kWhite;
        chart_series_set_marker_fill(series, &inside);
    }
}

// The size of a paper in inches, width and height standing upright.
std::pair<double, double> PaperInches(int paperSize)
{
    if (paperSize == kA4Paper) return {210.0 / 25.4, 297.0 / 25.4};
    return {8.5, 11.0};
}

// A chart page is a worksheet that holds its one chart over the page inside
// the margins, centred, fitted to one page. A chart sheet of the file format
// would fill the page by itself, but a portrait one is written with its chart
// above the page's top edge (as the spreadsheet program writes it), which
// LibreOffice drops on reading: the page printed empty.
std::optional<std::string> WriteChartSheet(lxw_workbook* book, const ChartSheet& model)
{
    lxw_worksheet* sheet = workbook_add_worksheet(book, model.name.c_str());
    if (!sheet) return "Adding the chart page " + model.name + ": the name is not accepted";
    const ScatterChart& scatter = model.chart;
    lxw_chart* chart = workbook_add_chart(book, scatter.smooth ? LXW_CHART_SCATTER_SMOOTH_WITH_MARKERS
                                                               : LXW_CHART_SCATTER_STRAIGHT);
    if (!scatter.title.empty()) chart_title_set_name(chart, scatter.title.c_str());
    lxw_chart_font titleFont{};
    titleFont.size = 14;
    titleFont.bold = LXW_TRUE;
    chart_title_set_name_font(chart, &titleFont);
    for (const ChartSeries& series : scatter.series) {
        lxw_chart_series* added = chart_add_series(chart, nullptr, nullptr);
        chart_series_set_categories(added, series.sheet.c_str(), Row(series.xValues.firstRow),
                                    Column(series.xValues.firstColumn), Row(series.xValues.lastRow),
                                    Column(series.xValues.lastColumn));
        chart_series_set_values(added, series.sheet.c_str(), Row(series.yValues.firstRow),
                                Column(series.yValues.firstColumn), Row(series.yValues.lastRow),
                                Column(series.yValues.lastColumn));
        if (!series.name.empty()) chart_series_set_name(added, series.name.c_str());
        if (scatter.smooth) {
            SetMarker(added, series.marker);
            lxw_chart_line line{};
            line.width = kSeriesLineWidth;
            chart_series_set_line(added, &line);
        }
    }
    SetAxis(chart->x_axis, scatter.xAxis);
    SetAxis(chart->y_axis, scatter.yAxis);
    if (scatter.legend) {
        chart_legend_set_position(chart, LXW_CHART_LEGEND_RIGHT);
        lxw_chart_font legendFont{};
        legendFont.size = 8;
        chart_legend_set_font(chart, &legendFont);
    } else {
        chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    }
    lxw_chart_fill plotArea{};
    plotArea.color = kWhite;
    chart_plotarea_set_fill(chart, &plotArea);
    const ChartPage& page = model.page;
    if (page.paperSize > 0) worksheet_set_paper(sheet, static_cast<uint8_t>(page.paperSize));
    if (page.landscape)
        worksheet_set_landscape(sheet);
    else
        worksheet_set_portrait(sheet);
    const Margins& margins = page.margins;
    worksheet_set_margins(sheet, margins.left, margins.right, margins.top, margins.bottom);
    worksheet_center_horizontally(sheet);
    worksheet_gridlines(sheet, LXW_HIDE_ALL_GRIDLINES);
    if (!page.centerFooter.empty()) {
        lxw_header_footer_options footer{};
        footer.margin = margins.footer;
        if (const lxw_error error = worksheet_set_footer_opt(sheet, ("&C" + page.centerFooter).c_str(), &footer))
            return Failed("Setting the footer of a chart", error);
    }
    // The chart takes the page inside the margins, in the sheet's 96 pixels
    // to the inch, a little less so that no rounding pushes it onto a second
    // page; the print area is the cells it covers.
    auto [paperWidth, paperHeight] = PaperInches(page.paperSize);
    if (page.landscape) std::swap(paperWidth, paperHeight);
    constexpr double kPixelsPerInch = 96;
    constexpr double kChartWidthPixels = 480;  // the spreadsheet's default chart
    constexpr double kChartHeightPixels = 288;
    constexpr double kShare = 0.97;
    const double width = kShare * (paperWidth - margins.left - margins.right) * kPixelsPerInch;
    const double height =
        kShare * (paperHeight - margins.top - margins.bottom) * kPixelsPerInch;
    lxw_chart_options placed{};
    placed.x_scale = width / kChartWidthPixels;
    placed.y_scale = height / kChartHeightPixels;
    if (const lxw_error error = worksheet_insert_chart_opt(sheet, 0, 0, chart, &placed))
        return Failed("Placing a chart", error);
    const int lastColumn = static_cast<int>(width / ColumnPixels(kDefaultColumnWidth));
    const int lastRow = static_cast<int>(height / RowPixels(15));
    worksheet_print_area(sheet, 0, 0, static_cast<lxw_row_t>(lastRow), static_cast<lxw_col_t>(lastColumn));
    worksheet_fit_to_pages(sheet, 1, 1);
    return std::nullopt;
}

struct BookCloser {
    void operator()(lxw_workbook* book) const { workbook_close(book); }
};

}  // namespace

std::optional<std::string> FindFormatLimit(const Workbook& workbook)
{
    if (workbook.worksheets.empty())
        return "The workbook has no worksheet.";
    std::vector<std::string> names;
    for (const Worksheet& sheet : workbook.worksheets) names.push_back(sheet.Name());
    for (const ChartSheet& sheet : workbook.chartSheets) names.push_back(sheet.name);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (auto limit = SheetNameLimit(names[i])) return limit;
        for (std::size_t j = 0; j < i; ++j)
            if (names[j] == names[i]) return "Two sheets are named \"" + names[i] + "\".";
    }
    for (const Worksheet& sheet : workbook.worksheets) {
        if (sheet.PageBreaksBefore().size() > LXW_BREAKS_MAX)
            return "The sheet \"" + sheet.Name() + "\" needs more than 1023 page breaks.";
        for (const int row : sheet.PageBreaksBefore())
            if (!InsideSheet(row, 1) || row < 2) return "A page break lies outside the sheet.";
        for (const auto& [place, cell] : sheet.Cells()) {
            if (!InsideSheet(place.first, place.second)) return "A cell lies outside the sheet.";
            if (const auto* text = std::get_if<std::string>(&cell.value); text && text->size() > kMaxCellText)
                return "The text of cell " + CellName(place.first, place.second) + " is longer than 32767 characters.";
        }
        if (sheet.Page().centerFooter.size() > 250) return "The page footer is too long.";
        if (sheet.Page().centerHeader.size() > 250) return "The page header is too long.";
    }
    for (const ChartSheet& chart : workbook.chartSheets)
        if (chart.page.centerFooter.size() > 250) return "The page footer of a chart is too long.";
    return std::nullopt;
}

std::optional<std::string> WriteXlsx(const Workbook& workbook, const std::filesystem::path& file)
{
    if (auto limit = FindFormatLimit(workbook)) return limit;
    std::optional<std::string> failure;
    {
        lxw_workbook_options options{};
        const std::string tmpdir = file.parent_path().string();
        options.tmpdir = const_cast<char*>(tmpdir.c_str());
        std::unique_ptr<lxw_workbook, BookCloser> book(workbook_new_opt(file.string().c_str(), &options));
        if (!book) return "The workbook could not be made.";
        Formats formats(book.get());
        for (const Worksheet& model : workbook.worksheets) {
            lxw_worksheet* sheet = workbook_add_worksheet(book.get(), model.Name().c_str());
            if (!sheet) {
                failure = "The sheet \"" + model.Name() + "\" could not be added.";
                break;
            }
            if ((failure = WriteCells(sheet, model, formats)) || (failure = WritePage(sheet, model, formats))) break;
        }
        if (!failure) {
            for (const ChartSheet& chart : workbook.chartSheets)
                if ((failure = WriteChartSheet(book.get(), chart))) break;
        }
        if (!failure) {
            errno = 0;
            const lxw_error error = workbook_close(book.release());
            if (error) failure = Failed("Writing the workbook", error);
        }
    }
    if (failure) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    return failure;
}

}  // namespace fundara::sheet
