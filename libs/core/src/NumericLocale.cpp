#include "core/NumericLocale.h"

#include <clocale>

namespace fundara {

void KeepNumbersLocaleIndependent() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace fundara
