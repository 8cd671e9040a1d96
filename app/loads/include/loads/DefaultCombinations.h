#pragma once
// The default combinations of a design's code and edition, built by the
// load-combination library (KorvanUltLoadCombs) from the load case names:
// unfactored ("All") or factored ("Ult"). The library groups the cases by
// kind of load (dead, live, wind, earthquake), from their names or from what
// the engineer said of them; its README gives the clause of every factor.

#include "core/BoundedArray.h"
#include "loadcombs/LoadCaseKind.h"
#include "loads/CombinationEdits.h"
#include "model/ShaftRecord.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fundara {

// The library's code family and edition for a design's code type and edition.
// Only an "American" design passes its own edition, and only one of the three
// the library serves; a code type the program does not know takes ACI 318-05.
struct LibraryCode {
    int16_t codeIndex = 0;
    std::optional<std::string> codeVersion;  // nothing: the library builds no set
    bool operator==(const LibraryCode&) const = default;
};
LibraryCode LibraryCodeFor(const std::string& codeType, const std::string& codeVersion);

// What one generation gave: the combination count and the factor matrix
// (combination 0..numCombs, load case 0..iNumLoadCase, both used from 1), and
// the first non-zero status of the library's calls.
struct DefaultCombinationBuild {
    int16_t status = 0;
    int16_t numCombs = 0;
    BoundedArray2D<float> factors;
};
// `caseKinds` (1..iNumLoadCase) gives the kind of a case whose name says none
// (AskLoadCaseKinds); an Unknown element leaves the kind to the name.
DefaultCombinationBuild BuildDefaultCombinations(const ShaftRecord& design, CombinationKind kind,
                                                 const BoundedArray<LoadCaseKind>& caseKinds = {});

// The first load case (1..) whose name is empty or blank, 0 when every case
// has a name: without one no default combination can be made.
int16_t FirstUnnamedLoadCase(const ShaftRecord& design);

// Replaces the design's combinations of the kind with the built ones: empty
// records 0..numCombs with the built factors (the factored kind also starts its
// design copy afresh), texts from the factors. With nothing built the kind has
// no combination left. Totals are the caller's.
void ApplyDefaultCombinations(ShaftRecord& design, CombinationKind kind, const DefaultCombinationBuild& build);

// What the editor shows when a build gave no combination: the load case
// without a name when there is one, else the code and edition (and the
// library's status when it reported one).
std::string NoDefaultCombinationsText(const ShaftRecord& design, const DefaultCombinationBuild& build);

}  // namespace fundara
