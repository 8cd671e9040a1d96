#pragma once
// Why the current design fails, and what every view says of it. The record
// is read from the results the run left in the output units (the checks of
// each design, the axial capacity and stability checks of the unfactored
// combinations) and from the tie design's shear flag, which the run sets; the pages, the sketch and both reports say
// it through the texts below, so that a failing design reads as failing
// wherever it is shown, and a check of an edited design shows at once.

#include "model/AnalysisRecords.h"
#include "model/AxialFailureChecks.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fundara {

struct ProjectState;

// The failures of the reinforcement of one analysis basis.
struct BasisFailures {
    // Design factored combinations (1..) the design in use does not carry,
    // those whose rigid analysis failed included.
    std::vector<int16_t> inadequateCombinations;
    // None of the run's alternatives carries every combination.
    bool noAdequateOption = false;
    // The design in use holds less steel than the minimum ratio of the design.
    bool belowMinimumRatio = false;
    // The cage of the design in use was made for another shaft: shorter than
    // the cage this run requires, or longer than the shaft.
    bool cageNotForShaft = false;
    bool operator==(const BasisFailures&) const = default;
};

struct DesignFailureRecord {
    std::array<BasisFailures, 2> basis;  // 0 rigid, 1 finite element
    // The factored shear exceeds what the section can carry whatever its
    // ties (the tie design's increase-pier-size flag): the shaft must grow.
    bool shearBeyondSection = false;
    // Every check of the unfactored combinations that fails (stability
    // ratio, base pressure, axial capacity, pull-out and uplift factor of
    // safety), by combination, each once.
    std::vector<AxialCheckFailure> axialChecks;
    int16_t outUnits = 0;  // the unit system of the values
    bool operator==(const DesignFailureRecord&) const = default;
};

// The failures of the current design as its results stand.
DesignFailureRecord DesignFailuresOf(const ProjectState& project);

// Whether the design in use of the project's analysis basis fails, or the
// soil or the section fails it whatever the bars.
bool CurrentDesignFails(const ProjectState& project);

// The tie design's flag that the factored shear exceeds the section's limit.
// It rides with the design results of both bases (their reserved word, -1
// when set), so that it stays with the results it belongs to.
bool ShearBeyondSection(const ProjectState& project);
void SetShearBeyondSection(ProjectState& project, bool beyond);

// The verdict of model/CombinationAdequacy.h on a stored check; an axial load
// below `negligibleAxial` (output force units) beside a moment counts as none.
bool CapacityAdequate(const UltCapacityCheck& check, double negligibleAxial);

// 1e-6 of the squash load of the project's shaft with the steel ratio of
// `design`, in the output force units: the axial load below which a stored
// check is judged in bending alone, as the run judged it.
double NegligibleAxialLoadOf(const ProjectState& project, const RebarDesignRecord& design);

// A combination's check that was never made: the design of an alternative
// stops at its first combination that is not adequate and leaves the rest
// cleared (no status, no value).
bool CapacityNotEvaluated(const UltCapacityCheck& check);

// The remark of combination `row` of `shown` (a design of `basis`): "" when
// adequate, "Rigid Analysis Failed" for a combination whose rigid analysis
// failed (rigid basis), "Not checked" for one never evaluated, "Capacity
// Inadequate" otherwise.
std::string CapacityRowRemark(const ProjectState& project, int16_t basis, const RebarDesignRecord& shown, int row);

// The sentences that say why the design in use of `basis` fails, the rigid
// analysis, shear and the checks of the unfactored combinations included;
// empty when it passes.
std::vector<std::string> DesignFailureLines(const ProjectState& project, int16_t basis);

// The same for the suggested alternatives of `basis`: that none of them is
// adequate, and the failures that hold whatever the bars.
std::vector<std::string> OptionFailureLines(const ProjectState& project, int16_t basis);

// The failures of shear and of the unfactored combinations' checks alone, as
// the run's closing messages tell them.
std::vector<std::string> ShearAndSoilFailureLines(const DesignFailureRecord& record);

// The heading a failure summary opens with.
inline constexpr const char* kDesignFailsHeading = "THIS DESIGN FAILS:";

// The heading and the lines, each after the separator; "" when there are none.
std::string FailureSummary(const std::vector<std::string>& lines, const char* separator = " ");

}  // namespace fundara
