#include "widgets/EditorFrame.h"

#include "widgets/EditorMarks.h"
#include "drawing/LoadPicture.h"
#include "widgets/TableGrid.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fundara {

void LayOutEditor(QWidget& page, TableGrid& grid, QLayout* below, LoadPicture& loads, LoadPicture& signConvention)
{
    auto* left = new QVBoxLayout;
    left->addWidget(&grid, 1);
    left->addLayout(below);
    auto* pictures = new QVBoxLayout;
    pictures->addWidget(&loads, 3);
    pictures->addWidget(&signConvention, 2);
    auto* layout = new QHBoxLayout(&page);
    layout->addLayout(left, 2);
    layout->addLayout(pictures, 1);
    grid.SetHeaderColors(editor_look::kHeaderBack, editor_look::kHeaderText);
}

void HighlightRow(TableGrid& grid, int row)
{
    grid.SetBackColor(-1, -1, Qt::white);
    if (row >= 1 && row <= grid.MaxRows())
        grid.SetBackColor(-1, row, editor_look::kSelectedRowBack);
}

void ConnectEditorGrid(TableGrid& grid, QWidget& page, EditorMarks& marks, EditorGridHandlers handlers)
{
    QObject& receiver = page;
    QObject::connect(&grid, &TableGrid::cellClicked, &receiver, [clicked = handlers.clicked](int, int row) {
        if (row >= 1)
            clicked(row);
    });
    QObject::connect(&grid, &TableGrid::cellChanged, &receiver, [&marks, changed = handlers.changed](int, int row) {
        changed(row);
        marks.MarkChangedAndResultsOutdated();
    });
    QObject::connect(&grid, &TableGrid::activeCellLeft, &receiver,
                     [&marks](int, int, int, int) { marks.MarkChangedAndResultsOutdated(); });
    QObject::connect(&grid, &TableGrid::rightClicked, &receiver,
                     [menu = handlers.popupMenu](int, int, QPoint globalPosition) { menu(globalPosition); });
    // A right click below the last row pops the menu up too, so the first
    // combination of an empty list can be added with the mouse.
    QTableWidget& view = grid.View();
    QObject::connect(&view, &QWidget::customContextMenuRequested, &page,
                     [&view, menu = handlers.popupMenu](const QPoint& position) {
                         if (!view.indexAt(position).isValid())
                             menu(view.viewport()->mapToGlobal(position));
                     });
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(keys, &page);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &page, [&grid, menu = handlers.popupMenu] {
            const QTableWidget& view = grid.View();
            const QRect cell = view.visualRect(view.currentIndex());
            menu(view.viewport()->mapToGlobal(cell.isValid() ? cell.center() : QPoint(0, 0)));
        });
    }
}

}  // namespace fundara
