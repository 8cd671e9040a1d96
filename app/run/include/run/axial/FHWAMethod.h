#pragma once
// The drilled-shaft method of the FHWA (O'Neill and Reese 1999,
// FHWA-IF-99-025, chapter 11): side resistance by the α method in cohesive
// layers and the β method in cohesionless layers, end bearing from the
// undrained shear strength of a cohesive base or the SPT blow count of a
// cohesionless one. SI working units throughout: m, kPa, kN/m³, kN.
//
// clsFHWASkinResistance is one soil layer of the shaft, collLayers the layers
// from the top down to the tip layer, clsFHWAMethod the shaft with its base and
// the two computations. The object keeps the layers and factors of its last
// computation, so that the soil profile dialog can show α and β.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace fundara {

// Soil kinds of the method.
inline constexpr int32_t kFHWACohesive = 1;
inline constexpr int32_t kFHWACohesionless = 2;

class clsFHWASkinResistance {
public:
    // Vertical effective stress at the middle of the counted part (kPa).
    float LayerMidDepthVerticalEffectiveStress() const { return midDepthStress_; }
    void SetLayerMidDepthVerticalEffectiveStress(float value) { midDepthStress_ = value; }
    int16_t LayerID() const { return layerId_; }
    void SetLayerID(int16_t value) { layerId_ = value; }
    // Result: side resistance of the layer (kN).
    float LayerSideResistance() const { return sideResistance_; }
    void SetLayerSideResistance(float value) { sideResistance_ = value; }
    // Result: β of a cohesionless layer, 0 otherwise.
    float LayerBetaFactor() const { return beta_; }
    void SetLayerBetaFactor(float value) { beta_ = value; }
    // kN/m³; carried for the dialog, not used by the method.
    float LayerUnitWeight() const { return unitWeight_; }
    void SetLayerUnitWeight(float value) { unitWeight_ = value; }
    // Result: α of a cohesive layer, 0 otherwise.
    float LayerAlphaFactor() const { return alpha_; }
    void SetLayerAlphaFactor(float value) { alpha_ = value; }
    int32_t LayerSoilType() const { return soilType_; }
    void SetLayerSoilType(int32_t value) { soilType_ = value; }
    float LayerBlowCount() const { return blowCount_; }
    void SetLayerBlowCount(float value) { blowCount_ = value; }
    // Undrained shear strength (kPa).
    float LayerCohesion() const { return cohesion_; }
    void SetLayerCohesion(float value) { cohesion_ = value; }
    // Counted length (m): the part of the layer between the bottom of the
    // neglected zone and the shaft tip.
    float LayerDepth() const { return countedLength_; }
    void SetLayerDepth(float value) { countedLength_ = value; }
    // Depth below grade of the top of the counted part (m): the method
    // measures its exclusion zones and the depth of β from grade.
    float LayerTopDepth() const { return topDepth_; }
    void SetLayerTopDepth(float value) { topDepth_ = value; }
    // Result: the part of the counted length of a cohesive layer that carries
    // no side resistance (the top 1.5 m, the bottom diameter or the bell and
    // one diameter above it), m; 0 for a cohesionless layer.
    float LayerExcludedLength() const { return excludedLength_; }
    void SetLayerExcludedLength(float value) { excludedLength_ = value; }

private:
    float midDepthStress_ = 0;
    int16_t layerId_ = 0;
    float sideResistance_ = 0;
    float beta_ = 0;
    float unitWeight_ = 0;
    float alpha_ = 0;
    int32_t soilType_ = 0;
    float blowCount_ = 0;
    float cohesion_ = 0;
    float countedLength_ = 0;
    float topDepth_ = 0;
    float excludedLength_ = 0;
};

// The layer objects of a shaft in insertion order, each optionally under a
// text key. Item and Remove take a 1-based position or a key; one that names
// no layer throws SubscriptOutOfRange.
class collLayers {
public:
    using Index = std::variant<int32_t, std::string>;

    clsFHWASkinResistance& Add(int16_t layerId, float countedLength, float cohesion, float blowCount,
                               int32_t soilType, float alpha, float unitWeight, float beta, float sideResistance,
                               float midDepthStress, float topDepth, const std::string& key);
    clsFHWASkinResistance& Item(const Index& index);
    const clsFHWASkinResistance& Item(const Index& index) const;
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    void Remove(const Index& index);

    // Iteration in insertion order (the collection's enumerator).
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::size_t PositionOf(const Index& index) const;
    std::vector<std::pair<std::string, std::unique_ptr<clsFHWASkinResistance>>> items_;
};

class clsFHWAMethod {
public:
    // The layers from layer 1 down to the tip layer; empty after a reset.
    const std::shared_ptr<collLayers>& LayerCollection() const { return layers_; }
    void SetLayerCollection(std::shared_ptr<collLayers> layers) { layers_ = std::move(layers); }
    // σ'b at the base (kPa).
    float BaseVerticalEffectiveStress() const { return baseStress_; }
    void SetBaseVerticalEffectiveStress(float value) { baseStress_ = value; }
    int32_t BaseSoilType() const { return baseSoilType_; }
    void SetBaseSoilType(int32_t value) { baseSoilType_ = value; }
    // Results (kN).
    float TotalSideResistance() const { return totalSide_; }
    void SetTotalSideResistance(float value) { totalSide_ = value; }
    float TotalBaseResistance() const { return totalBase_; }
    void SetTotalBaseResistance(float value) { totalBase_ = value; }
    // Results of the base: qmax of the base soil before any reduction (kPa),
    // and the factors applied to it: that of a shallow base and that of a
    // wide one, each 1 where it does not apply; qmax is reduced by both.
    float BaseUnitResistance() const { return baseUnitResistance_; }
    float BaseShallowFactor() const { return baseShallowFactor_; }
    float BaseWidthFactor() const { return baseWidthFactor_; }
    float BaseBlowCount() const { return baseBlowCount_; }
    void SetBaseBlowCount(float value) { baseBlowCount_ = value; }
    // Undrained shear strength of a cohesive base (kPa).
    float BaseCohesion() const { return baseCohesion_; }
    void SetBaseCohesion(float value) { baseCohesion_ = value; }
    // Total length of the shaft, part above grade included (m).
    float TotalShaftLength() const { return totalLength_; }
    void SetTotalShaftLength(float value) { totalLength_ = value; }
    float ShaftDiameter() const { return shaftDiameter_; }
    void SetShaftDiameter(float value) { shaftDiameter_ = value; }
    // Diameter of the base: the bell's, else the shaft's (m).
    float BaseDiameter() const { return baseDiameter_; }
    void SetBaseDiameter(float value) { baseDiameter_ = value; }
    // Depth of the base below grade (m).
    float BaseDepth() const { return baseDepth_; }
    void SetBaseDepth(float value) { baseDepth_ = value; }
    // Height of the bell, 0 for a straight shaft (m).
    float BellHeight() const { return bellHeight_; }
    void SetBellHeight(float value) { bellHeight_ = value; }
    // Depth below grade of the bottom of the zone whose soil is neglected (m):
    // the method's top 1.5 m of cohesive soil are measured from there.
    float NeglectedZoneDepth() const { return neglectedZone_; }
    void SetNeglectedZoneDepth(float value) { neglectedZone_ = value; }

    // TotalBaseResistance from the base soil; a base of another soil type
    // leaves it unchanged. Throws RuntimeError for inputs the method cannot
    // evaluate (a negative blow count, σ'b ≤ 0 where it divides by it).
    void GetEndBearingByFHWA();
    // Every layer's factor and side resistance, and TotalSideResistance as
    // their sum. Throws RuntimeError as GetEndBearingByFHWA does.
    void GetSkinResistanceByFHWA();

private:
    std::shared_ptr<collLayers> layers_;
    float baseStress_ = 0;
    int32_t baseSoilType_ = 0;
    float totalSide_ = 0;
    float totalBase_ = 0;
    float baseUnitResistance_ = 0;
    float baseShallowFactor_ = 1;
    float baseWidthFactor_ = 1;
    float baseBlowCount_ = 0;
    float baseCohesion_ = 0;
    float totalLength_ = 0;
    float shaftDiameter_ = 0;
    float baseDiameter_ = 0;
    float baseDepth_ = 0;
    float bellHeight_ = 0;
    float neglectedZone_ = 0;
};

// The pieces of the method, exposed for their checks against the method's
// worked values. Stresses in kPa, depths in m.
namespace fhwa {
// Unit end bearing of a cohesive base of undrained strength su, before the
// reduction of a shallow base.
double CohesiveBaseResistance(double su);
// Fr of a cohesive base wider than 1.9 m (1 up to 1.9 m): base diameter and
// depth below grade in m, su in kPa.
double WideCohesiveBaseFactor(double baseDiameter, double baseDepth, double su);
// Unit end bearing of a cohesionless base, before the reduction of a wide base.
double CohesionlessBaseResistance(double blowCount, double baseStress);
// α of a cohesive layer.
double AlphaFactor(double su);
// β of a cohesionless layer whose middle lies at depth z below grade.
double BetaFactor(double z, double blowCount);
}  // namespace fhwa

}  // namespace fundara
