#include "tables/BarTableBuild.h"

#include "settings/ProgramMessage.h"

#include <optional>
#include <string>

namespace fundara {

namespace {

enum class Kind { Bar, Anchor };

struct TableNames {
    Kind kind;
    const char* place;  // how the message names the table
};

// The first invalid entry of a table, as the message tells it.
std::optional<std::string> FirstFault(const BarList& list, const TableNames& names)
{
    const std::string what = names.kind == Kind::Bar ? "bar" : "anchor";
    for (int16_t i = 1; i <= CountOf(list); ++i) {
        const RebarData& entry = list[i];
        const char* field = entry.iSize < 1         ? "size"
                            : !(entry.rArea > 0)     ? "area"
                            : !(entry.rDiameter > 0) ? "diameter"
                            : !(entry.rWeight > 0)   ? "weight"
                                                     : nullptr;
        if (field != nullptr) {
            return "Please enter a non-zero positive value of the " + what + " " + field + "\rfor " + what +
                   " no. " + std::to_string(i) + names.place;
        }
    }
    return std::nullopt;
}

BarList CopyOf(const BarList& list)
{
    BarList copy(CountOf(list));
    for (int16_t i = 1; i <= CountOf(list); ++i)
        copy[i] = list[i];
    return copy;
}

enum class Direction { EnglishToMetric, MetricToEnglish };

// Element i describes the entry of `to` that stands in for entry i of `from`;
// its iId is that entry's position in `to`.
BarList Equivalents(const BarList& from, const BarList& to, Direction direction)
{
    BarList result(CountOf(from));
    for (int16_t i = 1; i <= CountOf(from); ++i) {
        const double area = from[i].rArea;
        const auto converted = static_cast<float>(direction == Direction::EnglishToMetric
                                                      ? area * kSquareMillimetresPerSquareInch
                                                      : area / kSquareMillimetresPerSquareInch);
        const int16_t j = EquivalentPosition(converted, to);
        result[i] = to[j];
        result[i].iId = j;
    }
    return result;
}

// The project's copy of one pair of tables, with the equivalents both ways.
struct TablePair {
    BarList eng;
    BarList met;
    BarList engToMet;
    BarList metToEng;
};

TablePair Rebuilt(const BarList& eng, const BarList& met)
{
    return {CopyOf(eng), CopyOf(met), Equivalents(eng, met, Direction::EnglishToMetric),
            Equivalents(met, eng, Direction::MetricToEnglish)};
}

template <class Collection>
std::shared_ptr<Collection> CollectionOf(const BarList& bars, const std::string& keyPrefix)
{
    auto collection = std::make_shared<Collection>();
    for (int16_t c = 1; c <= CountOf(bars); ++c) {
        const std::string key = keyPrefix + std::to_string(c);
        collection->Add(key, "");
        const auto item = collection->Item(c);
        item->SetKey(key);
        item->SetId(bars[c].iId);
        item->SetSize(bars[c].iSize);
        item->SetArea(bars[c].rArea);
        item->SetDiameter(bars[c].rDiameter);
        item->SetWeight(bars[c].rWeight);
    }
    collection->SaveRebarParameters();
    return collection;
}

bool Refused(const std::optional<std::string>& fault, MessageService& messages)
{
    if (fault)
        ShowProgramMessage(messages, *fault);
    return fault.has_value();
}

}  // namespace

int16_t EquivalentPosition(float area, const BarList& target)
{
    const int16_t m = CountOf(target);
    const float first = target[1].rArea;
    const float last = target[m].rArea;
    for (int16_t j = 1; j <= m; ++j) {
        if (area == target[j].rArea)
            return j;
        if (first < area && area < last) {
            if (j < m && target[j].rArea < area && area < target[j + 1].rArea)
                return static_cast<int16_t>(j + 1);
        } else if (area < first) {
            return 1;
        } else if (area > last) {
            return m;
        }
    }
    return m;  // a table out of order with no bracketing pair: the largest position
}

bool BuildRebarTables(const WorkingBarTables& working, RebarTablesRecord& tables, RebarCollections& collections,
                      MessageService& messages)
{
    try {
        const BarList eng = working.eng.Bars();
        const BarList met = working.met.Bars();
        if (CountOf(eng) == 0)
            return !Refused("Missing English bars.", messages);
        if (CountOf(met) == 0)
            return !Refused("Missing Metric bars.", messages);
        if (Refused(FirstFault(eng, {Kind::Bar, " in the English bar table."}), messages) ||
            Refused(FirstFault(met, {Kind::Bar, " in the Metric bar table."}), messages))
            return false;

        TablePair pair = Rebuilt(eng, met);
        RebarCollections rebuiltCollections{CollectionOf<collEngRebars>(eng, "EB"),
                                            CollectionOf<collMetRebars>(met, "MB")};
        tables = {CountOf(eng), CountOf(met), std::move(pair.eng), std::move(pair.met), std::move(pair.engToMet),
                  std::move(pair.metToEng)};
        collections = std::move(rebuiltCollections);
        return true;
    } catch (const std::exception&) {
        ShowProgramMessage(messages, "There was an error adding rebars to the collection.");
        return false;
    }
}

bool BuildAnchorTables(const WorkingBarTables& working, AnchorTablesRecord& anchors, MessageService& messages)
{
    try {
        const BarList eng = working.eng.Anchors();
        const BarList met = working.met.Anchors();
        if (anchors.bUseAnchorsAsRebars == 0 || CountOf(eng) == 0 || CountOf(met) == 0)
            return true;
        if (Refused(FirstFault(eng, {Kind::Anchor, " in the English Rebar/Anchor table."}), messages) ||
            Refused(FirstFault(met, {Kind::Anchor, " in the Metric Rebar/Anchor table."}), messages))
            return false;

        TablePair pair = Rebuilt(eng, met);
        anchors.iNumEngAnchors = CountOf(eng);
        anchors.iNumMetAnchors = CountOf(met);
        anchors.udtEngAnchors = std::move(pair.eng);
        anchors.udtMetAnchors = std::move(pair.met);
        anchors.udtEngToMetAnchor = std::move(pair.engToMet);
        anchors.udtMetToEngAnchor = std::move(pair.metToEng);
        return true;
    } catch (const std::exception&) {
        ShowProgramMessage(messages, "There was an error adding anchors to the collection.");
        return false;
    }
}

}  // namespace fundara
