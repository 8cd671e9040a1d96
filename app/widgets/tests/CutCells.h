#pragma once
// The cells of a grid whose text does not fit its column, as the style
// would draw them cut ("13999…"): the text's width in the cell's font,
// measured against the column less its grid line and the text margins.

#include "widgets/TableGrid.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace fundara::test {

inline int WidestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// "<header or row,col>: <text>" for each cut text of the cells and headers
// in sight (hidden rows and columns are passed over).
inline std::vector<std::string> CutCells(TableGrid& grid)
{
    QTableWidget& view = grid.View();
    const int textMargin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int gridLine = view.showGrid() ? 1 : 0;
    const int headerMargin = view.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &view);
    std::vector<std::string> cut;
    const auto note = [&cut](const QString& where, const QString& text) {
        cut.push_back(where.toStdString() + ": " + text.toStdString());
    };
    for (int col = 0; col < view.columnCount(); ++col) {
        if (view.isColumnHidden(col)) continue;
        const int room = view.columnWidth(col) - gridLine - 2 * textMargin;
        if (const QTableWidgetItem* header = view.horizontalHeaderItem(col); header && !view.horizontalHeader()->isHidden())
            if (WidestLine(view.horizontalHeader()->fontMetrics(), header->text()) + 2 * headerMargin >
                view.columnWidth(col))
                note(QStringLiteral("header %1").arg(col + 1), header->text());
        for (int row = 0; row < view.rowCount(); ++row) {
            const QTableWidgetItem* item = view.item(row, col);
            if (view.isRowHidden(row) || !item || item->text().isEmpty()) continue;
            const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : view.font();
            if (WidestLine(QFontMetrics(font), item->text()) > room)
                note(QStringLiteral("row %1, col %2").arg(row + 1).arg(col + 1), item->text());
        }
    }
    const QHeaderView& rowHeaders = *view.verticalHeader();
    for (int row = 0; row < view.rowCount() && !rowHeaders.isHidden(); ++row) {
        const QTableWidgetItem* header = view.verticalHeaderItem(row);
        if (view.isRowHidden(row) || !header) continue;
        if (WidestLine(rowHeaders.fontMetrics(), header->text()) + 2 * headerMargin > rowHeaders.width())
            note(QStringLiteral("row header %1").arg(row + 1), header->text());
    }
    return cut;
}

}  // namespace fundara::test
