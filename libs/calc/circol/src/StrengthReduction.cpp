#include "circol/StrengthReduction.h"

#include <algorithm>

namespace fundara {
namespace {

// ACI 318-99 9.3.2.2, written in the nominal axial force with phi = 0.7 in phi Pn.
double PhiFromAxialLoad(const PhiInputs& in)
{
    const double tenthOfSquash = 0.1 * in.rConcCompStrength * in.rGrossArea;
    const double limit = std::min(tenthOfSquash, in.rBalancedForcePn);
    const double phi = in.rAxialForce > limit ? 0.7 : 0.9 - 0.14 * in.rAxialForce / tenthOfSquash;
    return std::clamp(phi, 0.7, 0.9);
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
    case PhiRule::AxialLoad: return PhiFromAxialLoad(in);
    case PhiRule::NetTensileStrain: return PhiFromNetTensileStrain(code, in);
    case PhiRule::MaterialFactors: return 1.0;
    }
    return 1.0;
}

}  // namespace fundara
