#pragma once
// The lateral resistance of the soil layers against a rigid shaft, per unit
// depth (kN/m) at depth z below grade in layer j:
//   q(z) = D·S·Kp(j)·σ'v(z) + C(j)
// the Rankine passive pressure of the layer's own coefficient on the effective
// vertical stress (the form Broms uses for cohesionless soil, with the shaft
// width D·S), plus the layer's cohesive resistance C = 2·(c/FS)·D·S·√Kp. The
// vertical stress σ'v is the weight of the soil above z: each layer's unit
// weight over its thickness, less the unit weight of water below the water
// table. The soil of a neglected zone weighs, it only does not resist.
// Units: m, kN, kPa, kN/m³.

#include "shaft/GroupSoilProfileStruct.h"

#include <array>
#include <cstdint>

namespace fundara {

// What the resistance line needs besides the layers.
struct LateralSoilInputs {
    float weatheringZone = 0;  // depth of the neglected zone below grade, m
    float fsSoilCohesion = 0;
    float shapeFactor = 0;
    float shaftDia = 0;         // m
    float waterTableDepth = 0;  // below grade, m
    float waterUnitWt = 0;      // kN/m³; 0 leaves every unit weight as entered
};

// A stretch of the line where it is straight: q(z) = atTop + slope·(z − top).
struct LinePiece {
    double top = 0;
    double bottom = 0;
    double atTop = 0;  // kN/m
    double slope = 0;  // kN/m²
    double Force() const;
    double MomentAboutBottom() const;  // of the piece's force, kN·m
};

// Forces of a layer's line over a depth range, with their moments about the
// lower end of the range.
struct LayerForces {
    double passive = 0;         // kN
    double passiveMoment = 0;   // kN·m
    double cohesive = 0;        // kN
    double cohesiveMoment = 0;  // kN·m
};

// The resistance line of one layer. Below the last layer of a profile the
// line continues straight with the slope it has at its bottom.
class LayerLine {
public:
    double top = 0;     // m below grade
    double bottom = 0;  // m below grade

    LayerLine(double top, double bottom, double stressAtTop, const SoilProfileStruct& layer,
              const LateralSoilInputs& inputs);

    // At most two straight pieces between start and end (top ≤ start ≤ end),
    // split where the water table crosses the layer.
    struct Pieces {
        std::array<LinePiece, 2> piece;
        int count = 0;
    };
    Pieces PassiveBetween(double start, double end) const;
    LayerForces ForcesBetween(double start, double end) const;
    double Cohesive() const { return cohesive_; }
    // Neither cohesion nor any passive pressure anywhere in the layer.
    bool ResistsNothing() const;
    // Effective vertical stress at the bottom of the layer, kPa.
    double StressAtBottom() const { return StressAt(bottom); }

private:
    double StressAt(double z) const;

    double stressAtTop_;  // kPa
    double unitWt_;       // kN/m³, as entered
    double waterTable_;   // m
    double waterUnitWt_;  // kN/m³
    double kpWidth_;      // D·S·Kp, m
    double cohesive_;     // kN/m
};

// The line of layer j (1..iNumLayers), the overburden summed from grade.
// Throws SubscriptOutOfRange for a layer that is not in the array.
LayerLine LineOfLayer(const GroupSoilProfileStruct& profile, const LateralSoilInputs& inputs, int32_t j);

// The derived lateral forces of one layer and the depths where they act,
// widened once from the singles the layer stores (exactly, so the moments
// are those of the singles).
struct LayerResultants {
    double passiveForce;       // kN
    double passiveResultant;   // depth below grade, m
    double cohesiveForce;      // kN
    double cohesiveResultant;  // depth below grade, m
    // Moment of the forces about `depth`, positive for forces above it, kN·m.
    double MomentAbout(double depth) const
    {
        return (depth - passiveResultant) * passiveForce + (depth - cohesiveResultant) * cohesiveForce;
    }
};
LayerResultants ResultantsOf(const SoilProfileStruct& layer);

// Moment about `depth` of the derived forces of one layer, positive for forces
// above that depth; and the sum of it over layers 1 … last.
double LayerMomentAbout(const SoilProfileStruct& layer, double depth);
double UpperLayersMomentAbout(const GroupSoilProfileStruct& profile, int32_t last, double depth);

// The layer whose depths (top, bottom] hold `depth`, so a depth on a boundary
// belongs to the upper layer: 0 when the depth is not below grade or there
// are no layers, one past the last layer below the profile.
int32_t LayerHolding(const GroupSoilProfileStruct& profile, float depth);

}  // namespace fundara
