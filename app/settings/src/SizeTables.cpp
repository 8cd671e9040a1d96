/*
 * Reads and writes the tables of bar and anchor sizes and fills their gaps with built-in values.
 * ReadSizeTable goes row by row, and for each column a readable stored value wins over the one
 * from RowRules. Since a rule works from the columns before it, size, diameter, area and weight
 * must be read in that order. LoadRebarTables reads both bar tables, writes them back completed
 * and moves them into the project. Rows are numbered from 1.
 */
#include "settings/SizeTables.h"

#include "settings/StoredNumber.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace fundara {

namespace {

using settings::SizeTableKeys;

// The rounded value is part of the results: more digits would change the computed areas that get
// stored.
constexpr float kPi = 3.14159f;
// English bars weigh the built-in 490 pcf of steel; 0.157087477 kN/m³ per pcf
// turns it into the 76.97 kN/m³ of the metric tables.
constexpr float kMetSteelUnitWt = 76.97286373f;  // kN/m³
constexpr float kSquareInchesPerSquareFoot = 144.0f;
constexpr float kSquareMillimetresPerSquareMetre = 1000000.0f;

// Inches, square inches and pounds per foot.
struct FixedRow {
    float diameter;
    float area;
    float weight;
};

// English bars #9 to #18 (rows 7 to 11) carry their nominal ASTM values.
constexpr int kFirstFixedEngBar = 7;
constexpr std::array<FixedRow, 5> kFixedEngBars{{
    {1.128f, 1.0f, 3.4f}, {1.27f, 1.27f, 4.303f}, {1.41f, 1.56f, 5.313f},
    {1.693f, 2.25f, 7.65f}, {2.257f, 4.0f, 13.6f}}};
constexpr std::array<int16_t, 8> kLargerMetBarSizes{25, 28, 30, 32, 35, 40, 50, 60};  // rows 8 to 15

constexpr std::array<float, 8> kEngAnchorDiameters{0.625f, 0.75f, 0.875f, 1.0f, 1.125f, 1.25f, 1.375f, 1.5f};
constexpr std::array<float, 8> kEngAnchorAreas{0.3068f, 0.4418f, 0.6013f, 0.7854f, 0.994f, 1.227f, 1.485f, 1.767f};
constexpr std::array<float, 8> kMetAnchorDiameters{16, 20, 24, 30, 36, 42, 48, 56};
// In square millimetres, and smaller than the full circle: CircleArea gives about 201 for 16 mm,
// where this table has 157. These areas therefore cannot be computed from the diameter.
constexpr std::array<float, 8> kMetAnchorAreas{157, 245, 353, 561, 817, 1120, 1470, 2030};

const SizeTableKeys& KeysOf(SizeTable table)
{
    switch (table) {
    case SizeTable::EngBars: return settings::EngBarTable;
    case SizeTable::MetBars: return settings::MetBarTable;
    case SizeTable::EngAnchors: return settings::EngAnchorTable;
    case SizeTable::MetAnchors: break;
    }
    return settings::MetAnchorTable;
}

// Turns a table row into an array index. With firstRow 7 and five entries, row 7 is index 0 and
// row 11 index 4, while rows 6 and 12 give no value.
template <class T, size_t N>
std::optional<T> BuiltInEntry(const std::array<T, N>& entries, int row, int firstRow = 1)
{
    const int index = row - firstRow;
    if (index < 0 || index >= static_cast<int>(N))
        return std::nullopt;
    return entries[static_cast<size_t>(index)];
}

float CircleArea(float diameter) { return diameter * diameter * kPi / 4.0f; }

// A value that overflows single precision is dropped, as any other value of a
// damaged row is, rather than carried on as infinite.
float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }

// The built-in value of each column of a row, given the columns before it.
class RowRules {
public:
    RowRules(SizeTable table, float steelUnitWt) : table_(table), steelUnitWt_(steelUnitWt) {}

    // English rows 1 to 9 give #3 to #11, then come 14 and 18. Metric rows 1 to 7 give 10 to 22 in
    // steps of 2, and row 8 goes on with 25 from the list. Rows past the end of a table give 0.
    int16_t Size(int row) const
    {
        switch (table_) {
        case SizeTable::EngBars:
            if (row <= 9) return static_cast<int16_t>(row + 2);
            return row == 10 ? int16_t{14} : row == 11 ? int16_t{18} : int16_t{0};
        case SizeTable::MetBars:
            if (row <= 7) return static_cast<int16_t>(2 * row + 8);
            return BuiltInEntry(kLargerMetBarSizes, row, 8).value_or(int16_t{0});
        case SizeTable::EngAnchors:
        case SizeTable::MetAnchors:
            return row <= 8 ? static_cast<int16_t>(row) : int16_t{0};
        }
        return 0;
    }

    float Diameter(int row, int16_t size) const
    {
        switch (table_) {
        case SizeTable::EngBars:
            // The fixed rows ignore the size, so a changed size stored in rows 7 to 11 does not
            // alter their built-in diameter. Other rows follow it: size 3 gives 0.375.
            if (const auto fixed = FixedEngBar(row)) return fixed->diameter;
            return static_cast<float>(size) / 8.0f;  // bar number in eighths of an inch
        case SizeTable::MetBars: return static_cast<float>(size);
        case SizeTable::EngAnchors: return BuiltInEntry(kEngAnchorDiameters, row).value_or(0.0f);
        case SizeTable::MetAnchors: return BuiltInEntry(kMetAnchorDiameters, row).value_or(0.0f);
        }
        return 0;
    }

    float Area(int row, float diameter) const
    {
        switch (table_) {
        case SizeTable::EngBars:
            if (const auto fixed = FixedEngBar(row)) return fixed->area;
            return CircleArea(diameter);
        case SizeTable::MetBars: return CircleArea(diameter);
        // Rows beyond the built-in eight fall back on the full circle of the diameter read before,
        // which is 0 when no diameter is stored.
        case SizeTable::EngAnchors: return BuiltInEntry(kEngAnchorAreas, row).value_or(CircleArea(diameter));
        case SizeTable::MetAnchors: return BuiltInEntry(kMetAnchorAreas, row).value_or(CircleArea(diameter));
        }
        return 0;
    }

    float Weight(int row, float area) const
    {
        // The nominal weight is used whatever area is stored for the row; other rows are weighed
        // from their area.
        if (table_ == SizeTable::EngBars)
            if (const auto fixed = FixedEngBar(row)) return fixed->weight;
        return WeightOfArea(table_, area, steelUnitWt_);
    }

private:
    std::optional<FixedRow> FixedEngBar(int row) const { return BuiltInEntry(kFixedEngBars, row, kFirstFixedEngBar); }

    SizeTable table_;
    float steelUnitWt_;
};

std::string RowKey(std::string_view prefix, int row) { return std::string(prefix) + std::to_string(row); }

// An empty text counts as missing. A text that does not convert gives the built-in value too, so
// one damaged column neither stops the read nor spoils the rest of the table.
template <class Parse, class T>
T ReadOr(const SettingsStore& store, std::string_view section, const std::string& key, T builtIn, Parse parse)
{
    const std::string text = store.GetSetting(section, key, {});
    if (text.empty())
        return builtIn;
    try {
        return parse(text);
    } catch (const RuntimeError&) {
        return builtIn;
    }
}

int16_t ReadCount(const SettingsStore& store, const SizeTableKeys& keys)
{
    // Converted outside ReadOr, so the default text itself has to be a valid number.
    const int16_t builtIn = StoredToInt16(keys.count.defaultText);
    const int16_t count = ReadOr(store, keys.count.section, std::string(keys.count.key), builtIn, StoredToInt16);
    // A negative count is replaced by the built-in one, but a stored 0 is kept and gives a table
    // without rows.
    return count < 0 ? builtIn : count;
}

}  // namespace

// English areas in square inches give pounds per foot: 1.0 * 490 / 144 is about 3.40. Metric areas
// in square millimetres give kN per metre: 100 mm² is about 0.0077. Only English anchors use the
// steelUnitWt argument.
float WeightOfArea(SizeTable table, float area, float steelUnitWt)
{
    switch (table) {
    case SizeTable::EngBars: return area * kBuiltInSteelUnitWt / kSquareInchesPerSquareFoot;
    case SizeTable::EngAnchors: return steelUnitWt * area / kSquareInchesPerSquareFoot;
    case SizeTable::MetBars:
    case SizeTable::MetAnchors: break;
    }
    return area * kMetSteelUnitWt / kSquareMillimetresPerSquareMetre;
}

BoundedArray<RebarData> ReadSizeTable(const SettingsStore& store, SizeTable table, float steelUnitWt)
{
    const SizeTableKeys& keys = KeysOf(table);
    const RowRules rules(table, steelUnitWt);
    const std::string_view section = keys.count.section;
    const int16_t count = ReadCount(store, keys);
    BoundedArray<RebarData> rows(count);
    for (int16_t row = 1; row <= count; ++row) {
        RebarData& bar = rows[row];
        // The id is the row number and is not stored.
        bar.iId = row;
        bar.iSize = ReadOr(store, section, RowKey(keys.sizePrefix, row), rules.Size(row), StoredToInt16);
        bar.rDiameter = ReadOr(store, section, RowKey(keys.diameterPrefix, row), rules.Diameter(row, bar.iSize),
                               StoredToSingle);
        // A diameter of 1e20 would square to 1e40, beyond single precision, so the built-in area
        // becomes 0 instead of infinite.
        bar.rArea = ReadOr(store, section, RowKey(keys.areaPrefix, row),
                           FiniteOrZero(rules.Area(row, bar.rDiameter)), StoredToSingle);
        bar.rWeight = ReadOr(store, section, RowKey(keys.weightPrefix, row),
                             FiniteOrZero(rules.Weight(row, bar.rArea)), StoredToSingle);
    }
    return rows;
}

// When the table has become shorter, the old entries past the new count stay in the store;
// ReadSizeTable stops at the count and does not see them.
void WriteSizeTable(SettingsStore& store, SizeTable table, const BoundedArray<RebarData>& rows)
{
    const SizeTableKeys& keys = KeysOf(table);
    const std::string_view section = keys.count.section;
    const int16_t count = rows.IsAllocated() ? static_cast<int16_t>(rows.UBound()) : int16_t{0};
    store.SaveSetting(keys.count, Int16ToStored(count));
    for (int16_t row = 1; row <= count; ++row) {
        const RebarData& bar = rows[row];
        store.SaveSetting(section, RowKey(keys.sizePrefix, row), Int16ToStored(bar.iSize));
        store.SaveSetting(section, RowKey(keys.diameterPrefix, row), SingleToStored(bar.rDiameter));
        store.SaveSetting(section, RowKey(keys.areaPrefix, row), SingleToStored(bar.rArea));
        store.SaveSetting(section, RowKey(keys.weightPrefix, row), SingleToStored(bar.rWeight));
    }
}

void LoadRebarTables(SettingsStore& store, RebarTablesRecord& tables)
{
    BoundedArray<RebarData> engBars = ReadSizeTable(store, SizeTable::EngBars);
    BoundedArray<RebarData> metBars = ReadSizeTable(store, SizeTable::MetBars);
    // Writing back stores the built-in values that filled gaps and replaces texts that could not
    // be read.
    WriteSizeTable(store, SizeTable::EngBars, engBars);
    WriteSizeTable(store, SizeTable::MetBars, metBars);

    // The counts are taken here because the arrays are moved away below. Rows start at 1, so the
    // upper bound is the number of rows.
    tables.iNumEngBars = static_cast<int16_t>(engBars.UBound());
    tables.iNumMetBars = static_cast<int16_t>(metBars.UBound());
    // Sized to one entry for each bar of the table they start from; the entries are not filled in
    // here.
    tables.udtEngToMetBar.Redim(tables.iNumEngBars);
    tables.udtMetToEngBar.Redim(tables.iNumMetBars);
    tables.udtEngBars = std::move(engBars);
    tables.udtMetBars = std::move(metBars);
}

}  // namespace fundara
