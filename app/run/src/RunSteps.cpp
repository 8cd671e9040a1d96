#include "model/BarCircle.h"
#include "model/SketchTakeOff.h"
#include "run/DesignRunContext.h"
#include "run/ResultStores.h"
#include "run/axial/AxialCapacity.h"
#include "run/lateral/FEDesignMoments.h"
#include "run/lateral/LateralFEAnalysis.h"
#include "run/longitudinal/LongitudinalRebar.h"
#include "run/ties/TieReinforcement.h"

#include "circol/BarPatternStore.h"

#include <optional>

namespace fundara {
namespace {

// Bar patterns the bar designs and checks of one run keep: about what two
// passes over the alternatives lay out (each alternative a few counts, each
// count two patterns), so that the second basis and the check of the design
// in use find the sections the first laid out.
constexpr std::size_t kRunBarPatterns = 128;

// The shear factors of a Eurocode design as the special factors hold them;
// none when no factors were stored (the tie design then takes the code's
// recommended values and says so).
std::optional<EurocodeShearFactors> ShearFactorsOf(const SpecialFactorsInstance& factors)
{
    if (!factors) return std::nullopt;
    EurocodeShearFactors shear;
    shear.rConcMaterialSafetyFactor = factors->ConcMaterialSafetyFactorPersistent();
    shear.rSteelMaterialSafetyFactor = factors->ReinfSteelMaterialSafetyFactorPersistent();
    shear.rLongTermCompStrengthFactor = factors->LongTermCompStrengthEffectFactor();
    shear.rShearResistanceCrdc = factors->ShearResistanceCrdc();
    shear.rMinShearResistanceVmin = factors->MinShearResistanceVmin();
    shear.rConcShearStrengthReductionV = factors->ConcShearStrengthReductionFactorv();
    shear.rMaxDesignShearStressVrdmax = factors->MaxDesignShearStressFactorVrdmax();
    shear.rMaxTieSpacing = factors->MaxPierTransReinftSpacing();
    return shear;
}

}  // namespace

// Each part of the run that is built apart from the chain plugs its step in
// here; a step left empty is not part of this build.
DesignRunSteps StandardDesignRunSteps()
{
    DesignRunSteps steps;
    steps.computeAxialCapacity = [](DesignRunContext& run) {
        const AxialProjectSettings settings{run.project.bUseFHWAMethod, run.project.rCaissonThickness};
        return ComputeAxialCapacity(run.project, settings, run.State().fhwa, run.messages, true);
    };
    steps.storeAllowableResults = [](DesignRunContext& run, const DrilledShaftResults& results) {
        return StoreAllowableResults(run.project, results);
    };
    steps.storeUltimateResults = [](DesignRunContext& run, const DrilledShaftResults& results) {
        return StoreUltimateResults(run.project, results);
    };
    steps.runLateralFEAnalysis = [](DesignRunContext& run) { return RunLateralFEAnalysis(run.project); };
    steps.computeFEDesignMoments = [](DesignRunContext& run) {
        ComputeFEDesignMoments(run.project, run.State().feMoments, run.messages);
    };
    steps.designReinforcement = [](DesignRunContext& run) {
        RunState& state = run.State();
        BarPatternStore patterns(kRunBarPatterns);
        const LongitudinalDesignInputs inputs{run.project, state.feMoments.rFEDesignMoment, state.specialFactors,
                                              run.messages, &patterns};
        const int16_t rigid = DesignLongitudinalRebar(kRebarDesignMode, kRigidBasis, run.project.udtRigidDesign, inputs);
        const int16_t fe =
            DesignLongitudinalRebar(kRebarDesignMode, kFiniteElementBasis, run.project.udtFEDesign, inputs);
        // The bar design has stored the Eurocode defaults it used, so the ties use the same factors.
        const std::optional<EurocodeShearFactors> shear = ShearFactorsOf(state.specialFactors);
        DesignTieReinforcement(run.project, shear ? &*shear : nullptr, state.feMoments.rFECageLength, run.messages);
        // Bars inside a tie that the shear made larger than the tie rule's lie
        // nearer the centre; a design refused (and said so) is not taken up again.
        if (rigid == 0) DesignInsideDesignedTies(kRigidBasis, run.project.udtRigidDesign, inputs);
        if (fe == 0) DesignInsideDesignedTies(kFiniteElementBasis, run.project.udtFEDesign, inputs);
        // The designs in use face this run's loads and code as well, inside the ties they keep.
        TakeProgramDesignAndTiesInUse(run.project);
        CheckDesignInUse(kRigidBasis, run.project.udtRigidDesign, inputs);
        CheckDesignInUse(kFiniteElementBasis, run.project.udtFEDesign, inputs);
        // Anchor bolts that are the bars stand on the bars of the design in use.
        if (run.project.udtAnchorTables.bUseAnchorsAsRebars != 0)
            LayAnchorsOnBars(run.project.udtAnchorLayout, ActualDesignInUse(run.project),
                             run.project.udtShafts.udtShaft[run.project.iCurrentShaft]);
    };
    return steps;
}

}  // namespace fundara
