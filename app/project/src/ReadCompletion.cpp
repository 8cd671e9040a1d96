#include "ReadCompletion.h"

#include "FileEncoding.h"
#include "core/Numbers.h"
#include "model/DesignLimits.h"
#include "model/UnitConversion.h"
#include "project/FileVersion.h"
#include "project/ProjectFile.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

namespace fundara {

namespace {

// A list counted from 1 must hold elements 1..count.
template <class T>
void CheckCount(int32_t count, const BoundedArray<T>& list, const char* what)
{
    if (count < 0 || (count > 0 && !(list.Contains(1) && list.Contains(count)))) {
        throw CorruptProjectFile(std::string("the count of ") + what + " does not fit its list");
    }
}

// A list that another record counts (the layers of the design, the rows of the
// shaft table): when the file stores it, it must hold elements 1..count. A list
// the file never dimensioned is left as it is, as the files of the versions
// that did not yet fill it are read.
template <class T>
void CheckStoredList(int32_t count, const BoundedArray<T>& list, const char* what)
{
    if (list.IsAllocated()) CheckCount(count, list, what);
}

template <class Combination>
void CheckFactors(const BoundedArray<Combination>& combinations, int16_t numCombinations, int16_t numLoadCases)
{
    for (int32_t j = 1; j <= numCombinations; ++j) {
        CheckStoredList(numLoadCases, combinations[j].rAllFactors, "the factors of a combination");
    }
}

// Stored lateral results: counts within the lateral model and their lists.
void CheckLateralResults(const BoundedArray<FlexResults>& results)
{
    if (!results.IsAllocated()) return;
    for (const FlexResults& result : results) {
        if (result.iNumElements > kMaxLateralElements || result.iNumNodes > kMaxLateralNodes) {
            throw CorruptProjectFile("lateral results larger than the lateral model");
        }
        CheckStoredList(result.iNumElements, result.udtElement, "lateral elements");
        CheckStoredList(result.iNumNodes, result.udtNode, "lateral nodes");
    }
}

void CheckRebarDesign(const RebarDesignRecord& design)
{
    CheckCount(design.iNumUltChecks, design.udtUltCapacity, "capacity checks");
}

void CheckDesignResult(const DesignResultRecord& result)
{
    CheckCount(result.iNumOptions, result.udtOptions, "design options");
    for (int32_t i = 1; i <= result.iNumOptions; ++i) CheckRebarDesign(result.udtOptions[i]);
    CheckRebarDesign(result.udtActualDesign);
}

void CheckDesign(const ShaftRecord& design)
{
    CheckCount(design.iNumLoadCase, design.udtLoads, "load cases");
    CheckCount(design.iNumAllLoadComb, design.udtAllLoadCombs, "unfactored combinations");
    CheckCount(design.iNumUltLoadComb, design.udtUltLoadCombs, "factored combinations");
    CheckFactors(design.udtAllLoadCombs, design.iNumAllLoadComb, design.iNumLoadCase);
    CheckFactors(design.udtUltLoadCombs, design.iNumUltLoadComb, design.iNumLoadCase);
    CheckCount(design.udtSoil.iNumLayers, design.udtSoil.udtSoilProfile, "soil layers");
    if (design.udtSoil.iNumLayers > kMaxSoilLayers) throw CorruptProjectFile("more soil layers than a design holds");
    CheckStoredList(design.udtAnchorBolts.iTotal, design.udtAnchorBolts.udtEachAnchorBolt, "anchor bolts");
}

// The lists the items of a file's version hold for the current design's layers
// and for the anchors, the table rows and the stored results.
void CheckItemsOfVersion(const ProjectState& project)
{
    const ProjectState& p = project;
    const float version = p.udtFileHeader.rFileVersion;
    const int16_t layers = p.udtShafts.udtShaft[p.iCurrentShaft].udtSoil.iNumLayers;
    if (version >= kLateralInputVersion) {
        CheckStoredList(layers, p.udtFlexInput.rLayerSubgradeModulus, "layer subgrade moduli");
        CheckStoredList(layers, p.udtFlexInput.rLayerMomOfInertia, "layer inertias");
    }
    if (version >= kAnchorLayoutVersion) {
        const AnchorLayoutRecord& layout = p.udtAnchorLayout;
        CheckStoredList(layout.iNumAnchors, layout.udtAnchorXZ, "anchor positions");
        CheckStoredList(layout.iNumAnchors, layout.udtAnchorGeom, "anchor geometries");
        CheckStoredList(layout.iNumAnchors, layout.udtAnchorInfo, "anchor embedments");
    }
    if (version >= kResultsVersion) {
        CheckStoredList(p.udtAxial.iNumLayers, p.udtAxial.udtComputedSkinFactors, "computed skin factors");
        CheckStoredList(p.udtAxial.iNumLayers, p.udtAxial.udtUserSkinFactors, "skin factors");
        CheckStoredList(p.udtShaftTable.iNumRows, p.udtShaftTableCols.rRowShaftDia, "shaft table diameters");
        CheckStoredList(p.udtShaftTable.iNumRows, p.udtShaftTableCols.rRowColumn10, "shaft table costs");
        CheckLateralResults(p.udtFlexResultSet.udtAllFlexX);
        CheckLateralResults(p.udtFlexResultSet.udtAllFlexZ);
        CheckLateralResults(p.udtFlexResultSet.udtUltFlexX);
        CheckLateralResults(p.udtFlexResultSet.udtUltFlexZ);
    }
}

ShaftRecord& CurrentDesign(ProjectState& project)
{
    return project.udtShafts.udtShaft[project.iCurrentShaft];
}

// The length units of a unit system: feet and inches, or metres and millimetres.
struct LengthUnits {
    std::string_view length;
    std::string_view small;
};
std::optional<LengthUnits> LengthUnitsOf(int16_t unitSystem)
{
    const std::optional<UnitSystem> system = AsUnitSystem(unitSystem);
    if (!system) return std::nullopt;
    return *system == UnitSystem::English ? LengthUnits{"Foot", "Inch"} : LengthUnits{"Meter", "Millimeter"};
}

float ToSI(float value, std::string_view unit)
{
    float factor = 0;
    return GetConversionFactor(value, unit, factor);
}

// A file with results: the SI values the drawings read before the next run,
// and the stored lateral results back in the output-unit lists. The design
// keeps its own combination counts: the counts of the stored results belong to
// the run that made them, which may precede later edits of the combinations.
void RestoreResults(ProjectState& project)
{
    ProjectState& p = project;
    p.udtShaftsSI.iNumShafts = p.udtShafts.iNumShafts;
    p.udtShaftsSI.udtShaft.Redim(0, p.udtShafts.iNumShafts);
    const ShaftRecord& design = CurrentDesign(project);
    ShaftRecord& si = p.udtShaftsSI.udtShaft[p.iCurrentShaft];
    if (const std::optional<LengthUnits> units = LengthUnitsOf(design.udtDesignParams.iInpUnits)) {
        si.rShaftDia = ToSI(design.rShaftDia, units->length);
        si.rBellDia = ToSI(design.rBellDia, units->length);
        si.rTotalLength = ToSI(design.rTotalLength, units->length);
        si.rHtAboveGrade = ToSI(design.rHtAboveGrade, units->length);
        si.rLenBell = ToSI(design.rLenBell, units->length);
        si.rGradeElevation = ToSI(design.rGradeElevation, units->length);
        si.udtDesignParams.rConcCover = ToSI(design.udtDesignParams.rConcCover, units->small);
        p.udtAxialSI.udtAxialParams.rCasingLength = ToSI(p.udtAxial.udtAxialParams.rCasingLength, units->length);
    }
    p.udtAllFlexResultsX = p.udtFlexResultSet.udtAllFlexX;
    p.udtAllFlexResultsZ = p.udtFlexResultSet.udtAllFlexZ;
    p.udtUltFlexResultsX = p.udtFlexResultSet.udtUltFlexX;
    p.udtUltFlexResultsZ = p.udtFlexResultSet.udtUltFlexZ;
}

// Before 2.0: no lateral input and no anchor layout. Every layer gets the
// gross inertia of the circular shaft, pi D^4 / 64 in the input units (ft^4 or
// m^4), and no subgrade modulus; the anchor layout is built from the design's
// anchor-bolt pattern.
void AddLateralInputAndAnchorLayout(ProjectState& project)
{
    ProjectState& p = project;
    ShaftRecord& design = CurrentDesign(project);
    const int16_t layers = design.udtSoil.iNumLayers;
    p.udtFlexInput.rLayerSubgradeModulus.Redim(0, layers);
    p.udtFlexInput.rLayerMomOfInertia.Redim(0, layers);
    const float inertia = SingleOrOverflow(std::pow(double{design.rShaftDia}, 4) * std::numbers::pi / 64.0);
    for (int32_t i = 1; i <= layers; ++i) p.udtFlexInput.rLayerMomOfInertia[i] = inertia;

    AnchorBoltRecord& bolts = design.udtAnchorBolts;
    AnchorLayoutRecord& layout = p.udtAnchorLayout;
    layout.iNumAnchors = bolts.iTotal;
    if (bolts.iTotal < 1) {
        layout.iNumAnchors = 4;
        bolts.udtEachAnchorBolt.Redim(0, 4);
    }
    layout.udtAnchorXZ.Redim(0, layout.iNumAnchors);
    layout.udtAnchorGeom.Redim(0, layout.iNumAnchors);
    layout.udtAnchorInfo.Redim(0, layout.iNumAnchors);
    layout.iAnchorPattern = bolts.iPatternInd;
    layout.bShowOnSketch = bolts.bInclABSketch;
    layout.iNumAnchorsX = bolts.iNumXBolts;
    layout.iNumAnchorsZ = bolts.iNumZBolts;
    layout.rRadiusToAnchors = bolts.rCircEdgeDist;
    layout.rOffsetAngle = bolts.rOffangle;
    layout.rEdgeDistX = bolts.rXEdgeDist;
    layout.rSpacingX = bolts.rXSpac;
    layout.rEdgeDistZ = bolts.rZEdgeDist;
    layout.rSpacingZ = bolts.rZSpac;
    for (int32_t j = 1; j <= layout.iNumAnchors; ++j) {
        AnchorGeomRecord& geometry = layout.udtAnchorGeom[j];
        geometry.rAnchorDia = bolts.udtEachAnchorBolt[j].rDiameter;
        geometry.rProjectionHeight = bolts.rProj;
        geometry.rGroutThickness = bolts.rGrout;
        layout.udtAnchorInfo[j].rEmbedmentDepth = 0;
    }
}

// The shaft diameter of column 7 of the shaft table, in the output length unit
// (the stored diameter is in the input length unit); 0 for an unknown system.
float ShaftTableDiameter(const ShaftRecord& design)
{
    const std::optional<LengthUnits> input = LengthUnitsOf(design.udtDesignParams.iInpUnits);
    const std::optional<LengthUnits> output = LengthUnitsOf(design.udtDesignParams.iOutUnits);
    if (!input || !output) return 0;
    return ConvertValueFromSI(ToSI(design.rShaftDia, input->length), output->length);
}

// Before 2.2: no axial records, anchor row flags, shaft-table columns or
// results. Axial capacity from direct values with the full end bearing at
// twice the allowable soil pressure and safety factors of 2; no grid row is an
// anchor; every shaft-table row takes the design's diameter.
void AddAxialAndTableDefaults(ProjectState& project)
{
    ProjectState& p = project;
    const ShaftRecord& design = CurrentDesign(project);
    const int16_t layers = design.udtSoil.iNumLayers;

    AxialCapacityRecord& axial = p.udtAxial;
    axial.iNumLayers = layers;
    axial.udtComputedSkinFactors.Redim(0, layers);
    axial.udtUserSkinFactors.Redim(0, layers);
    AxialParamRecord& params = axial.udtAxialParams;
    params.rPercEndBearing = 100;
    params.rPercSkinResistance = 0;
    params.rSFEndBearing = 2;
    params.rSFSkinFriction = 2;
    params.rSFPullOut = 2;
    params.iAxialCapMethod = 0;
    params.rUltEndBearing = SingleOrOverflow(2.0 * design.udtDesignParams.rBasicAllSoilPressure);
    params.rUltSkinResistance = 0;
    params.rUltPullOutResistance = 0;
    params.bConsiderEndBearing = 0;
    params.iPileType = 0;

    AnchorRowFlagsRecord& rows = p.udtAnchorRowFlags;
    rows.iNumEngRows = p.udtRebarTables.iNumEngBars;
    rows.iNumMetRows = p.udtRebarTables.iNumMetBars;
    rows.iEngAnchorRow.Redim(0, rows.iNumEngRows);
    rows.iMetAnchorRow.Redim(0, rows.iNumMetRows);

    const int16_t tableRows = p.udtShaftTable.iNumRows;
    p.udtShaftTableCols.rRowShaftDia.Redim(0, tableRows);
    p.udtShaftTableCols.rRowColumn10.Redim(0, tableRows);
    const float diameter = ShaftTableDiameter(design);
    for (int32_t r = 1; r <= tableRows; ++r) p.udtShaftTableCols.rRowShaftDia[r] = diameter;
}

// Before 2.6: no blow counts; one empty count per layer.
void AddBlowCounts(ProjectState& project)
{
    const int16_t layers = CurrentDesign(project).udtSoil.iNumLayers;
    project.udtBlowCounts.iNumLayers = layers;
    project.udtBlowCounts.udtBlowCounts.Redim(0, layers);
}

}  // namespace

void CheckListCounts(const ProjectState& project)
{
    const ProjectState& p = project;
    CheckCount(p.udtShafts.iNumShafts, p.udtShafts.udtShaft, "designs");
    if (p.iCurrentShaft < 1 || p.iCurrentShaft > p.udtShafts.iNumShafts) {
        throw CorruptProjectFile("the file holds no design " + std::to_string(p.iCurrentShaft));
    }
    for (int32_t i = 1; i <= p.udtShafts.iNumShafts; ++i) CheckDesign(p.udtShafts.udtShaft[i]);
    CheckCount(p.udtRebarTables.iNumEngBars, p.udtRebarTables.udtEngBars, "English bars");
    CheckCount(p.udtRebarTables.iNumMetBars, p.udtRebarTables.udtMetBars, "metric bars");
    CheckCount(p.udtAnchorTables.iNumEngAnchors, p.udtAnchorTables.udtEngAnchors, "English anchors");
    CheckCount(p.udtAnchorTables.iNumMetAnchors, p.udtAnchorTables.udtMetAnchors, "metric anchors");
    CheckCount(p.udtAnchorRowFlags.iNumEngRows, p.udtAnchorRowFlags.iEngAnchorRow, "English grid rows");
    CheckCount(p.udtAnchorRowFlags.iNumMetRows, p.udtAnchorRowFlags.iMetAnchorRow, "metric grid rows");
    CheckCount(p.udtCostOptions.iNumCostRows, p.udtCostOptions.udtCostRows, "cost rows");
    CheckCount(p.udtShaftTable.iNumRows, p.udtShaftTable.udtRows, "shaft table rows");
    CheckCount(p.udtBlowCounts.iNumLayers, p.udtBlowCounts.udtBlowCounts, "blow counts");
    CheckDesignResult(p.udtRigidDesign);
    CheckDesignResult(p.udtFEDesign);
    CheckItemsOfVersion(project);
}

std::string UpgradeAciCodeVersion(const ProjectState& project)
{
    const ProjectState& p = project;
    const DesignParameterRecord& params = p.udtShafts.udtShaft[p.iCurrentShaft].udtDesignParams;
    const float version = p.udtFileHeader.rFileVersion;
    if (!(version > 0 && version < kFhwaVersion && params.sCodeType == "American")) return params.sCodeVersion;
    // The design parameters offer the 1999, 2002 and 2005 editions of ACI 318.
    if (params.sCodeVersion == "ACI 318 - 1995" || params.sCodeVersion == "ACI 318 - 1999") return "ACI 318 - 1999";
    if (params.sCodeVersion == "ACI 318 - 2002") return "ACI 318 - 2002";
    return "ACI 318 - 2005";
}

void CompleteReadProject(ProjectState& project)
{
    const float version = project.udtFileHeader.rFileVersion;
    ShaftRecord& design = CurrentDesign(project);
    design.udtDesignParams.sCodeVersion = UpgradeAciCodeVersion(project);
    project.iFileInpUnits = design.udtDesignParams.iInpUnits;
    project.iFileOutUnits = design.udtDesignParams.iOutUnits;
    // A project saved before its design parameters were ever set (a new
    // project that was neither applied nor run) takes the user's defaults at
    // its run, never a concrete strength of 0.
    const DesignParameterRecord& params = design.udtDesignParams;
    project.bParametersSet = params.iLongMaxEngRebarSize == 0 && params.rConcStrength == 0 ? 0 : -1;
    project.flags.sLastSavedPath = project.udtFileHeader.sProjectPath;
    // Results read from a file are not shown until the project is run again:
    // nothing in the file says they still match its inputs.
    project.flags.bDesignRunDone = 0;

    if (version >= kResultsVersion) RestoreResults(project);
    if (version < kLateralInputVersion) AddLateralInputAndAnchorLayout(project);
    if (version < kResultsVersion) AddAxialAndTableDefaults(project);
    if (version < kFhwaVersion) AddBlowCounts(project);
}

}  // namespace fundara
