#pragma once
// Project-wide tables and records: file header, bar and anchor tables, cost
// options, shaft table, report layout, blow counts and the anchor layout. Each
// is stored whole in the project file, field by field in declaration order.
// Tables are dimensioned from 0 and used from 1.

#include "core/BoundedArray.h"
#include "model/SpareFields.h"
#include "rebarinfo/RebarData.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fundara {

// The header's signature is a fixed-length string: exactly this many bytes in
// the file, blank-padded on the right.
inline constexpr std::size_t kSignatureLength = 21;
inline constexpr std::string_view kProjectSignature = "KorvaneFundaraFdnProg";

struct ProjectFileHeader {
    std::string sSignature;  // fixed length kSignatureLength
    float rFileVersion = 0;  // Major.MinorRevision, e.g. 3.05 for 3.0.5
    std::string sProjectPath;
    bool operator==(const ProjectFileHeader&) const = default;
};

struct RebarTablesRecord {
    int16_t iNumEngBars = 0;
    int16_t iNumMetBars = 0;
    BoundedArray<RebarData> udtEngBars;      // 1..iNumEngBars
    BoundedArray<RebarData> udtMetBars;      // 1..iNumMetBars
    BoundedArray<RebarData> udtEngToMetBar;  // metric equivalent of each English bar
    BoundedArray<RebarData> udtMetToEngBar;  // English equivalent of each metric bar
    bool operator==(const RebarTablesRecord&) const = default;
};

struct AnchorTablesRecord {
    int16_t bUseAnchorsAsRebars = 0;
    int16_t bEngAnchorInfo = 0;
    int16_t bMetAnchorInfo = 0;
    float rAnchorYieldStrength = 0;    // input units
    float rAnchorYieldStrengthSI = 0;  // SI working units
    int16_t iNumEngAnchors = 0;
    int16_t iNumMetAnchors = 0;
    BoundedArray<RebarData> udtEngAnchors;
    BoundedArray<RebarData> udtMetAnchors;
    BoundedArray<RebarData> udtEngToMetAnchor;
    BoundedArray<RebarData> udtMetToEngAnchor;
    bool operator==(const AnchorTablesRecord&) const = default;
};

// Marks which rows of the bar-and-anchor grids are anchors (-1) or bars (0).
struct AnchorRowFlagsRecord {
    BoundedArray<int16_t> iEngAnchorRow;
    BoundedArray<int16_t> iMetAnchorRow;
    int16_t iNumEngRows = 0;
    int16_t iNumMetRows = 0;
    bool operator==(const AnchorRowFlagsRecord&) const = default;
};

struct UnitCostRecord {
    float rDrilling = 0;
    float rConcrete = 0;
    float rReinfSteel = 0;
    float rGrouting = 0;
    float rBackfilling = 0;
    float rOther = 0;
    float rSpare = 0;
    SpareVariant vSpare;
    bool operator==(const UnitCostRecord&) const = default;
};

struct ShaftCostRow {
    std::string sDesignation;
    std::string sDescription;
    float rCostDiameter = 0;
    int16_t bCasing = 0;
    std::string sSubsurfaceCondn;
    std::string sUnit;
    float rUnitCost = 0;
    std::string sSpare;
    int32_t lSpare = 0;
    SpareVariant vSpare;
    bool operator==(const ShaftCostRow&) const = default;
};

struct CostOptionsRecord {
    int16_t iCostMethod = 0;  // 0 material/operation based, 1 unit length based
    int16_t iNumCostRows = 0;
    int16_t bUnitCostsEntered = 0;
    std::string sCostDesignation;
    UnitCostRecord udtUnitCosts;
    BoundedArray<ShaftCostRow> udtCostRows;  // 1..iNumCostRows
    bool operator==(const CostOptionsRecord&) const = default;
};

struct ShaftTableRow {
    std::string sColumn1;
    float rColumn2 = 0;
    float rColumn3 = 0;
    float rColumn4 = 0;
    float rColumn5 = 0;
    float rColumn6 = 0;
    float rShaftLength = 0;  // column 8
    float rBellHeight = 0;   // column 9
    bool operator==(const ShaftTableRow&) const = default;
};

struct ShaftTableRecord {
    int16_t iNumRows = 0;
    BoundedArray<ShaftTableRow> udtRows;  // 1..iNumRows
    bool operator==(const ShaftTableRecord&) const = default;
};

struct ShaftTableColumnsRecord {
    BoundedArray<float> rRowShaftDia;  // column 7, one per row
    BoundedArray<float> rRowColumn10;  // column 10 (the sketch's cost)
    BoundedArray<float> rRowSpare;     // never filled
    bool operator==(const ShaftTableColumnsRecord&) const = default;
};

struct ReportLateralSection {
    int16_t bChosen = 0;
    int16_t bSpare = 0;
    BoundedArray<int16_t> iSpareCombs1;
    BoundedArray<int16_t> iSpareCombs2;
    bool operator==(const ReportLateralSection&) const = default;
};

struct ReportSectionsRecord {
    int16_t bDesignInfo = 0;
    int16_t bSoilProfile = 0;
    int16_t bAppLoads = 0;
    int16_t bUnfactoredCombs = 0;
    int16_t bFactoredCombs = 0;
    int16_t bAxialCapa = 0;
    ReportLateralSection udtLatDeflection;
    ReportLateralSection udtSoilPressure;
    ReportLateralSection udtShearForce;
    ReportLateralSection udtBendingMoment;
    ReportLateralSection udtSpareSection;
    bool operator==(const ReportSectionsRecord&) const = default;
};

// The charts of one combination kind and direction.
struct ReportGraphSelection {
    int16_t iSpareFlag = 0;
    int16_t bAllCombs = 0;
    int16_t iNumGraphs = 0;
    BoundedArray2D<int16_t> iGraphCombs;  // graph x position: combination numbers
    bool operator==(const ReportGraphSelection&) const = default;
};

struct ReportGraphGroup {
    int16_t iSpare1 = 0;
    int16_t iSpare2 = 0;
    ReportGraphSelection udtAllX;
    ReportGraphSelection udtAllZ;
    ReportGraphSelection udtUltX;
    ReportGraphSelection udtUltZ;
    bool operator==(const ReportGraphGroup&) const = default;
};

struct ReportGraphsRecord {
    int16_t iSpare = 0;
    ReportGraphGroup udtSpareGroup;
    ReportGraphGroup udtLatDeflection;
    ReportGraphGroup udtSoilPressure;
    ReportGraphGroup udtShearForce;
    ReportGraphGroup udtBendingMoment;
    bool operator==(const ReportGraphsRecord&) const = default;
};

struct ReportDesignSectionsRecord {
    int16_t bDesignSketch = 0;
    int16_t bDesignSummary = 0;
    int16_t iSpare1 = 0;
    int16_t iSpare2 = 0;
    int16_t iSpare3 = 0;
    bool operator==(const ReportDesignSectionsRecord&) const = default;
};

struct ReportLayoutRecord {
    int16_t bSectionsChosen = 0;
    int16_t bGraphsChosen = 0;
    int16_t bLayoutDone = 0;
    ReportSectionsRecord udtSections;
    ReportGraphsRecord udtGraphs;
    ReportDesignSectionsRecord udtDesignSections;
    int16_t bCustomReport = 0;
    bool operator==(const ReportLayoutRecord&) const = default;
};

struct BlowCountElement {
    float rBlowCount = 0;  // SPT N of the layer
    float rSpare = 0;
    bool operator==(const BlowCountElement&) const = default;
};

struct BlowCountRecord {
    int16_t iNumLayers = 0;
    BoundedArray<BlowCountElement> udtBlowCounts;  // 1..iNumLayers
    bool operator==(const BlowCountRecord&) const = default;
};

// A point of the shaft plan: origin at the shaft centre, X right, Z up.
struct PlanPoint {
    float rX = 0;
    float rZ = 0;
    bool operator==(const PlanPoint&) const = default;
};

// Pier and cage data of the anchor conflict check.
struct PierDataRecord {
    float rPierDiameter = 0;
    float rPierDimZ = 0;
    float rPierDimX = 0;
    int16_t iPierShape = 0;  // 0 rectangular pier, 1 circular shaft
    int16_t iSpare = 0;
    std::string sSpare;
    SpareBytes<26> spareValues{};
    bool operator==(const PierDataRecord&) const = default;
};

// Check result and texts of one anchor.
struct AnchorInfoRecord {
    std::string sSpare1;
    float rEmbedmentDepth = 0;
    SpareBytes<4> spareValues1{};
    std::string sSpare2;
    SpareBytes<4> spareValues2{};
    std::string sSpare3;
    SpareBytes<48> spareValues3{};
    bool operator==(const AnchorInfoRecord&) const = default;
};

// Geometry of one anchor.
struct AnchorGeomRecord {
    int32_t lSpare1 = 0;
    float rAnchorDia = 0;
    float rProjectionHeight = 0;
    float rGroutThickness = 0;
    std::string sSpare1;
    std::string sSpare2;
    int32_t lSpare2 = 0;
    bool operator==(const AnchorGeomRecord&) const = default;
};

struct RebarLayoutRecord {
    float rBarDiameter = 0;
    float rCover = 0;
    float rTieDiameter = 0;
    BoundedArray<PlanPoint> udtBarXZ;  // bar centres
    bool operator==(const RebarLayoutRecord&) const = default;
};

// Anchor pattern and anchor/bar conflict settings, with the per-anchor data of
// the last check. Lengths in inches (English output) or millimetres.
struct AnchorLayoutRecord {
    int16_t iAnchorPattern = 0;  // 0 rectangular, 1 circular, 2 user coordinates
    int16_t iNumAnchors = 0;
    int16_t iNumAnchorsX = 0;
    int16_t iNumAnchorsZ = 0;
    int16_t iNumAnchorsCircular = 0;
    float rConflictLimit = 0;
    float rEdgeDistX = 0;
    float rEdgeDistZ = 0;
    float rSpacingX = 0;
    float rSpacingZ = 0;
    float rRadiusToAnchors = 0;
    float rOffsetAngle = 0;  // degrees
    int16_t bShowOnSketch = 0;
    int16_t bConsiderConflict = 0;
    int16_t bUserCoordinates = 0;
    int16_t bUserAnchorNote = 0;
    std::string sAnchorNote;
    PierDataRecord udtPierData;
    SpareBytes<40> udtLayoutSpare{};
    BoundedArray<AnchorInfoRecord> udtAnchorInfo;  // 0..iNumAnchors
    BoundedArray<AnchorGeomRecord> udtAnchorGeom;  // 0..iNumAnchors
    BoundedArray<PlanPoint> udtAnchorXZ;           // 0..iNumAnchors
    RebarLayoutRecord udtRebarLayout;
    int16_t iConflictCriterion = 0;  // 0 a number of diameters, 1 a distance
    float rConflictFactor = 0;
    std::string sConflictBasis;  // "Anchor Diameters" or "Rebar Diameters"
    float rConflictDistance = 0;
    float rAnchorCalcValue = 0;
    bool operator==(const AnchorLayoutRecord&) const = default;
};

}  // namespace fundara
