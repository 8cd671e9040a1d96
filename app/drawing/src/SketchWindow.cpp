/*
 * Shows the design sketch in a window and lets the user print or capture it. The sketch comes from
 * the callback drawSketch_, which LoadSketch runs on an image sized for the canvas and PrintSketch
 * on a printer page. The canvas paints the finished image again on every repaint without calling
 * the callback. The first show draws the sketch, and later resizes draw it again; canvas_ being
 * null marks the time before that. Capture grabs the window as it looks, puts the picture on the
 * clipboard and then saves it as a file.
 */
#include "drawing/SketchWindow.h"

#include "drawing/PrinterSurface.h"
#include "model/MessageService.h"
#include "settings/ProgramPlaces.h"

#include "project/SafeFileWrite.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <span>
#include <system_error>

namespace fundara {
namespace {

constexpr int kCaptureGapPixels = 5;

// Shows the sketch as it was last drawn.
class SketchCanvas : public QWidget {
public:
    explicit SketchCanvas(QWidget* parent) : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumSize(320, 240);
    }
    // Keeps the pointer only, so the image must stay alive while the canvas can still paint.
    // frmSketch passes the address of its member shown_; with null just the background is painted.
    void Show(const QImage* image)
    {
        image_ = image;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::HighlightedText));
        if (image_) painter.drawImage(0, 0, *image_);
    }

private:
    const QImage* image_ = nullptr;
};

QFont ButtonFont()
{
    QFont font;
    font.setBold(true);
    return font;
}

}  // namespace

// Limits the sheet to twice as wide as high and one and a half times as high as wide: a canvas of
// 1000 x 300 at ratio 1 gives 600 x 300 pixels, while 754 x 470 stays as it is. The resolution
// then drops below the screen's when the least sheet would not fit otherwise.
SketchCanvasSheet SheetForCanvas(QSize logical, double pixelRatio)
{
    const double ratio = pixelRatio > 0 ? pixelRatio : 1.0;
    constexpr double kWidest = 2.0;
    constexpr double kTallest = 1.5;
    QSizeF room = QSizeF(logical) * ratio;
    room = room.boundedTo({kWidest * room.height(), kTallest * room.width()});
    // An empty canvas still gets one pixel each way, so an image can be made.
    const QSize pixels = room.toSize().expandedTo(QSize(1, 1));
    const double fitting = std::min({ImageSurface::kScreenDotsPerInch * ratio,
                                      pixels.width() / kLeastSheetInches.width(),
                                      pixels.height() / kLeastSheetInches.height()});
    // Rounded down, because a higher resolution would make the sheet smaller in inches than the
    // least one; never below one dot per inch.
    return {pixels, std::max(1, static_cast<int>(std::floor(fitting)))};
}

// Has the widget render itself instead of reading the screen, so windows in front of it do not
// show in the picture.
QImage CaptureFormToClipboard(QWidget& window, const QWidget& below)
{
    const QPoint under = below.mapTo(&window, QPoint(0, below.height() + kCaptureGapPixels));
    const QRect area(0, under.y(), window.width(), window.height() - under.y());
    // Nothing is left below the button: the clipboard keeps its content and the caller gets a null
    // image.
    if (area.height() <= 0) return {};
    const QImage picture = window.grab(area).toImage();
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setImage(picture);
    }
    return picture;
}

frmSketch::frmSketch(SketchPainter drawSketch, PrinterChooser choosePrinter, MessageService& messages,
                     QWidget* parent)
    : QWidget(parent), drawSketch_(std::move(drawSketch)), choosePrinter_(std::move(choosePrinter)),
      messages_(messages)
{
    setWindowTitle(QStringLiteral("Design Sketch"));
    resize(754, 510);
    cmdPrint_ = new QPushButton(QStringLiteral("Print"), this);
    cmdCaptureImage_ = new QPushButton(QStringLiteral("Capture Image"), this);
    cmdPrint_->setFont(ButtonFont());
    cmdCaptureImage_->setFont(ButtonFont());
    auto* canvas = new SketchCanvas(this);
    // Sheet and LoadSketch find the canvas by this name, so all three places must agree on it.
    canvas->setObjectName(QStringLiteral("sketchCanvas"));

    auto* buttons = new QHBoxLayout;
    buttons->addSpacing(88);
    buttons->addWidget(cmdPrint_);
    buttons->addSpacing(64);
    buttons->addWidget(cmdCaptureImage_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(canvas, 1);
    setTabOrder(cmdPrint_, cmdCaptureImage_);

    connect(cmdPrint_, &QPushButton::clicked, this, &frmSketch::PrintSketch);
    connect(cmdCaptureImage_, &QPushButton::clicked, this, &frmSketch::CaptureImage);
}

SketchCanvasSheet frmSketch::Sheet() const
{
    const auto* canvas = findChild<SketchCanvas*>(QStringLiteral("sketchCanvas"));
    return SheetForCanvas(canvas->size(), canvas->devicePixelRatioF());
}

// Needs the canvas at its final size, since the sheet is measured from it. Without a painter the
// window shows a blank sheet.
void frmSketch::LoadSketch()
{
    auto* canvas = findChild<SketchCanvas*>(QStringLiteral("sketchCanvas"));
    const SketchCanvasSheet sheet = Sheet();
    canvas_ = std::make_unique<ImageSurface>(sheet.pixels, palette().color(QPalette::HighlightedText),
                                             sheet.dotsPerInch);
    if (drawSketch_) drawSketch_(*canvas_);
    // Drawn in device pixels, shown at the window's scale: sharp at 200 %.
    shown_ = canvas_->Image();
    shown_.setDevicePixelRatio(canvas->devicePixelRatioF());
    canvas->Show(&shown_);
}

// Draws on a picture of its own at the given size in pixels, leaving what the window shows
// untouched.
QImage frmSketch::Render(QSize size) const
{
    ImageSurface picture(size, palette().color(QPalette::HighlightedText));
    if (drawSketch_) drawSketch_(picture);
    return picture.Image();
}

std::filesystem::path frmSketch::CapturePath() { return CurrentProgramPlaces().userDataFolder / "Plansketch.bmp"; }

// Encodes the BMP in memory first, so the file is written in one step from complete bytes. Throws
// std::system_error when the folder cannot be made.
void frmSketch::SaveCapture(const QImage& picture)
{
    const std::filesystem::path path = CapturePath();
    std::error_code folderError;
    std::filesystem::create_directories(path.parent_path(), folderError);
    if (folderError) throw std::system_error(folderError, "make the folder " + path.parent_path().string());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    WriteFileSafely(path, std::span(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                    static_cast<std::size_t>(bytes.size())));
}

void frmSketch::PrintSketch()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Sketch"));
    if (!choosePrinter_ || !choosePrinter_(printer)) return;
    // Set after the chooser has run, so the page is landscape whatever was chosen there, and
    // before the page is opened.
    printer.setPageOrientation(QPageLayout::Landscape);
    PrinterSurface page(printer);
    if (!page.IsOpen()) {
        messages_.Show("The sketch could not be sent to the printer: " + page.FailureReason() + ".",
                       MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    if (drawSketch_) drawSketch_(page);
    // Ending the document can still fail after all drawing went well, so its result is reported
    // separately from a failure to open.
    if (const std::string failure = page.EndDoc(); !failure.empty())
        messages_.Show("The sketch could not be printed: " + failure + ".", MessageButtons::Ok,
                       MessageIcon::Exclamation);
}

// Copies to the clipboard before saving, so a failed save does not lose the picture. Success is
// silent.
void frmSketch::CaptureImage()
{
    const QImage picture = CaptureFormToClipboard(*this, *cmdPrint_);
    const std::filesystem::path path = CapturePath();
    std::string reason = "there is no picture to save";
    if (!picture.isNull()) {
        try {
            SaveCapture(picture);
            return;
        } catch (const std::system_error& error) {
            reason = error.code().message();
        }
    }
    messages_.Show("The sketch picture could not be saved as " + path.string() + " (" + reason +
                       "). It is on the clipboard.",
                   MessageButtons::Ok, MessageIcon::Exclamation);
}

void frmSketch::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::HighlightedText));
    QWidget::paintEvent(event);
}

void frmSketch::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The sketch is drawn when the window first comes up.
    if (!canvas_) LoadSketch();
}

// Does nothing before the first show, so the resize in the constructor draws no sketch.
void frmSketch::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The sketch fills the window: a resized window is drawn again at its new size.
    if (canvas_) LoadSketch();
}

void frmSketch::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (onLostFocus) onLostFocus();
}

}  // namespace fundara
