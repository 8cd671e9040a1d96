#include "spreadsheet/ReportShellServices.h"

#include "drawing/SketchWindow.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"
#include "shell/MainWindow.h"

#include <QBuffer>

#include <system_error>

namespace fundara {

namespace {

// The reports' sketch: the printed sheet, 11 x 8.5 in, at 96 pixels to the
// inch, whatever the screen the program runs on.
constexpr QSize kReportSketchSize(1056, 816);

std::vector<uint8_t> Encoded(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

ReportShell MakeReportShell(MainWindow& window, MessageService& messages)
{
    return {[&window, &messages] {
                DocumentWindow* document = window.CurrentDocument();
                return document && WarnIfResultsStale(document->Nodes(), false, messages);
            },
            [&window](const std::function<void()>& report) { return window.RunOnSettledPages(report); }};
}

std::optional<std::vector<uint8_t>> CaptureDesignSketch(MainWindow& window)
{
    DocumentWindow* document = window.CurrentDocument();
    if (!document) return std::nullopt;
    window.Shell().bStaleWarningShown = true;
    document->SelectNode(FindNodeIndex(document->Nodes(), node_text::kDesignSketch));
    window.Shell().bStaleWarningShown = false;
    frmSketch* sketch = document->findChild<frmSketch*>();
    if (!sketch || !sketch->isVisible()) return std::nullopt;
    const QImage picture = sketch->Render(kReportSketchSize);
    if (picture.isNull()) return std::nullopt;
    // The capture's file is kept as the sketch's Capture Image keeps it; the
    // report embeds the picture from memory, so a file that cannot be
    // written (a data folder that cannot be made) does not stop it.
    try {
        frmSketch::SaveCapture(picture);
    } catch (const std::system_error&) {
    }
    return Encoded(picture, "PNG");
}

}  // namespace fundara
