/*
 * Gathers the reasons why the current shaft's design fails and words them for display.
 * DesignFailuresOf fills a record with the shear flag, the failed axial checks and, for reinforced
 * concrete, the failures of the rigid and finite element designs. DesignFailureLines and
 * OptionFailureLines turn that record into sentences for the design in use and for the suggested
 * options. CapacityRowRemark is the shared verdict on one combination, so the lists of failures
 * rest on the same test as the remark for a single row.
 */
#include "model/DesignFailures.h"

#include "model/AxialFailureChecks.h"
#include "model/CombinationAdequacy.h"
#include "model/ProjectState.h"
#include "model/RigidShearFailureText.h"
#include "model/ShaftType.h"
#include "model/UnitConversion.h"
#include "model/UnitNames.h"

#include "core/Numbers.h"

#include <algorithm>
#include <optional>

namespace fundara {

namespace {

// Rigid analysis failures count on basis 0 only; the row number is the combination number.
bool IsRigidShearFailure(const std::vector<int16_t>& rigidFailures, int16_t basis, int row)
{
    return basis == 0 && std::find(rigidFailures.begin(), rigidFailures.end(), row) != rigidFailures.end();
}

// A cage this much shorter than the program's, or longer than the shaft, is
// one made for another shaft (the capacity page's tolerance on a saved cage).
constexpr float kCageToleranceFeet = 1.0F;
constexpr float kCageToleranceMetres = 0.3F;
// A ratio read back in the output units may differ from the design's minimum
// by the rounding of single precision, not by a bar.
constexpr double kRatioRounding = 1e-4;

// Any remark counts as short, including a row that was not checked.
bool AnyCombinationShort(const RebarDesignRecord& design, int16_t n, const ProjectState& project, int16_t basis)
{
    for (int16_t k = 1; k <= n; ++k) {
        if (!CapacityRowRemark(project, basis, design, k).empty()) return true;
    }
    return false;
}

// The current shaft must exist in both the entered and the SI lists; DesignFailuresOf tests this
// before calling.
BasisFailures BasisFailuresOf(const ProjectState& project, int16_t basis, const DesignResultRecord& result)
{
    BasisFailures failures;
    const ShaftRecord& design = project.udtShafts.udtShaft[project.iCurrentShaft];
    const ShaftRecord& si = project.udtShaftsSI.udtShaft[project.iCurrentShaft];
    const int16_t n = design.iNumUltLoadComb;

    bool anyOption = false;
    bool anyAdequate = false;
    for (int k = 1; k <= result.iNumOptions && result.udtOptions.Contains(k); ++k) {
        const RebarDesignRecord& option = result.udtOptions[k];
        // An option with neither bar size nor bar diameter is an empty slot and must not count as
        // a suggestion.
        if (option.udtLongBar.iSize == 0 && option.udtLongBar.rDiameter == 0) continue;
        anyOption = true;
        anyAdequate = anyAdequate || !AnyCombinationShort(option, n, project, basis);
    }
    // Having no options at all is not reported as a lack of adequate ones.
    failures.noAdequateOption = anyOption && !anyAdequate;

    const RebarDesignRecord& inUse = result.udtActualDesign;
    // Without bars there is no design in use to judge, so only the finding on the options is
    // returned.
    if (inUse.iNumLongBars <= 0) return failures;
    for (int16_t k = 1; k <= n; ++k) {
        if (!CapacityRowRemark(project, basis, inUse, k).empty()) failures.inadequateCombinations.push_back(k);
    }
    // The design parameters as entered: a reopened project has no SI copy of them.
    const double minimum = design.udtDesignParams.rPierMinReinfRatio;
    // A minimum of 0.01 puts the limit at 0.009999: a ratio of 0.0099995 still passes, 0.0099 does
    // not.
    failures.belowMinimumRatio = inUse.rReinfRatio < minimum * (1 - kRatioRounding);

    const bool english = design.udtDesignParams.iOutUnits == English;
    const float tolerance = english ? kCageToleranceFeet : kCageToleranceMetres;
    // The shaft length is brought to the output units, in which the cage lengths and the tolerance
    // are compared with it.
    const double total = ConvertValueFromSI(si.rTotalLength, english ? "Foot" : "Meter");
    // The selected option is counted from 0, the options from 1.
    const int selected = result.iSelectedOption + 1;
    const float program = result.udtOptions.Contains(selected) ? result.udtOptions[selected].rCageLength : 0.0F;
    // With a 30 ft shaft and a 25 ft program cage, 24.5 ft passes, while 23.5 ft is too short and
    // 31.5 ft too long. The test for a short cage is skipped when either cage length is 0.
    failures.cageNotForShaft = inUse.rCageLength > total + tolerance ||
                               (program > 0 && inUse.rCageLength > 0 && program - inUse.rCageLength > tolerance);
    return failures;
}

// Every check of the unfactored combinations that fails, each once: the
// stored results for the pressures and the uplift, the design copy for the
// resultant's stability ratio and the axial load.
std::vector<AxialCheckFailure> AxialChecksOf(const ProjectState& project, const ShaftRecord& design)
{
    std::vector<AxialCheckFailure> checks;
    const AxialParamRecord& axial = project.udtAxial.udtAxialParams;
    for (int16_t i = 1; i <= design.iNumAllLoadComb && design.udtAllLoadCombs.Contains(i); ++i) {
        const UnfactoredCombRecord& stored = design.udtAllLoadCombs[i];
        const UnfactoredCombRecord& resultant =
            design.udtDesAllLoadCombs.Contains(i) ? design.udtDesAllLoadCombs[i] : stored;
        // The base pressure is checked for X and for Z; a check counts once.
        for (const BearingDirection direction : {BearingDirection::X, BearingDirection::Z}) {
            for (const AxialCheckFailure& failure : AxialCheckFailures(i, stored, resultant, direction,
                                                                        project.udtAxialOut, axial,
                                                                        design.udtDesignParams)) {
                // Only the bearing check depends on the direction, so the second pass finds the
                // other failures again. When the pressure is exceeded both ways, the figures for X
                // are kept.
                const bool known = std::any_of(checks.begin(), checks.end(), [&](const AxialCheckFailure& f) {
                    return f.combination == i && f.check == failure.check;
                });
                if (!known) checks.push_back(failure);
            }
        }
    }
    return checks;
}

// The failures that hold whatever the bars: the rigid analysis (rigid basis),
// then shear and the checks of the unfactored combinations.
void AddSectionAndSoilLines(const ProjectState& project, int16_t basis, const DesignFailureRecord& record,
                            std::vector<std::string>& lines)
{
    if (basis == 0) {
        if (std::string rigid = RigidShearFailureText(project); !rigid.empty()) lines.push_back(std::move(rigid));
    }
    for (std::string& line : ShearAndSoilFailureLines(record)) lines.push_back(std::move(line));
}

}  // namespace

DesignFailureRecord DesignFailuresOf(const ProjectState& project)
{
    DesignFailureRecord record;
    // The shear flag is read before the shaft is looked up, so it is reported even without a
    // current shaft.
    record.shearBeyondSection = ShearBeyondSection(project);
    if (!project.udtShafts.udtShaft.Contains(project.iCurrentShaft)) return record;
    const ShaftRecord& design = project.udtShafts.udtShaft[project.iCurrentShaft];
    record.outUnits = design.udtDesignParams.iOutUnits;
    record.axialChecks = AxialChecksOf(project, design);

    // Steel caissons get no reinforcement design: their records tell nothing.
    if (project.udtShaftsSI.udtShaft.Contains(project.iCurrentShaft) && IsReinforcedConcrete(project.iShaftType)) {
        // Index 0 holds the rigid basis and index 1 the finite element basis, the same numbers the
        // callers pass as basis.
        record.basis[0] = BasisFailuresOf(project, 0, project.udtRigidDesign);
        record.basis[1] = BasisFailuresOf(project, 1, project.udtFEDesign);
    }
    return record;
}

bool CurrentDesignFails(const ProjectState& project)
{
    // A line of text is the criterion: whatever adds a sentence to DesignFailureLines also makes
    // the design count as failing. A lack of adequate options does not, as only OptionFailureLines
    // reports it.
    return !DesignFailureLines(project, project.iAnalysisBasis).empty();
}

bool ShearBeyondSection(const ProjectState& project)
{
    return project.udtRigidDesign.iReserved4 != 0 || project.udtFEDesign.iReserved4 != 0;
}

// The flag lives in iReserved4 of both design records. ResetDesignResults sets that field to 0, so
// the flag has to be set after such a reset to survive.
void SetShearBeyondSection(ProjectState& project, bool beyond)
{
    const int16_t flag = beyond ? -1 : 0;
    project.udtRigidDesign.iReserved4 = flag;
    project.udtFEDesign.iReserved4 = flag;
}

std::vector<std::string> ShearAndSoilFailureLines(const DesignFailureRecord& record)
{
    std::vector<std::string> lines;
    if (record.shearBeyondSection)
        lines.emplace_back("The factored shear is greater than the largest shear the section can carry under the "
                           "design code: no ties make it adequate; increase the shaft diameter.");
    for (std::string& line : AxialFailureLines(record.axialChecks, record.outUnits)) lines.push_back(std::move(line));
    return lines;
}

bool CapacityAdequate(const UltCapacityCheck& check, double negligibleAxial)
{
    return StrengthReachesLoads(
        {check.rAppliedAxialLoad, check.rAllowedAxialLoad, check.rAppliedMoment, check.rAllowedMoment},
        negligibleAxial);
}

// Returns the limit in output units, to match the axial loads of the capacity checks. Without a
// current shaft or with unknown units it returns 0, and then no axial load is negligible.
double NegligibleAxialLoadOf(const ProjectState& project, const RebarDesignRecord& design)
{
    if (!project.udtShafts.udtShaft.Contains(project.iCurrentShaft)) return 0;
    const ShaftRecord& shaft = project.udtShafts.udtShaft[project.iCurrentShaft];
    const DesignParameterRecord& params = shaft.udtDesignParams;
    const std::optional<UnitSystem> in = AsUnitSystem(params.iInpUnits);
    const std::optional<UnitSystem> out = AsUnitSystem(params.iOutUnits);
    if (!in || !out) return 0;
    // The section as the run took it, in SI working units (m, kPa, kN).
    const double diameter = double{shaft.rShaftDia} * UnitFactor(kLengthUnits.For(*in));
    const double concrete = double{params.rConcStrength} * UnitFactor(kConcreteStressUnits.For(*in));
    // The anchor yield strength is already in SI and takes no factor; the rebar strength is in
    // input units.
    const double steel = project.udtAnchorTables.bUseAnchorsAsRebars != 0
                             ? double{project.udtAnchorTables.rAnchorYieldStrengthSI}
                             : double{params.rRebarYieldStrength} * UnitFactor(kSteelStressUnits.For(*in));
    // The reinforcement ratio times the gross area gives the steel area.
    const double squash = SquashLoad(diameter, concrete, steel, double{design.rReinfRatio} * GrossArea(diameter));
    return NegligibleAxialLoad(squash) / UnitFactor(kForceUnits.For(*out));
}

// A check equal to a newly made record is taken as one that was never filled in.
bool CapacityNotEvaluated(const UltCapacityCheck& check) { return check == UltCapacityCheck{}; }

// An empty remark means nothing to report, which also covers a row the capacity array does not
// hold.
std::string CapacityRowRemark(const ProjectState& project, int16_t basis, const RebarDesignRecord& shown, int row)
{
    if (!shown.udtUltCapacity.Contains(row)) return {};
    const UltCapacityCheck& check = shown.udtUltCapacity[row];
    // Tested first, so that a combination the rigid analysis failed names that cause whatever its
    // capacity figures say.
    if (IsRigidShearFailure(RigidShearFailures(project), basis, row)) return "Rigid Analysis Failed";
    if (CapacityNotEvaluated(check)) return "Not checked";
    return CapacityAdequate(check, NegligibleAxialLoadOf(project, shown)) ? std::string()
                                                                          : std::string("Capacity Inadequate");
}

std::vector<std::string> DesignFailureLines(const ProjectState& project, int16_t basis)
{
    std::vector<std::string> lines;
    const DesignFailureRecord record = DesignFailuresOf(project);
    // Any other basis has no record of its own and gets only the shear and soil lines added at the
    // end.
    if (basis == 0 || basis == 1) {
        const BasisFailures* failures = &record.basis[static_cast<std::size_t>(basis)];
        std::vector<int16_t> columns;
        const std::vector<int16_t> rigidFailures = RigidShearFailures(project);
        for (const int16_t k : failures->inadequateCombinations) {
            // Combinations that failed the rigid analysis are left to the line
            // AddSectionAndSoilLines adds, so they are not blamed on column capacity as well.
            if (!IsRigidShearFailure(rigidFailures, basis, k)) columns.push_back(k);
        }
        if (!columns.empty())
            lines.push_back(std::string("The design in use does not carry design factored load combination") +
                            (columns.size() == 1 ? " " : "s ") + NumberList(columns) +
                            ": its column capacity is inadequate.");
        if (failures->belowMinimumRatio) {
            const RebarDesignRecord& inUse =
                basis == 0 ? project.udtRigidDesign.udtActualDesign : project.udtFEDesign.udtActualDesign;
            const float minimum = project.udtShafts.udtShaft.Contains(project.iCurrentShaft)
                                      ? project.udtShafts.udtShaft[project.iCurrentShaft].udtDesignParams.rPierMinReinfRatio
                                      : 0.0F;
            // Ratios are stored as fractions: 0.0085 is shown as 0.85 %.
            lines.push_back("The design in use holds " + FormatNumber(100.0 * inUse.rReinfRatio, "0.00") +
                            " % of steel, less than the minimum reinforcement ratio of " +
                            FormatNumber(100.0 * minimum, "0.00") + " %.");
        }
        if (failures->cageNotForShaft)
            lines.emplace_back("The rebar cage of the design in use was made for another shaft: it is shorter than "
                               "the cage this run requires or longer than the shaft. To mend it, click Use Selected "
                               "Option, or set the cage length on Actual Rebar Design and click Update Capacity.");
    }
    AddSectionAndSoilLines(project, basis, record, lines);
    return lines;
}

std::vector<std::string> OptionFailureLines(const ProjectState& project, int16_t basis)
{
    std::vector<std::string> lines;
    const DesignFailureRecord record = DesignFailuresOf(project);
    if ((basis == 0 || basis == 1) && record.basis[static_cast<std::size_t>(basis)].noAdequateOption) {
        // One rigid failure is enough for this wording, because it does not depend on the bars and
        // so marks the same combination in every option that has a row for it.
        const bool rigid = basis == 0 && !RigidShearFailures(project).empty();
        lines.push_back(std::string("None of the suggested designs carries every design factored load combination: ") +
                        (rigid ? "the rigid analysis gives some of them no design moment."
                               : "the column capacity is inadequate."));
    }
    AddSectionAndSoilLines(project, basis, record, lines);
    return lines;
}

std::string FailureSummary(const std::vector<std::string>& lines, const char* separator)
{
    if (lines.empty()) return {};
    std::string text = kDesignFailsHeading;
    // The separator goes before each line, so it also parts the heading from the first one.
    for (const std::string& line : lines) text += separator + line;
    return text;
}

}  // namespace fundara
