#pragma once
// The design's bar-size limits as the "Rebar Sizes" tab shows them: each of
// the four boxes (longitudinal maximum and minimum, tie maximum and minimum)
// must name a size of the table shown, and a design entered in one system and
// reported in the other is asked whether its limits in the other system are
// at least the equivalents of its own.

#include "model/MessageService.h"
#include "model/ProjectRecords.h"
#include "model/ShaftRecord.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fundara::options {

enum class BarSystem { English = 0, Metric = 1 };

enum class SizeLimit { LongMax = 0, LongMin = 1, TieMax = 2, TieMin = 3 };

// The four boxes of the shown table: their texts, their list items and their captions.
struct SizeLimitBoxes {
    std::array<std::string, 4> texts;
    std::array<std::vector<std::string>, 4> items;
    std::array<std::string, 4> captions;
};

// A refused limit: the box to highlight and the message.
struct SizeLimitRefusal {
    SizeLimit box;
    std::string message;
};

// The first refusal of the limits of one table: a longitudinal limit whose
// text is none of its list's sizes (compared as numbers), then a minimum
// above its maximum, longitudinal before tie, named with both boxes. nullopt
// when the limits hold.
std::optional<SizeLimitRefusal> CheckSizeLimits(const SizeLimitBoxes& boxes, BarSystem system, bool anchorsAsBars);

// The four texts as the design's limits of the system. Throws RuntimeError for
// a text that is no number.
void StoreSizeLimits(const SizeLimitBoxes& boxes, BarSystem system, DesignParameterRecord& params);

// Writes the one limit chosen from its list into the design at once, as a
// whole number (halves to even); a text that is no number writes nothing.
void StoreChosenSizeLimit(SizeLimit limit, const std::string& text, BarSystem system,
                          DesignParameterRecord& params);

// The questions for a design whose input and output systems take their bars
// from different tables (English against Metric or SI). For each
// limit of the input system whose counterpart in the other system is smaller
// than its equivalent bar, the user is asked whether to change it, unless
// that very question (the same sizes of the same tables, the same limit in
// the other system) was answered before: `answered` keeps every question
// answered, Yes or No. Yes makes the counterpart the equivalent size; No
// keeps it. A minimum is not raised above the maximum of its system (the
// user kept a smaller maximum), so it is not asked about then. Answers
// whether a limit changed.
bool AskBarEquivalence(DesignParameterRecord& params, const RebarTablesRecord& tables, MessageService& messages,
                       std::set<std::string>& answered);

}  // namespace fundara::options
