#include "tiebar/KorvanTiebarArea.h"

#include "ShearFamily.h"
#include "core/Numbers.h"

#include <cmath>

namespace fundara {
namespace {

using tiebar::CaseForces;
using tiebar::PierSection;
using tiebar::ShearFamily;
using tiebar::ShearSettings;
using tiebar::TieDesign;

// A load or moment the caller did not give counts as 0.
double ValueAt(const BoundedArray<double>& values, int32_t index)
{
    return values.Contains(index) ? values[index] : 0;
}

bool ShearAlongX(int16_t direction) { return direction == 0; }

PierSection SectionOf(const udtPierLoads& pier, int16_t direction, std::optional<double> tensionSteel)
{
    PierSection section = ShearFamily::Section(ShearAlongX(direction) ? pier.rPierXDim : pier.rPierZDim);
    section.tensionSteel = tensionSteel;
    return section;
}

CaseForces ForcesOf(const udtPierLoads& pier, const udtMoments* moments, int16_t direction, int32_t loadCase)
{
    CaseForces forces;
    forces.axial = ValueAt(pier.vAxialLoad, loadCase);
    forces.shear = std::fabs(ValueAt(ShearAlongX(direction) ? pier.vShearX : pier.vShearZ, loadCase));
    if (moments) {
        forces.moment = std::fabs(ValueAt(ShearAlongX(direction) ? moments->vMomZ : moments->vMomX, loadCase));
    }
    return forces;
}

}  // namespace

void KorvanTiebarArea::ResetResults(int16_t numPiers, int16_t numLoadCases)
{
    results_.Redim(1, numPiers);
    for (udtTieBarArea& pier : results_) {
        for (BoundedArray<double>* field : {&pier.vAvMin, &pier.vAv, &pier.vVs, &pier.vVc, &pier.vSpacing}) {
            field->Redim(1, numLoadCases);
        }
    }
}

BoundedArray<udtTieBarArea> KorvanTiebarArea::CalcTiebarArea(const udtLoadInfo& tLoadInfo, double& vFcPrime,
                                                             double vFy, double /*vConCover*/, int16_t iDirection,
                                                             int16_t /*iCodeIndex*/)
{
    const ShearFamily* family = tiebar::ShearFamilyFor(codeIndex_);
    std::optional<double> phi;
    if (family) {
        // Each call takes its strength reduction from the edition alone.
        phi = family->StrengthReduction(codeVersion_);
        if (!phi) {
            throw TiebarAreaRefused(kUnknownCodeEdition, "no shear design for the code edition '" + codeVersion_ + "'");
        }
        if (const auto cap = family->StrengthCap(); cap && vFcPrime > *cap) {
            vFcPrime = *cap;
        }
    }
    const int16_t numPiers = tLoadInfo.iNumPiers;
    const int16_t numLoadCases = tLoadInfo.iNumUltLoads;
    ResetResults(numPiers, numLoadCases);
    increasePierSize_.Redim(0, numPiers);
    if (!family) {
        return results_;
    }

    ShearSettings settings;
    settings.concreteStrength = vFcPrime;
    settings.steelYield = vFy;
    settings.phi = *phi;
    settings.phiS = phiS_;
    settings.gammaM = gammaM_;
    settings.codeVersion = codeVersion_;
    settings.euro = {.gammaC = gammaC_,
                     .gammaS = gammaS_,
                     .alphaCc = alphaCc_,
                     .nuCoefficient = nuCoefficient_,
                     .vrdMaxFactor = vrdMaxFactor_,
                     .cRdc = cRdc_,
                     .vMinCoefficient = vMinCoefficient_,
                     .userSpacing = userSpacing_};

    for (int32_t i = 1; i <= numPiers; ++i) {
        if (!tLoadInfo.tPierLoads.Contains(i)) {
            continue;
        }
        const udtPierLoads& pier = tLoadInfo.tPierLoads[i];
        const udtMoments* moments = pierMoments_.tMoments.Contains(i) ? &pierMoments_.tMoments[i] : nullptr;
        const std::optional<double> tensionSteel =
            tensionSteelArea_.Contains(i) ? std::optional<double>(tensionSteelArea_[i]) : std::nullopt;
        const PierSection section = SectionOf(pier, iDirection, tensionSteel);
        udtTieBarArea& result = results_[i];

        for (int32_t l = 1; l <= numLoadCases; ++l) {
            const CaseForces forces = ForcesOf(pier, moments, iDirection, l);
            const double vc = family->ConcreteShear(settings, section, forces);
            result.vVc[l] = vc;
            if (forces.shear == 0) {
                continue;
            }
            const TieDesign ties = family->DesignTies(settings, section, forces, vc);
            result.vVs[l] = ties.shearToTies;
            result.vSpacing[l] = ties.spacing;
            result.vAvMin[l] = ties.minimumArea;
            result.vAv[l] = ties.requiredArea;
            if (ties.sectionTooSmall) {
                increasePierSize_[i] = -1;
            }
        }
    }
    return results_;
}

float KorvanTiebarArea::CalcMaxArea(const BoundedArray<udtTieBarArea>& tTieBar, int16_t iNumPier,
                                    int16_t iNumLoadCases, int16_t& iControlLoadCase) const
{
    double governing = -1e8;
    iControlLoadCase = 1;
    if (!tTieBar.Contains(iNumPier)) {
        return SingleOrOverflow(governing);
    }
    const udtTieBarArea& pier = tTieBar[iNumPier];
    for (int32_t l = 1; l <= iNumLoadCases; ++l) {
        if (!pier.vAvMin.Contains(l) || !pier.vAv.Contains(l)) {
            continue;
        }
        const double area = pier.vAvMin[l] > pier.vAv[l] ? pier.vAvMin[l] : pier.vAv[l];
        if (area > governing) {
            governing = area;
            iControlLoadCase = static_cast<int16_t>(l);
        }
    }
    return SingleOrOverflow(governing);
}

void KorvanTiebarArea::GetPierMoments(const udtGroupMoments& PierMom) { pierMoments_ = PierMom; }

}  // namespace fundara
