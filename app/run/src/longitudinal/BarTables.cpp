#include "BarTables.h"

#include "core/Numbers.h"
#include "run/longitudinal/LongitudinalRebar.h"

namespace fundara {

namespace longitudinal {

namespace {

// Metres per table length unit: inches for the English tables, millimetres
// for the metric ones.
double MetresPerTableUnit(UnitSystem outUnits) { return outUnits == UnitSystem::English ? 0.0254 : 0.001; }

}  // namespace

int16_t FirstRowOfSize(const BoundedArray<RebarData>& table, int16_t size)
{
    for (int32_t row = 1; row <= table.UBound(); ++row) {
        if (table[row].iSize == size) return static_cast<int16_t>(row);
    }
    return 0;
}

BarTables PrepareBarTables(const ProjectState& project, const DesignParameterRecord& params, UnitSystem outUnits)
{
    const bool english = outUnits == UnitSystem::English;
    const bool anchors = project.udtAnchorTables.bUseAnchorsAsRebars != 0;
    const BoundedArray<RebarData>& bars = english ? project.udtRebarTables.udtEngBars : project.udtRebarTables.udtMetBars;
    const BoundedArray<RebarData>& anchorBolts =
        english ? project.udtAnchorTables.udtEngAnchors : project.udtAnchorTables.udtMetAnchors;

    const double metres = MetresPerTableUnit(outUnits);
    const auto inMetres = [metres](BoundedArray<RebarData> rows) {
        for (RebarData& row : rows) {
            row.rDiameter = SingleOrOverflow(row.rDiameter * metres);
            row.rArea = SingleOrOverflow(row.rArea * metres * metres);
        }
        return rows;
    };
    BarTables tables;
    tables.source = anchors ? anchorBolts : bars;
    tables.working = inMetres(tables.source);
    tables.ties = inMetres(bars);
    tables.iLongMaxSize = english ? params.iLongMaxEngRebarSize : params.iLongMaxMetRebarSize;
    tables.iLongMinSize = english ? params.iLongMinEngRebarSize : params.iLongMinMetRebarSize;
    return tables;
}

}  // namespace longitudinal

int16_t FindBarIndex(const BoundedArray<RebarData>& table, int16_t size)
{
    const int16_t row = longitudinal::FirstRowOfSize(table, size);
    return row == 0 ? int16_t{0} : table[row].iId;
}

}  // namespace fundara
