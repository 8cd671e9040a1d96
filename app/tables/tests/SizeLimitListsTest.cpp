/*
 * Checks which longitudinal and tie size limits FillSizeLimitLists picks for a shown table, and
 * what it leaves in the settings store. Each test starts from bar tables loaded through its own
 * store, and from a design record that holds no limits until the test sets them. A limit set in
 * the design beats a stored one, and the tests read the store back to see which choices were
 * saved.
 */
#include "SettingsTestFolder.h"

#include "model/ScriptedMessageService.h"
#include "tables/SizeLimitLists.h"

namespace fundara {
namespace {

class SizeLimitListsTest : public testing::SettingsTestFolder {
protected:
    void SetUp() override
    {
        SettingsTestFolder::SetUp();
        store = std::make_unique<SettingsStore>();
        // The load needs somewhere to put its flags and messages, but the tests use only the
        // tables it fills.
        StoredTableFlags flags;
        ScriptedMessageService messages;
        ASSERT_TRUE(LoadRebarAnchorTables(*store, 490.0f, tables, flags, messages));
    }
    // The store writes itself out when it ends: before the settings folder goes.
    void TearDown() override
    {
        store.reset();
        SettingsTestFolder::TearDown();
    }
    std::unique_ptr<SettingsStore> store;
    WorkingBarTables tables;
    DesignParameterRecord design;
};

TEST_F(SizeLimitListsTest, TheDefaultLimitsOfEachListAreWrittenBack)
{
    struct Case {
        ShownTable shown;
        bool anchors;
        std::array<const char*, 4> texts;  // long max, long min, tie max, tie min
        // The longitudinal list holds bars or anchors, never both: 11 English or 15 Metric bars, 8
        // anchors in either table.
        size_t longItems;
        std::array<settings::Setting, 2> longKeys;
    };
    using namespace settings;
    const Case cases[] = {
        {ShownTable::English, false, {"9", "3", "9", "3"}, 11, {MaxEngLongBarSize, MinEngLongBarSize}},
        {ShownTable::Metric, false, {"35", "10", "35", "10"}, 15, {MaxMetLongBarSize, MinMetLongBarSize}},
        {ShownTable::English, true, {"6", "3", "9", "3"}, 8, {MaxEngLongAnchorSize, MinEngLongAnchorSize}},
        {ShownTable::Metric, true, {"6", "3", "35", "10"}, 8, {MaxMetLongAnchorSize, MinMetLongAnchorSize}},
    };
    for (const Case& c : cases) {
        const SizeLimitLists lists = FillSizeLimitLists(c.shown, c.anchors, tables, design, *store);
        EXPECT_EQ(lists.longMax, c.texts[0]);
        EXPECT_EQ(lists.longMin, c.texts[1]);
        EXPECT_EQ(lists.tieMax, c.texts[2]);
        EXPECT_EQ(lists.tieMin, c.texts[3]);
        EXPECT_EQ(lists.longSizes.size(), c.longItems);
        // "absent" is the fallback for a missing key, so a limit that was chosen but not saved
        // fails here.
        EXPECT_EQ(store->GetSetting(c.longKeys[0].section, c.longKeys[0].key, "absent"), c.texts[0]);
        EXPECT_EQ(store->GetSetting(c.longKeys[1].section, c.longKeys[1].key, "absent"), c.texts[1]);
    }
    EXPECT_EQ(store->GetSetting(kEngRebOptions, MaxEngTieBarSize.key, "absent"), "9");
    EXPECT_EQ(store->GetSetting(kMetRebOptions, MinMetTieBarSize.key, "absent"), "10");
    const SizeLimitLists english = FillSizeLimitLists(ShownTable::English, false, tables, design, *store);
    EXPECT_EQ(english.tieSizes,
              (std::vector<std::string>{"3", "4", "5", "6", "7", "8", "9", "10", "11", "14", "18"}));
}

// The longitudinal limit 11 of the design beats the stored 8, which stays as it was; the tie limit
// 5 beats the stored 7 and replaces it.
TEST_F(SizeLimitListsTest, TheDesignsLimitsWinAndOnlyTheTieChoicesFollowThem)
{
    store->SaveSetting(settings::MaxEngLongBarSize, "8");
    store->SaveSetting(settings::MaxEngTieBarSize, "7");
    design.iLongMaxEngRebarSize = 11;
    design.iTieMaxEngRebarSize = 5;
    const SizeLimitLists lists = FillSizeLimitLists(ShownTable::English, false, tables, design, *store);
    EXPECT_EQ(lists.longMax, "11");
    EXPECT_EQ(lists.tieMax, "5");
    EXPECT_EQ(store->GetSetting(settings::MaxEngLongBarSize), "8");
    EXPECT_EQ(store->GetSetting(settings::MaxEngTieBarSize), "5");
}

TEST_F(SizeLimitListsTest, NoTableShownLeavesTheListsEmptyAndWritesNothing)
{
    // The anchor switch is on, yet without a shown table the result equals a default-made
    // SizeLimitLists.
    EXPECT_EQ(FillSizeLimitLists(ShownTable::None, true, tables, design, *store), SizeLimitLists{});
    EXPECT_EQ(store->GetSetting(settings::kEngAnchorOptions, settings::MaxEngLongAnchorSize.key, "absent"),
              "absent");
}

}  // namespace
}  // namespace fundara
