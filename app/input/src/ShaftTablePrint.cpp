/*
 * Prints the shaft table as ruled pages with a title block and a repeated heading.
 * MakeShaftTablePrintout collects the texts, FitShaftTable picks orientation and type size by
 * measuring them, and PrintShaftTable sets the orientation, opens the document and lets TablePages
 * draw. Measuring and drawing share the same fonts, padding and wrapping, so a change to one has
 * to be made in the other as well. Lengths given in points are converted to device pixels before
 * use.
 */
#include "input/ShaftTablePrint.h"

#include "drawing/PrintDocument.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace fundara {

namespace {

// The type sizes tried, largest first: the first that lets every column hold
// its widest text on one line is taken.
struct Candidate {
    QPageLayout::Orientation orientation;
    double points;
};
// Landscape at 9 points comes before any reduction of the type. FitShaftTable falls back on the
// last entry, so the smallest size has to stay there.
constexpr Candidate kCandidates[] = {{QPageLayout::Portrait, 9},  {QPageLayout::Landscape, 9},
                                     {QPageLayout::Landscape, 8}, {QPageLayout::Landscape, 7},
                                     {QPageLayout::Landscape, 6}, {QPageLayout::Landscape, 5}};
constexpr double kCellPaddingPoints = 3;
constexpr double kTitlePoints = 10;
constexpr double kRulePoints = 0.5;

QFont TableFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString Heading(const std::string& header) { return QString::fromStdString(header).replace(u'\r', u'\n'); }

// A point is 1/72 inch: 3 points at 600 dots per inch are 3 x 600 / 72 = 25 pixels.
double PointsToPixels(double points, const QPaintDevice& device) { return points * device.logicalDpiY() / 72.0; }

// Each column as wide as its widest cell or heading word, with its padding.
std::array<double, kShaftTableColumns> ColumnWidths(const ShaftTablePrintout& printout, double points,
                                                    QPaintDevice& device)
{
    // The metrics are tied to the printer; without the device they would measure for the screen,
    // and the widths would not match the drawn text.
    const QFontMetricsF cell(TableFont(points), &device);
    const QFontMetricsF heading(TableFont(points, true), &device);
    std::array<double, kShaftTableColumns> widths{};
    for (std::size_t c = 0; c < widths.size(); ++c) {
        double widest = 0;
        // A heading may wrap, so only its widest word counts: "North Coordinate" with "(Ft)" below
        // is measured as three separate words. Cells are measured whole because the numbers are
        // drawn on one line.
        for (const QString& word : Heading(printout.headers[c]).split(QRegularExpression(QStringLiteral("\\s+")),
                                                                     Qt::SkipEmptyParts))
            widest = std::max(widest, heading.horizontalAdvance(word));
        for (const ShaftTableRowTexts& row : printout.rows)
            widest = std::max(widest, cell.horizontalAdvance(QString::fromStdString(row[c])));
        widths[c] = widest + 2 * PointsToPixels(kCellPaddingPoints, device);
    }
    return widths;
}

double Sum(const std::array<double, kShaftTableColumns>& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

// Draws the pages of one fitted table.
class TablePages {
public:
    TablePages(PrintDocument& document, const ShaftTablePrintout& printout, const ShaftTablePageSetting& setting)
        : document_(document), printout_(printout), device_(document.Device()), setting_(setting),
          cellFont_(TableFont(setting.fontPoints)), headingFont_(TableFont(setting.fontPoints, true)),
          padding_(PointsToPixels(kCellPaddingPoints, device_))
    {
        widths_ = ColumnWidths(printout_, setting_.fontPoints, device_);
        const double width = device_.width();
        // If ten columns need 4000 of 5000 pixels, each gains 100. If the table is too wide, the
        // first column gets what the others leave, but at least four paddings, so that the text
        // width after subtracting two paddings stays positive.
        if (Sum(widths_) <= width) {
            // The room left over is shared out, so that the table spans the page.
            const double extra = (width - Sum(widths_)) / kShaftTableColumns;
            for (double& w : widths_) w += extra;
        } else {
            // Only the designation gives way (its words wrap); the numbers keep their widths.
            widths_[0] = std::max(width - (Sum(widths_) - widths_[0]), 4 * padding_);
        }
    }

    // Pages are divided up before anything is drawn because the title block states the total
    // number of pages.
    bool Print()
    {
        QPainter& painter = document_.Painter();
        const double titleHeight = TitleBlockHeight();
        const double headingHeight = HeadingHeight();
        const double room = device_.height() - titleHeight - headingHeight;
        std::vector<std::pair<std::size_t, std::size_t>> pages;  // first row, end row
        std::size_t first = 0;
        // The second condition yields one page, with title and heading only, when there are no
        // rows.
        while (first < printout_.rows.size() || pages.empty()) {
            double used = 0;
            std::size_t end = first;
            // The first row of a page is taken even if it exceeds the room; otherwise the outer
            // loop would never advance. With room for 1000 pixels and rows of 300, three rows fit,
            // as a fourth would reach 1200.
            while (end < printout_.rows.size() && (end == first || used + RowHeight(end) <= room))
                used += RowHeight(end++);
            pages.emplace_back(first, end);
            first = end;
        }
        for (std::size_t page = 0; page < pages.size(); ++page) {
            if (page > 0 && !document_.NewPage()) return false;
            painter.setPen(QPen(Qt::black, PointsToPixels(kRulePoints, device_)));
            DrawTitleBlock(painter, page + 1, pages.size(), titleHeight);
            double y = titleHeight;
            DrawHeading(painter, y, headingHeight);
            y += headingHeight;
            for (std::size_t row = pages[page].first; row < pages[page].second; ++row) {
                DrawRow(painter, row, y);
                // The step is the same RowHeight that divided the pages, so the rows end where
                // that count placed them.
                y += RowHeight(row);
            }
        }
        return true;
    }

private:
    double LineHeight(const QFont& font) const { return QFontMetricsF(font, &device_).lineSpacing(); }

    double TitleBlockHeight() const
    {
        return 3 * LineHeight(TableFont(kTitlePoints, true)) + 2 * padding_ + PointsToPixels(12, device_);
    }

    double HeadingHeight() const
    {
        double tallest = LineHeight(headingFont_);
        for (std::size_t c = 0; c < widths_.size(); ++c)
            tallest = std::max(tallest, QFontMetricsF(headingFont_, &device_)
                                            .boundingRect(QRectF(0, 0, widths_[c] - 2 * padding_, 1e9),
                                                          int(Qt::AlignHCenter) | Qt::TextWordWrap, Heading(printout_.headers[c]))
                                            .height());
        return tallest + 2 * padding_;
    }

    double RowHeight(std::size_t row) const
    {
        // Only the designation can wrap, so it alone is measured, with one line as the minimum.
        // Width and wrapping must match DrawRow, or the text would not fit its cell.
        const QString designation = QString::fromStdString(printout_.rows[row][0]);
        const double text = QFontMetricsF(cellFont_, &device_)
                                .boundingRect(QRectF(0, 0, widths_[0] - 2 * padding_, 1e9),
                                              int(Qt::AlignHCenter) | Qt::TextWordWrap, designation)
                                .height();
        return std::max(text, LineHeight(cellFont_)) + 2 * padding_;
    }

    void DrawTitleBlock(QPainter& painter, std::size_t page, std::size_t pages, double height)
    {
        const double blockHeight = height - PointsToPixels(12, device_);
        const QRectF block(0, 0, device_.width(), blockHeight);
        painter.drawRect(block);
        const QRectF inside = block.adjusted(padding_, padding_, -padding_, -padding_);
        const double line = inside.height() / 3;
        const auto text = [&](int k, Qt::Alignment alignment, const QString& words, bool bold) {
            painter.setFont(TableFont(kTitlePoints, bold));
            painter.drawText(QRectF(inside.left(), inside.top() + k * line, inside.width(), line),
                             int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, words);
        };
        text(0, Qt::AlignLeft, QString::fromStdString(printout_.companyName), true);
        text(1, Qt::AlignLeft, QString::fromStdString(printout_.projectName), false);
        text(2, Qt::AlignLeft, QStringLiteral("SHAFT TABLE"), true);
        text(0, Qt::AlignRight, QStringLiteral("Date: ") + QString::fromStdString(printout_.dateText), false);
        text(2, Qt::AlignRight, QStringLiteral("Page %1 of %2").arg(page).arg(pages), false);
    }

    void DrawHeading(QPainter& painter, double y, double height)
    {
        painter.setFont(headingFont_);
        double x = 0;
        for (std::size_t c = 0; c < widths_.size(); ++c) {
            const QRectF cell(x, y, widths_[c], height);
            // Filled before the border is drawn, since the grey would otherwise cover part of the
            // lines.
            painter.fillRect(cell, QColor(225, 225, 225));
            painter.drawRect(cell);
            painter.drawText(cell.adjusted(padding_, padding_, -padding_, -padding_),
                             int(Qt::AlignCenter) | Qt::TextWordWrap, Heading(printout_.headers[c]));
            x += widths_[c];
        }
    }

    void DrawRow(QPainter& painter, std::size_t row, double y)
    {
        painter.setFont(cellFont_);
        const double height = RowHeight(row);
        double x = 0;
        for (std::size_t c = 0; c < widths_.size(); ++c) {
            const QRectF cell(x, y, widths_[c], height);
            painter.drawRect(cell);
            // A designation may wrap at its blanks; a number stays on its line.
            const int flags = c == 0 ? int(Qt::AlignHCenter | Qt::AlignVCenter) | Qt::TextWordWrap
                                     : int(Qt::AlignRight | Qt::AlignVCenter) | Qt::TextSingleLine;
            painter.drawText(cell.adjusted(padding_, padding_, -padding_, -padding_), flags,
                             QString::fromStdString(printout_.rows[row][c]));
            x += widths_[c];
        }
    }

    // Members are initialised in the order declared here: device_ has to stay ahead of padding_,
    // which is computed from it. The document and the printout are referenced, not copied, and
    // must outlive this object.
    PrintDocument& document_;
    const ShaftTablePrintout& printout_;
    QPagedPaintDevice& device_;
    ShaftTablePageSetting setting_;
    QFont cellFont_;
    QFont headingFont_;
    double padding_;
    std::array<double, kShaftTableColumns> widths_{};
};

}  // namespace

ShaftTablePrintout MakeShaftTablePrintout(const ProjectState& project, const std::vector<ShaftTableRowTexts>& rows,
                                          std::string dateText)
{
    ShaftTablePrintout printout;
    const auto& designs = project.udtShafts.udtShaft;
    int16_t outputUnits = 0;
    if (designs.Contains(project.iCurrentShaft)) {
        const ShaftRecord& design = designs[project.iCurrentShaft];
        printout.companyName = design.udtProjectInfo.sCoName;
        printout.projectName = design.udtProjectInfo.sProjName;
        outputUnits = design.udtDesignParams.iOutUnits;
    }
    printout.dateText = std::move(dateText);
    printout.headers = ShaftTablePrintHeaders(outputUnits);
    for (const ShaftTableRowTexts& row : rows) {
        // The same end rule as in DesignatedRows: rows below the first empty designation are not
        // printed.
        if (row[0].empty()) break;
        printout.rows.push_back(row);
    }
    return printout;
}

ShaftTablePageSetting FitShaftTable(QPrinter& printer, const ShaftTablePrintout& printout)
{
    for (const Candidate& candidate : kCandidates) {
        // A copy of the layout is turned, so the printer itself keeps its orientation until
        // PrintShaftTable sets it.
        QPageLayout layout = printer.pageLayout();
        layout.setOrientation(candidate.orientation);
        const double width = layout.paintRectPixels(printer.resolution()).width();
        if (Sum(ColumnWidths(printout, candidate.points, printer)) <= width)
            return {candidate.orientation, candidate.points, true};
    }
    // Nothing fitted: the smallest size is returned with false, and TablePages then narrows the
    // designation column.
    const Candidate& smallest = kCandidates[std::size(kCandidates) - 1];
    return {smallest.orientation, smallest.points, false};
}

std::string PrintShaftTable(QPrinter& printer, const ShaftTablePrintout& printout)
{
    const ShaftTablePageSetting setting = FitShaftTable(printer, printout);
    // This comes before the drawing is set up because TablePages takes the page width from the
    // device when it is constructed.
    printer.setPageOrientation(setting.orientation);
    PrintDocument document(printer);
    if (!document.IsOpen()) return document.FailureReason();
    if (!TablePages(document, printout, setting).Print()) {
        // The document is finished after a refused page too; whatever Finish reports is dropped in
        // favour of the reason below.
        document.Finish();
        return "the printer refused a new page";
    }
    return document.Finish();
}

}  // namespace fundara
