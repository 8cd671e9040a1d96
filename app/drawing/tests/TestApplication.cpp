#include "TestApplication.h"

#include "core/NumericLocale.h"

#include <QApplication>

namespace fundara::test {

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "fundara_drawing_tests";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    KeepNumbersLocaleIndependent();  // as main() does
}

}  // namespace fundara::test
