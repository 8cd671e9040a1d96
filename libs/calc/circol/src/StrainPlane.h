#pragma once
// The strain plane of one neutral-axis depth c, measured from the compression
// face (x = +D/2), and what it does to a bar at x: strain epsilon_cu at the
// face, bars on the code's design stress-strain curve, and a bar
// inside the stress block giving back the concrete it displaces. SI working
// units: m, m2, kPa, kN.

#include "circol/CodeParameters.h"
#include "circol/DesignBarStress.h"
#include "circol/SectionForces.h"

#include <algorithm>
#include <cmath>

namespace fundara {

struct BarState {
    double rStrain = 0;  // magnitude
    double rStress = 0;  // magnitude, at most the design yield stress
    double rForce = 0;   // compression positive
};

class StrainPlane {
public:
    StrainPlane(const SectionProperties& section, const CodeParameters& code, double c)
        : c_(c), halfDiameter_(section.rColDiameter / 2), neutralAxisX_(halfDiameter_ - c),
          blockDepth_(code.rStressBlockDepthFactor * c), barArea_(section.rBarArea),
          modulus_(section.rModElasSteel), code_(code),
          ultimateStrain_(code.rUltimateConcStrain), displacedForce_(barArea_ * code.rBlockStress)
    {
    }

    BarState At(double x) const
    {
        const bool compressed = x >= neutralAxisX_;
        BarState bar;
        bar.rStrain = std::abs(x - neutralAxisX_) / c_ * ultimateStrain_;
        bar.rStress = DesignBarStress(bar.rStrain, modulus_, code_);
        bar.rForce = compressed ? bar.rStress * barArea_ : -bar.rStress * barArea_;
        if (compressed && halfDiameter_ - x < blockDepth_) {
            bar.rForce -= displacedForce_;
        }
        return bar;
    }

private:
    double c_;
    double halfDiameter_;
    double neutralAxisX_;
    double blockDepth_;
    double barArea_;
    double modulus_;
    const CodeParameters& code_;
    double ultimateStrain_;
    double displacedForce_;  // of the concrete a bar inside the block takes the place of
};

}  // namespace fundara
