#include "model/ResultsFromSI.h"

#include "ConversionSupport.h"

#include <algorithm>

namespace fundara {

namespace {

// The factors of the lateral results, with the length units in a metre that
// the spring constants divide by.
struct DiagramFactors {
    explicit DiagramFactors(const UnitFactorsOf& of)
        : units(of), lengthUnitsPerMetre(ConvertFromSI(1.0f, of.length))
    {
    }
    UnitFactorsOf units;
    float lengthUnitsPerMetre;
};

// A spring constant is a force per length: kip/ft, kgf/m or kN/m.
void SpringConstantFromSI(float& value, const DiagramFactors& factors)
{
    if (factors.lengthUnitsPerMetre == 0) {
        throw RuntimeError(RuntimeErrorNumber::DivisionByZero, "no factor for the length unit");
    }
    value = SingleOrOverflow(static_cast<double>(ConvertFromSI(value, factors.units.force)) /
                             factors.lengthUnitsPerMetre);
}

// The rotations (odd entries of the displacement vector) have no unit; the
// node fields the solver leaves unfilled keep their SI values.
template <class At>
void NodeFromSI(FlexResults& result, int32_t l, const DiagramFactors& factors, At at)
{
    const UnitFactorsOf& units = factors.units;
    NodeStructure& node = at(result.udtNode, l);
    FromSI(node.rDepth, units.length);
    FromSI(node.rSoilSubgradeModulus, units.unitWeight);  // pcf, kgf/m³, kN/m³
    SpringConstantFromSI(node.rNodeSpringConstant, factors);
    FromSI(at(result.rSpringForceVector, l), units.force);
    FromSI(at(result.rDisplacementVector, 2 * l), units.length);
    FromSI(at(result.udtOutResults.rDisplacement, l), units.length);
    FromSI(at(result.udtOutResults.rSoilPressure, l), units.reportedSoilPressure);
    FromSI(at(result.udtOutResults.rBendingMoment, l), units.moment);
}

// The last of the entries 1, 2, ... that an array holds, counting entry i at
// subscript step * i; 0 when it does not hold the first.
template <class T>
int32_t LastHeld(const BoundedArray<T>& array, int32_t step)
{
    if (array.LBound() > step || array.UBound() < step) return 0;
    return array.UBound() / step;
}

// Converts the nodes and elements of one solution; the element records keep
// their SI values. The nodes and elements that every array holds are
// converted without a subscript check each; from the first one that an array
// lacks on, the checked subscripts throw where the array ends, after the
// same conversions as a check at every subscript.
void FlexResultFromSI(FlexResults& result, const DiagramFactors& factors)
{
    FlexAnaResultStructure& out = result.udtOutResults;
    const int32_t heldNodes =
        std::min({LastHeld(result.udtNode, 1), LastHeld(result.rSpringForceVector, 1),
                  LastHeld(result.rDisplacementVector, 2), LastHeld(out.rDisplacement, 1),
                  LastHeld(out.rSoilPressure, 1), LastHeld(out.rBendingMoment, 1), int32_t{result.iNumNodes}});
    for (int32_t l = 1; l <= heldNodes; ++l) NodeFromSI(result, l, factors, UncheckedAt{});
    for (int32_t l = std::max(heldNodes, 0) + 1; l <= result.iNumNodes; ++l) NodeFromSI(result, l, factors, CheckedAt{});

    const float force = factors.units.force;
    const int32_t heldElements = std::min(LastHeld(out.rElementShearForce, 1), int32_t{result.iNumElements});
    for (int32_t l = 1; l <= heldElements; ++l) FromSI(UncheckedAt{}(out.rElementShearForce, l), force);
    for (int32_t l = std::max(heldElements, 0) + 1; l <= result.iNumElements; ++l) {
        FromSI(out.rElementShearForce[l], force);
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
