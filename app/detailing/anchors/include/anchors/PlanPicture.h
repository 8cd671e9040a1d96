#pragma once
// A picture that keeps what was drawn on it (the plan of the anchor windows):
// the window draws into Surface() when its data changes, and the picture
// asks it to draw again when its size changes. Mouse moves are reported in
// the picture's pixels.

#include "drawing/ImageSurface.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace fundara::anchors {

class PlanPicture : public QWidget {
    Q_OBJECT
public:
    explicit PlanPicture(QWidget* parent = nullptr);

    ImageSurface& Surface();
    // What draws the picture again after a resize.
    void SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }
    // Shows what was drawn since the last call.
    void Present() { update(); }


signals:
    void mouseMovedAt(QPoint pixel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<ImageSurface> surface_;
    std::function<void()> redraw_;
};

// Holds a picture as the largest square that fits, centred, so that the plan
// keeps one scale on both axes whatever room the page gives it.
class SquareHolder : public QWidget {
public:
    SquareHolder(QWidget* picture, QWidget* parent);
    QSize sizeHint() const override { return {320, 320}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* picture_;
};

}  // namespace fundara::anchors
