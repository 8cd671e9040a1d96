/*
 * Checks that texts survive the settings store unchanged and that stored texts turn into numbers
 * and back by strict rules. The store tests write through a SettingsStore in the temporary folder
 * and read back by key or by section. The number tests need no store and call the conversion
 * functions directly.
 */
#include "SettingsTestFolder.h"

#include "settings/SettingsStore.h"
#include "settings/StoredNumber.h"

#include <optional>

namespace fundara {
namespace {

using StoreTest = testing::SettingsTestFolder;

TEST_F(StoreTest, AbsentKeyGivesItsDefaultAndAWrittenKeyIsReadBackUnderTheApplicationName)
{
    SettingsStore store;
    EXPECT_EQ(store.GetSetting(settings::Code), "American");
    store.SaveSetting(settings::Code, "Euro");
    store.SaveSetting(settings::kEngRebOptions, "Bsize1", "3");

    // A second store, opened while the first still exists, must already see the saved value.
    EXPECT_EQ(SettingsStore().GetSetting(settings::Code), "Euro");
    EXPECT_TRUE(std::filesystem::exists(root_ / "user" / "Veltrane Fundara.ini"));
    // Names are case-sensitive: a differently spelled key is another key.
    EXPECT_EQ(store.GetSetting(settings::kEngRebOptions, "bsize1", "none"), "none");
}

TEST_F(StoreTest, TextWithCommasAndBlanksSurvives)
{
    SettingsStore store;
    store.SaveSetting(settings::CompanyAdd, " 1 Main St, Springfield ");
    EXPECT_EQ(store.GetSetting(settings::CompanyAdd), " 1 Main St, Springfield ");
}

// The key from another section must not be listed, hence a count of two.
TEST_F(StoreTest, GetAllSettingsListsEveryKeyOfTheSection)
{
    SettingsStore store;
    store.SaveSetting(settings::kRecentFiles, "RecentFile1", "/a.fdr");
    store.SaveSetting(settings::kRecentFiles, "RecentFile2", "/b.fdr");
    store.SaveSetting(settings::Code, "Euro");

    const auto entries = store.GetAllSettings(settings::kRecentFiles);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], (std::pair<std::string, std::string>{"RecentFile1", "/a.fdr"}));
    EXPECT_EQ(entries[1], (std::pair<std::string, std::string>{"RecentFile2", "/b.fdr"}));
}

// A text with either the number it must give or the code of the error it must raise; error is 0
// where a value is expected.
struct StoredInt16Case {
    const char* text;
    std::optional<int16_t> value;  // nullopt: the error below
    int error;
};

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Outer blanks are allowed, but an
// empty text, trailing letters or a decimal comma raise error 13. 40000 is a number but exceeds
// 32767, so it raises error 6.
TEST(StoredNumberTest, Int16TextsAreReadStrictlyAndRoundedHalfToEven)
{
    const StoredInt16Case cases[] = {
        {"800", 800, 0},  {" 12 ", 12, 0}, {"2.5", 2, 0},  {"3.5", 4, 0},  {"-1", -1, 0},
        {"abc", {}, 13},  {"", {}, 13},    {"1.3x", {}, 13}, {"1,5", {}, 13}, {"40000", {}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_EQ(StoredToInt16(c.text), *c.value);
        } else {
            // The exception is caught by hand because its code must be checked, not just its type.
            try {
                StoredToInt16(c.text);
                ADD_FAILURE() << "no error";
            } catch (const RuntimeError& error) {
                EXPECT_EQ(error.Code(), c.error);
            }
        }
    }
}

// The comparison is exact on purpose: a text with too few digits would give back a neighbouring
// single.
TEST(StoredNumberTest, SinglesRoundTripThroughTheirText)
{
    for (const float value : {0.005f, 33.33f, 3320560.0f, 0.3068f, 1.0e-6f, 4005000.0f}) {
        EXPECT_EQ(StoredToSingle(SingleToStored(value)), value) << SingleToStored(value);
    }
    EXPECT_EQ(SingleToStored(0.65f), "0.65");
    // 1e40 is finite as a double but lies beyond the largest single, about 3.4e38, so the
    // narrowing step rejects it.
    EXPECT_THROW(StoredToSingle("1e40"), RuntimeError);
}

}  // namespace
}  // namespace fundara
