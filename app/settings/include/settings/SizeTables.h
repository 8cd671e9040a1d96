#pragma once
// The bar and anchor size tables as the user keeps them in the settings store.
// English tables are in in, in² and lb/ft; metric tables in mm, mm² and kN/m,
// for Metric and SI projects alike. A value the store does not hold, or holds
// as text that is no number, takes its built-in value: the built-in row of the
// table, or the value that follows from the row's size or diameter.

#include "model/ProjectRecords.h"
#include "settings/SettingsStore.h"

#include "core/BoundedArray.h"
#include "rebarinfo/RebarData.h"

namespace fundara {

enum class SizeTable { EngBars, MetBars, EngAnchors, MetAnchors };

// The English anchor weights follow from the steel unit weight (pcf) that the
// design parameters show; the other tables use their own.
inline constexpr float kBuiltInSteelUnitWt = 490.0f;

// The weight per unit length of a bar or anchor of cross-section `area`, in
// the table's units (lb/ft from in², kN/m from mm²): the table's own steel,
// 490 pcf (76.97 kN/m³), except English anchors, which take `steelUnitWt` (pcf).
float WeightOfArea(SizeTable table, float area, float steelUnitWt = kBuiltInSteelUnitWt);

// Rows 0..count, row 0 empty; every row stored in the store is read.
BoundedArray<RebarData> ReadSizeTable(const SettingsStore& store, SizeTable table,
                                      float steelUnitWt = kBuiltInSteelUnitWt);

// The count and every row 1..count.
void WriteSizeTable(SettingsStore& store, SizeTable table, const BoundedArray<RebarData>& rows);

// Reads both bar tables, writes them back and puts them in the record; the
// equivalence lists are dimensioned and left empty.
void LoadRebarTables(SettingsStore& store, RebarTablesRecord& tables);

}  // namespace fundara
