#include "loads/CombinationTextCheck.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "model/CombinationText.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

namespace fundara {

namespace {

std::string_view TrimLeadingBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

// The two kinds differ only in their list, their record and their prompt.
struct PromptWording {
    const char* entryIntro;
    const char* dueTo;
    const char* request;
};
constexpr PromptWording kAllowableWording = {"Allowable Load Combination ", "Due to ",
                                             "Please enter a valid Allowable Load Combination"};
constexpr PromptWording kUltimateWording = {"Ultimate Load Combination ", " Due to ",
                                            "Please enter a valid Utlimate Load Combination."};

std::string PromptText(const PromptWording& wording, const std::string& entry, const std::string& caseName)
{
    return std::string(wording.entryIntro) + entry + "\r\ndoesn't have a corresponding Load Case\r\n" +
           wording.dueTo + caseName + "\r\n" + wording.request;
}

// The engineer's correction of an entry; nothing when the engineer, after a
// Cancel, confirms that the template is not to be loaded. An empty answer, and
// a Cancel not confirmed, ask again: the check cannot end while a text names
// an unknown case, and a Cancel that silently dropped the template would lose
// the engineer's place.
std::optional<std::string> PromptCorrection(const PromptWording& wording, const std::string& entry,
                                            const std::string& caseName, MessageService& messages)
{
    const std::string prompt = PromptText(wording, entry, caseName);
    for (;;) {
        std::optional<std::string> answer = messages.Input(prompt);
        if (!answer) {
            if (messages.Show(std::string(kStopLoadingTemplateQuestion), MessageButtons::YesNo,
                              MessageIcon::Question) == MessageAnswer::Yes)
                return std::nullopt;
            continue;
        }
        if (!answer->empty())
            return answer;
    }
}

// The first load case name that the template holds twice (blanks around a
// name do not count, letter case does), or nothing.
std::optional<std::string> RepeatedLoadCase(const std::vector<std::string>& loadCases)
{
    for (std::size_t i = 0; i < loadCases.size(); ++i) {
        for (std::size_t k = i + 1; k < loadCases.size(); ++k) {
            if (TrimBlanks(loadCases[i]) == TrimBlanks(loadCases[k]))
                return std::string(TrimBlanks(loadCases[i]));
        }
    }
    return std::nullopt;
}

// Two terms of one case together; a sum beyond single precision fails the check.
float SumOfFactors(float first, float second)
{
    const std::optional<float> sum = ToSingle(static_cast<double>(first) + static_cast<double>(second));
    if (!sum)
        throw std::overflow_error("the factors of one load case add up beyond the range of a factor");
    return *sum;
}

struct Abandoned {};

// Checks one list and fills its records; true when an entry changed.
template <class Record>
bool CheckList(std::vector<std::string>& entries, BoundedArray<Record>& records, int16_t& count,
               const std::vector<std::string>& loadCases, const PromptWording& wording, MessageService& messages)
{
    bool changed = false;
    // Empty texts go first, so the records are numbered as the entries that stay.
    for (auto it = entries.begin(); it != entries.end();) {
        if (TrimLeadingBlanks(*it).empty()) {
            it = entries.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    if (entries.empty())
        return changed;
    if (entries.size() > static_cast<std::size_t>(std::numeric_limits<int16_t>::max()))
        throw std::length_error("too many load combinations");

    const auto numCases = static_cast<int32_t>(loadCases.size());
    count = static_cast<int16_t>(entries.size());
    records.Redim(count);
    for (int32_t k = 1; k <= count; ++k)
        records[k].rAllFactors.Redim(numCases);

    for (int32_t k = 1; k <= count; ++k) {
        std::string& entry = entries[static_cast<std::size_t>(k - 1)];
        Record& record = records[k];
        std::string text(TrimLeadingBlanks(entry));
        bool checked = false;
        while (!checked) {
            record.sComb = text;
            std::string standard;
            std::string_view remainder = text;
            std::optional<std::string> unknownCase;
            while (!remainder.empty() && !unknownCase) {
                const std::size_t plus = remainder.find('+');
                std::string_view term = remainder;
                if (plus == std::string_view::npos) {
                    term = TrimLeadingBlanks(remainder);
                    remainder = {};
                } else {
                    term = TrimBlanks(remainder.substr(0, plus));
                    remainder = TrimLeadingBlanks(remainder.substr(plus + 1));
                }
                if (!standard.empty())
                    standard += kCombinationSeparator;
                standard += term;

                const std::optional<CombinationTerm> split = SplitCombinationTerm(term);
                int32_t found = -1;
                for (int32_t i = 0; split && i < numCases && found < 0; ++i) {
                    if (loadCases[static_cast<std::size_t>(i)] == split->caseName)
                        found = i;
                }
                // A case named twice in one text carries both terms.
                if (found >= 0)
                    record.rAllFactors[found + 1] = SumOfFactors(record.rAllFactors[found + 1], split->factor);
                else
                    unknownCase = split ? split->caseName : std::string(term);
            }
            if (unknownCase) {
                std::optional<std::string> corrected = PromptCorrection(wording, entry, *unknownCase, messages);
                if (!corrected)
                    throw Abandoned{};
                entry = *corrected;
                text = *corrected;
                for (int32_t j = 0; j <= numCases; ++j)
                    record.rAllFactors[j] = 0.0f;
                changed = true;
                continue;
            }
            if (standard != entry) {
                entry = standard;
                changed = true;
            }
            checked = true;
        }
    }
    return changed;
}

}  // namespace

std::optional<CombinationTerm> SplitCombinationTerm(std::string_view term)
{
    std::size_t length = 0;
    double number = LeadingNumber(term, length);
    // The number reader takes "E1" or "D2" after the digits as an exponent:
    // "1.2E1" would be 12 times a case "1". A factor is written without one
    // (model/CombinationText.h), so a letter among the characters read starts
    // the name: 1.2 times case "E1".
    const std::string_view read = term.substr(0, length);
    const auto letter =
        std::find_if(read.begin(), read.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    if (letter != read.end())
        number = LeadingNumber(term.substr(0, static_cast<std::size_t>(letter - read.begin())), length);
    if (length == 0 || number == 0.0)
        return CombinationTerm{1.0f, std::string(term)};
    const std::optional<float> factor = ToSingle(number);
    if (!factor)
        return std::nullopt;
    return CombinationTerm{*factor, std::string(TrimBlanks(term.substr(length)))};
}

CombinationCheckResult ErrorCheckXMLFile(TemplateLoadLists& lists, MessageService& messages)
{
    CombinationCheckResult result;
    try {
        if (lists.loadCases.empty())
            throw std::invalid_argument("the template has no load cases");
        if (const std::optional<std::string> repeated = RepeatedLoadCase(lists.loadCases))
            throw std::invalid_argument("the template names the load case \"" + *repeated +
                                        "\" more than once; every load case needs a name of its own");
        const bool allChanged = CheckList(lists.allowableCombinations, result.records.udtAllLoadCombs,
                                          result.records.iNumAllLoadComb, lists.loadCases, kAllowableWording,
                                          messages);
        const bool ultChanged = CheckList(lists.ultimateCombinations, result.records.udtUltLoadCombs,
                                          result.records.iNumUltLoadComb, lists.loadCases, kUltimateWording,
                                          messages);
        result.outcome = allChanged || ultChanged ? CombinationCheckOutcome::Changed
                                                  : CombinationCheckOutcome::Unchanged;
    } catch (const Abandoned&) {
        result.outcome = CombinationCheckOutcome::Abandoned;
    } catch (const std::exception& error) {
        messages.Show(std::string(kCombinationCheckFailed) + error.what());
        result.outcome = CombinationCheckOutcome::Failed;
    }
    return result;
}

bool CombinationsCanName(std::string_view name)
{
    const std::string_view stored = TrimBlanks(name);
    if (stored.find('+') != std::string_view::npos)
        return false;
    return stored.empty() || !(std::isdigit(static_cast<unsigned char>(stored.front())) || stored.front() == '.' ||
                               stored.front() == '-');
}

}  // namespace fundara
