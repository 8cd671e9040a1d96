#pragma once
// Program-wide records of the analyses of the current design: the lateral
// finite-element input and stored results, the axial capacity settings and
// results, and the concrete design of one analysis basis. Field order and
// widths are those of the project file.

#include "core/BoundedArray.h"
#include "model/SpareFields.h"
#include "rebarinfo/RebarData.h"
#include "stiffness/FlexResults.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fundara {

// Lateral finite-element input. Units of the input copy: psi | kgf/cm2 | MPa
// for the modulus, kip/ft3 | kgf/cm3 | MN/m3 for subgrade moduli, ft4 | m4 | m4
// for inertias; the SI copy holds kPa, kN/m3 and m4. A, B and n of the modulus
// equation stay as entered in both copies.
struct FlexInputRecord {
    int16_t iSupportCondition = 0;  // head restraint 0, 1 or 2
    float rConcElasModulus = 0;
    float rConstSubgradeModulus = 0;
    float rSubgradeModA = 0;  // k = A + B z^n
    float rSubgradeModB = 0;
    float rSubgradeModN = 0;
    int16_t bUseSubgradeModEquation = 0;  // 0: per-layer moduli
    float rDefaultMomOfInertia = 0;
    BoundedArray<float> rReservedArray1;
    BoundedArray<float> rReservedArray2;
    BoundedArray<float> rLayerSubgradeModulus;  // per soil layer
    BoundedArray<float> rLayerMomOfInertia;     // per soil layer
    BoundedArray<float> rReservedArray3;        // never dimensioned
    BoundedArray<float> rReservedArray4;
    BoundedArray<float> rReservedArray5;
    BoundedArray<float> rReservedArray6;
    BoundedArray<float> rReservedArray7;
    SpareVariant vReserved;
    bool operator==(const FlexInputRecord&) const = default;
};

// The stored lateral results (output units), one FlexResults per combination.
struct FlexResultSet {
    int16_t iNumAllCombs = 0;
    int16_t iNumUltCombs = 0;
    BoundedArray<FlexResults> udtAllFlexX;
    BoundedArray<FlexResults> udtUltFlexX;
    BoundedArray<FlexResults> udtAllFlexZ;
    BoundedArray<FlexResults> udtUltFlexZ;
    bool operator==(const FlexResultSet&) const = default;
};

// The caption of a pile type, as the axial options name it: "Drilled" (0) or
// "Driven" (1); "" for another.
inline std::string_view PileTypeCaption(int16_t pileType)
{
    return pileType == 0 ? "Drilled" : pileType == 1 ? "Driven" : "";
}

// Units of the input copy: pressures psf | kgf/cm2 | kPa, unit weights
// pcf | kgf/m3 | kN/m3, lengths ft | m | m.
struct AxialParamRecord {
    int16_t iPileType = 0;       // 0 drilled, 1 driven
    std::string sPileTypeText;   // "Drilled" or "Driven"
    int16_t bConsiderEndBearing = 0;
    int16_t iAxialCapMethod = 0;    // 0 direct ultimate values, 1 soil parameters
    int16_t iEndBearingMethod = 0;  // 0 soil at the tip, 1 bearing-capacity factors
    int16_t bProgSkinResistance = 0;
    float rTipCohesion = 0;
    float rTipSoilUnitWt = 0;
    float rTipAngleOfFriction = 0;  // degrees
    float rReserved = 0;
    float rUltEndBearing = 0;
    float rUltSkinResistance = 0;
    float rUltPullOutResistance = 0;
    float rSFEndBearing = 0;
    float rSFSkinFriction = 0;
    float rSFPullOut = 0;
    float rPercEndBearing = 0;      // percent
    float rPercSkinResistance = 0;  // percent
    int16_t bSteelCasing = 0;
    float rCasingSkinReduction = 0;  // percent
    float rCasingLength = 0;
    int16_t iCasingTipLayer = 0;
    float rSkinResistance = 0;       // never converted between the copies
    float rAllowSkinResistance = 0;  // kip | kgf | kN
    float rEndBearing = 0;           // kip | kgf | kN
    bool operator==(const AxialParamRecord&) const = default;
};

// Ten 32-bit fields that nothing addresses.
struct AxialReservedBlock {
    std::array<float, 10> rValues{};
    bool operator==(const AxialReservedBlock&) const = default;
};

// Pure numbers, never converted between the copies.
struct BearingFactorRecord {
    float rEffAreaRatio = 0;
    float rEffStressRatio = 0;
    float rNc = 0;
    float rNq = 0;
    float rNgamma = 0;
    float rNFactor = 0;
    float rShapeFactorC = 0;
    float rShapeFactorQ = 0;
    float rShapeFactorGamma = 0;
    float rPilePointWidth = 0;
    bool operator==(const BearingFactorRecord&) const = default;
};

struct LayerSkinFactor {
    float rAlpha = 0;
    float rBeta = 0;
    int16_t bSubmerged = 0;
    float rEffStress = 0;  // psf | kgf/m2 | kPa
    bool operator==(const LayerSkinFactor&) const = default;
};

struct AxialCapacityRecord {
    int16_t iNumLayers = 0;
    int16_t iTipLayer = 0;
    float rTotalAxialCapacity = 0;  // rEndBearing + rAllowSkinResistance
    float rPullOutCapacity = 0;     // shaft weight included
    BoundedArray<float> rSettlement;  // per unfactored combination, in | mm | mm
    AxialParamRecord udtAxialParams;
    AxialReservedBlock udtReserved;
    BearingFactorRecord udtBearingFactors;
    BoundedArray<LayerSkinFactor> udtComputedSkinFactors;  // per soil layer
    BoundedArray<LayerSkinFactor> udtUserSkinFactors;      // per soil layer
    bool operator==(const AxialCapacityRecord&) const = default;
};

// Capacity check of one design for one factored combination.
struct UltCapacityCheck {
    float rAppliedAxialLoad = 0;
    float rAllowedAxialLoad = 0;
    float rAppliedMoment = 0;
    float rAllowedMoment = 0;
    int16_t iStatus = 0;
    bool operator==(const UltCapacityCheck&) const = default;
};

// One reinforcement design of the shaft section, in the design's output units
// (in and sq in, or mm and sq mm; the cage length in ft or m).
struct RebarDesignRecord {
    RebarData udtLongBar;
    int16_t iBarOrientation = 0;
    float rReserved20 = 0;
    float rAreaProvided = 0;  // iNumLongBars x bar area
    float rReinfRatio = 0;    // rAreaProvided / gross area
    int16_t iNumLongBars = 0;
    float rLongBarSpacing = 0;
    int16_t bTiesUserSet = 0;
    RebarData udtTieBar;
    int16_t iUpperTieNo = 0;
    float rUpperTieSpacing = 0;
    int16_t iLowerTieNo = 0;
    float rLowerTieSpacing = 0;
    int16_t iRemainTieNo = 0;
    float rTieSpacing = 0;
    int16_t iNumTies = 0;
    float rReqTieArea = 0;     // required area per unit length x cage length
    float rReqTieSpacing = 0;  // spacing of the controlling load case
    float rCageLength = 0;
    int16_t iNumUltChecks = 0;
    BoundedArray<UltCapacityCheck> udtUltCapacity;  // 0..iNumUltChecks
    bool operator==(const RebarDesignRecord&) const = default;
};

// The concrete design of one analysis basis.
struct DesignResultRecord {
    int16_t iNumOptions = 0;
    int16_t iSelectedOption = 0;  // the chosen design is udtOptions[iSelectedOption + 1]
    int16_t iReserved4 = 0;
    BoundedArray<RebarDesignRecord> udtOptions;  // 0..iNumOptions, used from 1
    RebarDesignRecord udtActualDesign;
    RebarDesignRecord udtDesign3;  // reserved
    bool operator==(const DesignResultRecord&) const = default;
};

}  // namespace fundara
