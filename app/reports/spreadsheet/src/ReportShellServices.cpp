#include "spreadsheet/ReportShellServices.h"

#include "drawing/SketchWindow.h"
#include "project/SafeFileWrite.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QPushButton>

#include <system_error>

namespace fundara {

namespace {

std::vector<uint8_t> Encoded(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return {bytes.begin(), bytes.end()};
}

QPushButton* PrintButton(frmSketch& sketch)
{
    for (QPushButton* button : sketch.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Print")) return button;
    return nullptr;
}

}  // namespace

ReportShell MakeReportShell(MainWindow& window, MessageService& messages)
{
    return {[&window, &messages] {
        DocumentWindow* document = window.CurrentDocument();
        return document && WarnIfResultsStale(document->Nodes(), false, messages);
    }};
}

std::optional<std::vector<uint8_t>> CaptureDesignSketch(MainWindow& window)
{
    DocumentWindow* document = window.CurrentDocument();
    if (!document) return std::nullopt;
    window.Shell().bStaleWarningShown = true;
    document->SelectNode(FindNodeIndex(document->Nodes(), node_text::kDesignSketch));
    window.Shell().bStaleWarningShown = false;
    QImage picture;
    for (int capture = 0; capture < 2; ++capture) {
        frmSketch* sketch = document->findChild<frmSketch*>();
        QPushButton* print = sketch ? PrintButton(*sketch) : nullptr;
        if (!print || !sketch->isVisible()) return std::nullopt;
        picture = CaptureFormToClipboard(*sketch, *print);
        QApplication::processEvents();
    }
    if (picture.isNull()) return std::nullopt;
    try {
        WriteFileSafely(frmSketch::CapturePath(), Encoded(picture, "BMP"));
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    return Encoded(picture, "PNG");
}

}  // namespace fundara
