#pragma once
// What the reports ask of the main window: whether the current design's
// results are current (the explorer's stale-results test, with its message),
// and a picture of its design sketch, brought up through the explorer's
// "Design Sketch" node.

#include "spreadsheet/ReportState.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace fundara {

class MainWindow;
class MessageService;

ReportShell MakeReportShell(MainWindow& window, MessageService& messages);

// Selects "Design Sketch" of the current design without the stale-results
// message, captures the sketch window twice (the second after it has
// repainted), keeps the picture where the sketch's own capture keeps it and
// gives it as PNG; nullopt when there is no sketch window to capture or the
// picture cannot be kept.
std::optional<std::vector<uint8_t>> CaptureDesignSketch(MainWindow& window);

}  // namespace fundara
