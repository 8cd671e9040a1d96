#pragma once
// The engineer's hand on a grid: typing into a cell through its editor and
// ticking a check box, as the keyboard and the mouse do.

#include "widgets/TableGrid.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace fundara::test {

// The editor is opened directly, as on the engineer's key, and only on a cell
// the engineer can type into.
inline void TypeIntoCell(TableGrid& grid, int col, int row, const QString& text)
{
    QTableWidget& view = grid.View();
    view.setCurrentCell(row - 1, col - 1);
    QTableWidgetItem* item = view.item(row - 1, col - 1);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->flags().testFlag(Qt::ItemIsEditable)) << "cell " << col << "," << row << " takes no typing";
    view.openPersistentEditor(item);
    QWidget* editor = view.indexWidget(view.model()->index(row - 1, col - 1));
    ASSERT_NE(editor, nullptr);
    if (auto* list = qobject_cast<QComboBox*>(editor))
        list->setCurrentText(text);
    else
        static_cast<QLineEdit*>(editor)->setText(text);
    view.itemDelegate()->setModelData(editor, view.model(), view.model()->index(row - 1, col - 1));
    view.closePersistentEditor(item);
}

// Keys typed on a cell as the keyboard types them: the first opens the
// cell's editor, the rest go into it, and Return commits. The editor then
// open (a refused text comes back in one), or nothing.
inline QLineEdit* TypeKeysIntoCell(TableGrid& grid, int col, int row, const QString& keys)
{
    QTableWidget& view = grid.View();
    grid.SetActiveCell(col, row);
    QTest::keyClicks(&view, keys.left(1));
    if (auto* editor = view.findChild<QLineEdit*>()) {
        QTest::keyClicks(editor, keys.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    QApplication::processEvents();  // the delegate commits after the key,
    QApplication::processEvents();  // and a refused text's editor opens after the commit
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed editor
    return view.findChild<QLineEdit*>();
}

// A double-click on a cell of a shown grid as the platform delivers it (press,
// release, double-click, release); the editor it opened, or nothing.
inline QLineEdit* DoubleClickCell(TableGrid& grid, int col, int row)
{
    QTableWidget& view = grid.View();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // editors closed before
    const QModelIndex index = view.model()->index(row - 1, col - 1);
    view.scrollTo(index);
    QWidget* viewport = view.viewport();
    const QPoint at = view.visualRect(index).center();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &twice);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    for (QLineEdit* editor : viewport->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

// The space bar on the active cell, as a keyboard tick.
inline void ClickCheckBox(TableGrid& grid, int col, int row)
{
    QTableWidget& view = grid.View();
    view.setCurrentCell(row - 1, col - 1);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(&view, &space);
}

}  // namespace fundara::test
