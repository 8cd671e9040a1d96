// The FHWA drilled-shaft method, O'Neill and Reese (1999), FHWA-IF-99-025:
// soils (chapter 11) and, for a base with N60 above 50, cohesionless
// intermediate geomaterials. SI working units (m, kPa, kN); pa = 101 kPa.
//
// Side resistance
//   cohesive (α method): fmax = α su, α = 0.55 for su/pa ≤ 1.5,
//   0.55 - 0.1 (su/pa - 1.5) up to 2.5 (0.4 beyond, where the method would
//   design the soil as an intermediate geomaterial); not counted in the top
//   1.5 m of the soil that counts (below the neglected zone), nor over the
//   bottom diameter of a straight shaft, nor over the bell and one shaft
//   diameter above it.
//   cohesionless (β method): fmax = β σ'v,
//   β = 1.5 - 0.245 √z (z in m below grade), 0.25 ≤ β ≤ 1.2, for N60 ≥ 15;
//   (N60 / 15) times that bounded value for N60 < 15.
// End bearing
//   cohesive base: qmax = Nc* su ≤ 3.83 MPa, Nc* = 9 from
//   su = 96 kPa up, 8 at 48 kPa and 6.5 at 24 kPa with the method's table in
//   between; a base less than three base diameters below grade takes
//   (2/3)(1 + Z / (6 Bb)); a base wider than 1.9 m takes Fr, which keeps
//   its settlement at qmax within that of a 1.9 m base (5 % of Bb):
//   Fr = 2.5 / (ψ1 Bb + 2.5 ψ2) ≤ 1, Bb in mm,
//   ψ1 = 2.78e-4 + 8.26e-5 L / Bb ≤ 5.9e-4 (L the base depth below grade),
//   ψ2 = 0.065 √su (su in kPa), 0.5 ≤ ψ2 ≤ 1.5.
//   cohesionless base: qmax = 57.5 N60 kPa for N60 ≤ 50,
//   0.59 (N60 pa / σ'b)^0.8 σ'b above (N60 ≤ 100); a base wider than
//   1.27 m takes 1.27 / Bb.

#include "run/axial/FHWAMethod.h"

#include "AxialWork.h"
#include "CheckedMath.h"

#include "core/BoundedArray.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"

#include <algorithm>
#include <cmath>

namespace fundara {

using axial::Divide;
using axial::kPi;
using axial::Finite;
using axial::Power;
using axial::SquareRoot;

namespace {

constexpr double kAtmosphericPressure = 101;  // kPa
constexpr double kCohesiveBaseLimit = 3830;   // kPa, 40 tsf
constexpr double kSandBaseWidthLimit = 1.27;  // m
constexpr double kClayBaseWidthLimit = 1.9;   // m
constexpr double kTopExclusion = 1.5;         // m of cohesive soil below the neglected zone

void RequireBlowCount(double blowCount)
{
    if (!(blowCount >= 0)) throw RuntimeError(RuntimeErrorNumber::InvalidArgument, "negative blow count");
}

}  // namespace

namespace fhwa {

double CohesiveBaseResistance(double su)
{
    double q = 0;
    if (su < 0) {
        q = 0;
    } else if (su <= 24) {
        q = 6.5 * su;  // joins the band above at 24 kPa
    } else if (su <= 48) {
        q = su * (6.5 + 1.5 * (su - 24) / 24);
    } else if (su < 96) {
        q = su * (8 + (su - 48) / 48);
    } else {
        q = 9 * su;
    }
    return std::min(q, kCohesiveBaseLimit);
}

double WideCohesiveBaseFactor(double baseDiameter, double baseDepth, double su)
{
    if (!(baseDiameter > kClayBaseWidthLimit)) return 1;
    const double psi1 = std::min(2.78e-4 + 8.26e-5 * baseDepth / baseDiameter, 5.9e-4);
    const double psi2 = std::clamp(0.065 * SquareRoot(std::max(su, 0.0), "base cohesion"), 0.5, 1.5);
    return std::min(2.5 / (psi1 * baseDiameter * 1000 + 2.5 * psi2), 1.0);
}

double CohesionlessBaseResistance(double blowCount, double baseStress)
{
    RequireBlowCount(blowCount);
    if (blowCount <= 50) return 57.5 * blowCount;
    const double ratio = Divide(kAtmosphericPressure * std::min(blowCount, 100.0), baseStress, "base effective stress");
    return 0.59 * Power(ratio, 0.8, "stress ratio") * baseStress;
}

double AlphaFactor(double su)
{
    const double x = su / kAtmosphericPressure;
    if (x <= 1.5) return 0.55;
    if (x <= 2.5) return 0.55 - 0.1 * (x - 1.5);
    return 0.4;
}

double BetaFactor(double z, double blowCount)
{
    RequireBlowCount(blowCount);
    const double beta = std::clamp(1.5 - 0.245 * SquareRoot(z, "depth"), 0.25, 1.2);
    return blowCount >= 15 ? beta : blowCount / 15 * beta;
}

}  // namespace fhwa

clsFHWASkinResistance& collLayers::Add(int16_t layerId, float countedLength, float cohesion, float blowCount,
                                       int32_t soilType, float alpha, float unitWeight, float beta,
                                       float sideResistance, float midDepthStress, float topDepth,
                                       const std::string& key)
{
    auto layer = std::make_unique<clsFHWASkinResistance>();
    layer->SetLayerID(layerId);
    layer->SetLayerDepth(countedLength);
    layer->SetLayerCohesion(cohesion);
    layer->SetLayerBlowCount(blowCount);
    layer->SetLayerSoilType(soilType);
    layer->SetLayerAlphaFactor(alpha);
    layer->SetLayerUnitWeight(unitWeight);
    layer->SetLayerBetaFactor(beta);
    layer->SetLayerSideResistance(sideResistance);
    layer->SetLayerMidDepthVerticalEffectiveStress(midDepthStress);
    layer->SetLayerTopDepth(topDepth);
    items_.emplace_back(key, std::move(layer));
    return *items_.back().second;
}

std::size_t collLayers::PositionOf(const Index& index) const
{
    if (const int32_t* position = std::get_if<int32_t>(&index)) {
        if (*position >= 1 && *position <= Count()) return static_cast<std::size_t>(*position - 1);
        throw SubscriptOutOfRange("layer " + std::to_string(*position) + " outside the collection");
    }
    const std::string& key = std::get<std::string>(index);
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [&](const auto& item) { return !key.empty() && item.first == key; });
    if (found == items_.end()) throw SubscriptOutOfRange("no layer under the key " + key);
    return static_cast<std::size_t>(found - items_.begin());
}

clsFHWASkinResistance& collLayers::Item(const Index& index) { return *items_[PositionOf(index)].second; }

const clsFHWASkinResistance& collLayers::Item(const Index& index) const { return *items_[PositionOf(index)].second; }

void collLayers::Remove(const Index& index)
{
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(PositionOf(index)));
}

void clsFHWAMethod::GetEndBearingByFHWA()
{
    const double bb = baseDiameter_;
    const double area = kPi * bb * bb / 4;
    double q = 0;
    double shallow = 1;
    double width = 1;
    if (baseSoilType_ == kFHWACohesive) {
        q = fhwa::CohesiveBaseResistance(baseCohesion_);
        if (3 * bb > baseDepth_) shallow = 2.0 / 3.0 * (1 + Divide(baseDepth_, 6 * bb, "base diameter"));
        width = fhwa::WideCohesiveBaseFactor(bb, baseDepth_, baseCohesion_);
    } else if (baseSoilType_ == kFHWACohesionless) {
        q = fhwa::CohesionlessBaseResistance(baseBlowCount_, baseStress_);
        if (bb > kSandBaseWidthLimit) width = kSandBaseWidthLimit / bb;
    } else {
        return;
    }
    baseUnitResistance_ = SingleOrOverflow(Finite(q, "unit base resistance"));
    baseShallowFactor_ = static_cast<float>(shallow);
    baseWidthFactor_ = static_cast<float>(width);
    totalBase_ = SingleOrOverflow(Finite(q * shallow * width * area, "base resistance"));
}

void clsFHWAMethod::GetSkinResistanceByFHWA()
{
    const double perimeter = kPi * shaftDiameter_;
    // Cohesive soil carries no side resistance above this depth or below this one.
    const double cohesiveTop = std::max(static_cast<double>(neglectedZone_), 0.0) + kTopExclusion;
    const double cohesiveBottom = baseDepth_ - bellHeight_ - shaftDiameter_;
    double total = 0;
    if (layers_) {
        for (auto& item : *layers_) {
            clsFHWASkinResistance& layer = *item.second;
            const double top = layer.LayerTopDepth();
            const double length = layer.LayerDepth();
            if (layer.LayerSoilType() == kFHWACohesive) {
                const double counted = std::max(std::min(top + length, cohesiveBottom) - std::max(top, cohesiveTop), 0.0);
                const double alpha = counted > 0 ? fhwa::AlphaFactor(layer.LayerCohesion()) : 0;
                layer.SetLayerAlphaFactor(static_cast<float>(alpha));
                layer.SetLayerExcludedLength(static_cast<float>(std::max(length - counted, 0.0)));
                layer.SetLayerSideResistance(
                    SingleOrOverflow(Finite(perimeter * counted * alpha * layer.LayerCohesion(), "side resistance")));
            } else if (layer.LayerSoilType() == kFHWACohesionless) {
                const double beta = fhwa::BetaFactor(top + length / 2, layer.LayerBlowCount());
                layer.SetLayerBetaFactor(static_cast<float>(beta));
                layer.SetLayerSideResistance(SingleOrOverflow(Finite(
                    perimeter * length * beta * layer.LayerMidDepthVerticalEffectiveStress(), "side resistance")));
            }
            total += layer.LayerSideResistance();
        }
    }
    totalSide_ = SingleOrOverflow(total);
}

}  // namespace fundara
