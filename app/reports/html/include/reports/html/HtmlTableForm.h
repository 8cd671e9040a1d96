#pragma once
// The form every section of the HTML report shares: a heading paragraph, then
// a table block (a centred division holding one table), a header row of navy
// cells, data rows of cells, one line each.

#include "core/BoundedArray.h"

#include <string>
#include <string_view>
#include <vector>

namespace fundara::html {

inline constexpr std::string_view kLeftCell = "<TD ALIGN = LEFT >";
inline constexpr std::string_view kRightCell = "<TD ALIGN = RIGHT >";
inline constexpr std::string_view kCenterCell = "<TD ALIGN = CENTER >";
inline constexpr std::string_view kEmptyCell = "<TD></TD>";

inline constexpr std::string_view kRowStart = "<!-- start of row definition -->";
inline constexpr std::string_view kRowEnd = "<!-- end of row definition -->";

enum class TableBorder { Navy, None };

class HtmlLines {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }

    // The heading of a main section: "<P class = "TTitle Section">", the
    // heading line, "</P>". A printed report starts each section but the
    // first on a new page.
    void Heading(std::string_view heading);
    void OpenTable(TableBorder border = TableBorder::Navy);
    void CloseTable();
    // "<TR>" and the comment of the first header row.
    void OpenHeaderRow();
    // "</TR>", and the end-of-header comment unless the section leaves it out.
    void CloseHeaderRow(bool endComment = true);
    // The cell tag directly followed by the content and " </TD>".
    void Cell(std::string_view tag, std::string_view content);
    // The cell whose content `read` gives; an empty cell when the value lies
    // beyond the list that should hold it, so that the row keeps as many
    // cells as its table has columns.
    template <class Read>
    void CheckedCell(std::string_view tag, Read read)
    {
        try {
            Cell(tag, read());
        } catch (const SubscriptOutOfRange&) {
            Add(std::string(kEmptyCell));
        }
    }

    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace fundara::html
