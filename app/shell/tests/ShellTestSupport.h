#pragma once
// What the window tests share: one application for the test program, the
// settings in a fresh temporary folder, and pictures of windows under the
// build folder for a person to look at.

#include <QString>

class QWidget;

namespace fundara::testing {

// Creates the application on first use and points the settings at a new empty
// temporary folder on every call.
void FreshApplicationAndSettings();

// Saves a picture of `window` as <name>.png in the screenshot folder; true when written.
bool SaveScreenshot(QWidget& window, const QString& name);

}  // namespace fundara::testing
