#include "model/ResultsFromSI.h"

#include "ConversionSupport.h"

namespace fundara {

namespace {

// A spring constant is a force per length: kip/ft, kgf/m or kN/m.
void SpringConstantFromSI(float& value, const UnitFactorsOf& units)
{
    const float lengthUnitsPerMetre = ConvertFromSI(1.0f, units.length);
    if (lengthUnitsPerMetre == 0) {
        throw RuntimeError(RuntimeErrorNumber::DivisionByZero, "no factor for the length unit");
    }
    value = SingleOrOverflow(static_cast<double>(ConvertFromSI(value, units.force)) / lengthUnitsPerMetre);
}

// Converts the nodes and elements of one solution. The rotations (odd entries
// of the displacement vector) have no unit; the node fields the solver leaves
// unfilled and the element records keep their SI values.
void FlexResultFromSI(FlexResults& result, const UnitFactorsOf& units)
{
    for (int32_t l = 1; l <= result.iNumNodes; ++l) {
        NodeStructure& node = result.udtNode[l];
        FromSI(node.rDepth, units.length);
        FromSI(node.rSoilSubgradeModulus, units.unitWeight);  // pcf, kgf/m³, kN/m³
        SpringConstantFromSI(node.rNodeSpringConstant, units);
        FromSI(result.rSpringForceVector[l], units.force);
        FromSI(result.rDisplacementVector[2 * l], units.length);
        FromSI(result.udtOutResults.rDisplacement[l], units.length);
        FromSI(result.udtOutResults.rSoilPressure[l], units.reportedSoilPressure);
        FromSI(result.udtOutResults.rBendingMoment[l], units.moment);
    }
    for (int32_t l = 1; l <= result.iNumElements; ++l) {
        FromSI(result.udtOutResults.rElementShearForce[l], units.force);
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
    const UnitFactorsOf units(*system);
    for (int32_t i = 1; i <= count; ++i) FlexResultFromSI(target[i], units);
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
