#pragma once
// Strength reduction factor on the tension-controlled side of the interaction diagram.

#include "circol/CodeParameters.h"

namespace fundara {

struct PhiInputs {
    double rAxialForce = 0;       // nominal axial force of the capacity point
    double rConcCompStrength = 0;
    double rGrossArea = 0;
    double rBalancedForcePn = 0;  // design axial force at the balanced point
    double rNetTensileStrain = 0; // of the extreme tension bar
    double rYieldStrain = 0;
};

double CalcPhi(const CodeParameters& code, const PhiInputs& in);

}  // namespace fundara
