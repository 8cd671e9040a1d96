#include "loadcombs/LoadCaseKind.h"

#include "core/Text.h"

#include <array>
#include <cctype>

namespace fundara {

namespace {

struct UsualName {
    std::string_view name;
    LoadCaseKind kind;
};

constexpr std::array<UsualName, 23> kUsualNames{{
    {"Dead", LoadCaseKind::Dead},
    {"Dead Load", LoadCaseKind::Dead},
    {"DL", LoadCaseKind::Dead},
    {"D", LoadCaseKind::Dead},
    {"Self Weight", LoadCaseKind::Dead},
    {"Permanent", LoadCaseKind::Dead},
    {"Live", LoadCaseKind::Live},
    {"Live Load", LoadCaseKind::Live},
    {"LL", LoadCaseKind::Live},
    {"L", LoadCaseKind::Live},
    {"Imposed", LoadCaseKind::Live},
    {"IL", LoadCaseKind::Live},
    {"Wind", LoadCaseKind::Wind},
    {"Wind Load", LoadCaseKind::Wind},
    {"WL", LoadCaseKind::Wind},
    {"W", LoadCaseKind::Wind},
    {"Earthquake", LoadCaseKind::Earthquake},
    {"EQ", LoadCaseKind::Earthquake},
    {"E", LoadCaseKind::Earthquake},
    {"EL", LoadCaseKind::Earthquake},
    {"Seismic", LoadCaseKind::Earthquake},
    {"Seismic Load", LoadCaseKind::Earthquake},
    {"Quake", LoadCaseKind::Earthquake},
}};

// Words that name a direction of a lateral load, or a second or third case of
// one kind; a number may follow each.
constexpr std::array<std::string_view, 16> kDirectionWords{
    "X", "Y", "Z", "N", "S", "E", "W", "NS", "EW", "NE", "NW", "SE", "SW", "Long", "Trans", "Dir"};

bool IsSeparator(char c) { return IsBlank(c) || c == '_' || c == '-' || c == '.' || c == '/' || c == '(' || c == ')'; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// One word of the qualifier: an optional sign, a direction word or nothing,
// then digits or nothing, then an optional sign ("X", "+Z", "2", "X1", "N-").
bool IsQualifierWord(std::string_view word)
{
    if (!word.empty() && (word.front() == '+')) word.remove_prefix(1);
    if (!word.empty() && (word.back() == '+')) word.remove_suffix(1);
    std::size_t letters = 0;
    while (letters < word.size() && IsLetter(word[letters])) ++letters;
    const std::string_view direction = word.substr(0, letters);
    std::string_view digits = word.substr(letters);
    for (const char c : digits) {
        if (!IsDigit(c)) return false;
    }
    if (direction.empty()) return !digits.empty();
    for (const std::string_view known : kDirectionWords) {
        if (EqualsIgnoringCase(direction, known)) return true;
    }
    return false;
}

// What follows a usual name: nothing, or words of direction and number, split
// at blanks and the usual separators ("-", "_", ".", "/", brackets) and signs.
bool IsQualifier(std::string_view rest)
{
    std::size_t start = 0;
    while (start < rest.size()) {
        while (start < rest.size() && (IsSeparator(rest[start]) || rest[start] == '+')) ++start;
        std::size_t end = start;
        while (end < rest.size() && !IsSeparator(rest[end]) && rest[end] != '+') ++end;
        if (end > start && !IsQualifierWord(rest.substr(start, end - start))) return false;
        start = end;
    }
    return true;
}

bool MatchesUsualName(std::string_view name, std::string_view usual)
{
    if (name.size() < usual.size() || !EqualsIgnoringCase(name.substr(0, usual.size()), usual)) return false;
    const std::string_view rest = name.substr(usual.size());
    if (rest.empty()) return true;
    // Letters straight after a word would make another word ("Deadman", "Wind"
    // from "W"): only a separator, a sign or a number may follow, and after a
    // one-letter name also X, Y or Z ("WX").
    const char next = rest.front();
    if (IsLetter(next)) {
        if (usual.size() != 1) return false;
        const char axis = static_cast<char>(std::toupper(static_cast<unsigned char>(next)));
        if (axis != 'X' && axis != 'Y' && axis != 'Z') return false;
        if (rest.size() > 1 && IsLetter(rest[1])) return false;
    }
    return IsQualifier(rest);
}

}  // namespace

LoadCaseKind KindFromCaseName(std::string_view name)
{
    name = TrimBlanks(name);
    for (const UsualName& usual : kUsualNames) {
        if (MatchesUsualName(name, usual.name)) return usual.kind;
    }
    return LoadCaseKind::Unknown;
}

}  // namespace fundara
