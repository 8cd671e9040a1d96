#include "PressureKeywords.h"

#include <array>
#include <cctype>
#include <string>

namespace fundara {
namespace {

struct Keyword {
    std::string_view lowerText;
    PressureKeyword kind;
    bool wholeWord;  // no letter may follow
};

constexpr std::array<Keyword, 7> kKeywords{{
    {"wind", PressureKeyword::Wind, false},
    {"wl", PressureKeyword::Wind, true},
    {"earthquake", PressureKeyword::Earthquake, false},
    {"eq", PressureKeyword::Earthquake, true},
    {"seismic", PressureKeyword::Earthquake, false},
    {"seis", PressureKeyword::Earthquake, false},
    {"test", PressureKeyword::Test, false},
}};

// Bytes beyond ASCII are accented letters in the names' code page.
bool IsLetter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || std::isalpha(byte) != 0;
}

bool OccursAsWord(const std::string& lowerName, const Keyword& keyword)
{
    for (auto at = lowerName.find(keyword.lowerText); at != std::string::npos;
         at = lowerName.find(keyword.lowerText, at + 1)) {
        const auto end = at + keyword.lowerText.size();
        const bool startsWord = at == 0 || !IsLetter(lowerName[at - 1]);
        const bool endsWord = !keyword.wholeWord || end == lowerName.size() || !IsLetter(lowerName[end]);
        if (startsWord && endsWord) {
            return true;
        }
    }
    return false;
}

}  // namespace

PressureKeyword FindPressureKeyword(std::string_view combinationName)
{
    std::string lowerName(combinationName);
    for (char& c : lowerName) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const Keyword& keyword : kKeywords) {
        if (OccursAsWord(lowerName, keyword)) {
            return keyword.kind;
        }
    }
    return PressureKeyword::None;
}

}  // namespace fundara
