#include "loads/DefaultCombinations.h"

#include "core/Text.h"
#include "loadcombs/KorvanUltLoadCombs.h"
#include "loads/LoadTexts.h"

#include <array>
#include <string_view>

namespace fundara {

namespace {

struct CodeRoute {
    std::string_view codeType;
    int16_t codeIndex;
    std::string_view codeVersion;
};

// Every family but the American one has one edition in the library.
constexpr std::array<CodeRoute, 6> kFixedEditions = {{
    {"British", 1, "BSI 8110 - 1985"},
    {"Canadian", 2, "CSA A23.3 - 94"},
    {"IBC", 3, "IBC - 2000"},
    {"Euro", 4, "EURO 2 - 2004"},
    {"Indian", 5, "IS 456 - 2000"},
    {"Singapore", 6, "CP 65 - 1999"},
}};

constexpr std::array<std::string_view, 3> kAmericanEditions = {"ACI 318 - 1999", "ACI 318 - 2002",
                                                               "ACI 318 - 2005"};

// Keeps the first failure of a sequence of library calls.
void Note(int16_t& first, int16_t status)
{
    if (first == 0)
        first = status;
}

}  // namespace

LibraryCode LibraryCodeFor(const std::string& codeType, const std::string& codeVersion)
{
    if (codeType == "American") {
        for (const std::string_view edition : kAmericanEditions) {
            if (codeVersion == edition)
                return {0, codeVersion};
        }
        return {0, std::nullopt};
    }
    for (const CodeRoute& route : kFixedEditions) {
        if (codeType == route.codeType)
            return {route.codeIndex, std::string(route.codeVersion)};
    }
    return {0, std::string("ACI 318 - 2005")};
}

DefaultCombinationBuild BuildDefaultCombinations(const ShaftRecord& design, CombinationKind kind,
                                                 const BoundedArray<LoadCaseKind>& caseKinds)
{
    const DesignParameterRecord& parameters = design.udtDesignParams;
    const LibraryCode code = LibraryCodeFor(parameters.sCodeType, parameters.sCodeVersion);
    const int16_t numCases = design.iNumLoadCase;

    KorvanUltLoadCombs library;
    library.SetCodeIndex(code.codeIndex);
    if (code.codeVersion)
        library.SetCodeVersion(*code.codeVersion);
    library.SetCombType(kind == CombinationKind::Unfactored ? "All" : "Ult");
    library.SetNumCases(numCases);
    BoundedArray<std::string> names(std::max<int16_t>(numCases, 0));
    for (int32_t j = 1; j <= numCases; ++j)
        names[j] = design.udtLoads[j].sCase;
    library.SetLoadCases(names);
    library.SetLoadCaseKinds(caseKinds);

    DefaultCombinationBuild build;
    Note(build.status, library.AssignToStructure());
    Note(build.status, library.GetCodeDependentLoadCombs());
    build.numCombs = library.NumCombs();
    if (build.numCombs > 0)
        Note(build.status, library.GetLoadCombMatrix(build.factors));
    // A matrix that does not match the count it came with is no build at all.
    if (!build.factors.IsAllocated() || build.factors.UBound(1) != build.numCombs ||
        build.factors.UBound(2) != numCases) {
        build.numCombs = 0;
        build.factors = {};
    }
    return build;
}

int16_t FirstUnnamedLoadCase(const ShaftRecord& design)
{
    for (int16_t j = 1; j <= design.iNumLoadCase; ++j) {
        if (TrimBlanks(design.udtLoads[j].sCase).empty())
            return j;
    }
    return 0;
}

void ApplyDefaultCombinations(ShaftRecord& design, CombinationKind kind, const DefaultCombinationBuild& build)
{
    const int16_t numCases = design.iNumLoadCase;
    WithCombinations(design, kind, [&](int16_t& count, auto& list) {
        using Record = std::decay_t<decltype(list[0])>;
        list.Redim(build.numCombs);
        for (int32_t i = 1; i <= build.numCombs; ++i) {
            list[i] = Record{};
            list[i].rAllFactors.Redim(numCases);
            for (int32_t j = 1; j <= numCases; ++j)
                list[i].rAllFactors[j] = build.factors(i, j);
        }
        count = build.numCombs;
    });
    if (kind == CombinationKind::Factored)
        design.udtDesUltLoadCombs.Redim(build.numCombs);
    RebuildCombinationTexts(design, kind);
}

std::string NoDefaultCombinationsText(const ShaftRecord& design, const DefaultCombinationBuild& build)
{
    const DesignParameterRecord& parameters = design.udtDesignParams;
    std::string text = "No default load combinations exist for the design code \"" + parameters.sCodeType +
                       "\", edition \"" + parameters.sCodeVersion + "\"";
    if (design.iNumLoadCase <= 0)
        text = "No default load combinations can be built without load cases";
    if (const int16_t unnamed = FirstUnnamedLoadCase(design); unnamed != 0)
        return load_texts::UnnamedLoadCaseText(unnamed);
    if (build.status != 0)
        text += " (status " + std::to_string(build.status) + ")";
    return text + ".";
}

}  // namespace fundara
