// The sweep of the longitudinal design over bar sizes and counts. Limits on
// the number n of bars of area Ab on a shaft of gross area Ag:
//   n >= ρmin Ag / Ab, rounded up to an even number, and at least 4;
//   n <= 0.08 Ag / Ab (ACI 318 10.9.1), rounded down to an even number;
//   n <= π dc / s, rounded down to an even number: the bars on the circle of
//   diameter dc = D - 2 cover at no less than the minimum spacing s.
// Counts run in steps of 2 from the lower limit; the first count at which
// every combination is adequate is the design of that size.
//
// Every count below the design must be shown inadequate, which one
// combination that is not adequate does. The combinations with the least
// margin at the counts before (of this size or the size before) are
// evaluated first: an inadequate count then costs about one exact
// evaluation instead of all the combinations up to the first that fails, and
// an adequate one costs its combinations once. Counts are never skipped, since
// adequacy need not grow with the count (the strength reduction of some codes
// falls as bars are added). The chosen count, and the last count when none is
// adequate, are checked and recorded in combination order, with the
// capacities already evaluated at that count reused as they are: the stored
// design never depends on the order of the trials.

#include "run/longitudinal/LongitudinalRebar.h"

#include "BarTables.h"
#include "LongitudinalMessages.h"
#include "SectionCheck.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "model/RigidShearFailureText.h"
#include "run/ties/TieBars.h"
#include "settings/ProgramMessage.h"

#include <algorithm>
#include <cmath>

namespace fundara {

namespace {

using longitudinal::kPi;

constexpr int16_t kMinimumBars = 4;
constexpr float kMaximumSteelRatio = 0.08f;

int16_t CheckedCount(double value)
{
    const std::optional<int16_t> count = ToInt16(value);
    if (!count) throw RuntimeError(RuntimeErrorNumber::Overflow, "bar count beyond 16 bits");
    return *count;
}

int16_t EvenDown(int16_t count) { return count % 2 != 0 ? static_cast<int16_t>(count - 1) : count; }
int16_t EvenUp(int16_t count) { return count % 2 != 0 ? static_cast<int16_t>(count + 1) : count; }

// Sizes are numbered as they grow (#3 to #18, 10 to 60 mm, anchors 1 to 8).
bool IsWithinSizeLimits(const RebarData& bar, const longitudinal::BarTables& tables)
{
    return bar.iSize >= tables.iLongMinSize && bar.iSize <= tables.iLongMaxSize;
}

// Whether every one of the n combinations of the record is adequate.
bool IsAdequate(const RebarDesignRecord& design, int16_t n)
{
    for (int16_t i = 1; i <= n; ++i) {
        if (!design.udtUltCapacity.Contains(i) || design.udtUltCapacity[i].iStatus == 0) return false;
    }
    return true;
}

// The tie the bars of each alternative of design mode lie inside: the tie
// rule's for their bar, or the tie the tie design gave the alternative.
enum class AlternativeTies { ByTieRule, AsDesigned };

// One call of the design or the check.
class LongitudinalDesign {
public:
    LongitudinalDesign(int16_t mode, int16_t basis, DesignResultRecord& result, const LongitudinalDesignInputs& inputs,
                       AlternativeTies ties = AlternativeTies::ByTieRule)
        : mode_(mode), basis_(basis), result_(result), inputs_(inputs),
          design_(inputs.project.udtShaftsSI.udtShaft[inputs.project.iCurrentShaft]),
          params_(design_.udtDesignParams), ties_(ties)
    {
    }

    int16_t Run();

private:
    void ReadLoads();
    int16_t SetUpSection(longitudinal::SectionCheck& check);
    int16_t DesignAlternatives(longitudinal::SectionCheck& check, const longitudinal::BarTables& tables,
                               int16_t firstRow);
    int16_t CheckActualDesign(longitudinal::SectionCheck& check, const longitudinal::BarTables& tables,
                              int16_t row);
    float RuleTieDiameter(const longitudinal::BarTables& tables, const RebarData& longBar) const;
    float TieDiameterOf(const longitudinal::BarTables& tables, const RebarDesignRecord& design) const;
    float CoverToCage(float tieDiameter) const { return params_.rConcCover + tieDiameter; }
    void Show(const std::string& text) { ShowProgramMessage(inputs_.messages, text); }

    const int16_t mode_;
    const int16_t basis_;
    DesignResultRecord& result_;
    const LongitudinalDesignInputs& inputs_;
    const ShaftRecord& design_;
    const DesignParameterRecord& params_;
    const AlternativeTies ties_;
    longitudinal::SectionLoads loads_;
    float rGrossArea_ = 0;      // m²
    float rMinSteelArea_ = 0;   // m²
    int16_t iSpacingLimit_ = 0; // bars that fit on the circle
};

void LongitudinalDesign::ReadLoads()
{
    const int16_t n = design_.iNumUltLoadComb;
    loads_.iNumCombs = n;
    loads_.rAxialLoad.Redim(n);
    loads_.rMoment.Redim(n);
    for (int16_t i = 1; i <= n; ++i) {
        const float axialLoad = design_.udtUltLoadCombs[i].rAxialload;
        const float moment = basis_ == kRigidBasis ? std::fabs(design_.udtDesUltLoadCombs[i].rMaxMomentZ)
                                                   : inputs_.rFEDesignMoment[i];
        if (!std::isfinite(axialLoad) || !std::isfinite(moment)) {
            throw RuntimeError(RuntimeErrorNumber::Overflow, "combination load not a number");
        }
        loads_.rAxialLoad[i] = axialLoad;
        loads_.rMoment[i] = moment;
    }
    if (basis_ == kRigidBasis) loads_.failedAnalyses = RigidShearFailures(inputs_.project);
}

int16_t LongitudinalDesign::Run()
{
    const std::optional<UnitSystem> outUnits = AsUnitSystem(params_.iOutUnits);
    if ((mode_ != kRebarDesignMode && mode_ != kRebarCheckMode) ||
        (basis_ != kRigidBasis && basis_ != kFiniteElementBasis) || !outUnits) {
        return -1;
    }
    loads_.mode = mode_;
    loads_.outUnits = *outUnits;
    ReadLoads();

    const float diameter = design_.rShaftDia;
    const float cover = params_.rConcCover;
    const float spacing = params_.rMinRebarSpac;
    loads_.rShaftDia = diameter;
    loads_.rCircleDia = diameter - 2 * cover;
    loads_.rLeastEccentricity = longitudinal::LeastEccentricity(params_.sCodeType, diameter);
    if (loads_.rCircleDia <= 0) {
        Show(longitudinal::CircleDiameterMessage());
        return -1;
    }
    if (spacing == 0) {
        Show(longitudinal::ZeroSpacingMessage());
        return -1;
    }
    iSpacingLimit_ = EvenDown(CheckedCount(std::floor(kPi * loads_.rCircleDia / spacing)));
    if (iSpacingLimit_ < kMinimumBars) {
        Show(longitudinal::TooFewBarsMessage());
        return -1;
    }
    rGrossArea_ = kPi * diameter * diameter / 4;
    rMinSteelArea_ = params_.rPierMinReinfRatio * rGrossArea_;

    // A design anew inside the designed ties keeps the alternatives and their ties.
    const ShaftRecord& inputDesign = inputs_.project.udtShafts.udtShaft[inputs_.project.iCurrentShaft];
    if (ties_ == AlternativeTies::ByTieRule) {
        if (const int16_t sized = SizeUltCapacityArrays(mode_, result_, inputDesign.iNumUltLoadComb, inputs_.messages))
            return sized;
    }

    const longitudinal::BarTables tables = longitudinal::PrepareBarTables(inputs_.project, params_, *outUnits);
    const int16_t sizeSought = mode_ == kRebarDesignMode ? tables.iLongMaxSize : result_.udtActualDesign.udtLongBar.iSize;
    const int16_t firstRow = tables.working[FindBarIndex(tables.working, sizeSought)].iId;

    // Every alternative keeps to the user's range of sizes: a range that no
    // row of the table falls in gives no design at all.
    if (mode_ == kRebarDesignMode && !IsWithinSizeLimits(tables.working[firstRow], tables)) {
        Show(longitudinal::NoSizeWithinLimitsMessage(tables.iLongMinSize, tables.iLongMaxSize));
        return -1;
    }

    longitudinal::SectionCheck check(loads_, inputs_.sharedPatterns);
    int16_t status = SetUpSection(check);
    if (status == 0) {
        status = mode_ == kRebarDesignMode ? DesignAlternatives(check, tables, firstRow)
                                           : CheckActualDesign(check, tables, firstRow);
    }
    // A check that could not be made must not read as a passed one.
    if (status > 0 && mode_ == kRebarCheckMode) check.RecordWithoutCapacity(result_.udtActualDesign);
    return status;
}

int16_t LongitudinalDesign::SetUpSection(longitudinal::SectionCheck& check)
{
    const clsSpecialFactors* euroFactors = nullptr;
    if (params_.sCodeType == "Euro") euroFactors = &SpecialFactorsForDesign(inputs_.objSpecialFactors, inputs_.messages);
    const bool anchors = inputs_.project.udtAnchorTables.bUseAnchorsAsRebars != 0;
    const float yieldStrength =
        anchors ? inputs_.project.udtAnchorTables.rAnchorYieldStrengthSI : params_.rRebarYieldStrength;
    return check.SetUpSection(params_, yieldStrength, euroFactors);
}

// The tie (m) the tie rule gives a longitudinal bar (a row of the output
// table); 0 when the bar table holds no tie for it.
float LongitudinalDesign::RuleTieDiameter(const longitudinal::BarTables& tables, const RebarData& longBar) const
{
    const RebarData tie = ties::TieForLongitudinalBar(params_, inputs_.project.udtRebarTables,
                                                      ties::BarTableOf(params_.iOutUnits), longBar);
    const int16_t row = longitudinal::FirstRowOfSize(tables.ties, tie.iSize);
    return tie.iSize != 0 && row != 0 ? tables.ties[row].rDiameter : 0.0F;
}

// The tie (m) of a design: its own, found by size in the output bar table;
// the tie rule's for its bar when the table has no such tie (none yet, or
// one kept from other output units).
float LongitudinalDesign::TieDiameterOf(const longitudinal::BarTables& tables, const RebarDesignRecord& design) const
{
    const int16_t row = longitudinal::FirstRowOfSize(tables.ties, design.udtTieBar.iSize);
    if (design.udtTieBar.iSize != 0 && row != 0) return tables.ties[row].rDiameter;
    return RuleTieDiameter(tables, design.udtLongBar);
}

int16_t LongitudinalDesign::DesignAlternatives(longitudinal::SectionCheck& check,
                                               const longitudinal::BarTables& tables, int16_t firstRow)
{
    bool inadequacyShown = false;
    for (int16_t alternative = 1; alternative <= kNumRebarAlternatives; ++alternative) {
        const int16_t row = static_cast<int16_t>(firstRow - alternative + 1);
        const RebarData& bar = tables.working[row];
        // The rows below run to smaller sizes: below the smallest permitted
        // size the alternatives left stay empty.
        if (!IsWithinSizeLimits(bar, tables)) break;
        RebarDesignRecord& target = result_.udtOptions[alternative];
        const float ruleTie = RuleTieDiameter(tables, tables.source[row]);
        float tie = ruleTie;
        // Designed anew, an alternative tells of its inadequacy only when it had none.
        bool tellInadequacy = true;
        if (ties_ == AlternativeTies::AsDesigned) {
            // Only an alternative whose designed tie moved its bars is designed anew.
            if (target.udtLongBar.iSize != tables.source[row].iSize) continue;
            tie = TieDiameterOf(tables, target);
            if (tie == ruleTie) continue;
            tellInadequacy = IsAdequate(target, loads_.iNumCombs);
        }
        if (const int16_t refused = check.SetUpBar(bar, CoverToCage(tie))) return refused;

        const int16_t minimumBars = EvenUp(CheckedCount(std::ceil(rMinSteelArea_ / bar.rArea)));
        if (minimumBars > iSpacingLimit_) {
            Show(longitudinal::MinimumBarsMessage(minimumBars, iSpacingLimit_));
            return -1;
        }
        const int16_t firstCount = std::max(minimumBars, kMinimumBars);
        const int16_t ratioLimit = EvenDown(CheckedCount(std::floor(kMaximumSteelRatio * rGrossArea_ / bar.rArea)));
        const int16_t lastCount = std::min(iSpacingLimit_, ratioLimit);

        bool accepted = false;
        for (int32_t count = firstCount; count <= lastCount && !accepted; count += 2) {
            const bool lastTried = count + 2 > lastCount;
            if (!lastTried && !check.IsCountAdequate(static_cast<int16_t>(count))) continue;
            accepted = check.CheckCount(static_cast<int16_t>(count), tables.source[row], target);
        }
        if (!accepted && loads_.iNumCombs > 0 && tellInadequacy && !inadequacyShown) {
            Show(longitudinal::InadequateCapacityMessage());
            inadequacyShown = true;
        }
    }
    return 0;
}

int16_t LongitudinalDesign::CheckActualDesign(longitudinal::SectionCheck& check,
                                              const longitudinal::BarTables& tables, int16_t row)
{
    RebarDesignRecord& actual = result_.udtActualDesign;
    if (const int16_t refused = check.SetUpBar(tables.working[row], CoverToCage(TieDiameterOf(tables, actual))))
        return refused;
    check.CheckCount(actual.iNumLongBars, tables.source[row], actual);
    return 0;
}

// Whether the bar is its size's row of the output system's table (bars, or
// anchors serving as bars): a design kept from other output units carries a
// bar of the other table.
bool IsBarOfOutputTable(const RebarData& bar, const ProjectState& project)
{
    const DesignParameterRecord& params = project.udtShaftsSI.udtShaft[project.iCurrentShaft].udtDesignParams;
    const std::optional<UnitSystem> outUnits = AsUnitSystem(params.iOutUnits);
    if (!outUnits) return false;
    const longitudinal::BarTables tables = longitudinal::PrepareBarTables(project, params, *outUnits);
    const int16_t row = longitudinal::FirstRowOfSize(tables.source, bar.iSize);
    return row != 0 && tables.source[row].rArea == bar.rArea;
}

}  // namespace

int16_t DesignLongitudinalRebar(int16_t mode, int16_t basis, DesignResultRecord& result,
                                const LongitudinalDesignInputs& inputs)
{
    return StepStatus(-1, [&] { return LongitudinalDesign(mode, basis, result, inputs).Run(); });
}

int16_t DesignInsideDesignedTies(int16_t basis, DesignResultRecord& result, const LongitudinalDesignInputs& inputs)
{
    return StepStatus(-1, [&] {
        return LongitudinalDesign(kRebarDesignMode, basis, result, inputs, AlternativeTies::AsDesigned).Run();
    });
}

int16_t CheckDesignInUse(int16_t basis, DesignResultRecord& result, const LongitudinalDesignInputs& inputs)
{
    const RebarDesignRecord& inUse = result.udtActualDesign;
    if (inUse.iNumLongBars <= 0 || inUse.udtLongBar.iSize == 0) return 0;
    bool ofOutputTable = false;
    if (StepStatus(-1, [&] { ofOutputTable = IsBarOfOutputTable(inUse.udtLongBar, inputs.project); }) != 0 ||
        !ofOutputTable) {
        return 0;
    }
    return DesignLongitudinalRebar(kRebarCheckMode, basis, result, inputs);
}

}  // namespace fundara
