#pragma once
// Look-ups in the project's bar tables for the tie design.

#include "model/ProjectRecords.h"
#include "run/ties/TieBars.h"

#include <algorithm>
#include <cstdint>

namespace fundara::ties {

inline const BoundedArray<RebarData>& RowsOf(const RebarTablesRecord& tables, BarTable table)
{
    return table == BarTable::English ? tables.udtEngBars : tables.udtMetBars;
}

// The rows in use: 1 to the table's count, never past the rows it holds.
inline int32_t RowCountOf(const RebarTablesRecord& tables, BarTable table)
{
    const int32_t count = table == BarTable::English ? tables.iNumEngBars : tables.iNumMetBars;
    return std::min(count, RowsOf(tables, table).UBound());
}

// The first row of bar size `size`, 0 when no row has it.
inline int32_t RowOfSize(const RebarTablesRecord& tables, BarTable table, int16_t size)
{
    const BoundedArray<RebarData>& rows = RowsOf(tables, table);
    for (int32_t i = 1; i <= rows.UBound(); ++i) {
        if (rows[i].iSize == size) return i;
    }
    return 0;
}

}  // namespace fundara::ties
