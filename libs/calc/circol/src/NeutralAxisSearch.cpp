#include "circol/NeutralAxisSearch.h"

#include <cmath>

namespace fundara {
namespace {

constexpr double kRelativeTolerance = 1e-5;
// Share of the moments below which the moment about the load is rounding only
// (the bar forces are held in single precision).
constexpr double kRoundingShare = 1e-6;

// Moment of the internal forces about the line of the load; zero at equilibrium.
double MomentAboutLoad(const TrialPoint& p, double e) { return e * p.rAxialForce - p.rMoment; }

// The moment about the load vanishes at the depth itself, not only between two
// depths: the balanced eccentricity puts it exactly on the balanced depth.
bool VanishesAt(const TrialPoint& p, double e)
{
    return std::abs(MomentAboutLoad(p, e)) <= kRoundingShare * (std::abs(e * p.rAxialForce) + std::abs(p.rMoment));
}

// Halvings that take the bracket below the tolerance, plus one for rounding:
// enough for any diameter, since the tolerance scales with it.
int PassesFor(double width, double tolerance)
{
    const double ratio = width / tolerance;
    if (!(ratio > 1) || !std::isfinite(ratio)) {
        return 1;
    }
    return static_cast<int>(std::ceil(std::log2(ratio))) + 1;
}

}  // namespace

SearchResult FindNeutralAxis(const TrialEvaluator& evaluate, LoadMode mode, double e, double balancedDepth,
                             double diameter)
{
    double lo = 0;
    double hi = balancedDepth;
    if (mode == LoadMode::CompressionControlled) {
        lo = balancedDepth;
        hi = 1.5 * diameter;
    }
    const double tolerance = kRelativeTolerance * diameter;
    const int passes = PassesFor(hi - lo, tolerance);
    const SearchResult loadInsideBlock{SearchEnd::LoadInsideBlock, diameter};

    // Each pass keeps either the upper end or moves it to the midpoint, so the
    // section at the upper end is always one already evaluated.
    TrialPoint upper = evaluate(hi);
    double mid = lo;
    for (int pass = 0; pass < passes; ++pass) {
        mid = (hi + lo) / 2;
        const TrialPoint middle = evaluate(mid);
        const double atMid = MomentAboutLoad(middle, e);
        // A concentric load (e = 0) belongs here too: no depth in the bracket puts
        // the resultant on the axis, and the search would drift to the balanced point.
        if (e >= 0 && e - upper.rBlockLocationX < 0) {
            return loadInsideBlock;
        }
        if (VanishesAt(upper, e) || MomentAboutLoad(upper, e) * atMid < 0) {
            lo = mid;
        } else {
            hi = mid;
            upper = middle;
        }
        if (mode == LoadMode::CompressionControlled && lo >= diameter) {
            return loadInsideBlock;
        }
        if (hi - lo < tolerance) {
            return {SearchEnd::Converged, mid};
        }
    }
    return {SearchEnd::NotConverged, mid};
}

}  // namespace fundara
