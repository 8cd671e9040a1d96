#include "circol/SectionForces.h"

#include "StrainPlane.h"
#include "core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace fundara {

bool CalcBarForcesAtDepth(GroupBarInfo& group, const SectionProperties& section, const CodeParameters& code,
                          double c)
{
    const StrainPlane plane(section, code, c);
    for (int32_t i = 1; i <= group.iNumBars; ++i) {
        BarInfo& bar = group.udtBarCoord[i];
        const BarState state = plane.At(bar.rXcoord);
        const auto storedStrain = ToSingle(state.rStrain);
        const auto storedStress = ToSingle(state.rStress);
        const auto storedForce = ToSingle(state.rForce);
        if (!storedStrain || !storedStress || !storedForce) {
            return false;
        }
        bar.rStrain = *storedStrain;
        bar.rStress = *storedStress;
        bar.rForce = *storedForce;
    }
    return true;
}

std::optional<ConcreteSegment> CalcConcreteSegment(const SectionProperties& section, const CodeParameters& code,
                                                   double c)
{
    const double d = section.rColDiameter;
    const double blockDepth = std::min(code.rStressBlockDepthFactor * c, d);
    if (!(blockDepth > 0)) {
        return std::nullopt;
    }
    ConcreteSegment s;
    s.rAngle = std::acos(1 - 2 * blockDepth / d);
    s.rArea = d * d * (s.rAngle - std::sin(s.rAngle) * std::cos(s.rAngle)) / 4;
    if (!(s.rArea > 0)) {
        return std::nullopt;
    }
    const double sine = std::sin(s.rAngle);
    s.rFirstMoment = d * d * d * sine * sine * sine / 12;
    s.rForce = code.rBlockStress * s.rArea;
    s.rLocationX = s.rFirstMoment / s.rArea;
    return s;
}

SectionResultant SumSectionForces(const GroupBarInfo& group, const ConcreteSegment& block)
{
    SectionResultant r{block.rForce, block.rLocationX * block.rForce};
    for (int32_t i = 1; i <= group.iNumBars; ++i) {
        const BarInfo& bar = group.udtBarCoord[i];
        r.rAxialForce += bar.rForce;
        r.rMoment += double{bar.rXcoord} * bar.rForce;
    }
    return r;
}

}  // namespace fundara
