#pragma once
// Text in a project file is Windows-1252, one byte per character; the program
// holds UTF-8. Both directions are total: every byte has a character (the five
// bytes the code page leaves undefined stand for the C1 controls U+0081,
// U+008D, U+008F, U+0090 and U+009D, as the platform's own conversion maps
// them), and a character the code page cannot hold, or a malformed UTF-8
// byte, becomes '?'.

#include <string>
#include <string_view>

namespace fundara {

std::string Utf8FromWindows1252(std::string_view bytes);

// `replaced` is set when at least one character had to become '?'.
std::string Windows1252FromUtf8(std::string_view utf8, bool& replaced);

// The byte of a code point in the code page; -1 when the page has none.
int Windows1252ByteOf(char32_t codePoint);

// Decodes the UTF-8 sequence at `pos` and advances past it; a malformed,
// overlong or surrogate sequence consumes one byte and gives false.
bool NextUtf8CodePoint(std::string_view text, std::size_t& pos, char32_t& codePoint);

}  // namespace fundara
