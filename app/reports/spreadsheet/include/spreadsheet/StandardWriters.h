#pragma once
// The section writers of the spreadsheet report that this program has; the
// driver passes over the others.

#include "spreadsheet/ExcelReport.h"

namespace fundara {

ExcelSectionWriters StandardSectionWriters();

}  // namespace fundara
