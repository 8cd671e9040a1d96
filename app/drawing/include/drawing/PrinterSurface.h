#pragma once
// A drawing surface over one printed document (`PrintDocument`): opened when
// the surface is made and sent when EndDoc is called (or when the surface goes
// away).

#include "drawing/DrawingSurface.h"
#include "drawing/PrintDocument.h"

#include <string>

class QPrinter;

namespace fundara {

class PrinterSurface : public DrawingSurface {
public:
    // The printer must be set up (page, orientation, output) before this.
    explicit PrinterSurface(QPrinter& printer);

    bool IsOpen() const { return document_.IsOpen(); }
    // Why the document did not open, in words for the user.
    std::string FailureReason() const { return document_.FailureReason(); }
    // Sends the document: empty when the PDF file was put in place or the
    // printer took it, else why not.
    std::string EndDoc() { return document_.Finish(); }

protected:
    QPaintDevice& Device() const override;
    void Paint(const std::function<void(QPainter&)>& draw) override;
    void Clear() override {}

private:
    PrintDocument document_;
};

}  // namespace fundara
