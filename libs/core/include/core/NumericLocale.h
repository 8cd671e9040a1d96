#pragma once
// The C library formats and reads numbers (printf, strtod, std::to_string and
// the workbook writer built on them) by its numeric locale. A graphical
// application object sets every category of that locale from the user's
// environment at start-up, so on a decimal-comma desktop "1.5" would be
// written "1,5" into workbooks and read back as 1. The program's numbers are
// the same on every desktop: the numeric category is held at "C", while the
// other categories (dates, character classes) keep following the user.

namespace fundara {

// Puts the C library's numeric category back to "C". Call it once at
// start-up, right after the application object that took the user's locale,
// before anything writes or reads a number.
void KeepNumbersLocaleIndependent();

}  // namespace fundara
