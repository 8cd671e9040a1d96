#pragma once
// Everything a project holds in memory: the designs, and the records that
// exist once for the whole program and describe the current design (the
// analysis inputs and results) or the whole project (tables and settings).

#include "model/AnalysisRecords.h"
#include "model/CageLengthRule.h"
#include "model/ProjectRecords.h"
#include "model/ShaftRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fundara {

// What the open project is going through, beside its records; none of it is
// stored in the project file. The project reset clears the results flag and
// the once-per-project questions; a save, an open, New and Close set the rest.
struct ProjectFlags {
    // The project changed since it was last saved; every Apply sets it.
    int16_t bProjectDirty = 0;
    // Path of the last successful open or save ("" for a project without a
    // file); the open project's own path is udtFileHeader.sProjectPath.
    std::string sLastSavedPath;
    // Results of a complete design run exist for the project as it now
    // stands; only a run sets it, and the Reports command refuses without it.
    int16_t bDesignRunDone = 0;
    // Questions the design run and the soil input ask once per project.
    int16_t bBaseInSandAnswered = 0;   // the sand question was answered Yes
    int16_t iTipCohesionWarnings = 0;  // tip-cohesion warnings shown
    int16_t iPercEndBearingConfirms = 0;
};

struct ProjectState {
    // Designs: as entered, and the SI working copy of a run.
    ShaftListRecord udtShafts;
    ShaftListRecord udtShaftsSI;
    int16_t iCurrentShaft = 0;  // position from 1 in udtShafts.udtShaft
    int32_t iNumDesigns = 0;
    // Total length of the current design for the moment charts: SI working
    // units after the conversion to SI, output units after the results'.
    float rLastTotalLengthSI = 0;

    // Per-combination flags (-1/0) of the current design, indices 1 to the
    // number of combinations of the kind: selected for the X or Z chart of the
    // lateral results, and marked empty by the combination editor. Started
    // afresh whenever the totals of that kind are recomputed.
    BoundedArray<int16_t> iPlotAllX;
    BoundedArray<int16_t> iPlotAllZ;
    BoundedArray<int16_t> iAllCombEmpty;
    BoundedArray<int16_t> iPlotUltX;
    BoundedArray<int16_t> iPlotUltZ;
    BoundedArray<int16_t> iUltCombEmpty;

    // How the last run set the program's reinforcement cage. Set by each run.
    CageLengthRule cageRule;

    // Resultant forces of the current design's combinations in output units.
    BoundedArray<UnfactoredCombRecord> udtAllCombResults;
    BoundedArray<UnfactoredCombRecord> udtDesAllCombResults;
    BoundedArray<FactoredCombRecord> udtUltCombResults;

    // Lateral finite-element input and results.
    FlexInputRecord udtFlexInput;
    FlexInputRecord udtFlexInputSI;
    FlexResultSet udtFlexResultSet;
    BoundedArray<FlexResults> udtAllFlexResultsXSI;
    BoundedArray<FlexResults> udtUltFlexResultsXSI;
    BoundedArray<FlexResults> udtAllFlexResultsZSI;
    BoundedArray<FlexResults> udtUltFlexResultsZSI;
    BoundedArray<FlexResults> udtAllFlexResultsX;
    BoundedArray<FlexResults> udtUltFlexResultsX;
    BoundedArray<FlexResults> udtAllFlexResultsZ;
    BoundedArray<FlexResults> udtUltFlexResultsZ;

    // Axial capacity in input, SI working and output units.
    AxialCapacityRecord udtAxial;
    AxialCapacityRecord udtAxialSI;
    AxialCapacityRecord udtAxialOut;

    // Concrete design of each analysis basis.
    DesignResultRecord udtRigidDesign;
    DesignResultRecord udtFEDesign;
    int16_t iAnalysisBasis = 0;  // 0 rigid, 1 finite element
    int16_t iShaftType = 0;      // 0 concrete drilled shaft, 1 auger cast, 2 steel caisson
    int16_t bTypeDepMomOfInertia = 0;  // the inertia follows the shaft type's section
    float rCaissonThickness = 0;  // steel caisson wall, in | mm | mm
    int16_t bUseConcModOfElas = 0;  // the lateral analysis takes the modulus from f'c and wc
    int16_t bEngRebarInfo = 0;      // the English bar table was stored by the user
    int16_t bMetRebarInfo = 0;      // the metric bar table was stored by the user
    int16_t bUseFHWAMethod = 0;   // axial capacity by the FHWA drilled-shaft method
    int16_t bParametersSet = 0;   // the user's design-parameter defaults were loaded
    // Unit systems of the current design as the last project file read held them.
    int16_t iFileInpUnits = 0;
    int16_t iFileOutUnits = 0;

    // Project tables and records.
    ProjectFileHeader udtFileHeader;
    RebarTablesRecord udtRebarTables;
    AnchorTablesRecord udtAnchorTables;
    AnchorRowFlagsRecord udtAnchorRowFlags;
    CostOptionsRecord udtCostOptions;
    ShaftTableRecord udtShaftTable;
    ShaftTableColumnsRecord udtShaftTableCols;
    ReportLayoutRecord udtReportLayout;
    BlowCountRecord udtBlowCounts;
    AnchorLayoutRecord udtAnchorLayout;

    ProjectFlags flags;
};

}  // namespace fundara
