#pragma once
// Texts of the HTML report: a project text made safe to stand in the markup,
// and the finished lines as the bytes of the report file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fundara::html {

// A text the engineer entered, written so that the viewer shows it as entered:
// "&", "<" and ">" as "&amp;", "&lt;" and "&gt;", and every line break (CR LF,
// CR or LF) as CR LF, the line end of the file.
std::string EscapeProjectText(std::string_view utf8);

// The lines, each ended by CR LF, in Windows-1252. A character outside the
// code page is written as its numeric reference ("&#937;" for an omega); a
// control character other than TAB, CR and LF, a noncharacter or a malformed
// UTF-8 byte, none of which a page may hold, as that of the replacement
// character, "&#65533;".
std::vector<uint8_t> EncodeReportLines(const std::vector<std::string>& lines);

}  // namespace fundara::html
