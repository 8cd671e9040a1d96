#include "model/ResultsFromSI.h"

#include "ConversionSupport.h"

#include <algorithm>

namespace fundara {

namespace {

// The factors of the lateral results, with the length units in a metre that
// the spring constants divide by; a length unit without one throws
// RuntimeError(DivisionByZero).
struct DiagramFactors {
    explicit DiagramFactors(const UnitFactorsOf& of)
        : units(of), lengthUnitsPerMetre(ConvertFromSI(1.0f, of.length))
    {
        if (lengthUnitsPerMetre == 0) {
            throw RuntimeError(RuntimeErrorNumber::DivisionByZero, "no factor for the length unit");
        }
    }
    UnitFactorsOf units;
    float lengthUnitsPerMetre;
};

// A spring constant is a force per length: kip/ft, kgf/m or kN/m.
void SpringConstantFromSI(float& value, const DiagramFactors& factors)
{
    value = SingleOrOverflow(static_cast<double>(ConvertFromSI(value, factors.units.force)) /
                             factors.lengthUnitsPerMetre);
}

// The node fields the solver leaves unfilled keep their SI values. Inline:
// every node of every solution passes here, thousands per run.
inline void NodeFieldsFromSI(NodeStructure& node, const DiagramFactors& factors)
{
    FromSI(node.rDepth, factors.units.length);
    FromSI(node.rSoilSubgradeModulus, factors.units.unitWeight);  // pcf, kgf/m³, kN/m³
    SpringConstantFromSI(node.rNodeSpringConstant, factors);
}

// The rotations (odd entries of the displacement vector) have no unit.
void NodeFromSI(FlexResults& result, int32_t l, const DiagramFactors& factors)
{
    const UnitFactorsOf& units = factors.units;
    NodeFieldsFromSI(result.udtNode[l], factors);
    FromSI(result.rSpringForceVector[l], units.force);
    FromSI(result.rDisplacementVector[2 * l], units.length);
    FromSI(result.udtOutResults.rDisplacement[l], units.length);
    FromSI(result.udtOutResults.rSoilPressure[l], units.reportedSoilPressure);
    FromSI(result.udtOutResults.rBendingMoment[l], units.moment);
}

// The last of the entries 1, 2, ... that an array holds, counting entry i at
// subscript step * i; 0 when it does not hold the first.
template <class T>
int32_t LastHeld(const BoundedArray<T>& array, int32_t step)
{
    if (array.LBound() > step || array.UBound() < step) return 0;
    return array.UBound() / step;
}

// Converts entries 1 to `last` of an array that holds them, at subscripts
// step, 2 step, ...
void HeldEntriesFromSI(BoundedArray<float>& array, int32_t last, int32_t step, float factor)
{
    float* const first = &UncheckedAt{}(array, step);
    for (int32_t i = 0; i < last; ++i) FromSI(first[i * step], factor);
}

// Converts the nodes and elements of one solution; the element records keep
// their SI values. The nodes and elements that every array holds are
// converted array by array without a subscript check each; from the first
// one that an array lacks on, the checked subscripts throw where the array
// ends, after the conversions of the nodes before it.
void FlexResultFromSI(FlexResults& result, const DiagramFactors& factors)
{
    const UnitFactorsOf& units = factors.units;
    FlexAnaResultStructure& out = result.udtOutResults;
    const int32_t heldNodes =
        std::min({LastHeld(result.udtNode, 1), LastHeld(result.rSpringForceVector, 1),
                  LastHeld(result.rDisplacementVector, 2), LastHeld(out.rDisplacement, 1),
                  LastHeld(out.rSoilPressure, 1), LastHeld(out.rBendingMoment, 1), int32_t{result.iNumNodes}});
    if (heldNodes > 0) {
        NodeStructure* const nodes = &UncheckedAt{}(result.udtNode, 1);
        for (int32_t l = 0; l < heldNodes; ++l) NodeFieldsFromSI(nodes[l], factors);
        HeldEntriesFromSI(result.rSpringForceVector, heldNodes, 1, units.force);
        HeldEntriesFromSI(result.rDisplacementVector, heldNodes, 2, units.length);
        HeldEntriesFromSI(out.rDisplacement, heldNodes, 1, units.length);
        HeldEntriesFromSI(out.rSoilPressure, heldNodes, 1, units.reportedSoilPressure);
        HeldEntriesFromSI(out.rBendingMoment, heldNodes, 1, units.moment);
    }
    for (int32_t l = std::max(heldNodes, 0) + 1; l <= result.iNumNodes; ++l) NodeFromSI(result, l, factors);

    const int32_t heldElements = std::min(LastHeld(out.rElementShearForce, 1), int32_t{result.iNumElements});
    if (heldElements > 0) HeldEntriesFromSI(out.rElementShearForce, heldElements, 1, units.force);
    for (int32_t l = std::max(heldElements, 0) + 1; l <= result.iNumElements; ++l) {
        FromSI(out.rElementShearForce[l], units.force);
    }
}

int16_t CombinationCount(const ShaftRecord& design, std::string_view kind)
{
    if (kind == "All") return design.iNumAllLoadComb;
    if (kind == "Ult") return design.iNumUltLoadComb;
    return 0;
}

}  // namespace

void ConvertDiagramsFromSI(const ShaftRecord& design, std::string_view kind,
                           const BoundedArray<FlexResults>& source, BoundedArray<FlexResults>& target)
{
    const int16_t count = CombinationCount(design, kind);
    target = source;
    const std::optional<UnitSystem> system = AsUnitSystem(design.udtDesignParams.iOutUnits);
    if (!system) return;
    const DiagramFactors factors{UnitFactorsOf(*system)};
    for (int32_t i = 1; i <= count; ++i) FlexResultFromSI(target[i], factors);
}

int16_t ConvertAllDiagramsFromSI(ProjectState& project)
{
    const ShaftRecord& design = project.udtShafts.udtShaft[project.iCurrentShaft];
    ConvertDiagramsFromSI(design, "All", project.udtAllFlexResultsXSI, project.udtAllFlexResultsX);
    ConvertDiagramsFromSI(design, "All", project.udtAllFlexResultsZSI, project.udtAllFlexResultsZ);
    ConvertDiagramsFromSI(design, "Ult", project.udtUltFlexResultsXSI, project.udtUltFlexResultsX);
    ConvertDiagramsFromSI(design, "Ult", project.udtUltFlexResultsZSI, project.udtUltFlexResultsZ);

    FlexResultSet& stored = project.udtFlexResultSet;
    stored.iNumAllCombs = design.iNumAllLoadComb;
    stored.iNumUltCombs = design.iNumUltLoadComb;
    stored.udtAllFlexX = project.udtAllFlexResultsX;
    stored.udtAllFlexZ = project.udtAllFlexResultsZ;
    stored.udtUltFlexX = project.udtUltFlexResultsX;
    stored.udtUltFlexZ = project.udtUltFlexResultsZ;
    return 0;
}

}  // namespace fundara
