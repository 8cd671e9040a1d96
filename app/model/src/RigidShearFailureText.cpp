#include "model/RigidShearFailureText.h"

namespace fundara {

namespace {

// A failed combination's entry in the reserved record: no loads, no capacity,
// the flag set. The record's count is the design's factored combinations.
constexpr int16_t kFailed = -1;

bool IsFailureEntry(const UltCapacityCheck& entry)
{
    return entry == UltCapacityCheck{0, 0, 0, 0, kFailed};
}

int16_t FactoredCombinations(const ProjectState& project)
{
    return project.udtShafts.udtShaft.Contains(project.iCurrentShaft)
               ? project.udtShafts.udtShaft[project.iCurrentShaft].iNumUltLoadComb
               : int16_t{0};
}

}  // namespace

std::vector<int16_t> RigidShearFailures(const ProjectState& project)
{
    std::vector<int16_t> failed;
    const RebarDesignRecord& kept = project.udtRigidDesign.udtDesign3;
    const int16_t n = FactoredCombinations(project);
    // A list of another count belongs to other combinations (or to none).
    if (kept.iNumUltChecks != n) return failed;
    for (int16_t i = 1; i <= n && kept.udtUltCapacity.Contains(i); ++i) {
        if (IsFailureEntry(kept.udtUltCapacity[i])) failed.push_back(i);
    }
    return failed;
}

void SetRigidShearFailures(ProjectState& project, const std::vector<int16_t>& failed)
{
    RebarDesignRecord& kept = project.udtRigidDesign.udtDesign3;
    if (failed.empty()) {
        // As a project that never had a failure holds it.
        kept.iNumUltChecks = 0;
        kept.udtUltCapacity.Erase();
        return;
    }
    const int16_t n = FactoredCombinations(project);
    kept.iNumUltChecks = n;
    kept.udtUltCapacity.Redim(0, n);
    for (const int16_t i : failed) {
        if (i >= 1 && i <= n) kept.udtUltCapacity[i].iStatus = kFailed;
    }
}

std::string SentenceList(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0) text += k + 1 == items.size() ? " and " : ", ";
        text += items[k];
    }
    return text;
}

std::string NumberList(const std::vector<int16_t>& numbers)
{
    std::vector<std::string> items;
    for (const int16_t number : numbers) items.push_back(std::to_string(number));
    return SentenceList(items);
}

std::string RigidShearFailureText(const ProjectState& project)
{
    const std::vector<int16_t> failed = RigidShearFailures(project);
    if (failed.empty()) return {};
    const std::string numbers = NumberList(failed);
    const bool one = failed.size() == 1;
    return std::string("Rigid analysis failed for design factored load combination") + (one ? " " : "s ") + numbers +
           ": the resultant shear is greater than the total soil resistance, so the rigid basis has no design "
           "moment for " + (one ? "it" : "them") + " and no column passes on that basis.";
}

}  // namespace fundara
