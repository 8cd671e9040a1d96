#include "tables/MissingWeights.h"

#include "core/Numbers.h"
#include "settings/SettingsKeys.h"
#include "settings/SizeTables.h"

#include <array>
#include <cmath>
#include <string>

namespace fundara {

namespace {

struct TableOfEntries {
    BarTableRows& rows;
    SizeTable table;
    const char* place;  // how a message names the table
    const char* weightUnit;
};

bool RefusedForAnotherReason(const GridRow& row)
{
    return row.iSize < 1 || !(row.rArea > 0) || !(row.rDiameter > 0);
}

int16_t CountOfKind(const BarTableRows& rows, bool anchors)
{
    int16_t count = 0;
    for (const GridRow& row : rows.Rows())
        count += row.anchor == anchors ? 1 : 0;
    return count;
}

}  // namespace

bool OfferMissingWeights(WorkingBarTables& working, TableEntries entries, float engSteelUnitWt,
                         MessageService& messages)
{
    const bool anchors = entries == TableEntries::Anchors;
    // With a table empty the build refuses (bars) or passes over (anchors)
    // before it looks at any entry.
    if (CountOfKind(working.eng, anchors) == 0 || CountOfKind(working.met, anchors) == 0)
        return false;
    const std::string what = anchors ? "anchor" : "bar";
    const std::array<TableOfEntries, 2> tables{{
        {working.eng, anchors ? SizeTable::EngAnchors : SizeTable::EngBars,
         anchors ? "the English Rebar/Anchor table" : "the English bar table", "lb/ft"},
        {working.met, anchors ? SizeTable::MetAnchors : SizeTable::MetBars,
         anchors ? "the Metric Rebar/Anchor table" : "the Metric bar table", "kN/m"},
    }};
    bool written = false;
    for (const TableOfEntries& table : tables) {
        for (int r = 1; r <= table.rows.Count(); ++r) {
            GridRow& row = table.rows.Row(r);
            if (row.anchor != anchors)
                continue;
            if (RefusedForAnotherReason(row))
                return written;
            if (row.rWeight > 0)
                continue;
            const float weight = WeightOfArea(table.table, row.rArea, engSteelUnitWt);
            if (!std::isfinite(weight))
                return written;  // an area no steel bar has: the build's refusal stands
            const std::string question = "The weight of " + what + " size " + std::to_string(row.iSize) + " in " +
                                         table.place + " is missing.\rUse " + SingleToText(weight) + " " +
                                         table.weightUnit + ", the weight of its area of steel?";
            if (messages.Show(question, MessageButtons::YesNo, MessageIcon::Question,
                              std::string(settings::kApplicationName)) != MessageAnswer::Yes)
                return written;
            row.rWeight = weight;
            written = true;
        }
    }
    return written;
}

}  // namespace fundara
