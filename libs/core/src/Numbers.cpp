#include "core/Numbers.h"

#include "core/RuntimeError.h"
#include "core/Text.h"

#include <charconv>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace fundara {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Scaling beyond this many places would overflow the scale or change nothing.
constexpr int kMaxDecimals = 15;

// Fixed-point digits with a point, independent of the C locale.
std::string FixedDigits(double value, int decimals)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return result.ec == std::errc{} ? std::string(buffer, result.ptr) : std::string("0");
}

// Whether a decimal text that lies outside the double range lies above it
// rather than below: the power of ten of its first significant digit decides.
// The exponent is read with saturation, so that no exponent is too long.
bool AboveTheDoubleRange(const char* first, const char* last)
{
    const char* c = first;
    if (c != last && (*c == '+' || *c == '-')) ++c;
    long long power = 0;     // of the first significant digit, before the exponent
    bool significant = false;
    bool afterPoint = false;
    for (; c != last && (IsDigit(*c) || *c == '.'); ++c) {
        if (*c == '.') {
            afterPoint = true;
        } else if (significant) {
            if (!afterPoint) ++power;
        } else if (*c != '0') {
            significant = true;
            if (afterPoint) --power;  // "0.05": the 5 stands two places below the point
        } else if (afterPoint) {
            --power;
        }
    }
    if (!significant) return false;
    long long exponent = 0;
    if (c != last && (*c == 'e' || *c == 'E')) {
        ++c;
        const bool negative = c != last && *c == '-';
        if (c != last && (*c == '+' || *c == '-')) ++c;
        constexpr long long kSaturated = 1'000'000'000;
        for (; c != last && IsDigit(*c); ++c) {
            if (exponent < kSaturated) exponent = exponent * 10 + (*c - '0');
        }
        if (negative) exponent = -exponent;
    }
    return power + exponent >= 0;
}

// Converts a plain decimal text (sign, digits, point, exponent) with a point
// whatever the locale. A value beyond the double range becomes ±infinity and
// one below it 0, however long its exponent, so that the caller's checked
// conversion sees the overflow. Returns the end of what was read, or nullptr
// when nothing was a number.
const char* ParseDecimal(const char* first, const char* last, double& value)
{
    if (first != last && *first == '+') ++first;  // from_chars takes no '+'
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::invalid_argument) {
        return nullptr;
    }
    if (error == std::errc::result_out_of_range) {
        const double sign = *first == '-' ? -1.0 : 1.0;
        value = AboveTheDoubleRange(first, end) ? sign * std::numeric_limits<double>::infinity() : 0.0;
    }
    return end;
}

// Seven significant digits in exponent form ("6.500000e-01"), locale-free.
std::string ScientificSevenDigits(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
    return std::string(buffer, result.ptr);
}

}  // namespace

double RoundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value)) {
        return value;
    }
    // std::nearbyint follows the current rounding mode, which is to-nearest-even
    // unless someone changed it; say so explicitly rather than rely on it.
    const int savedMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    double result;
    if (decimals <= 0) {
        result = std::nearbyint(value);
    } else {
        const double scale = std::pow(10.0, decimals > kMaxDecimals ? kMaxDecimals : decimals);
        const double scaled = value * scale;
        result = std::isfinite(scaled) ? std::nearbyint(scaled) / scale : value;
    }
    std::fesetround(savedMode);
    return result;
}

double LeadingNumber(std::string_view text)
{
    std::size_t length = 0;
    return LeadingNumber(text, length);
}

double LeadingNumber(std::string_view text, std::size_t& length)
{
    // Blanks inside the number are skipped ("1 2" is 12): collect the accepted
    // characters first, then convert once.
    std::string accepted;
    bool seenDigit = false, seenPoint = false, seenExponent = false;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && IsBlank(text[i])) ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        accepted += text[i++];
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsBlank(c)) {
            continue;
        }
        if (IsDigit(c)) {
            accepted += c;
            seenDigit = true;
        } else if (c == '.' && !seenPoint && !seenExponent) {
            accepted += c;
            seenPoint = true;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && seenDigit && !seenExponent) {
            // An exponent counts only when digits follow it (optionally signed).
            std::size_t j = i + 1;
            while (j < text.size() && IsBlank(text[j])) ++j;
            std::string exponent = "e";
            if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
            while (j < text.size() && IsBlank(text[j])) ++j;
            if (j >= text.size() || !IsDigit(text[j])) break;
            accepted += exponent;
            seenExponent = true;
            i = j - 1;
        } else {
            break;
        }
    }
    length = i;
    if (!seenDigit) {
        length = 0;
        return 0.0;
    }
    double parsed = 0.0;
    return ParseDecimal(accepted.data(), accepted.data() + accepted.size(), parsed) ? parsed : 0.0;
}

std::optional<double> ReadWholeNumber(std::string_view text)
{
    text = TrimBlanks(text);
    const std::size_t digitsAt = !text.empty() && (text.front() == '+' || text.front() == '-') ? 1 : 0;
    // from_chars alone would also take "inf", "nan" and hexadecimal digits.
    if (digitsAt >= text.size() || !(IsDigit(text[digitsAt]) || text[digitsAt] == '.')) {
        return std::nullopt;
    }
    double value = 0.0;
    const char* last = text.data() + text.size();
    if (ParseDecimal(text.data(), last, value) != last) {
        return std::nullopt;
    }
    return value;
}

std::string FormatNumber(double value, std::string_view pattern)
{
    const std::size_t first = pattern.find_first_of("#0.,");
    if (first == std::string_view::npos) {
        return std::string(pattern);
    }
    const std::size_t last = pattern.find_last_of("#0.,");
    const std::string_view prefix = pattern.substr(0, first);
    const std::string_view body = pattern.substr(first, last - first + 1);
    const std::string_view suffix = pattern.substr(last + 1);
    if (prefix.find('%') != std::string_view::npos || suffix.find('%') != std::string_view::npos) {
        value *= 100.0;
    }

    const std::size_t point = body.find('.');
    const std::string_view intPattern = body.substr(0, point);
    const std::string_view fracPattern =
        point == std::string_view::npos ? std::string_view{} : body.substr(point + 1);
    int minIntDigits = 0;
    for (char c : intPattern) minIntDigits += (c == '0');
    const bool grouped = intPattern.find(',') != std::string_view::npos;
    int maxDecimals = 0;
    int minDecimals = 0;
    for (std::size_t k = 0; k < fracPattern.size(); ++k) {
        if (fracPattern[k] == '0' || fracPattern[k] == '#') ++maxDecimals;
        if (fracPattern[k] == '0') minDecimals = maxDecimals;
    }

    const double rounded = RoundHalfEven(value, maxDecimals);
    std::string digits = FixedDigits(std::fabs(rounded), maxDecimals);
    std::string intDigits = digits.substr(0, digits.find('.'));
    std::string fracDigits = maxDecimals > 0 ? digits.substr(digits.find('.') + 1) : std::string{};
    while (static_cast<int>(fracDigits.size()) > minDecimals && fracDigits.back() == '0') {
        fracDigits.pop_back();
    }
    if (intDigits == "0" && minIntDigits == 0) {
        intDigits.clear();
    }
    while (static_cast<int>(intDigits.size()) < minIntDigits) {
        intDigits.insert(intDigits.begin(), '0');
    }
    if (grouped) {
        for (int pos = static_cast<int>(intDigits.size()) - 3; pos > 0; pos -= 3) {
            intDigits.insert(static_cast<std::size_t>(pos), 1, ',');
        }
    }

    const bool anyNonZero = digits.find_first_of("123456789") != std::string::npos;
    std::string out(prefix);
    if (rounded < 0 && anyNonZero) out += '-';
    out += intDigits;
    // A pattern whose decimals are all optional shows no bare trailing point.
    if (!fracDigits.empty()) {
        out += '.';
        out += fracDigits;
    }
    if (out.empty() || out == "-") {
        out += '0';
    }
    out += suffix;
    return out;
}

namespace {

// Lays out significant digits d1 d2 ... with the decimal exponent of d1 as the
// single-precision texts do: plain from 1E-05 up to below 1E+07, otherwise
// "d.dddE+XX" unless `alwaysPlain`.
std::string LayOutSignificantDigits(bool negative, std::string significant, int exponent, bool alwaysPlain)
{
    while (significant.size() > 1 && significant.back() == '0') significant.pop_back();
    std::string out;
    if (!alwaysPlain && (exponent >= 7 || exponent < -5)) {
        out = significant.substr(0, 1);
        if (significant.size() > 1) out += "." + significant.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp;
    } else if (exponent < 0) {
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant;
    } else {
        const std::size_t intLen = static_cast<std::size_t>(exponent) + 1;
        if (significant.size() <= intLen) {
            out = significant + std::string(intLen - significant.size(), '0');
        } else {
            out = significant.substr(0, intLen) + "." + significant.substr(intLen);
        }
    }
    return negative ? "-" + out : out;
}

// Splits an exponent-form text ("-3.1415927e+00") into sign, digits and exponent.
std::string LayOutScientific(const std::string& text, bool alwaysPlain = false)
{
    const std::size_t ePos = text.find('e');
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    std::string significant;
    for (std::size_t k = 0; k < ePos; ++k) {
        if (IsDigit(text[k])) significant += text[k];
    }
    return LayOutSignificantDigits(text[0] == '-', std::move(significant), exponent, alwaysPlain);
}

}  // namespace

std::string SingleToText(float value)
{
    if (value == 0.0f || !std::isfinite(value)) {
        return value == 0.0f ? "0" : std::to_string(value);
    }
    return LayOutScientific(ScientificSevenDigits(static_cast<double>(value)));
}

double SingleAsDecimal(float value)
{
    return ReadWholeNumber(SingleToRoundTripText(value)).value_or(value);
}

std::string SingleToPlainText(float value)
{
    if (value == 0.0f || !std::isfinite(value)) {
        return SingleToText(value);
    }
    return LayOutScientific(ScientificSevenDigits(static_cast<double>(value)), true);
}

std::string SingleToRoundTripText(float value)
{
    if (value == 0.0f || !std::isfinite(value)) {
        return SingleToText(value);
    }
    // Without a precision, to_chars gives the shortest digits that read back as
    // this float (at most nine), locale-free.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return LayOutScientific(std::string(buffer, result.ptr));
}

void ThrowSingleOverflow() { throw RuntimeError(RuntimeErrorNumber::Overflow, "value beyond single precision"); }

namespace {
template <class Int>
std::optional<Int> ToInteger(double value)
{
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = RoundHalfEven(value);
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
        return std::nullopt;
    }
    return static_cast<Int>(rounded);
}
}  // namespace

std::optional<int16_t> ToInt16(double value) { return ToInteger<int16_t>(value); }
std::optional<int32_t> ToInt32(double value) { return ToInteger<int32_t>(value); }

}  // namespace fundara
