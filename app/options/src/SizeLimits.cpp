/*
 * Checks the texts of the bar size limits, stores them in the design parameters, and offers to
 * raise the limits of the bar system that is not used for input. The four limits of a system are
 * handled by position, so the field tables, the box texts and the question tables share one order.
 * CheckSizeLimits has to come before StoreSizeLimits if bad texts are to be refused, since storing
 * compares nothing. AskBarEquivalence works on the stored record: it looks up each input limit in
 * the bar tables and asks before it changes the counterpart.
 */
#include "options/SizeLimits.h"

#include "options/OptionRecords.h"

#include "settings/ProgramMessage.h"

#include "model/FieldMessages.h"

#include "core/Numbers.h"
#include "core/Text.h"

#include <string_view>

namespace fundara::options {

namespace {

using LimitField = int16_t DesignParameterRecord::*;

// Long maximum, long minimum, tie maximum, tie minimum: StoreChosenSizeLimit indexes this by the
// value of SizeLimit and StoreSizeLimits by the position of the box text, so a reordered row would
// put a size into another limit. AskBarEquivalence also relies on each minimum following its
// maximum.
constexpr std::array<LimitField, 4> kEnglishLimits{
    &DesignParameterRecord::iLongMaxEngRebarSize, &DesignParameterRecord::iLongMinEngRebarSize,
    &DesignParameterRecord::iTieMaxEngRebarSize, &DesignParameterRecord::iTieMinEngRebarSize};
constexpr std::array<LimitField, 4> kMetricLimits{
    &DesignParameterRecord::iLongMaxMetRebarSize, &DesignParameterRecord::iLongMinMetRebarSize,
    &DesignParameterRecord::iTieMaxMetRebarSize, &DesignParameterRecord::iTieMinMetRebarSize};

const std::array<LimitField, 4>& LimitsOf(BarSystem system)
{
    return system == BarSystem::English ? kEnglishLimits : kMetricLimits;
}

// Sizes are compared as numbers, not as texts. A text that is no number is not listed, and an item
// that is no number reads as an empty optional, which never equals the value.
bool IsListed(const std::string& text, const std::vector<std::string>& items)
{
    const std::optional<double> value = ReadWholeNumber(text);
    if (!value)
        return false;
    for (const std::string& item : items)
        if (ReadWholeNumber(item) == value)
            return true;
    return false;
}

std::string LongLimitMessage(bool maximum, BarSystem system, bool anchorsAsBars)
{
    return std::string("Please select a valid ") + (maximum ? "maximum " : "minimum ") +
           (system == BarSystem::English ? "English " : "Metric ") + (anchorsAsBars ? "anchor" : "rebar") +
           " size from the available list.";
}

// Sizes are numbered as they grow, so the minimum must not exceed the maximum.
std::string MinimumAboveMaximumMessage(const SizeLimitBoxes& boxes, SizeLimit min, SizeLimit max, BarSystem system)
{
    const std::string maxName = FieldName(boxes.captions[static_cast<size_t>(max)]);
    const std::string_view minSize = TrimBlanks(boxes.texts[static_cast<size_t>(min)]);
    const std::string_view maxSize = TrimBlanks(boxes.texts[static_cast<size_t>(max)]);
    return MessageNamingField(boxes.captions[static_cast<size_t>(min)],
                              std::string("The ") + (system == BarSystem::English ? "English" : "Metric") +
                                  " size " + std::string(minSize) + " is larger than the " + maxName + ", " +
                                  std::string(maxSize) + ".\nPlease select a size no larger than the " + maxName +
                                  ".");
}

// The wording of one equivalence question, by input system and limit.
struct EquivalenceQuestion {
    // Ends in a blank because the size is appended directly to it.
    std::string_view firstLine;
    std::string_view question;
};

constexpr std::array<EquivalenceQuestion, 4> kFromEnglish{{
    {"For the specified English Max Pier Long Rebar Size ",
     "Would you like to change the Max Metric Pier Long Rebar size?"},
    {"For the specified English Min Pier Long Rebar Size ",
     "Would you like to change the Min Metric Pier Long Rebar size?"},
    {"For the specified English Max Pier Tie Rebar Size ", "Would you like to change the Max Metric Pier Tie Rebar size?"},
    {"For the specified English Min Pier Tie Rebar Size ", "Would you like to change the Min Metric Pier Tie Rebar size?"},
}};
constexpr std::array<EquivalenceQuestion, 4> kFromMetric{{
    {"For the specified Metric Max Pier Long Rebar Size ",
     "Would you like to change the Max English Pier Long Rebar Size?"},
    {"For the specified Metric Min Pier Long Rebar size ",
     "Would you like to change the Min English Pier Long Rebar size?"},
    {"For the specified Metric Max Pier Tie Rebar Size ", "Would you like to change the Max English Pier Tie Rebar size?"},
    {"For the specified Metric Min Pier Tie Rebar Size ", "Would you like to change the Min English Pier Tie Rebar size?"},
}};

// The row id of the first bar of `size` in a table of rows 1..upper; 0 when none.
int16_t BarIdOfSize(const BoundedArray<RebarData>& bars, int16_t size)
{
    for (int32_t i = 1; i <= bars.UBound(); ++i)
        if (bars[i].iSize == size)
            return bars[i].iId;
    return 0;
}

}  // namespace

// Returns the first refusal, or nullopt when the limits are accepted. The long bar limits must be
// in their lists; the tie limits are not looked up, only compared with each other.
std::optional<SizeLimitRefusal> CheckSizeLimits(const SizeLimitBoxes& boxes, BarSystem system, bool anchorsAsBars)
{
    for (const SizeLimit limit : {SizeLimit::LongMax, SizeLimit::LongMin}) {
        const size_t i = static_cast<size_t>(limit);
        if (!IsListed(boxes.texts[i], boxes.items[i]))
            return SizeLimitRefusal{limit, LongLimitMessage(limit == SizeLimit::LongMax, system, anchorsAsBars)};
    }
    const std::pair<SizeLimit, SizeLimit> ranges[] = {{SizeLimit::LongMin, SizeLimit::LongMax},
                                                      {SizeLimit::TieMin, SizeLimit::TieMax}};
    for (const auto& [min, max] : ranges) {
        const std::string& minText = boxes.texts[static_cast<size_t>(min)];
        const std::string& maxText = boxes.texts[static_cast<size_t>(max)];
        const std::optional<double> minimum = ReadWholeNumber(minText);
        const std::optional<double> maximum = ReadWholeNumber(maxText);
        // Equal limits pass: 5 to 5 is accepted, while 6 to 5 is refused at the minimum box. The
        // long texts are known to be numbers by now, so the first two tests matter for the ties,
        // where a text that is no number skips the comparison.
        if (minimum && maximum && *minimum > *maximum)
            return SizeLimitRefusal{min, MinimumAboveMaximumMessage(boxes, min, max, system)};
    }
    return std::nullopt;
}

void StoreSizeLimits(const SizeLimitBoxes& boxes, BarSystem system, DesignParameterRecord& params)
{
    const std::array<LimitField, 4>& fields = LimitsOf(system);
    for (size_t i = 0; i < fields.size(); ++i)
        params.*fields[i] = StoredInt16(boxes.texts[i]);
}

// Unlike StoreSizeLimits, this leaves the stored limit as it is when the text is no number or does
// not fit 16 bits, as 40000 would not.
void StoreChosenSizeLimit(SizeLimit limit, const std::string& text, BarSystem system, DesignParameterRecord& params)
{
    const std::optional<double> value = ReadWholeNumber(text);
    const std::optional<int16_t> size = value ? ToInt16(*value) : std::nullopt;
    if (size)
        params.*LimitsOf(system)[static_cast<size_t>(limit)] = *size;
}

// Returns true when at least one limit was changed. A size leads to its row id in the input
// system's table, and the same id in the equivalence table gives the size in the other system. A
// limit is raised, never lowered, and only after a Yes.
bool AskBarEquivalence(DesignParameterRecord& params, const RebarTablesRecord& tables, MessageService& messages,
                       std::set<std::string>& answered)
{
    if (params.iInpUnits < 0 || params.iInpUnits > 2)
        return false;
    // Metric and SI take their bars from the one metric table: only a switch
    // between English and metric bars changes the catalogue the design uses.
    const bool english = params.iInpUnits == 0;
    // With input 1 and output 2 both sides are false and nothing is asked; with input 0 and output
    // 2 they differ and the comparison goes on.
    if (english == (params.iOutUnits == 0))
        return false;
    const std::array<LimitField, 4>& own = english ? kEnglishLimits : kMetricLimits;
    const std::array<LimitField, 4>& other = english ? kMetricLimits : kEnglishLimits;
    const BoundedArray<RebarData>& bars = english ? tables.udtEngBars : tables.udtMetBars;
    const BoundedArray<RebarData>& equivalents = english ? tables.udtEngToMetBar : tables.udtMetToEngBar;
    const std::array<EquivalenceQuestion, 4>& questions = english ? kFromEnglish : kFromMetric;
    const std::string_view secondLine =
        english ? "Metric bar size with an area greater than that of the English bar size is "
                : "English bar size with an area greater than that of the Metric bar size is ";

    bool changed = false;
    for (size_t i = 0; i < own.size(); ++i) {
        const int16_t id = BarIdOfSize(bars, params.*own[i]);
        // A size without a row in the equivalence table gives 0, which the next test passes over
        // for any limit of 0 or more.
        const int16_t equivalent = equivalents.Contains(id) ? equivalents[id].iSize : 0;
        if (params.*other[i] >= equivalent)
            continue;
        // The limits run maximum, minimum: a minimum stays within the maximum
        // just kept, or no size would lie between them.
        const bool minimum = i % 2 == 1;
        // With the other maximum at 6 and an equivalent of 7 for the minimum, no question is
        // asked. The maximum read here already includes a Yes given one step earlier.
        if (minimum && equivalent > params.*other[i - 1])
            continue;
        const std::string text = std::string(questions[i].firstLine) + std::to_string(params.*own[i]) +
                                 ", the closest equivalent\r" + std::string(secondLine) +
                                 std::to_string(equivalent) + ".\r" + std::string(questions[i].question);
        // The text names the sizes compared; the limit it asks about completes the question.
        if (!answered.insert(text + "\n" + std::to_string(params.*other[i])).second)
            continue;
        // The question is in the answered set before it is shown, so a No is remembered too and
        // the same sizes do not bring it up again.
        if (messages.Show(text, MessageButtons::YesNo, MessageIcon::None, std::string(settings::kApplicationName)) ==
            MessageAnswer::Yes) {
            params.*other[i] = equivalent;
            changed = true;
        }
    }
    return changed;
}

}  // namespace fundara::options
