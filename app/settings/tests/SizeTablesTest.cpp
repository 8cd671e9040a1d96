/*
 * Checks the reinforcing bar and anchor size tables: their built-in rows, the values computed from
 * other columns, and what is stored. Tests save single cells or a row count, then load through
 * LoadRebarTables, which also writes the bar tables back, or through ReadSizeTable, which returns
 * one table. ExpectRows then compares chosen rows. Rows count from 1, and the row number is part
 * of the stored key, as in "Bdia3".
 */
#include "SettingsTestFolder.h"

#include "settings/SizeTables.h"

namespace fundara {
namespace {

using SizeTablesTest = testing::SettingsTestFolder;

// Expected contents of one row, in the units of the table it is compared with.
struct RowCase {
    int row;
    int16_t size;
    float diameter, area, weight;
};

// The tolerance is relative: 5e-4 on an area of 0.3068 allows a difference of about 0.00015.
// Identifier and size must match exactly, and the identifier must equal the row number.
void ExpectRows(const BoundedArray<RebarData>& rows, std::initializer_list<RowCase> cases, float tolerance)
{
    for (const RowCase& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        const RebarData& bar = rows[c.row];
        EXPECT_EQ(bar.iId, c.row);
        EXPECT_EQ(bar.iSize, c.size);
        EXPECT_NEAR(bar.rDiameter, c.diameter, tolerance * c.diameter);
        EXPECT_NEAR(bar.rArea, c.area, tolerance * c.area);
        EXPECT_NEAR(bar.rWeight, c.weight, tolerance * c.weight);
    }
}

// Loading from an empty store must both fill the tables and save them, so the last rows are also
// looked up as stored text.
TEST_F(SizeTablesTest, AnEmptyStoreGivesTheBuiltInBarTablesAndWritesThem)
{
    SettingsStore store;
    RebarTablesRecord tables;
    LoadRebarTables(store, tables);

    ASSERT_EQ(tables.iNumEngBars, 11);
    ASSERT_EQ(tables.udtEngBars.UBound(), 11);
    // in, in², lb/ft: computed rows from d = n/8, A = πd²/4, w = 490 A / 144.
    ExpectRows(tables.udtEngBars,
               {{1, 3, 0.375f, 0.1104f, 0.3758f}, {3, 5, 0.625f, 0.3068f, 1.044f}, {6, 8, 1.0f, 0.7854f, 2.673f},
                {7, 9, 1.128f, 1.0f, 3.4f}, {10, 14, 1.693f, 2.25f, 7.65f}, {11, 18, 2.257f, 4.0f, 13.6f}},
               5e-4f);
    ASSERT_EQ(tables.iNumMetBars, 15);
    // mm, mm², kN/m with steel at 76.97 kN/m³.
    ExpectRows(tables.udtMetBars,
               {{1, 10, 10, 78.54f, 0.006045f}, {7, 22, 22, 380.1f, 0.02926f}, {8, 25, 25, 490.9f, 0.03778f},
                {15, 60, 60, 2827, 0.2176f}},
               5e-4f);
    // The two conversion tables are as long as the table they convert from, 11 English and 15
    // metric bars.
    EXPECT_EQ(tables.udtEngToMetBar.UBound(), 11);
    EXPECT_EQ(tables.udtMetToEngBar.UBound(), 15);

    EXPECT_EQ(store.GetSetting(settings::EngBarTable.count), "11");
    EXPECT_EQ(store.GetSetting(settings::kEngRebOptions, "Bsize11", ""), "18");
    EXPECT_EQ(store.GetSetting(settings::kEngRebOptions, "Bdia3", ""), "0.625");
    EXPECT_EQ(store.GetSetting(settings::kMetRebOptions, "MBsize15", ""), "60");
}

// A user's extra row beyond the 11 built-in ones must survive being loaded, written back and
// loaded again.
TEST_F(SizeTablesTest, AStoredTwelfthBarSurvivesALoadAndASave)
{
    {
        SettingsStore store;
        store.SaveSetting(settings::EngBarTable.count, "12");
        store.SaveSetting(settings::kEngRebOptions, "Bsize12", "16");
        store.SaveSetting(settings::kEngRebOptions, "Bdia12", "2");
        store.SaveSetting(settings::kEngRebOptions, "Barea12", "3.14");
        store.SaveSetting(settings::kEngRebOptions, "Bwt12", "10.68");
        RebarTablesRecord tables;
        LoadRebarTables(store, tables);
        ASSERT_EQ(tables.iNumEngBars, 12);
        ExpectRows(tables.udtEngBars, {{12, 16, 2.0f, 3.14f, 10.68f}}, 1e-6f);
    }
    // The block above has ended, so the first store is closed and its file written before this one
    // opens it.
    SettingsStore reopened;
    RebarTablesRecord again;
    LoadRebarTables(reopened, again);
    ExpectRows(again.udtEngBars, {{12, 16, 2.0f, 3.14f, 10.68f}}, 1e-6f);
}

// Cells that are not stored are computed from stored ones. A diameter of 0.7 gives an area of pi x
// 0.49 / 4 = 0.3848 and a weight of 490 x 0.3848 / 144 = 1.310. Metric row 16 has just a size, 45,
// which also serves as its diameter and gives an area of 1590.4.
TEST_F(SizeTablesTest, StoredValuesDriveTheValuesThatFollowFromThem)
{
    SettingsStore store;
    store.SaveSetting(settings::kEngRebOptions, "Bdia3", "0.7");
    store.SaveSetting(settings::MetBarTable.count, "16");
    store.SaveSetting(settings::kMetRebOptions, "MBsize16", "45");
    store.SaveSetting(settings::kEngRebOptions, "Barea4", "abc");  // damaged: its built-in value serves
    const auto eng = ReadSizeTable(store, SizeTable::EngBars);
    const auto met = ReadSizeTable(store, SizeTable::MetBars);

    ExpectRows(eng, {{3, 5, 0.7f, 0.3848f, 1.310f}, {4, 6, 0.75f, 0.4418f, 1.503f}}, 5e-4f);
    ExpectRows(met, {{16, 45, 45, 1590.4f, 0.1224f}}, 5e-4f);
}

// 1e20 fits a single, but its square, 1e40, does not; 3e19 gives an area near 7e38, also above the
// limit of about 3.4e38. The area becomes 0, and the weight computed from it is 0 as well, while
// the diameter keeps its stored value.
TEST_F(SizeTablesTest, AnAreaBeyondSinglePrecisionIsDroppedNotKeptAsInfinite)
{
    SettingsStore store;
    store.SaveSetting(settings::kEngRebOptions, "Bdia2", "1e20");
    store.SaveSetting(settings::kMetRebOptions, "MBdia3", "3e19");
    const RebarData eng = ReadSizeTable(store, SizeTable::EngBars)[2];
    const RebarData met = ReadSizeTable(store, SizeTable::MetBars)[3];
    EXPECT_EQ(eng.rDiameter, 1e20f);
    EXPECT_EQ(eng.rArea, 0.0f);
    EXPECT_EQ(eng.rWeight, 0.0f);
    EXPECT_EQ(met.rArea, 0.0f);
    EXPECT_EQ(met.rWeight, 0.0f);
}

// A stored count below the built-in 11 is respected: the table is not filled up again, and no cell
// of row 10 is written.
TEST_F(SizeTablesTest, AShorterStoredTableKeepsItsLength)
{
    SettingsStore store;
    store.SaveSetting(settings::EngBarTable.count, "9");
    RebarTablesRecord tables;
    LoadRebarTables(store, tables);
    EXPECT_EQ(tables.iNumEngBars, 9);
    EXPECT_EQ(tables.udtEngBars.UBound(), 9);
    EXPECT_EQ(store.GetSetting(settings::kEngRebOptions, "Bsize10", "absent"), "absent");
}

TEST_F(SizeTablesTest, AnEmptyStoreGivesTheBuiltInAnchorTables)
{
    SettingsStore store;
    const auto eng = ReadSizeTable(store, SizeTable::EngAnchors, 490.0f);
    const auto met = ReadSizeTable(store, SizeTable::MetAnchors);
    ASSERT_EQ(eng.UBound(), 8);
    ASSERT_EQ(met.UBound(), 8);
    // English weights from the steel unit weight shown: 490 x A / 144 lb/ft.
    ExpectRows(eng, {{1, 1, 0.625f, 0.3068f, 1.044f}, {8, 8, 1.5f, 1.767f, 6.013f}}, 5e-4f);
    ExpectRows(met, {{1, 1, 16, 157, 0.012085f}, {8, 8, 56, 2030, 0.15625f}}, 5e-4f);
    // The unit weight passed in sets the anchor weight: 480 gives about 1.023 where 490 gave
    // 1.044.
    EXPECT_NEAR(ReadSizeTable(store, SizeTable::EngAnchors, 480.0f)[1].rWeight, 480.0f * 0.3068f / 144.0f, 1e-6f);
}

}  // namespace
}  // namespace fundara
