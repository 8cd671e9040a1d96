#include "circol/StrengthReduction.h"

#include <algorithm>

namespace fundara {
namespace {

// ACI 318-99 9.3.2.2: phi rises from its compression value to 0.9 as phi Pn
// falls from 0.1 f'c Ag to zero, written in the nominal axial force with the
// compression phi standing in for phi in phi Pn (0.9 - 0.14 Pn / 0.1 f'c Ag
// for phi = 0.7). Starting from the edition's own compression phi keeps the
// curve continuous at the balanced point where that phi is 0.65.
double PhiFromAxialLoad(const CodeParameters& code, const PhiInputs& in)
{
    const double phiC = code.rPhiCompression;
    const double phiT = code.rPhiTension;
    const double tenthOfSquash = 0.1 * in.rConcCompStrength * in.rGrossArea;
    const double limit = std::min(tenthOfSquash, in.rBalancedForcePn);
    const double phi =
        in.rAxialForce > limit ? phiC : phiT - (phiT - phiC) * phiC * in.rAxialForce / tenthOfSquash;
    return std::clamp(phi, phiC, phiT);
}

// ACI 318-02/-05 9.3.2.2 and 10.3.4: compression-controlled up to the yield
// strain, tension-controlled from 0.005, linear between.
double PhiFromNetTensileStrain(const CodeParameters& code, const PhiInputs& in)
{
    constexpr double kTensionControlledStrain = 0.005;
    if (in.rNetTensileStrain <= in.rYieldStrain) {
        return code.rPhiCompression;
    }
    if (in.rNetTensileStrain >= kTensionControlledStrain) {
        return code.rPhiTension;
    }
    return code.rPhiCompression + (code.rPhiTension - code.rPhiCompression) *
                                      (in.rNetTensileStrain - in.rYieldStrain) /
                                      (kTensionControlledStrain - in.rYieldStrain);
}

}  // namespace

double CalcPhi(const CodeParameters& code, const PhiInputs& in)
{
    switch (code.phiRule) {
    case PhiRule::AxialLoad: return PhiFromAxialLoad(code, in);
    case PhiRule::NetTensileStrain: return PhiFromNetTensileStrain(code, in);
    case PhiRule::MaterialFactors: return 1.0;
    }
    return 1.0;
}

}  // namespace fundara
