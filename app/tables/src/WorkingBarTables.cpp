#include "tables/WorkingBarTables.h"

#include "core/RuntimeError.h"
#include "core/Text.h"
#include "settings/ProgramMessage.h"
#include "settings/StoredNumber.h"

#include <optional>
#include <string>

namespace fundara {

namespace {

struct TableSource {
    SizeTable table;
    const settings::SizeTableKeys& keys;
    const char* defaultsFailure;  // the message of a failed built-in load
};

const TableSource kEngBars{SizeTable::EngBars, settings::EngBarTable,
                           "There was an error getting default English rebar values."};
const TableSource kMetBars{SizeTable::MetBars, settings::MetBarTable,
                           "There was an error getting default Metric rebar values."};
const TableSource kEngAnchors{SizeTable::EngAnchors, settings::EngAnchorTable,
                              "There was an unknown error getting default anchor values. "};
const TableSource kMetAnchors{SizeTable::MetAnchors, settings::MetAnchorTable,
                              "There was an unknown error getting default anchor values. "};

// A Boolean as the store may hold it: "True" or "False" in any letter case, or
// a number, non-zero for true.
int16_t StoredBoolean(const std::string& text)
{
    if (EqualsIgnoringCase(TrimBlanks(text), settings::kTrue))
        return -1;
    if (EqualsIgnoringCase(TrimBlanks(text), settings::kFalse))
        return 0;
    return StoredToSingle(text) != 0.0f ? int16_t{-1} : int16_t{0};
}

// The user's own table: every key must be there and hold a number.
BarList ReadOwnTable(const SettingsStore& store, const settings::SizeTableKeys& keys)
{
    const std::string_view section = keys.count.section;
    const int16_t count = StoredToInt16(store.GetSetting(keys.count));
    if (count < 0)
        throw RuntimeError(RuntimeErrorNumber::Overflow, "Overflow");
    BarList rows(count);
    const auto key = [](std::string_view prefix, int16_t row) { return std::string(prefix) + std::to_string(row); };
    for (int16_t row = 1; row <= count; ++row) {
        rows[row].iId = row;
        rows[row].iSize = StoredToInt16(store.GetSetting(section, key(keys.sizePrefix, row), ""));
        rows[row].rDiameter = StoredToSingle(store.GetSetting(section, key(keys.diameterPrefix, row), ""));
        rows[row].rArea = StoredToSingle(store.GetSetting(section, key(keys.areaPrefix, row), ""));
        rows[row].rWeight = StoredToSingle(store.GetSetting(section, key(keys.weightPrefix, row), ""));
    }
    return rows;
}

// One table and its flag; nullopt when neither the built-in nor the stored
// table could be read.
std::optional<BarList> LoadTable(const SettingsStore& store, const TableSource& source, float engSteelUnitWt,
                                 int16_t& flag, MessageService& messages)
{
    bool ownTable = true;
    try {
        flag = StoredBoolean(store.GetSetting(source.keys.storedFlag));
        ownTable = flag != 0;
        if (!ownTable)
            return ReadSizeTable(store, source.table, engSteelUnitWt);
    } catch (const RuntimeError& failure) {
        ShowProgramMessage(messages, WithFailure(source.defaultsFailure, failure.what(), failure.Code()));
    }
    try {
        return ReadOwnTable(store, source.keys);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string WithFailure(const std::string& text, const std::string& description, int number)
{
    return text + "\rError - " + description + " " + std::to_string(number);
}

bool LoadRebarAnchorTables(const SettingsStore& store, float engSteelUnitWt, WorkingBarTables& tables,
                           StoredTableFlags& flags, MessageService& messages)
{
    StoredTableFlags read;
    const auto engBars = LoadTable(store, kEngBars, engSteelUnitWt, read.bEngRebarInfo, messages);
    const auto engAnchors = LoadTable(store, kEngAnchors, engSteelUnitWt, read.bEngAnchorInfo, messages);
    const auto metBars = LoadTable(store, kMetBars, engSteelUnitWt, read.bMetRebarInfo, messages);
    const auto metAnchors = LoadTable(store, kMetAnchors, engSteelUnitWt, read.bMetAnchorInfo, messages);
    if (!engBars || !engAnchors || !metBars || !metAnchors) {
        ShowProgramMessage(messages, "There was an error setting rebar sizes.");
        return false;
    }
    tables.eng = BarTableRows(*engBars, *engAnchors);
    tables.met = BarTableRows(*metBars, *metAnchors);
    flags = read;
    return true;
}

}  // namespace fundara
