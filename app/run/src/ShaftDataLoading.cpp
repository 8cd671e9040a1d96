/*
 * Hands the current shaft's record over to the run's shaft object, one group of values at a time.
 * Each step returns -1 when loaded and 0 when not, whereas PutDesignData, which chains them,
 * returns 0 for success and -1 for failure. Load cases go in before the combinations that hold a
 * factor for each of them, and the soil profile follows its depth check, which may first create a
 * layer. A failed step ends the chain, and what earlier steps have set stays in the object.
 */
#include "run/ShaftDataLoading.h"

#include "core/Numbers.h"
#include "model/ShaftBody.h"
#include "run/InputChecks.h"
#include "run/RunMessage.h"
#include "run/WorkingConstants.h"
#include "settings/DesignParameterDefaults.h"
#include "settings/ProgramMessage.h"

#include <cmath>
#include <exception>
#include <memory>
#include <string>

namespace fundara {

namespace {

// Non-zero, so that a caller can test a step with a plain negation.
constexpr int16_t kLoaded = -1;
constexpr int16_t kNotLoaded = 0;

// The tip is reached once the layers kept cover the embedded length to within
// this length (m in the SI working copy): a sliver below it is not handed over.
constexpr float kTipTolerance = 0.1f;

// Uses the same index as ShaftObject, which keeps the record read and the object filled on the
// same shaft.
const ShaftRecord& Design(const DesignRunContext& run, const ShaftListRecord& list)
{
    return list.udtShaft[run.project.iCurrentShaft];
}

cDrilledShaft& ShaftObject(const DesignRunContext& run) { return *run.objShafts.Item(run.project.iCurrentShaft); }

// Runs a loading step; an unexpected failure shows the step's message (when
// it has one) and fails the step.
template <class Step>
int16_t GuardedStep(DesignRunContext& run, const char* failureMessage, Step&& step)
{
    try {
        return step();
    } catch (const std::exception&) {
        // Without a message the step fails silently, and its caller learns of it only from the
        // result.
        if (failureMessage) ShowProgramMessage(run.messages, failureMessage);
        return kNotLoaded;
    }
}

// The allowable soil pressure raised by a percentage.
float Raised(float percent, float basic)
{
    // A percentage of 25 on a basic pressure of 200 gives (0.25 + 1) · 200 = 250. The work is done
    // in double and narrowed once at the end.
    return SingleOrOverflow((static_cast<double>(percent) / 100.0 + 1.0) * basic);
}

// One kind of combination, unfactored or factored, as the shaft object takes it.
template <class Combination>
struct CombinationKind {
    const BoundedArray<Combination>& combinations;
    int16_t count;
    // These member pointers are what differs between the two kinds; they let PutCombinations serve
    // both with one sequence of calls.
    void (cDrilledShaft::*setCount)(int16_t);
    int16_t (cDrilledShaft::*redim)();
    int16_t (cDrilledShaft::*populate)(int16_t, const BoundedArray<std::string>&, const BoundedArray<float>&);
    const char* unknownErrorLead;  // followed by the combination's number
};

// Sets the count, sizes the object's collection, then passes the combinations in one by one. The
// sizing call takes no count of its own, which is why the count is set before it.
template <class Combination>
int16_t PutCombinations(DesignRunContext& run, int16_t numCases, const CombinationKind<Combination>& kind)
{
    // No message is shown here; CheckShaftLoads is the check that asks the user for missing
    // combinations.
    if (kind.count == 0) return kNotLoaded;
    cDrilledShaft& shaft = ShaftObject(run);
    (shaft.*kind.setCount)(kind.count);
    BoundedArray<std::string> names(kind.count);
    BoundedArray<float> factors(numCases);
    (shaft.*kind.redim)();
    for (int16_t k = 1; k <= kind.count; ++k) {
        const Combination& combination = kind.combinations[k];
        names[k] = combination.sComb;
        // One factor array serves all the combinations. Each pass overwrites every entry from 1 to
        // numCases, so no factor of the previous combination remains.
        for (int32_t l = 1; l <= numCases; ++l) factors[l] = combination.rAllFactors[l];
        // From this call -1 means failure, although the same value means loaded as the result of a
        // step.
        if ((shaft.*kind.populate)(k, names, factors) == -1) {
            ShowProgramMessage(run.messages, kind.unknownErrorLead + std::to_string(k) + kLineBreak +
                                                 " to the collection.");
            return kNotLoaded;
        }
    }
    return kLoaded;
}

}  // namespace

// Hands over the component lengths but not the total length; SoilProfileCutAtTip takes that from
// the record itself.
int16_t PutShaftGeometry(DesignRunContext& run, const ShaftListRecord& list)
{
    return GuardedStep(run, "There was an error adding shaft geometry to collection", [&] {
        const ShaftRecord& r = Design(run, list);
        cDrilledShaft& shaft = ShaftObject(run);
        shaft.SetShaftName(r.sShaftName);
        shaft.SetShaftDia(r.rShaftDia);
        shaft.SetBellDia(r.rBellDia);
        shaft.SetWeatheringZone(r.rWeatheringZone);
        shaft.SetDepthBelowWeatheringZone(r.rDepthBelowWeatheringZone);
        shaft.SetLenBell(r.rLenBell);
        shaft.SetLenShaft(r.rLenShaft);
        shaft.SetGradeElevation(r.rGradeElevation);
        shaft.SetHtAboveGrade(r.rHtAboveGrade);
        shaft.SetDepthOfWaterTable(r.rDepthOfWaterTable);
        shaft.SetShaftShapeFactor(r.rShaftShapeFactor);
        return kLoaded;
    });
}

int16_t PutDesignOptions(DesignRunContext& run, const ShaftListRecord& list)
{
    static constexpr char kFailure[] = "There was an error saving options to the collection";
    return GuardedStep(run, kFailure, [&] {
        // Comes before the parameters are read below, so that they are read as this call leaves
        // them. When it fails, the step adds no message of its own.
        if (SetDesignParameters(run.project, run.bParametersSet, run.settings, run.messages) != 0) return kNotLoaded;
        const DesignParameterRecord& d = Design(run, list).udtDesignParams;
        cDrilledShaft& shaft = ShaftObject(run);
        shaft.SetInpUnits(d.iInpUnits);
        shaft.SetOutUnits(d.iOutUnits);
        shaft.SetCodeType(d.sCodeType);
        shaft.SetCodeVersion(d.sCodeVersion);
        // The concrete strength setter reports a failure through this argument, so it is tested
        // before anything further is set.
        int16_t iErr = 0;
        shaft.SetConcStrength(iErr, d.rConcStrength);
        if (iErr != 0) {
            ShowProgramMessage(run.messages, kFailure);
            return kNotLoaded;
        }
        // The water's unit weight is a constant of the program, not one of the shaft's parameters.
        shaft.SetWaterUnitWt(static_cast<float>(kWaterUnitWeight));
        shaft.SetConcUnitWt(d.rConcUnitWt);
        shaft.SetConcCover(d.rConcCover);
        shaft.SetRebarYieldStrength(d.rRebarYieldStrength);
        shaft.SetRebarUnitWt(d.rRebarUnitWt);
        // The shaft restores overturning with what it weighs: the take-off's
        // body, a caisson its pipe.
        const ShaftBody body =
            ShaftBodyOf(Design(run, list), UnitSystem::SI, run.project.iShaftType, run.project.rCaissonThickness);
        shaft.SetShaftWeight(SingleOrOverflow(WeightOf(body)));
        shaft.SetRebarModElas(d.rRebarModElas);
        shaft.SetMinRebarSpac(d.rMinRebarSpac);
        shaft.SetPierMinReinfRatio(d.rPierMinReinfRatio);
        shaft.SetMaxNumRebars(d.iMaxNumRebars);
        shaft.SetSoilUnitWt(d.rSoilUnitWt);
        // Has to come before the wind, earthquake and test pressures: they are raised from the
        // value read back from the object, which would otherwise be the one it held before.
        shaft.SetBasicAllSoilPressure(d.rBasicAllSoilPressure);
        shaft.SetUndrainedShearStrength(d.rUndrainedShearStrength);
        shaft.SetUnconfinedSoilCompStrength(d.rUnconfinedSoilCompStrength);
        shaft.SetSoilCohesion(d.rSoilCohesion);
        shaft.SetPassivePressure(d.rPassivePressure);
        shaft.SetIntFrictionAngle(d.rIntFrictionAngle);
        shaft.SetInclAllWindSoilPressure(d.bInclAllWindSoilPressure);
        shaft.SetInclAllEQSoilPressure(d.bInclAllEQSoilPressure);
        shaft.SetInclAllTestSoilPressure(d.bInclAllTestSoilPressure);
        shaft.SetAllSoilPressureWind(Raised(d.rWindIncreasePercent, shaft.BasicAllSoilPressure()));
        shaft.SetAllSoilPressureEQ(Raised(d.rEQIncreasePercent, shaft.BasicAllSoilPressure()));
        shaft.SetAllSoilPressureTest(Raised(d.rTestIncreasePercent, shaft.BasicAllSoilPressure()));
        shaft.SetFSLatStability(d.rFSLatStability);
        shaft.SetFSOverturning(d.rFSOverturning);
        shaft.SetFSSoilCohesion(d.rFSSoilCohesion);
        shaft.SetFSUplift(d.rFSUplift);
        shaft.SetLongMaxEngRebarSize(d.iLongMaxEngRebarSize);
        shaft.SetLongMinEngRebarSize(d.iLongMinEngRebarSize);
        shaft.SetTieMaxEngRebarSize(d.iTieMaxEngRebarSize);
        shaft.SetTieMinEngRebarSize(d.iTieMinEngRebarSize);
        shaft.SetLongMaxMetRebarSize(d.iLongMaxMetRebarSize);
        shaft.SetLongMinMetRebarSize(d.iLongMinMetRebarSize);
        shaft.SetTieMaxMetRebarSize(d.iTieMaxMetRebarSize);
        shaft.SetTieMinMetRebarSize(d.iTieMinMetRebarSize);
        return kLoaded;
    });
}

// Splits the load records into parallel arrays, one per component, in which index l stands for the
// same load case throughout.
int16_t PutLoadCases(DesignRunContext& run, const ShaftListRecord& list)
{
    static constexpr char kFailure[] = "There was an error adding load cases to collection";
    return GuardedStep(run, kFailure, [&] {
        const ShaftRecord& r = Design(run, list);
        const int16_t n = r.iNumLoadCase;
        if (n == 0) return kNotLoaded;
        BoundedArray<std::string> names(n);
        BoundedArray<float> axial(n), shearX(n), shearZ(n), momX(n), momZ(n);
        for (int32_t l = 1; l <= n; ++l) {
            const LoadCaseRecord& load = r.udtLoads[l];
            names[l] = load.sCase;
            axial[l] = load.rAxialload;
            shearX[l] = load.rShearX;
            shearZ[l] = load.rShearZ;
            momX[l] = load.rMomX;
            momZ[l] = load.rMomZ;
        }
        cDrilledShaft& shaft = ShaftObject(run);
        // The sizing call that follows takes no argument, so the object has to know the count by
        // then.
        shaft.SetNumLoadCase(n);
        if (shaft.RedimLoadCases() != 0) {
            ShowProgramMessage(run.messages, kFailure);
            return kNotLoaded;
        }
        // Each shear is followed by the moment about the other axis: X with Z, then Z with X. The
        // five arrays have the same type, so the compiler would not notice two of them exchanged.
        shaft.PopulateLoadCases(names, axial, shearX, momZ, shearZ, momX);
        return kLoaded;
    });
}

// Passes the load case count that PutLoadCases used, so that factor l of a combination belongs to
// load case l.
int16_t PutUnfactoredCombinations(DesignRunContext& run, const ShaftListRecord& list)
{
    return GuardedStep(run, "There was an error adding allowable load combination to collection", [&] {
        const ShaftRecord& r = Design(run, list);
        return PutCombinations(run, r.iNumLoadCase,
                               CombinationKind<UnfactoredCombRecord>{
                                   r.udtAllLoadCombs, r.iNumAllLoadComb, &cDrilledShaft::SetNumAllLoadComb,
                                   &cDrilledShaft::RedimAllLoadCombs, &cDrilledShaft::PopulateAllLoadCombs,
                                   "There was an unknown error adding load combination "});
    });
}

// Follows the same path as the unfactored combinations, with the object's ultimate members in
// place of its allowable ones.
int16_t PutFactoredCombinations(DesignRunContext& run, const ShaftListRecord& list)
{
    return GuardedStep(run, "There was an error adding ultimate load combination to collection", [&] {
        const ShaftRecord& r = Design(run, list);
        return PutCombinations(run, r.iNumLoadCase,
                               CombinationKind<FactoredCombRecord>{
                                   r.udtUltLoadCombs, r.iNumUltLoadComb, &cDrilledShaft::SetNumUltLoadComb,
                                   &cDrilledShaft::RedimUltLoadCombs, &cDrilledShaft::PopulateUltLoadCombs,
                                   "There was an unknown error adding ultimate load combination "});
    });
}

// Copies the profile from grade downwards, shortens the layer that crosses the tip and leaves out
// those below. With 10 embedded and layers of 4, 4 and 5, the thicknesses handed over are 4, 4 and
// 2; a fourth layer would be dropped.
GroupSoilProfileStruct SoilProfileCutAtTip(const ShaftRecord& design)
{
    const SoilProfileRecord& soil = design.udtSoil;
    const float embedded = design.rTotalLength - design.rHtAboveGrade;
    GroupSoilProfileStruct profile;
    profile.bProfileChanged = soil.bProfileChanged;
    profile.iNumLayers = soil.iNumLayers;
    profile.udtSoilProfile.Redim(soil.iNumLayers);

    float bottom = 0;  // of the design's layer i
    float kept = 0;    // thickness handed over down to layer i
    for (int16_t i = 1; i <= soil.iNumLayers; ++i) {
        const SoilLayerRecord& layer = soil.udtSoilProfile[i];
        bottom += layer.rDepth;
        const float top = bottom - layer.rDepth;
        // A layer whose bottom lies past the tip keeps only the part between its top and the tip;
        // one that ends above it keeps its full thickness.
        const float thickness = bottom > embedded ? embedded - top : bottom - top;

        SoilProfileStruct& target = profile.udtSoilProfile[i];
        target.sName = layer.sName;
        target.rDepth = thickness;
        target.rIntAngleFriction = layer.rIntAngleFriction;
        target.rCohesion = layer.rCohesion;
        target.rUnitWt = layer.rUnitWt;

        kept += thickness;
        // With 8.05 embedded and layers of 4, 4 and 5, the first two leave 0.05 uncovered, so the
        // third is dropped and no layer of 0.05 arises. If the layers end short of the tip by more
        // than the tolerance, the loop runs out and all of them are kept.
        if (std::fabs(embedded - kept) <= kTipTolerance) {
            profile.iNumLayers = i;
            // The count and the array are cut together, so that neither refers to layers the other
            // lacks.
            profile.udtSoilProfile.RedimPreserve(i);
            break;
        }
    }
    return profile;
}

int16_t PutSoilProfile(DesignRunContext& run, const ShaftListRecord& list)
{
    return GuardedStep(run, nullptr, [&] {
        const ShaftRecord& r = Design(run, list);
        // In PutDesignData the depth check has already created a layer for an empty profile, so
        // this matters when the step is called by itself.
        if (r.udtSoil.iNumLayers == 0) return kNotLoaded;
        ShaftObject(run).PopulateSoilProfile(SoilProfileCutAtTip(r));
        return kLoaded;
    });
}

int16_t PutDesignData(DesignRunContext& run)
{
    try {
        // This refers to the very list that the depth check below may change, so PutSoilProfile
        // sees a default layer created there.
        const ShaftListRecord& si = run.project.udtShaftsSI;
        // The chain stops at the first step that returns 0, so the user is not shown further
        // messages from the steps after it.
        if (!PutShaftGeometry(run, si) || !PutDesignOptions(run, si) || !PutLoadCases(run, si) ||
            !PutUnfactoredCombinations(run, si) || !PutFactoredCombinations(run, si))
            return -1;
        // Here 0 means that the profile is too shallow, and the check has already told the user
        // so.
        if (!CheckSoilProfileDepth(run.project, run.project.udtShaftsSI, run.messages)) return -1;
        if (!PutSoilProfile(run, si)) return -1;
        return 0;
    } catch (const std::exception&) {
        // The steps catch their own exceptions; this mainly serves the depth check, which has no
        // guard of its own.
        ShowProgramMessage(run.messages, "There was an error adding parameters to collection");
        return -1;
    }
}

}  // namespace fundara
