#pragma once
// Small text rules shared by every layer: blanks around a value carry nothing,
// and names and keys compare without regard to letter case.

#include <algorithm>
#include <cctype>
#include <string_view>

namespace fundara {

inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

inline std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

inline bool SameLetterIgnoringCase(char a, char b)
{
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameLetterIgnoringCase);
}

inline bool ContainsIgnoringCase(std::string_view text, std::string_view pattern)
{
    return std::search(text.begin(), text.end(), pattern.begin(), pattern.end(), SameLetterIgnoringCase) !=
           text.end();
}

}  // namespace fundara
