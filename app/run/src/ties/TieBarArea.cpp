// Tie area of the shaft for shear through the tie-area component (ACI 318
// 11.3 to 11.5 and IBC 2000; BS 8110 3.4.5; CSA A23.3-94 11.3; EN 1992-1-1
// 6.2; IS 456 40; CP 65 3.4.5), in the units of the code family. Inputs are
// converted from the SI working copy with the exact unit definitions.

#include "run/ties/TieBarArea.h"

#include "TieAreaInputs.h"
#include "TieCodeFamily.h"
#include "core/Numbers.h"
#include "run/RunMessage.h"
#include "settings/ProgramMessage.h"
#include "tiebar/KorvanTiebarArea.h"

namespace fundara {
namespace {

using ties::TieCodeFamily;

// Partial factor of the concrete shear stress of BS 8110 and CP 65 (Table 2.2).
constexpr float kGammaM = 1.25f;
// The shear is designed along Z: the component reads vShearZ and vMomX.
constexpr int16_t kShearAlongZ = 1;
using ties::kShaftPier;

std::string RecommendedFactorsText(const EurocodeShearFactors& f)
{
    return "No Eurocode 2 special factors have been stored; the tie design uses the recommended values of "
           "EN 1992-1-1:" + std::string(kLineBreak) + "gamma c = " + SingleToText(f.rConcMaterialSafetyFactor) +
           ", gamma s = " + SingleToText(f.rSteelMaterialSafetyFactor) +
           ", alpha cc = " + SingleToText(f.rLongTermCompStrengthFactor) +
           ", CRd,c = " + SingleToText(f.rShearResistanceCrdc) +
           ", vmin factor = " + SingleToText(f.rMinShearResistanceVmin) +
           ", nu factor = " + SingleToText(f.rConcShearStrengthReductionV) +
           ", VRd,max factor = " + SingleToText(f.rMaxDesignShearStressVrdmax) +
           ", tie spacing at most min(D, 400 mm).";
}

void SetEurocodeFactors(KorvanTiebarArea& tieArea, const EurocodeShearFactors* stored, MessageService& messages)
{
    EurocodeShearFactors factors;
    if (stored) {
        factors = *stored;
    } else {
        factors = RecommendedEurocodeShearFactors();
        ShowProgramMessage(messages, RecommendedFactorsText(factors));
    }
    tieArea.SetConcMaterialSafetyFactorPersistent(factors.rConcMaterialSafetyFactor);
    tieArea.SetReinfSteelMaterialSafetyFactorPersistent(factors.rSteelMaterialSafetyFactor);
    tieArea.SetMinShearResistanceVmin(factors.rMinShearResistanceVmin);
    tieArea.SetShearResistanceCrdc(factors.rShearResistanceCrdc);
    tieArea.SetLongTermCompStrengthEffectFactorAlphaCc(factors.rLongTermCompStrengthFactor);
    tieArea.SetConcShearStrengthReductionFactorv(factors.rConcShearStrengthReductionV);
    tieArea.SetMaxDesignShearStressFactorVrdmax(factors.rMaxDesignShearStressVrdmax);
    tieArea.SetMaxPierTransReinftSpacing(factors.rMaxTieSpacing);
}

}  // namespace

int16_t DesignTieBarArea(const ProjectState& project, const EurocodeShearFactors* euroFactors,
                         MessageService& messages, float& rTieArea, float& rTieSpacing, bool* shearBeyondSection)
{
    try {
        const ShaftRecord& designSI = project.udtShaftsSI.udtShaft[project.iCurrentShaft];
        const DesignParameterRecord& p = designSI.udtDesignParams;
        const std::optional<TieCodeFamily> code = ties::TieCodeFamilyFor(p.sCodeType, p.sCodeVersion);
        if (!code) {
            ShowProgramMessage(messages, "The tie bars cannot be designed to the design code \"" + p.sCodeType +
                                             "\"." + kLineBreak + "No ties were designed.");
            return -1;
        }
        if (designSI.iNumUltLoadComb < 1) {  // no factored shear to carry
            rTieArea = 0;
            rTieSpacing = 0;
            return 0;
        }
        ties::TieAreaInputs inputs = ties::TieAreaInputsOf(project, *code);

        KorvanTiebarArea tieArea;
        tieArea.SetCodeindex(static_cast<int16_t>(code->family));
        if (code->codeVersion) tieArea.SetCodeVersion(*code->codeVersion);
        tieArea.SetphiS(code->phiS);
        if (code->family == DesignCode::Euro) SetEurocodeFactors(tieArea, euroFactors, messages);
        tieArea.SetGammaM(kGammaM);
        tieArea.SetTensionSteelArea(inputs.tensionSteel);
        tieArea.GetPierMoments(inputs.moments);
        const BoundedArray<udtTieBarArea> results =
            tieArea.CalcTiebarArea(inputs.loads, inputs.concreteStrength, inputs.steelYield, inputs.cover,
                                   kShearAlongZ, static_cast<int16_t>(code->family));

        int16_t governingCase = 1;
        const float area = tieArea.CalcMaxArea(results, kShaftPier, inputs.loads.iNumUltLoads, governingCase);
        const float spacing = SingleOrOverflow(results[kShaftPier].vSpacing[governingCase]);
        rTieArea = area;
        rTieSpacing = spacing;
        const BoundedArray<int16_t>& increase = tieArea.bIncreasePierSize();
        if (shearBeyondSection) *shearBeyondSection = increase.Contains(kShaftPier) && increase[kShaftPier] != 0;
        return 0;
    } catch (const TiebarAreaRefused& refusal) {
        const ShaftRecord& designSI = project.udtShaftsSI.udtShaft[project.iCurrentShaft];
        ShowProgramMessage(messages, "The tie bars cannot be designed to the code edition \"" +
                                         designSI.udtDesignParams.sCodeVersion + "\" (code " +
                                         std::to_string(refusal.Code()) + "): the shear design knows ACI 318 - "
                                         "1995, 1999, 2002 and 2005." + kLineBreak + "No ties were designed.");
        return refusal.Code();
    } catch (const std::exception& error) {
        ShowProgramMessage(messages, UnknownErrorText("There was an unknown error designing the tie bar area.", error));
        return -1;
    }
}

}  // namespace fundara
