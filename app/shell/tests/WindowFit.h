#pragma once
// For a window's fit test: every widget under a page that an engineer could
// not read or reach where the page stands in its window. A caption or value
// cut short, a box or button squashed below the room its text needs, a
// wrapped caption short of its lines, a grid with rows that shows none, and a
// widget that lies outside what its window shows with no scroll bar to bring
// it in.

#include "BoxTextFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace fundara::testing {

namespace fit_detail {

inline std::string Name(const QWidget& w)
{
    if (!w.accessibleName().isEmpty()) return w.accessibleName().toStdString();
    if (!w.objectName().isEmpty()) return w.objectName().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(&w)) return "caption \"" + label->text().toStdString() + "\"";
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
        return "button \"" + button->text().remove(QLatin1Char('&')).toStdString() + "\"";
    return w.metaObject()->className();
}

// Inside a grid, a list or a tab bar: the control itself places and scrolls
// these (cell editors, headers, scroll arrows).
inline bool PartOfAnotherControl(const QWidget& w, const QWidget& root)
{
    for (const QWidget* up = w.parentWidget(); up && up != &root; up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QTabBar*>(up) ||
            qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up))
            return true;
    return false;
}

inline bool Shows(const QWidget& w)
{
    return qobject_cast<const QLabel*>(&w) || qobject_cast<const QAbstractButton*>(&w) ||
           qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QComboBox*>(&w) ||
           qobject_cast<const QAbstractSpinBox*>(&w) || qobject_cast<const QAbstractItemView*>(&w);
}

// A scroll area lets its content stand out of its view in a direction whose
// scroll bar may show.
inline bool ScrollsOver(const QWidget& content, const QWidget& view)
{
    const auto* area = qobject_cast<const QScrollArea*>(view.parentWidget());
    if (!area || area->viewport() != &view || area->widget() != &content) return false;
    const QRect shown = view.rect();
    const QRect placed = content.geometry();
    const bool wider = placed.left() < shown.left() || placed.right() > shown.right();
    const bool taller = placed.top() < shown.top() || placed.bottom() > shown.bottom();
    return (!wider || area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) &&
           (!taller || area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
}

// True when every ancestor up to the window shows the whole of `w`, or can be
// scrolled to show it.
inline bool WithinReach(const QWidget& w)
{
    QRect place = w.rect();
    for (const QWidget* at = &w; at->parentWidget() && !at->isWindow(); at = at->parentWidget()) {
        const QWidget& parent = *at->parentWidget();
        place.translate(at->pos());
        // Once scrolled into its view, it stands where the view stands.
        if (ScrollsOver(*at, parent))
            place = parent.rect();
        else if (!parent.rect().contains(place))
            return false;
    }
    return true;
}

// True when `cut` ("name: text") is the text of a line edit that is no list
// box's, a text the engineer types in his own words.
inline bool IsTypedText(const QWidget& root, const std::string& cut)
{
    for (const QLineEdit* edit : root.findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(edit->parentWidget()) && cut == Name(*edit) + ": " + edit->text().toStdString())
            return true;
    return false;
}

}  // namespace fit_detail

// Each fault under `root`, as "name: what is wrong"; `root` must be shown in
// its window with its layouts settled.
inline std::vector<std::string> UnfitWidgets(const QWidget& root)
{
    using namespace fit_detail;
    // A value cut short reads as another number; a name or a description
    // scrolls in its box as any typed text does.
    std::vector<std::string> faults;
    for (const std::string& cut : CutBoxTexts(root)) {
        bool number = false;
        QString::fromStdString(cut.substr(cut.find(": ") + 2)).remove(QLatin1Char(',')).toDouble(&number);
        if (number || cut.rfind("caption: ", 0) == 0 || !IsTypedText(root, cut)) faults.push_back(cut);
    }
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&root) || !Shows(*w) || PartOfAnotherControl(*w, root)) continue;
        const QSize need = w->minimumSizeHint();
        if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
            qobject_cast<const QComboBox*>(w)) {
            // Buttons need their caption's width; a box needs a line of text.
            const bool narrow = qobject_cast<const QAbstractButton*>(w) && w->width() < need.width();
            if (need.isValid() && (narrow || w->height() < need.height()))
                faults.push_back(Name(*w) + ": squashed");
        }
        if (const auto* label = qobject_cast<const QLabel*>(w); label && label->wordWrap() && !label->text().isEmpty()) {
            if (label->height() < label->heightForWidth(label->width()))
                faults.push_back(Name(*w) + ": lines cut");
        }
        if (const auto* grid = qobject_cast<const QTableView*>(w); grid && grid->model() &&
                                                                    grid->model()->rowCount() > 0) {
            const int firstRow = grid->rowHeight(0);
            if (grid->viewport()->height() < firstRow)
                faults.push_back(Name(*w) + ": no row shows");
        }
        if (!WithinReach(*w)) faults.push_back(Name(*w) + ": outside the window");
    }
    return faults;
}

}  // namespace fundara::testing
