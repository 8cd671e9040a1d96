#pragma once
// One design (`ShaftRecord`) with its sub-records, and the list of designs.
// Every value is in the design's input unit system, except in the SI working
// copy of the list, whose current design is converted before a run. The
// project file stores these records field by field in declaration order, so
// the order and width of every field, the reserved ones included, is part of
// the file format.

#include "core/BoundedArray.h"
#include "model/CombinationRecords.h"
#include "shaft/AnchorBoltStruct.h"

#include <cstdint>
#include <string>

namespace fundara {

struct ProjectInfoRecord {
    std::string sCoName;
    std::string sCoAdd;
    std::string sEngineer;
    std::string sChecker;
    std::string sProjName;
    std::string sProjLoc;
    std::string sClientName;
    std::string sProjNo;
    std::string sPlantType;
    std::string sProjDesc;
    std::string sProjYear;
    std::string sJobType;
    bool operator==(const ProjectInfoRecord&) const = default;
};

// Per-design options. Units follow iInpUnits (English / Metric / SI).
struct DesignParameterRecord {
    int16_t iInpUnits = 0;  // UnitSystem
    int16_t iOutUnits = 0;  // UnitSystem
    std::string sCodeType;     // "American", "IBC", "British", ...
    std::string sCodeVersion;  // "ACI 318 - 1999", ...
    float rConcStrength = 0;        // psi | kg/cm2 | N/mm2
    float rConcUnitWt = 0;          // pcf | kg/m3 | kN/m3
    float rConcCover = 0;           // in | mm | mm
    float rRebarYieldStrength = 0;  // ksi | kg/cm2 | N/mm2
    float rRebarUnitWt = 0;         // pcf | kg/m3 | kN/m3
    float rRebarModElas = 0;        // ksi | kg/cm2 | kN/mm2
    float rMinRebarSpac = 0;        // in | mm | mm
    float rPierMinReinfRatio = 0;   // fraction
    int16_t iMaxNumRebars = 0;
    int16_t iReserved = 0;
    std::string sSoilType;
    float rSoilUnitWt = 0;                  // pcf | kg/m3 | kN/m3
    float rBasicAllSoilPressure = 0;        // psf | kg/cm2 | kPa
    float rUndrainedShearStrength = 0;      // always stored as 0
    float rUnconfinedSoilCompStrength = 0;  // always stored as 0
    float rSoilCohesion = 0;                // psf | kg/cm2 | kPa
    float rPassivePressure = 0;             // always stored as 0
    float rIntFrictionAngle = 0;            // degrees
    int16_t bInclAllWindSoilPressure = 0;
    int16_t bInclAllEQSoilPressure = 0;
    int16_t bInclAllTestSoilPressure = 0;
    float rWindIncreasePercent = 0;
    float rEQIncreasePercent = 0;
    float rTestIncreasePercent = 0;
    float rFSLatStability = 0;
    float rFSOverturning = 0;
    float rFSSoilCohesion = 0;
    float rFSUplift = 0;
    int16_t iLongMaxEngRebarSize = 0;
    int16_t iLongMinEngRebarSize = 0;
    int16_t iTieMaxEngRebarSize = 0;
    int16_t iTieMinEngRebarSize = 0;
    int16_t iLongMaxMetRebarSize = 0;
    int16_t iLongMinMetRebarSize = 0;
    int16_t iTieMaxMetRebarSize = 0;
    int16_t iTieMinMetRebarSize = 0;
    int16_t iDecimalDisplay = 0;  // 0..5
    std::string sNumberFormat;    // NumberFormatFor(iDecimalDisplay)
    int32_t lElevColor = 0;
    int32_t lRebarColor = 0;
    int32_t lPlanSketchColor = 0;
    bool operator==(const DesignParameterRecord&) const = default;
};

// The anchor-bolt pattern at the shaft top: the shaft library's
// AnchorBoltStruct with rCircEdgeDist between rZSpac and rOffangle.
// Lengths in inches (English input) or millimetres (Metric, SI).
struct AnchorBoltRecord {
    int16_t iPatternInd = 0;  // 0 rectangular, 1 circular
    int16_t iTotal = 0;
    int16_t iNumXBolts = 0;
    int16_t iNumZBolts = 0;
    float rXEdgeDist = 0;
    float rZEdgeDist = 0;
    float rXSpac = 0;
    float rZSpac = 0;
    float rCircEdgeDist = 0;
    float rOffangle = 0;  // degrees
    float rProj = 0;
    float rGrout = 0;
    std::string sUserNumTxt;
    std::string sUserDescTxt;
    std::string sUserProjTxt;
    std::string sUserProjDescTxt;
    std::string sUserSpacDescTxt;
    int16_t bInclABSketch = 0;
    int16_t bTextChanged = 0;
    BoundedArray<EachAnchorBoltStruct> udtEachAnchorBolt;
    bool operator==(const AnchorBoltRecord&) const = default;
};

// Forces kip | kgf | kN, moments kip-ft | kgf-m | kN-m.
struct LoadCaseRecord {
    std::string sCase;
    float rAxialload = 0;
    float rShearX = 0;
    float rShearZ = 0;
    float rMomX = 0;
    float rMomZ = 0;
    // Not in the project file: the kind of load (loadcombs' LoadCaseKind) the
    // engineer gave this case when its name says none; 0 until asked, and
    // again after a rename. The default combinations of both kinds take it.
    int16_t iKindGiven = 0;
    bool operator==(const LoadCaseRecord&) const = default;
};

// The first nine fields of the shaft library's SoilProfileStruct.
struct SoilLayerRecord {
    std::string sName;
    float rDepth = 0;             // layer thickness, ft | m | m
    float rIntAngleFriction = 0;  // degrees
    float rCohesion = 0;          // psf | kg/cm2 | kPa
    float rUnitWt = 0;            // pcf | kg/m3 | kN/m3
    float rModOfSubgradeReaction = 0;  // reserved: the lateral input holds the layer moduli
    float rAllSideFriction = 0;        // reserved
    float rAllEndBearing = 0;          // reserved
    int16_t bUserSetDepth = 0;
    bool operator==(const SoilLayerRecord&) const = default;
};

// Where a layer is drawn in the soil profile picture, in picture coordinates.
struct LayerRectRecord {
    float rLeft = 0;
    float rRight = 0;
    float rTop = 0;
    float rBottom = 0;
    bool operator==(const LayerRectRecord&) const = default;
};

struct SoilProfileRecord {
    int16_t iNumLayers = 0;
    int16_t bProfileChanged = 0;
    BoundedArray<SoilLayerRecord> udtSoilProfile;  // 0..iNumLayers, from the top down
    BoundedArray<LayerRectRecord> udtLayerRect;    // 0..iNumLayers
    bool operator==(const SoilProfileRecord&) const = default;
};

// Take-off of the design sketch; filled only in the SI working copy.
struct QuantityRecord {
    float rShaftConcVol = 0;  // cubic yards (English output) or cubic metres
    float rBellConcVol = 0;
    float rTotalConcVol = 0;  // rounded to iDecimalDisplay decimals
    float rLongBarWt = 0;
    float rTieBarWt = 0;
    float rTotalRebarWt = 0;  // rounded; kilograms for Metric and SI output
    bool operator==(const QuantityRecord&) const = default;
};

// One design. Lengths in ft (English input) or m (Metric, SI).
struct ShaftRecord {
    std::string sReserved;
    std::string sShaftName;
    int16_t iReserved = 0;
    int16_t bWarningsPresent = 0;
    float rReserved1 = 0;
    float rReserved2 = 0;
    float rShaftDia = 0;
    float rBellDia = 0;   // 0: no bell
    float rLenShaft = 0;  // straight part: see DeriveShaftLengths
    float rLenBell = 0;
    float rGradeElevation = 0;
    float rHtAboveGrade = 0;
    float rDepthOfWaterTable = 0;
    float rWeatheringZone = 0;            // neglected soil resistance zone
    float rDepthBelowWeatheringZone = 0;  // length below that zone
    float rTotalLength = 0;
    float rReserved3 = 0;
    float rReserved4 = 0;
    float rShaftShapeFactor = 0;
    float rReserved5 = 0;
    float rReserved6 = 0;
    float rReserved7 = 0;
    float rReserved8 = 0;
    int16_t iNumLoadCase = 0;
    int16_t iNumAllLoadComb = 0;
    int16_t iNumUltLoadComb = 0;
    float rRebarCageLength = 0;
    ProjectInfoRecord udtProjectInfo;
    DesignParameterRecord udtDesignParams;
    AnchorBoltRecord udtAnchorBolts;
    BoundedArray<LoadCaseRecord> udtLoads;                  // 0..iNumLoadCase
    BoundedArray<UnfactoredCombRecord> udtAllLoadCombs;     // 0..iNumAllLoadComb
    BoundedArray<UnfactoredCombRecord> udtDesAllLoadCombs;  // 0..iNumAllLoadComb
    BoundedArray<FactoredCombRecord> udtUltLoadCombs;       // 0..iNumUltLoadComb
    BoundedArray<FactoredCombRecord> udtDesUltLoadCombs;    // 0..iNumUltLoadComb
    SoilProfileRecord udtSoil;
    QuantityRecord udtQuantities;
    bool operator==(const ShaftRecord&) const = default;
};

// The designs of a project, addressed from 1; element 0 exists and is stored.
struct ShaftListRecord {
    int16_t iNumShafts = 0;
    BoundedArray<ShaftRecord> udtShaft;  // 0..iNumShafts
    bool operator==(const ShaftListRecord&) const = default;
};

}  // namespace fundara
