#include "drawing/PrintDocument.h"

#include "project/SafeFileWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>

#include <exception>
#include <span>

namespace fundara {

namespace {

bool PdfFolderExists(const QPrinter& printer)
{
    return !printer.outputFileName().isEmpty() && QFileInfo(printer.outputFileName()).absoluteDir().exists();
}

}  // namespace

PrintDocument::PrintDocument(QPrinter& printer) : printer_(printer), buffer_(&pdf_), device_(&printer)
{
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
        if (!PdfFolderExists(printer_)) return;
        buffer_.open(QIODevice::WriteOnly);
        pdfWriter_ = std::make_unique<QPdfWriter>(&buffer_);
        pdfWriter_->setResolution(printer_.resolution());
        pdfWriter_->setPageLayout(printer_.pageLayout());
        pdfWriter_->setTitle(printer_.docName());
        pdfWriter_->setCreator(printer_.creator());
        device_ = pdfWriter_.get();
    }
    painter_.begin(device_);
    painter_.setRenderHint(QPainter::Antialiasing);
}

PrintDocument::~PrintDocument() { Finish(); }

bool PrintDocument::NewPage() { return IsOpen() && device_->newPage(); }

std::string PrintDocument::Finish()
{
    if (!painter_.isActive()) return {};
    const bool ended = painter_.end();
    if (!pdfWriter_) return ended ? std::string() : "the printer \"" + printer_.printerName().toStdString() +
                                                        "\" did not take the document";
    buffer_.close();
    if (!ended || pdf_.isEmpty()) return "the PDF document could not be made";
    try {
        WriteFileSafely(printer_.outputFileName().toStdString(),
                        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(pdf_.constData()),
                                                 static_cast<std::size_t>(pdf_.size())));
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

std::string PrintDocument::FailureReason() const
{
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
        if (printer_.outputFileName().isEmpty()) return "no file was named for the PDF output";
        if (!PdfFolderExists(printer_))
            return "the folder " + QFileInfo(printer_.outputFileName()).absolutePath().toStdString() +
                   " does not exist";
        return "the PDF document could not be made";
    }
    if (printer_.printerName().isEmpty())
        return "no printer is installed; choose \"Print to File (PDF)\" in the printer dialog";
    return "the printer \"" + printer_.printerName().toStdString() + "\" did not accept the document";
}

}  // namespace fundara
