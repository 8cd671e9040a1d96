#pragma once
// The table of the anchor layout window: the cage bars and the anchors side
// by side under three heading rows (bar number, X, Z; a separator; anchor
// number, X, Z), in the output length unit. Only the anchor coordinates can
// be typed into.

#include "anchors/AnchorLayout.h"

#include <QString>

namespace fundara {
class TableGrid;
}

namespace fundara::anchors {

class AnchorCoordinateTable {
public:
    static constexpr int kHeaderRows = 3;
    static constexpr int kAnchorX = 6;
    static constexpr int kAnchorZ = 7;

    explicit AnchorCoordinateTable(TableGrid& grid) : grid_(grid) {}

    // Columns, widths and the three heading rows.
    void FormatHeadings();
    // Bars 1..n and, with `withAnchors`, anchors 1..m from row 4, "###0.0#"
    // for English output and "###0" otherwise; rows below a shorter list are
    // emptied. Nothing without cage bars. `editable` leaves the anchor
    // coordinates open.
    void Fill(const AnchorLayoutRecord& layout, int16_t cageBars, bool withAnchors, int16_t outputUnits,
              const QString& unitText, bool editable);

    // The anchor of a row, 0 for a heading row or a row without anchor.
    static int AnchorOfRow(int row, const AnchorLayoutRecord& layout);

private:
    TableGrid& grid_;
};

}  // namespace fundara::anchors
