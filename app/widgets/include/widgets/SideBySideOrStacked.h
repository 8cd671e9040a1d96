#pragma once
// A page's inputs beside its picture while the window it is shown in is wide
// enough for both, and below it when not: on a narrow window (a small screen,
// a large scaling) the picture stands in sight above the inputs, which the
// page's scroll bar reaches, rather than out of sight to the right. Stacked,
// a part that scrolls on its own beside the picture shows its whole height.

#include <QBoxLayout>
#include <QObject>
#include <QPointer>

class QWidget;

namespace fundara {

class SideBySideOrStacked : public QObject {
public:
    // Which part stands on top once stacked: the picture of an input page
    // (its last part), or the grid a chart plots (its first).
    enum class OnTop { LastPart, FirstPart };

    // `layout` is a layout of `page`, left to right; the page follows the
    // width of the widget it is shown in (a scroll area's viewport).
    SideBySideOrStacked(QWidget& page, QBoxLayout& layout, OnTop onTop = OnTop::LastPart);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchRoom();
    void Follow(int roomWidth);
    void KeepPartsWhole();

    QWidget& page_;
    QBoxLayout& layout_;
    QBoxLayout::Direction stacked_;
    QPointer<QWidget> room_;
};

}  // namespace fundara
