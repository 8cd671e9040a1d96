#pragma once
// One shaft as a single pier, set up the way the design run sets the
// component up, with load cases given as (N, V, M).

#include "tiebar/KorvanTiebarArea.h"

#include <string>
#include <vector>

namespace fundara::testing {

struct LoadCase {
    double axial = 0;
    double shear = 0;
    double moment = 0;
};

struct ShaftPier {
    DesignCode code = DesignCode::American;
    std::string version;
    double diameter = 0;   // in or mm
    double cover = 0;      // to the face of the ties' inside, as passed
    double fc = 0;
    double fy = 0;
    double tensionSteel = 0;  // mm2; not used by ACI 318 and IBC
};

// phiS and GammaM as the design run passes them; the Eurocode factors
// assigned as 0 so that each takes its recommended value.
inline KorvanTiebarArea MakeTiebar(const ShaftPier& pier)
{
    KorvanTiebarArea tiebar;
    tiebar.SetCodeindex(static_cast<int16_t>(pier.code));
    tiebar.SetCodeVersion(pier.version);
    tiebar.SetphiS(pier.code == DesignCode::Canadian ? 0.85f : 1.0f);
    tiebar.SetGammaM(1.25f);
    tiebar.SetConcMaterialSafetyFactorPersistent(0);
    tiebar.SetMinShearResistanceVmin(0);
    tiebar.SetShearResistanceCrdc(0);
    tiebar.SetLongTermCompStrengthEffectFactorAlphaCc(0);
    tiebar.SetConcShearStrengthReductionFactorv(0);
    tiebar.SetMaxDesignShearStressFactorVrdmax(0);
    tiebar.SetMaxPierTransReinftSpacing(0);
    BoundedArray<float> steel(0, 1);
    steel[1] = static_cast<float>(pier.tensionSteel);
    tiebar.SetTensionSteelArea(steel);
    return tiebar;
}

// Shear along Z with the moment about X, as the design run passes resultants.
inline udtLoadInfo LoadsOf(const ShaftPier& pier, const std::vector<LoadCase>& cases, udtGroupMoments& moments)
{
    const auto n = static_cast<int32_t>(cases.size());
    udtLoadInfo info;
    info.iNumUltLoads = static_cast<int16_t>(n);
    info.iNumPiers = 1;
    info.tPierLoads.Redim(1, 1);
    udtPierLoads& loads = info.tPierLoads[1];
    loads.rPierXDim = loads.rPierZDim = static_cast<float>(pier.diameter);
    moments.tMoments.Redim(1, 1);
    for (BoundedArray<double>* values :
         {&loads.vAxialLoad, &loads.vShearX, &loads.vShearZ, &moments.tMoments[1].vMomX, &moments.tMoments[1].vMomZ}) {
        values->Redim(1, n);
    }
    for (int32_t l = 1; l <= n; ++l) {
        loads.vAxialLoad[l] = cases[l - 1].axial;
        loads.vShearZ[l] = cases[l - 1].shear;
        moments.tMoments[1].vMomX[l] = cases[l - 1].moment;
    }
    return info;
}

inline udtTieBarArea Design(KorvanTiebarArea& tiebar, const ShaftPier& pier, const std::vector<LoadCase>& cases)
{
    udtGroupMoments moments;
    const udtLoadInfo info = LoadsOf(pier, cases, moments);
    tiebar.GetPierMoments(moments);
    double fc = pier.fc;
    return tiebar.CalcTiebarArea(info, fc, pier.fy, pier.cover, 1, static_cast<int16_t>(pier.code))[1];
}

}  // namespace fundara::testing
