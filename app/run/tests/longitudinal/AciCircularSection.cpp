#include "AciCircularSection.h"

#include "LongitudinalDesigns.h"

#include <algorithm>
#include <cmath>

namespace fundara::testing {

// Design strength of a tied circular section with n equal bars on one circle
// at eccentricity e (m), by strain compatibility to ACI 318-05: εcu = 0.003
// at the compression face (10.2.3), bars elastic-plastic at fy (10.2.4),
// 0.85 f'c over a = β1 c with β1 = 0.85 for f'c = 4000 psi (10.2.7) on the
// circular segment, the concrete displaced by compressed bars deducted;
// φ = 0.65 compression-controlled, 0.90 tension-controlled and linear in the
// net tensile strain between (9.3.2.2, 10.3.4); φPn no more than
// 0.80 φ [0.85 f'c (Ag − Ast) + fy Ast] (10.3.6.2). The first bar lies
// `turn` radians from the compression side of the bending axis.
DesignStrength AciCircularSection(const CageBars& cage, double eccentricity, double turn)
{
    const double pi = std::acos(-1.0);
    const int bars = cage.bars;
    const double d = 36 * kMetresPerInch;
    const double barDiameter = cage.barDiameterIn * kMetresPerInch;
    const double barArea = cage.barAreaIn2 * kMetresPerInch * kMetresPerInch;
    const double radius = d / 2 - (3 + cage.tieDiameterIn) * kMetresPerInch - barDiameter / 2;  // cover, tie, half a bar
    const double fc = 4000 * kKPaPerPsi;
    const double fy = 60000 * kKPaPerPsi;
    const double es = 29e6 * kKPaPerPsi;
    const double ecu = 0.003;
    const double beta1 = 0.85;

    struct Point {
        double axial, moment, netTensileStrain;
    };
    auto section = [&](double c) {
        const double a = std::min(beta1 * c, d);
        const double theta = std::acos(1 - 2 * a / d);
        const double area = d * d / 4 * (theta - std::sin(theta) * std::cos(theta));
        const double centroid = std::pow(d * std::sin(theta), 3) / (12 * area);
        Point p{0.85 * fc * area, 0.85 * fc * area * centroid, 0};
        double deepest = 0;
        for (int i = 0; i < bars; ++i) {
            const double x = radius * std::cos(turn + 2 * pi * i / bars);
            const double depth = d / 2 - x;
            deepest = std::max(deepest, depth);
            double stress = std::clamp(es * ecu * (c - depth) / c, -fy, fy);
            if (depth < a) stress -= 0.85 * fc;
            p.axial += stress * barArea;
            p.moment += stress * barArea * x;
        }
        p.netTensileStrain = ecu * (deepest - c) / c;
        return p;
    };
    // M / P falls as the neutral axis deepens.
    double shallow = 0.01 * d;
    double deep = 20 * d;
    for (int k = 0; k < 200; ++k) {
        const double c = (shallow + deep) / 2;
        const Point p = section(c);
        (p.moment / p.axial > eccentricity ? shallow : deep) = c;
    }
    const Point p = section((shallow + deep) / 2);
    const double et = p.netTensileStrain;
    const double phi = et <= 0.002 ? 0.65 : et >= 0.005 ? 0.90 : 0.65 + (et - 0.002) * 250 / 3;
    const double steel = bars * barArea;
    const double axialLimit = 0.80 * 0.65 * (0.85 * fc * (pi * d * d / 4 - steel) + fy * steel);
    const double axial = std::min(phi * p.axial, axialLimit);
    return {axial, axial * eccentricity};
}

DesignStrength LeastAciCircularSection(const CageBars& cage, double eccentricity)
{
    const DesignStrength onBar = AciCircularSection(cage, eccentricity, 0);
    const DesignStrength turned = AciCircularSection(cage, eccentricity, std::acos(-1.0) / cage.bars);
    return turned.axialKN < onBar.axialKN ? turned : onBar;
}

}  // namespace fundara::testing
