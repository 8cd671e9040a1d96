#include "reports/html/HtmlText.h"

#include "project/Windows1252.h"

namespace fundara::html {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Characters that a page may not hold even as a reference: the controls
// (TAB, CR and LF aside, which only line breaks and blanks bring) and the
// noncharacters.
bool ForbiddenInPage(char32_t cp)
{
    const bool control = (cp < 0x20 && cp != '\t' && cp != '\r' && cp != '\n') || (cp >= 0x7F && cp <= 0x9F);
    const bool nonCharacter = (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE;
    return control || nonCharacter;
}

void AppendReference(std::vector<uint8_t>& out, char32_t cp)
{
    for (const char c : "&#" + std::to_string(static_cast<uint32_t>(cp)) + ";") out.push_back(static_cast<uint8_t>(c));
}

void AppendEncoded(std::vector<uint8_t>& out, std::string_view utf8)
{
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = kReplacementCharacter;
        if (!NextUtf8CodePoint(utf8, pos, cp) || ForbiddenInPage(cp)) cp = kReplacementCharacter;
        const int byte = Windows1252ByteOf(cp);
        if (byte >= 0)
            out.push_back(static_cast<uint8_t>(byte));
        else
            AppendReference(out, cp);
    }
}

}  // namespace

std::string EscapeProjectText(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\r':
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
            out += "\r\n";
            break;
        case '\n': out += "\r\n"; break;
        default: out += c;
        }
    }
    return out;
}

std::vector<uint8_t> EncodeReportLines(const std::vector<std::string>& lines)
{
    std::vector<uint8_t> out;
    for (const std::string& line : lines) {
        AppendEncoded(out, line);
        out.push_back('\r');
        out.push_back('\n');
    }
    return out;
}

}  // namespace fundara::html
