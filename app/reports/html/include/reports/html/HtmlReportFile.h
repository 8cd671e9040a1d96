#pragma once
// The report file: written through the safe write, so that a failure leaves
// the previous file whole, and reported with the file and the reason.

#include "model/MessageService.h"
#include "project/SafeFileWrite.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace fundara::html {

// The message of a report that could not be written.
std::string ReportWriteFailure(const std::filesystem::path& path, const std::string& reason);

// True when the file holds the report; otherwise the failure has been shown.
bool SaveHtmlReport(const std::filesystem::path& path, std::span<const uint8_t> bytes, MessageService& messages,
                    FileSystemSteps& steps = SystemFileSteps());

}  // namespace fundara::html
