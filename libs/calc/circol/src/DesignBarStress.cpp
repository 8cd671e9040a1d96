#include "circol/DesignBarStress.h"

#include <array>

namespace fundara {
namespace {

// IS 456:2000 Fig. 23B, cold-worked deformed bars: the curve leaves the
// straight line at 0.8 fyd and reaches fyd at an inelastic strain of 0.002.
// The points between are those tabulated for design (SP 16:1980 Table A, the
// same fractions for Fe 415 and Fe 500); the stress runs linearly between
// them. Each point's strain is its stress over Es plus its inelastic strain.
struct CurvePoint {
    double stressFraction;  // of fyd
    double inelasticStrain;
};
constexpr std::array<CurvePoint, 6> kColdWorkedPoints{{
    {0.80, 0.0},
    {0.85, 0.0001},
    {0.90, 0.0003},
    {0.95, 0.0007},
    {0.975, 0.001},
    {1.0, 0.002},
}};

double PointStrain(const CurvePoint& point, double yieldStress, double modulus)
{
    return point.stressFraction * yieldStress / modulus + point.inelasticStrain;
}

}  // namespace

double ColdWorkedBarStress(double strain, double modulus, double yieldStress)
{
    const CurvePoint& first = kColdWorkedPoints.front();
    if (strain <= PointStrain(first, yieldStress, modulus)) {
        return strain * modulus;
    }
    for (std::size_t i = 1; i < kColdWorkedPoints.size(); ++i) {
        const CurvePoint& lower = kColdWorkedPoints[i - 1];
        const CurvePoint& upper = kColdWorkedPoints[i];
        const double upperStrain = PointStrain(upper, yieldStress, modulus);
        if (strain <= upperStrain) {
            const double lowerStrain = PointStrain(lower, yieldStress, modulus);
            const double t = (strain - lowerStrain) / (upperStrain - lowerStrain);
            return (lower.stressFraction + t * (upper.stressFraction - lower.stressFraction)) * yieldStress;
        }
    }
    return yieldStress;
}

double DesignYieldStrain(double modulus, const CodeParameters& code)
{
    const double elastic = code.rDesignYieldStress / modulus;
    return code.barCurve == BarStressCurve::ColdWorked ? elastic + kColdWorkedPoints.back().inelasticStrain
                                                       : elastic;
}

}  // namespace fundara
