/*
 * Turns the project's lateral analysis results into lists ready to plot. LateralListOf picks one
 * result array by combination kind and direction, and ResultsOf is the gate that checks an entry
 * before PlotDepths, PlotValues or EnvelopeOf read it. Failures come back as null or an empty
 * optional, not as partial lists. Combination and node numbers start at 1, whereas the returned
 * vectors start at 0.
 */
#include "results/LateralPlotData.h"

#include "core/Numbers.h"
#include "model/NodeShears.h"
#include "results/MomentSigns.h"
#include "shell/DocumentTree.h"

#include <array>

namespace fundara {

namespace {

namespace n = node_text;

// Combination 1 supplies the depths for every plot and the node count for the envelope.
const FlexResults* FirstResults(const LateralList& list) { return ResultsOf(list, 1); }

// The node values of one combination's results for a quantity kept per node.
const BoundedArray<float>& NodeValuesOf(const FlexResults& results, LateralQuantityKind kind)
{
    switch (kind) {
    case LateralQuantityKind::Deflection:
        return results.udtOutResults.rDisplacement;
    case LateralQuantityKind::SoilPressure:
        return results.udtOutResults.rSoilPressure;
    case LateralQuantityKind::ShearForce:
    // Shear would leave the switch here and receive the bending moments, so PlotValues must send
    // it to NodeShears before calling this function.
    case LateralQuantityKind::BendingMoment:
        break;
    }
    return results.udtOutResults.rBendingMoment;
}

bool HoldsPoints(const BoundedArray<float>& values, int count)
{
    // Tests only the two end indices, which relies on the array having no gaps between its bounds.
    // A count of zero needs no entries and passes.
    return count <= 0 || (values.Contains(1) && values.Contains(count));
}

// The analysis keeps one shear per element, the mean over it; the page shows
// the shear at each node as the stiffness table does.
std::optional<std::vector<double>> NodeShears(const FlexResults& results)
{
    std::vector<double> shears;
    for (int p = 1; p <= results.iNumNodes; ++p) {
        // One node without a shear discards the whole list, since skipping it would shift the
        // later values onto the wrong depths.
        const std::optional<float> shear = NodeShearForce(results, p);
        if (!shear)
            return std::nullopt;
        shears.push_back(*shear);
    }
    return shears;
}

}  // namespace

CombinationList CombinationListOfNode(std::string_view nodeText)
{
    if (nodeText == n::kUnfactoredCombinations)
        return CombinationList::Allowable;
    if (nodeText == n::kFactoredCombinations)
        return CombinationList::Ultimate;
    // Any other node text gives None, for which LateralListOf returns a list without results and
    // the readers find nothing.
    return CombinationList::None;
}

LateralUnitCaptions LateralUnitCaptionsFor(int16_t outUnits)
{
    switch (outUnits) {
    case 0:
        return {"Ft", "Ft", "Kips", "Kip Ft", "Ksf"};
    case 1:
        return {"m", "m", "kg", "kg-m", "kg/sq cm"};
    case 2:
        return {"m", "m", "kN", "kN-m", "kPa"};
    // An unknown unit code yields single blanks, so captions can still be put together.
    default:
        return {" ", " ", " ", " ", " "};
    }
}

const std::string& LateralQuantity::Unit(const LateralUnitCaptions& units) const
{
    switch (kind) {
    case LateralQuantityKind::Deflection:
        return units.deflection;
    case LateralQuantityKind::SoilPressure:
        return units.pressure;
    case LateralQuantityKind::ShearForce:
        return units.force;
    case LateralQuantityKind::BendingMoment:
        break;
    }
    return units.moment;
}

const LateralQuantity* LateralQuantityOfParent(std::string_view parentText)
{
    // Static storage keeps the returned pointers valid for the rest of the run. Only the bending
    // moment entry sets a sign text; the others leave that member at its default.
    static const std::array<LateralQuantity, 4> quantities{{
        {LateralQuantityKind::Deflection, n::kLateralDeflections, "Deflection", "#0.000000"},
        {LateralQuantityKind::SoilPressure, n::kSoilPressures, "Soil Pressure", "#0.000"},
        {LateralQuantityKind::ShearForce, n::kShearForces, "Shear Force", "#0.000"},
        {LateralQuantityKind::BendingMoment, n::kBendingMoments, "Bending Moment", "#0.000", kFEMomentSign},
    }};
    for (const LateralQuantity& quantity : quantities)
        if (quantity.parentText == parentText)
            return &quantity;
    return nullptr;
}

// The list points into the project, so it must not outlive it. Tab 1 means Z and every other tab
// value means X.
LateralList LateralListOf(const ProjectState& project, CombinationList kind, int directionTab)
{
    LateralList list;
    list.kind = kind;
    list.zDirection = directionTab == 1;
    const BoundedArray<ShaftRecord>& designs = project.udtShafts.udtShaft;
    // The early return still carries kind and direction, but no results were assigned.
    if (kind == CombinationList::None || !designs.Contains(project.iCurrentShaft))
        return list;
    const ShaftRecord& design = designs[project.iCurrentShaft];
    if (kind == CombinationList::Allowable) {
        list.count = design.iNumAllLoadComb;
        list.results = list.zDirection ? &project.udtAllFlexResultsZ : &project.udtAllFlexResultsX;
    } else {
        list.count = design.iNumUltLoadComb;
        list.results = list.zDirection ? &project.udtUltFlexResultsZ : &project.udtUltFlexResultsX;
    }
    return list;
}

std::optional<CombinationTotals> CombinationTotalsOf(const ProjectState& project, const LateralList& list, int k)
{
    const BoundedArray<ShaftRecord>& designs = project.udtShafts.udtShaft;
    if (!designs.Contains(project.iCurrentShaft) || k < 1 || k > list.count)
        return std::nullopt;
    const ShaftRecord& design = designs[project.iCurrentShaft];
    // Shear along the direction and the moment about the other axis bend the
    // shaft in one plane: Z takes shear Z with moment X, X shear X with moment Z.
    const auto totals = [&](const auto& texts, const auto& results) -> std::optional<CombinationTotals> {
        // The load combination texts and the computed results are separate arrays, so k has to
        // exist in both before either is read.
        if (!texts.Contains(k) || !results.Contains(k))
            return std::nullopt;
        const auto& r = results[k];
        return CombinationTotals{texts[k].sComb, r.rAxialload, list.zDirection ? r.rShearZ : r.rShearX,
                                 list.zDirection ? r.rMomX : r.rMomZ};
    };
    // The generic lambda serves both kinds, pairing the allowable texts with the allowable results
    // and the ultimate texts with the ultimate ones.
    if (list.kind == CombinationList::Allowable)
        return totals(design.udtAllLoadCombs, project.udtAllCombResults);
    if (list.kind == CombinationList::Ultimate)
        return totals(design.udtUltLoadCombs, project.udtUltCombResults);
    return std::nullopt;
}

const FlexResults* ResultsOf(const LateralList& list, int k)
{
    // Both the design's combination count and the array bounds are checked, because the count
    // comes from the shaft record and the array is stored apart from it.
    if (!list.results || k < 1 || k > list.count || !list.results->Contains(k))
        return nullptr;
    const FlexResults& results = (*list.results)[k];
    // A usable result is a chain of nodes with one element between neighbours: 21 nodes need
    // exactly 20 elements. Callers may therefore rely on at least two nodes and on node entries up
    // to iNumNodes.
    if (results.iNumNodes < 2 || results.iNumElements != results.iNumNodes - 1 ||
        !results.udtNode.Contains(results.iNumNodes))
        return nullptr;
    return &results;
}

std::optional<std::vector<double>> PlotDepths(const LateralList& list, int k)
{
    const FlexResults* first = FirstResults(list);
    // Combination k must have usable results of its own, although the depths are then taken from
    // combination 1.
    if (!first || !ResultsOf(list, k))
        return std::nullopt;
    std::vector<double> depths;
    // Each depth passes through its three-decimal text and back, so the plot uses the rounded
    // figure: 12.34567 becomes 12.346.
    for (int p = 1; p <= first->iNumNodes; ++p)
        depths.push_back(LeadingNumber(FormatNumber(first->udtNode[p].rDepth, "#0.000")));
    return depths;
}

// The list has one value per node of combination k, while PlotDepths counts the nodes of
// combination 1. If the two differ, LateralChart::AddSeries refuses the pair.
std::optional<std::vector<double>> PlotValues(const LateralList& list, const LateralQuantity& quantity, int k)
{
    const FlexResults* own = ResultsOf(list, k);
    if (!own)
        return std::nullopt;
    if (quantity.kind == LateralQuantityKind::ShearForce)
        return NodeShears(*own);
    const BoundedArray<float>& values = NodeValuesOf(*own, quantity.kind);
    if (!HoldsPoints(values, own->iNumNodes))
        return std::nullopt;
    std::vector<double> points;
    for (int p = 1; p <= own->iNumNodes; ++p) points.push_back(values[p]);
    return points;
}

std::optional<LateralEnvelope> EnvelopeOf(const LateralList& list, const LateralQuantity& quantity)
{
    const FlexResults* first = FirstResults(list);
    if (!first)
        return std::nullopt;
    const int count = first->iNumNodes;
    LateralEnvelope envelope;
    for (int k = 1; k <= list.count; ++k) {
        const std::optional<std::vector<double>> values = PlotValues(list, quantity, k);
        // The envelope has as many points as combination 1. With 21 nodes there, a combination of
        // 25 counts with its first 21 values, but one of 18 makes the whole envelope fail.
        if (!values || static_cast<int>(values->size()) < count)
            return std::nullopt;
        // Starting both limits from real values and not from zero keeps the result right when all
        // values share a sign: -3 and -5 at a node give a maximum of -3 and a minimum of -5.
        if (k == 1) {
            envelope.maximum.assign(values->begin(), values->begin() + count);
            envelope.minimum = envelope.maximum;
            continue;
        }
        for (int p = 0; p < count; ++p) {
            if ((*values)[p] > envelope.maximum[p])
                envelope.maximum[p] = (*values)[p];
            if ((*values)[p] < envelope.minimum[p])
                envelope.minimum[p] = (*values)[p];
        }
    }
    return envelope;
}

std::optional<Rgb> CombinationColour(int k)
{
    static constexpr std::array<Rgb, 7> colours{{
        {15, 10, 125},
        {255, 0, 255},
        {49, 180, 22},
        {255, 242, 0},
        {255, 0, 0},
        {238, 122, 17},
        {0, 0, 255},
    }};
    // Only combinations 1 to 7 have a colour; number 8 returns nothing and the colours do not
    // repeat.
    if (k < 1 || k > static_cast<int>(colours.size()))
        return std::nullopt;
    return colours[static_cast<std::size_t>(k - 1)];
}

}  // namespace fundara
