#pragma once
// The picture box of the dialogs (load editors, result views, detailing): it
// draws its picture afresh, at its own size, whenever it is shown, resized or
// told that the data changed. It stays at most 380 pixels wide so that a
// grid beside it takes the rest of a wide page; a page that gives it the
// room lifts the maximum.

#include "drawing/DrawingSurface.h"

#include <QWidget>

#include <functional>

namespace fundara {

class LoadPicture : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(DrawingSurface&)>;

    explicit LoadPicture(QWidget* parent = nullptr);

    // What the picture shows; an empty painter leaves it blank.
    void SetPainter(Painter painter);
    // Draws again from the data the painter reads.
    void Redraw() { update(); }
    // Draws the picture on `surface`, as the widget paints itself on one of its
    // own size; a picture that cannot be drawn stays blank.
    void Draw(DrawingSurface& surface) const;

    QSize sizeHint() const override { return {260, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter painter_;
};

}  // namespace fundara
