#pragma once
// Writes a workbook of the sheet model as an .xlsx file with libxlsxwriter.
// Whatever the file format cannot hold (a sheet name beyond 31 characters or
// with a character the format forbids, more than 1023 page breaks on a sheet,
// a text beyond 32767 characters, a cell outside the sheet) is refused with a
// reason before a byte is written.

#include "spreadsheet/SheetModel.h"

#include <filesystem>
#include <optional>
#include <string>

namespace fundara::sheet {

// The first limit of the file format the workbook passes; nullopt when it fits.
std::optional<std::string> FindFormatLimit(const Workbook& workbook);

// Writes `workbook` to `file`; the reason when it was not written (a file
// that was begun is removed).
std::optional<std::string> WriteXlsx(const Workbook& workbook, const std::filesystem::path& file);

}  // namespace fundara::sheet
