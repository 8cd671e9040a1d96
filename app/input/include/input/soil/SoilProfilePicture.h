#pragma once
// The picture of the soil profile dialog: a drawing surface the size of the
// widget, in twips (15 to a pixel) from its top-left corner. The dialog lays
// the picture out at once and asks for it to be drawn; the drawing itself
// runs once, when the widget is next painted, however many times it was asked
// for in between (a pick or a load asks several times). A resize gives a fresh
// surface and asks the dialog to lay out again. Mouse releases and the arrow
// keys are passed on to the dialog, which picks layers with them.

#include "drawing/ImageSurface.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace fundara::soil {

inline constexpr double kTwipsPerPixel = 15;

class SoilProfilePicture : public QWidget {
    Q_OBJECT
public:
    explicit SoilProfilePicture(QWidget* parent = nullptr);

    DrawingSurface& Surface() { return *surface_; }
    QColor Background() const;
    QColor Foreground() const;
    double WidthTwips() const { return width() * kTwipsPerPixel; }
    double HeightTwips() const { return height() * kTwipsPerPixel; }
    // What draws the whole picture on the cleared surface.
    void SetPainter(std::function<void(DrawingSurface&)> painter) { painter_ = std::move(painter); }
    // The picture is drawn again before it is next shown.
    void RequestPaint();
    // Draws the whole picture on `surface` (its own, or a recorder of its
    // size), scaled to the widget's twips.
    void Draw(DrawingSurface& surface) const;

signals:
    void Resized();
    // A mouse button released at (x, y) twips.
    void Released(double x, double y);
    // Up (-1) or Down (+1): the layer above or below the current one.
    void StepRequested(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void MakeSurface();

    std::unique_ptr<ImageSurface> surface_;
    std::function<void(DrawingSurface&)> painter_;
    bool paintPending_ = false;
};

}  // namespace fundara::soil
