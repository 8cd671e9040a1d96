#include "PointNumber.h"

#include "Blanks.h"
#include "core/Numbers.h"

#include <charconv>
#include <clocale>
#include <locale.h>

namespace fundara {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The shared leading-number parse does not promise to ignore the locale; the
// numeric locale is pinned to "C" while it runs, so that a comma locale can
// never cut "12.5" to 12.
class ClassicNumericScope {
public:
    ClassicNumericScope()
        : classic_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr))),
          previous_(classic_ ? uselocale(classic_) : static_cast<locale_t>(nullptr))
    {
    }
    ~ClassicNumericScope()
    {
        if (!classic_) return;
        uselocale(previous_);
        freelocale(classic_);
    }
    ClassicNumericScope(const ClassicNumericScope&) = delete;
    ClassicNumericScope& operator=(const ClassicNumericScope&) = delete;

private:
    locale_t classic_;
    locale_t previous_;
};

}  // namespace

double LeadingPointNumber(std::string_view text)
{
    const ClassicNumericScope classic;
    return LeadingNumber(text);
}

std::optional<float> ReadPointNumber(std::string_view text)
{
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf", "nan" and hexadecimal digits.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return ToSingle(negative ? -value : value);
}

}  // namespace fundara
