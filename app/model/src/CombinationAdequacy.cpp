/*
 * Judges whether a section's strength reaches the applied loads, taking axial load and moment each
 * as allowed over applied and requiring at least 1. An axial load that is tiny beside the
 * section's squash load is ignored when a moment acts.
 */
#include "model/CombinationAdequacy.h"

#include "model/DesignPi.h"

#include <cmath>

namespace fundara {

namespace {

// ratio >= 1 as the ratio reads in single precision, without narrowing a
// value that single precision cannot hold.
bool AtLeastOneInSingle(double ratio)
{
    if (ratio >= 1.0) return true;
    if (!(ratio >= 0.5)) return false;  // also NaN
    // A ratio of 0.99999999 rounds to 1 and passes; 0.999 does not.
    return static_cast<float>(ratio) >= 1.0F;
}

}  // namespace

bool AxialIsNegligible(float axialLoad, float moment, double negligibleAxial)
{
    // Without a moment a small axial load is the only load, so it must still be checked.
    return moment != 0 && std::fabs(double{axialLoad}) < negligibleAxial;
}

bool StrengthReachesLoads(const CombinationStrength& c, double negligibleAxial, bool momentMagnitude)
{
    const float axial = c.appliedAxial;
    const float moment = c.appliedMoment;
    if (axial == 0 && moment == 0) return true;
    double momentRatio = moment == 0 ? 0.0 : static_cast<double>(c.allowedMoment) / moment;
    // Opposite signs give a negative ratio, which fails unless only magnitudes count.
    if (momentMagnitude) momentRatio = std::fabs(momentRatio);
    const bool axialHolds = axial == 0 || AxialIsNegligible(axial, moment, negligibleAxial) ||
                            AtLeastOneInSingle(static_cast<double>(c.allowedAxial) / axial);
    const bool momentHolds = moment == 0 || AtLeastOneInSingle(momentRatio);
    return axialHolds && momentHolds;
}

double GrossArea(double diameter) { return kDesignPi * diameter * diameter / 4; }

double SquashLoad(double diameter, double concreteStrength, double yieldStrength, double steelArea)
{
    const double gross = GrossArea(diameter);
    return 0.85 * concreteStrength * (gross - steelArea) + yieldStrength * steelArea;
}

double NegligibleAxialLoad(double squashLoad)
{
    constexpr double kNegligibleShare = 1e-6;
    // A squash load of 10000 kN makes axial loads below 0.01 kN negligible.
    return kNegligibleShare * std::fabs(squashLoad);
}

}  // namespace fundara
