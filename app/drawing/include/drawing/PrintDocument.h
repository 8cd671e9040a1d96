#pragma once
// One printed document on the printer the printer dialog set up. A PDF file is
// made in memory and written by the one safe write when the document ends, so
// a print that cannot be written (a full disk, a folder without permission)
// is reported and leaves an earlier file of that name whole; a printer's job
// reports whether the printer took it.

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QString>

#include <memory>
#include <string>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace fundara {

class PrintDocument {
public:
    // The printer must be set up (page, orientation, output) before this; the
    // document opens at once.
    explicit PrintDocument(QPrinter& printer);
    ~PrintDocument();
    PrintDocument(const PrintDocument&) = delete;
    PrintDocument& operator=(const PrintDocument&) = delete;

    bool IsOpen() const { return painter_.isActive(); }
    // Why the document did not open, in words for the user: the PDF file's
    // folder that does not exist, no printer installed, or the printer that
    // refused.
    std::string FailureReason() const;

    QPainter& Painter() { return painter_; }
    QPagedPaintDevice& Device() const { return *device_; }
    // Starts the next page; false when the output refused it.
    bool NewPage();

    // Ends the document and writes it: empty when the PDF file was put in
    // place or the printer took the job, else why not. A second call, or a
    // call on a document that never opened, does nothing.
    std::string Finish();

private:
    QPrinter& printer_;
    QByteArray pdf_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> pdfWriter_;  // only for PDF output
    QPagedPaintDevice* device_;
    QPainter painter_;
};

}  // namespace fundara
