#pragma once
// The check of the combination texts of a load template against the
// template's own load case names. A text is a sequence of terms joined by "+";
// a term is an optional factor written directly before a load case name
// ("1.2Dead", "-0.9Wind") or the name alone (factor 1). The factor is the
// longest leading number of the term, read with a decimal point whatever the
// locale (LeadingNumber), and the case name is the rest of the term without
// its surrounding blanks; a term whose number is missing or 0 is all name.
//
// The check drops empty texts, writes every text in the standard form (terms
// joined by "  +  "), asks the engineer to correct a text that names an
// unknown case, and builds the combination records (text and one factor per
// case) that the template's Load applies to the design.

#include "model/CombinationRecords.h"
#include "model/MessageService.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fundara {

struct CombinationTerm {
    float factor = 1.0f;
    std::string caseName;
    bool operator==(const CombinationTerm&) const = default;
};

// One term split by the grammar above. A factor is written without an
// exponent, so "1.2E1" is 1.2 times case "E1". A factor beyond single
// precision gives nothing: such a term is questioned as naming no case.
std::optional<CombinationTerm> SplitCombinationTerm(std::string_view term);

// Whether a combination text can name the case:
// a text joins its cases with "+" and reads a number written at the start of
// a term as the case's factor, so a name holds no "+" and begins with no
// digit, "." or "-" ("W+X", "2nd Live" and "-Wind" would be read as other
// cases or factors, and a template saved with them would never load).
bool CombinationsCanName(std::string_view name);

// The lists of a template: the load case names and the two combination lists,
// which the check corrects in place.
struct TemplateLoadLists {
    std::vector<std::string> loadCases;
    std::vector<std::string> allowableCombinations;
    std::vector<std::string> ultimateCombinations;
};

// The records built from the checked texts: element k is list entry k - 1,
// every factor list 0..number of load cases. A kind without texts keeps its
// list unallocated.
struct CheckedCombinations {
    int16_t iNumAllLoadComb = 0;
    BoundedArray<UnfactoredCombRecord> udtAllLoadCombs;
    int16_t iNumUltLoadComb = 0;
    BoundedArray<FactoredCombRecord> udtUltLoadCombs;
};

enum class CombinationCheckOutcome {
    Unchanged,  // every text was already in the standard form
    Changed,    // a text was dropped, rewritten or corrected: the template is written back
    Abandoned,  // the engineer cancelled a correction: nothing may be applied
    Failed,     // the check could not run (after its message): nothing may be applied
};

struct CombinationCheckResult {
    CombinationCheckOutcome outcome = CombinationCheckOutcome::Unchanged;
    CheckedCombinations records;
};

// Prompts go through `messages` (an input box with the program's title). An
// empty answer asks again; a Cancel asks whether to stop loading the
// template: Yes ends the check as Abandoned, No asks for the text again. A
// case named twice in one text takes the sum of its factors. A template that
// names a load case twice fails, naming the case.
CombinationCheckResult ErrorCheckXMLFile(TemplateLoadLists& lists, MessageService& messages);

inline constexpr std::string_view kStopLoadingTemplateQuestion =
    "Stop loading this template?\rIts load cases and combinations will not be applied.";

// The failure message's fixed part; the description of the failure follows it.
inline constexpr std::string_view kCombinationCheckFailed = "There was an error in function ErrorCheckXMLFile.  The error was ";

}  // namespace fundara
