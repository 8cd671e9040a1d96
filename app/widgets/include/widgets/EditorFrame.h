#pragma once
// What the load case page and the combination pages share: the grid's looks,
// the page layout (grid with its controls below on the left, the pier-load
// picture above the sign convention on the right), the highlight of the
// selected row and the wiring of the grid's events.

#include "widgets/GridNumberRule.h"

#include <QColor>
#include <QPoint>

#include <functional>
#include <string>

class QLayout;
class QWidget;

namespace fundara {

class EditorMarks;
class LoadPicture;
class TableGrid;

namespace editor_look {
inline constexpr int kTwipsPerPixel = 15;
inline const QColor kHeaderBack(0, 0, 128);
inline const QColor kHeaderText(Qt::white);
inline const QColor kSelectedRowBack(0, 225, 225);
}  // namespace editor_look

void LayOutEditor(QWidget& page, TableGrid& grid, QLayout* below, LoadPicture& loads, LoadPicture& signConvention);

// Every row white, `row` in the selection colour (a row outside the grid: none).
void HighlightRow(TableGrid& grid, int row);

struct EditorGridHandlers {
    std::function<void(int row)> clicked;  // a click on a cell or a row header of a data row
    std::function<void(int row)> changed;  // the engineer changed a cell of the row
    std::function<void(QPoint globalPosition)> popupMenu;
};

// Connects the grid's events; a change and a move out of a cell also mark the
// project changed and the results out of date. The menu key and Shift+F10 pop
// the menu up at the active cell, as a right click does at the mouse (also
// below the last row).
void ConnectEditorGrid(TableGrid& grid, QWidget& page, EditorMarks& marks, EditorGridHandlers handlers);

}  // namespace fundara
