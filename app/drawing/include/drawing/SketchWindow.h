#pragma once
// The "Design Sketch" window of one design: the foundation sketch drawn once
// when the window loads, printed on a landscape letter page, or saved as a
// picture. The sketch itself is drawn by whoever makes the window.

#include "drawing/ImageSurface.h"

#include <QSizeF>
#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

class QPrinter;
class QPushButton;

namespace fundara {

class MessageService;

// Draws a design's foundation sketch on a surface: 0, or -1 after a failed step.
using SketchPainter = std::function<int16_t(DrawingSurface&)>;
// Lets the user choose a printer; false when the user cancelled.
using PrinterChooser = std::function<bool(QPrinter&)>;

// The picture a canvas of `logical` pixels, each `pixelRatio` device pixels
// across, shows the sketch on: the canvas in device pixels (no wider than
// twice its height, no taller than one and a half times its width: the
// views are placed by the sheet's width and height, and a sheet of other
// proportions pushes the labels of one view into another), at the screen's
// 96 dots per logical inch while that leaves the sketch a sheet of at least
// kLeastSheetInches; a smaller canvas draws the whole sheet smaller (fewer
// dots per inch), texts and views together, so that no text is pushed over
// another.
struct SketchCanvasSheet {
    QSize pixels;
    int dotsPerInch = 96;
};
inline constexpr QSizeF kLeastSheetInches{7.0, 5.0};
SketchCanvasSheet SheetForCanvas(QSize logical, double pixelRatio);

// The window's client area from 5 pixels below `below` to the bottom edge,
// full width, put on the clipboard and returned.
QImage CaptureFormToClipboard(QWidget& window, const QWidget& below);

class frmSketch : public QWidget {
    Q_OBJECT
public:
    frmSketch(SketchPainter drawSketch, PrinterChooser choosePrinter, MessageService& messages,
              QWidget* parent = nullptr);

    // Draws the sketch afresh (what the window shows until it loads again).
    void LoadSketch();
    // The sketch drawn on a picture of its own `size`, whatever the window's
    // size: the reports carry the same picture on every screen.
    QImage Render(QSize size) const;
    // The picture the sketch is drawn on at the window's size and scale.
    SketchCanvasSheet Sheet() const;
    // The picture saved by the capture command, in the per-user data folder.
    static std::filesystem::path CapturePath();
    // Writes `picture` as BMP to CapturePath(), making the per-user data
    // folder first (a profile that never ran the program has none); throws
    // std::system_error naming the folder or the file and the reason.
    static void SaveCapture(const QImage& picture);

    // Called when the window loses the focus (the shell marks the sketch node).
    std::function<void()> onLostFocus;

public slots:
    void PrintSketch();
    void CaptureImage();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:

    SketchPainter drawSketch_;
    PrinterChooser choosePrinter_;
    MessageService& messages_;
    QPushButton* cmdPrint_;
    QPushButton* cmdCaptureImage_;
    std::unique_ptr<ImageSurface> canvas_;
    QImage shown_;
};

}  // namespace fundara
