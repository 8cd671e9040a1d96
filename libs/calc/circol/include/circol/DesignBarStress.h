#pragma once
// The design stress-strain curve of the bars of a section: elastic-perfectly
// plastic at the design yield stress for every code but IS 456's
// cold-worked bars, which follow IS 456:2000 Fig. 23B. Strains are
// magnitudes; stresses in kPa, the modulus in kPa.

#include "circol/CodeParameters.h"

#include <algorithm>

namespace fundara {

// Stress on IS 456:2000 Fig. 23B of a bar whose design yield stress is fyd.
double ColdWorkedBarStress(double strain, double modulus, double yieldStress);

// Stress of a bar at `strain` on the curve of `code`, at most its design
// yield stress. Inline: every trial depth of the capacity search asks it
// for every bar.
inline double DesignBarStress(double strain, double modulus, const CodeParameters& code)
{
    if (code.barCurve == BarStressCurve::ColdWorked) {
        return ColdWorkedBarStress(strain, modulus, code.rDesignYieldStress);
    }
    return std::min(strain * modulus, code.rDesignYieldStress);
}

// Strain at which the curve reaches the design yield stress: fyd / Es on the
// elastic-plastic line, fyd / Es + 0.002 on Fig. 23B (IS 456 38.1(f)).
double DesignYieldStrain(double modulus, const CodeParameters& code);

}  // namespace fundara
