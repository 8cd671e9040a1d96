#pragma once
// The working state of one axial-capacity computation: the current design's
// geometry and soil column in SI working units (m, kN, kPa, kN/m³), the
// conversions at the edges, and the values the steps hand on to each other.

#include "model/ProjectState.h"
#include "model/UnitConversion.h"
#include "model/UnitNames.h"
#include "run/ConcreteSection.h"
#include "run/axial/AxialCapacity.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fundara::axial {

using fundara::kPi;
using fundara::kWaterUnitWeight;
// Depths closer than this (m) are the same depth: layer bottoms are sums of
// single-precision thicknesses.
inline constexpr double kDepthTolerance = 1e-6;

using UnitNames = UnitNamesBySystem;
// How each quantity is entered and stored in the three unit systems.
inline constexpr const UnitNames& kLength = kLengthUnits;
inline constexpr const UnitNames& kSmallLength = kSmallLengthUnits;
inline constexpr const UnitNames& kForce = kForceUnits;
inline constexpr const UnitNames& kUnitWeight = kUnitWeightUnits;
inline constexpr const UnitNames& kSoilStress = kSoilPressureUnits;
inline constexpr const UnitNames& kEffectiveStress = kEffectiveStressUnits;
inline constexpr const UnitNames& kConcreteStress = kConcreteStressUnits;
// The steel modulus of the design parameters: ksi | kgf/cm² | kN/mm².
inline constexpr UnitNames kSteelModulus{"KSI", "KgPerSqCentimeter", "KNPerSqMM"};

// Size of one unit of the named kind in SI working units.
double UnitSize(const UnitNames& unit, UnitSystem system);
double ToWorking(float value, const UnitNames& unit, UnitSystem system);
// Throws RuntimeError(Overflow) for a value beyond single precision.
float FromWorking(double value, const UnitNames& unit, UnitSystem system);

// One soil layer, depths below grade.
struct WorkingLayer {
    std::string name;
    double top = 0;
    double bottom = 0;
    double frictionAngle = 0;  // degrees
    double cohesion = 0;
    double unitWeight = 0;
};

// The shaft's geometry.
struct WorkingGeometry {
    double shaftDiameter = 0;
    double bellDiameter = 0;  // 0: no bell
    double bellHeight = 0;
    double totalLength = 0;
    double embeddedLength = 0;  // Le: depth of the tip below grade
    double neglectedZone = 0;   // top zone without soil resistance
    double skinLength = 0;      // Ls = Le - neglected zone
    double waterDepth = 0;

    double BaseDiameter() const { return bellDiameter != 0 ? bellDiameter : shaftDiameter; }
    double BaseArea() const { return kPi * BaseDiameter() * BaseDiameter() / 4; }
};

struct AxialWork {
    ProjectState& project;
    ShaftRecord& design;
    AxialCapacityRecord& axial;
    AxialParamRecord& params;
    const AxialProjectSettings& settings;
    UnitSystem units;
    WorkingGeometry geometry;
    // Layers 1..n at indices 1..n; index 0 is empty. The last layer reaches
    // at least down to the tip, so that a profile that ends above the tip is
    // continued by its last layer.
    std::vector<WorkingLayer> layers;

    int16_t tipLayer = 0;
    double tipEffectiveStress = 0;
    double ultimateSkin = 0;
    double ultimatePullOut = 0;  // direct values: from the unit pull-out resistance
    double allowableSkin = 0;
    double allowableEndBearing = 0;
    double shaftWeight = 0;           // the whole shaft, bell included, at full unit weight (the settlement's load)
    double effectiveShaftWeight = 0;  // buoyed below the water table (the pull-out's)

    int16_t LayerCount() const { return static_cast<int16_t>(layers.size() - 1); }
    bool UsesFHWA() const { return settings.bUseFHWAMethod != 0; }
};

// The design's input units; throws RuntimeError(InvalidArgument) for a code
// outside 0..2.
UnitSystem InputUnits(const ShaftRecord& design);
// Reads the current design into working units.
AxialWork MakeAxialWork(ProjectState& project, const AxialProjectSettings& settings);

// Vertical effective stress at `depth` below grade: the unit weight above the
// water table, the unit weight less that of water below it.
double EffectiveStressAt(const AxialWork& work, double depth);
// The first layer whose bottom is at or below `depth`; the last layer when the
// profile ends above it.
int16_t LayerHoldingDepth(const AxialWork& work, double depth);
// The part of layer m between the bottom of the neglected zone and the tip.
struct CountedPart {
    double top = 0;
    double bottom = 0;
    double Length() const { return bottom > top ? bottom - top : 0; }
};
CountedPart CountedPartOf(const AxialWork& work, int16_t m);

// A soil type that the FHWA method treats as cohesive: its name contains
// "Rock", "Clay" or "Shale", in any letter case.
bool IsCohesiveSoilName(std::string_view name);

// The steps of the computation, in the order the driver calls them.
void SetSubmergedLayerFlags(AxialWork& work);
void ComputeEffectiveStresses(AxialWork& work);
void FindTipLayers(AxialWork& work);
void ComputeSkinResistance(AxialWork& work);
void ComputeAllowableSkin(AxialWork& work, double ultimateSkin);
void ComputeEndBearing(AxialWork& work);
void ComputeAllowableEndBearing(AxialWork& work, double ultimateEndBearing);
void ComputeShaftWeight(AxialWork& work);
void ComputeTotalAndPullOut(AxialWork& work);
int16_t ComputeSettlement(AxialWork& work);
int16_t ComputeAxialByFHWA(AxialWork& work, clsFHWAMethod& fhwa, MessageService& messages);

// Factors of the soil-parameter method.
// α = k (σ'/c)^0.45 ≤ 1.0, k = 0.4 drilled, 0.5 driven.
double SoilParameterAlpha(int16_t pileType, double effectiveStress, double cohesion);
// β = (1 - sin φ) tan φ.
double SoilParameterBeta(double frictionAngleDegrees);
// Kpγ of the tip-soil end bearing by the friction angle (degrees, 0..50).
double InterpolateKpGamma(double frictionAngleDegrees);
// Point settlement coefficient Cp of the soil below the tip.
double SettlementCoefficient(double cohesion, double unitWeight);
// Cross-section of the shaft's material (m²): the full circle of a concrete
// shaft, the wall of a steel caisson. Throws RuntimeError(InvalidArgument)
// for a caisson wall thicker than its radius.
double MaterialArea(const AxialWork& work);
// Modulus of the shaft's material (kPa): for a steel caisson the steel's of
// the design parameters; for concrete as entered in the lateral input, else
// the default of DefaultConcreteModulus from the design's concrete.
double ShaftModulus(const AxialWork& work);

}  // namespace fundara::axial
