// The modulus of subgrade reaction along the shaft, per layer or by
// k = A + B z^n, and at every node. The soil supports the shaft only below
// grade and below the neglected zone.

#include "ModelSteps.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/UnitDefinitions.h"

#include "stiffness/clsStiffness.h"

#include <algorithm>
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

SubgradeProfile SubgradeProfile::Layered(const SoilProfile& soil, const std::vector<float>& bottoms,
                                         float erosiveZoneDepth, double tolerance)
{
    SubgradeProfile profile;
    profile.supportTop_ = std::max(0.0f, erosiveZoneDepth);
    profile.tolerance_ = tolerance;
    profile.layerBottoms_.assign(bottoms.begin(), bottoms.end());
    profile.layerModuli_.reserve(bottoms.size());
    profile.layerModuli_.push_back(0.0);
    for (int32_t layer = 1; layer <= soil.iNumLayers; ++layer) {
        profile.layerModuli_.push_back(SingleOrOverflow(soil.rSubgradeModulus[layer]));
    }
    return profile;
}

SubgradeProfile SubgradeProfile::Equation(float a, float b, float n, int16_t inputUnit, float erosiveZoneDepth)
{
    const EquationUnits units = UnitsOf(inputUnit);
    SubgradeProfile profile;
    profile.supportTop_ = std::max(0.0f, erosiveZoneDepth);
    profile.equation_ = EquationTerms{a, b, n, units.metresToInputLength, units.inputModulusToWorking};
    return profile;
}

double SubgradeProfile::EquationAt(double depth) const
{
    const EquationTerms& terms = *equation_;
    const double z = depth * terms.metresToInputLength;
    return (terms.a + terms.b * std::pow(z, terms.n)) * terms.inputModulusToWorking;
}

double SubgradeProfile::AtNode(float depth) const
{
    if (!(depth >= supportTop_)) {
        return 0.0;
    }
    if (equation_) {
        return EquationAt(depth);
    }
    double modulus = 0.0;
    for (std::size_t layer = 1; layer < layerBottoms_.size(); ++layer) {
        // Later layers overwrite: a node on a boundary takes the deeper one.
        if (layerBottoms_[layer - 1] - tolerance_ <= depth && depth <= layerBottoms_[layer] + tolerance_) {
            modulus = layerModuli_[layer];
        }
    }
    return modulus;
}

void SubgradeProfile::PiecesAlong(double top, double bottom, std::vector<SoilPiece>& pieces) const
{
    pieces.clear();
    const double supportedTop = std::max(top, supportTop_);
    if (!(supportedTop < bottom)) {
        return;
    }
    if (equation_) {
        pieces.push_back({supportedTop, bottom, 0.0});
        return;
    }
    // A boundary within the tolerance of an end of the stretch is that end, so
    // that layers reaching the tip in decimal reach it here.
    const auto snapped = [&](double depth) {
        return std::fabs(depth - bottom) <= tolerance_ ? bottom
               : std::fabs(depth - top) <= tolerance_ ? top
                                                       : depth;
    };
    for (std::size_t layer = 1; layer < layerBottoms_.size(); ++layer) {
        const double pieceTop = std::max(supportedTop, snapped(layerBottoms_[layer - 1]));
        const double pieceBottom = std::min(bottom, snapped(layerBottoms_[layer]));
        if (pieceTop < pieceBottom) {
            pieces.push_back({pieceTop, pieceBottom, layerModuli_[layer]});
        }
    }
}

bool AssignNodeModuli(GroupFlexStructure& model, const SubgradeProfile& profile)
{
    // Under the equation the modulus varies monotonically with depth, so
    // finite, non-negative values at the nodes hold between them as well.
    const auto nodes = NodeRecords(model);
    for (int32_t node = 1; node <= model.iNumNodes; ++node) {
        const double modulus = profile.AtNode(nodes[node].rDepth);
        if (!std::isfinite(modulus) || modulus < 0.0) {
            return false;
        }
        nodes[node].rSoilSubgradeModulus = SingleOrOverflow(modulus);
    }
    return true;
}

}  // namespace fundara::lateral
