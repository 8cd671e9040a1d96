// Modulus of subgrade reaction at every node, per layer or by k = A + B z^n.
// A node above the bottom of the neglected zone keeps 0: no soil support.

#include "ModelSteps.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/UnitDefinitions.h"

#include "stiffness/clsStiffness.h"

#include <cmath>

namespace fundara::lateral {

namespace {

// A and B keep the unit of the constant subgrade modulus of the unit system
// they were entered in (kip/ft3, kgf/cm3, MN/m3), with z in that system's
// length (ft, m, m); B carries the matching unit per length^n. The equation is
// evaluated in those units and its k turned into kN/m3, so one soil gives the
// same springs whichever system it was entered in.
struct EquationUnits {
    double metresToInputLength;
    double inputModulusToWorking;
};

using namespace units;

// One unit of modulus of each system, in kN/m3.
constexpr double kKipPerCubicFoot = kKip / (kFoot * kFoot * kFoot) / kKilonewton;
constexpr double kKilogramForcePerCubicCentimetre =
    kKilogramForce / (kCentimetre * kCentimetre * kCentimetre) / kKilonewton;
constexpr double kMeganewtonPerCubicMetre = kMeganewton / (kMetre * kMetre * kMetre) / kKilonewton;

EquationUnits UnitsOf(int16_t inputUnit)
{
    switch (static_cast<SubgradeInputUnit>(inputUnit)) {
    case SubgradeInputUnit::English:  // kip/ft3
        return {kMetre / kFoot, kKipPerCubicFoot};
    case SubgradeInputUnit::Metric:  // kgf/cm3
        return {1.0, kKilogramForcePerCubicCentimetre};
    case SubgradeInputUnit::SI:  // MN/m3
        return {1.0, kMeganewtonPerCubicMetre};
    }
    // An unknown system would scale every spring by an unknown factor.
    throw RuntimeError(RuntimeErrorNumber::InvalidArgument, "unknown unit system of the subgrade-modulus equation");
}

}  // namespace

bool HasSoilSupport(float depth, float erosiveZoneDepth)
{
    return depth >= 0.0f && depth >= erosiveZoneDepth;
}

void AssignModuliFromEquation(GroupFlexStructure& model, float a, float b, float n, int16_t inputUnit,
                              float erosiveZoneDepth)
{
    const EquationUnits units = UnitsOf(inputUnit);
    for (int32_t node = 1; node <= model.iNumNodes; ++node) {
        NodeStructure& record = model.udtNode[node];
        if (HasSoilSupport(record.rDepth, erosiveZoneDepth)) {
            const double z = record.rDepth * units.metresToInputLength;
            const double k = (a + b * std::pow(z, static_cast<double>(n))) * units.inputModulusToWorking;
            record.rSoilSubgradeModulus = SingleOrOverflow(k);
        }
    }
}

void AssignModuliPerLayer(GroupFlexStructure& model, const SoilProfile& soil, float erosiveZoneDepth)
{
    const std::vector<float> bottoms = LayerBottomDepths(soil);
    for (std::size_t layer = 1; layer < bottoms.size(); ++layer) {
        const float modulus = SingleOrOverflow(soil.rSubgradeModulus[static_cast<int32_t>(layer)]);
        for (int32_t node = 1; node <= model.iNumNodes; ++node) {
            NodeStructure& record = model.udtNode[node];
            // A node on a layer boundary takes the deeper layer's modulus.
            if (HasSoilSupport(record.rDepth, erosiveZoneDepth) && bottoms[layer - 1] <= record.rDepth &&
                record.rDepth <= bottoms[layer]) {
                record.rSoilSubgradeModulus = modulus;
            }
        }
    }
}

void AverageElementModuli(GroupFlexStructure& model)
{
    for (int32_t e = 1; e <= model.iNumElements; ++e) {
        ElementStructure& element = model.udtElement[e];
        element.rSoilSubgradeModulus = SingleOrOverflow(
            (static_cast<double>(model.udtNode[element.iNode2].rSoilSubgradeModulus) +
             model.udtNode[element.iNode1].rSoilSubgradeModulus) / 2.0);
    }
}

}  // namespace fundara::lateral
