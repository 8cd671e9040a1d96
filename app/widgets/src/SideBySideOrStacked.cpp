#include "widgets/SideBySideOrStacked.h"

#include <QBoxLayout>
#include <QEvent>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace fundara {

SideBySideOrStacked::SideBySideOrStacked(QWidget& page, QBoxLayout& layout, OnTop onTop)
    : QObject(&page), page_(page), layout_(layout),
      stacked_(onTop == OnTop::LastPart ? QBoxLayout::BottomToTop : QBoxLayout::TopToBottom)
{
    page_.installEventFilter(this);
    WatchRoom();
}

void SideBySideOrStacked::WatchRoom()
{
    if (room_) room_->removeEventFilter(this);
    room_ = page_.parentWidget();
    if (!room_) return;
    room_->installEventFilter(this);
    Follow(room_->width());
}

bool SideBySideOrStacked::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &page_ && event->type() == QEvent::ParentChange)
        WatchRoom();
    else if (watched == &page_ && event->type() == QEvent::LayoutRequest)
        KeepPartsWhole();
    else if (watched == room_ && event->type() == QEvent::Resize)
        Follow(room_->width());
    return QObject::eventFilter(watched, event);
}

void SideBySideOrStacked::Follow(int roomWidth)
{
    // The width both parts need side by side, whichever way they stand now;
    // a scroll bar's width more, so that the vertical bar a stacked page
    // brings does not turn it back at once.
    const QMargins margins = layout_.contentsMargins();
    int need = margins.left() + margins.right() + page_.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int i = 0; i < layout_.count(); ++i)
        need += layout_.itemAt(i)->minimumSize().width() + (i > 0 ? std::max(0, layout_.spacing()) : 0);
    const QBoxLayout::Direction direction =
        roomWidth >= need ? QBoxLayout::LeftToRight : stacked_;
    if (layout_.direction() != direction) layout_.setDirection(direction);
    KeepPartsWhole();
}

void SideBySideOrStacked::KeepPartsWhole()
{
    // Stacked, the page scrolls as a whole: a part that would scroll on its
    // own beside the picture (the input column) takes its full height.
    const bool stacked = layout_.direction() == stacked_;
    for (int i = 0; i < layout_.count(); ++i) {
        QWidget* part = layout_.itemAt(i)->widget();
        if (!part) continue;
        const int least = stacked ? part->sizeHint().height() : 0;
        if (part->minimumHeight() != least) part->setMinimumHeight(least);
    }
}

}  // namespace fundara
