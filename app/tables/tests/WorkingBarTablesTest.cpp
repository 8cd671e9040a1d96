#include "SettingsTestFolder.h"

#include "model/ScriptedMessageService.h"
#include "settings/SettingsKeys.h"
#include "tables/WorkingBarTables.h"

namespace fundara {
namespace {

using WorkingBarTablesTest = testing::SettingsTestFolder;

std::vector<int16_t> Flags(const BarTableRows& rows)
{
    BoundedArray<int16_t> flags;
    int16_t count = 0;
    rows.WriteFlags(flags, count);
    return {flags.begin() + 1, flags.end()};
}

TEST_F(WorkingBarTablesTest, AnEmptyStoreGivesTheBuiltInTables)
{
    SettingsStore store;
    ScriptedMessageService messages;
    WorkingBarTables tables;
    StoredTableFlags flags{-1, -1, -1, -1};
    ASSERT_TRUE(LoadRebarAnchorTables(store, 490.0f, tables, flags, messages));

    EXPECT_EQ(CountOf(tables.eng.Bars()), 11);
    EXPECT_EQ(CountOf(tables.met.Bars()), 15);
    EXPECT_EQ(CountOf(tables.eng.Anchors()), 8);
    EXPECT_EQ(CountOf(tables.met.Anchors()), 8);
    std::vector<int16_t> engFlags(11, 0);
    engFlags.resize(19, -1);
    EXPECT_EQ(Flags(tables.eng), engFlags);
    std::vector<int16_t> metFlags(15, 0);
    metFlags.resize(23, -1);
    EXPECT_EQ(Flags(tables.met), metFlags);
    EXPECT_EQ(flags.bEngRebarInfo, 0);
    EXPECT_EQ(flags.bMetAnchorInfo, 0);

    // #5: d = 5/8 in, A = πd²/4, w = 490 pcf × A / 144.
    const RebarData bar5 = tables.eng.Bars()[3];
    EXPECT_EQ(bar5.iSize, 5);
    EXPECT_FLOAT_EQ(bar5.rDiameter, 0.625f);
    EXPECT_NEAR(bar5.rArea, 0.3068f, 5e-5f);
    EXPECT_NEAR(bar5.rWeight, 1.044f, 5e-4f);
    // Metric 25: A = π 25²/4 mm², w = 76.97286373 kN/m³ × A.
    const RebarData bar25 = tables.met.Bars()[8];
    EXPECT_EQ(bar25.iSize, 25);
    EXPECT_NEAR(bar25.rArea, 490.87f, 5e-3f);
    EXPECT_NEAR(bar25.rWeight, 0.037784f, 5e-7f);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(WorkingBarTablesTest, AStoredDiameterDrivesTheAreaAndWeightOfItsBuiltInRow)
{
    SettingsStore store;
    store.SaveSetting(settings::kEngRebOptions, "Bdia3", "0.6");
    ScriptedMessageService messages;
    WorkingBarTables tables;
    StoredTableFlags flags;
    ASSERT_TRUE(LoadRebarAnchorTables(store, 490.0f, tables, flags, messages));
    const RebarData bar = tables.eng.Bars()[3];
    EXPECT_FLOAT_EQ(bar.rDiameter, 0.6f);
    EXPECT_NEAR(bar.rArea, 0.2827f, 5e-5f);
    EXPECT_NEAR(bar.rWeight, 490.0f * bar.rArea / 144.0f, 1e-5f);
}

TEST_F(WorkingBarTablesTest, AUsersOwnTableIsReadFromItsKeysAlone)
{
    SettingsStore store;
    store.SaveSetting(settings::EngBarTable.storedFlag, "True");
    store.SaveSetting(settings::EngBarTable.count, "2");
    for (const auto& [key, text] : {std::pair{"Bsize1", "4"}, {"Bdia1", "0.5"}, {"Barea1", "0.2"}, {"Bwt1", "0.668"},
                                    {"Bsize2", "6"}, {"Bdia2", "0.75"}, {"Barea2", "0.44"}, {"Bwt2", "1.502"}})
        store.SaveSetting(settings::kEngRebOptions, key, text);
    ScriptedMessageService messages;
    WorkingBarTables tables;
    StoredTableFlags flags;
    ASSERT_TRUE(LoadRebarAnchorTables(store, 490.0f, tables, flags, messages));
    const BarList bars = tables.eng.Bars();
    ASSERT_EQ(CountOf(bars), 2);
    EXPECT_EQ(bars[2], (RebarData{2, 6, 0.75f, 0.44f, 1.502f}));
    EXPECT_EQ(flags.bEngRebarInfo, -1);
}

TEST_F(WorkingBarTablesTest, AUsersOwnTableWithAMissingKeyLoadsNothing)
{
    SettingsStore store;
    store.SaveSetting(settings::EngBarTable.storedFlag, "True");
    store.SaveSetting(settings::EngBarTable.count, "1");
    for (const auto& [key, text] : {std::pair{"Bsize1", "4"}, {"Bdia1", "0.5"}, {"Barea1", "0.2"}})
        store.SaveSetting(settings::kEngRebOptions, key, text);
    ScriptedMessageService messages;
    WorkingBarTables tables;
    tables.eng.InsertBarRow(1);
    const WorkingBarTables before = tables;
    StoredTableFlags flags;
    EXPECT_FALSE(LoadRebarAnchorTables(store, 490.0f, tables, flags, messages));
    EXPECT_EQ(tables, before);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "There was an error setting rebar sizes.");
}

}  // namespace
}  // namespace fundara
