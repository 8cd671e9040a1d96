#pragma once
// One application object for the whole test run. It is never destroyed: the
// input devices that simulated keys and clicks create must outlive it, and at
// exit they would not.

#include "core/NumericLocale.h"

#include <QApplication>

namespace fundara::test {

inline void EnsureWidgetApplication()
{
    static int argc = 1;
    static char name[] = "fundara_widgets_tests";
    static char* argv[] = {name, nullptr};
    static auto* application = new QApplication(argc, argv);
    KeepNumbersLocaleIndependent();  // as main() does
    (void)application;
}

}  // namespace fundara::test
