// The design moments of the finite-element basis from the factored lateral
// results. Node depths arrive below grade (the shaft top at minus the height
// above grade) and leave as lengths from the shaft top, the measure of the
// cage length and of the total length it falls back on.

#include "run/lateral/FEDesignMoments.h"

#include "ElementMoments.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "settings/ProgramMessage.h"

#include <cmath>
#include <string>

namespace fundara {

namespace {

// A moment smaller than this (kN-m) has died out: below it the shaft needs no
// longitudinal cage.
constexpr double kCrossOverMoment = 0.1;

struct ShaftLengths {
    double heightAboveGrade = 0;
    float totalLength = 0;
};

[[noreturn, gnu::cold, gnu::noinline]] void ThrowNotFinite(int32_t node)
{
    throw RuntimeError(RuntimeErrorNumber::Overflow, "bending moment at node " + std::to_string(node));
}

// The failure is raised out of line, so that this check is inlined in the
// loops over the nodes.
inline float MomentAt(const FlexResults& result, int32_t node)
{
    const float moment = result.udtOutResults.rBendingMoment[node];
    if (!std::isfinite(moment)) [[unlikely]] {
        ThrowNotFinite(node);
    }
    return moment;
}

float DepthBelowTop(const FlexResults& result, int32_t node, const ShaftLengths& shaft)
{
    return SingleOrOverflow(result.udtNode[node].rDepth + shaft.heightAboveGrade);
}

// The largest moment magnitude and its depth: at the nodes, and inside the
// elements where the results carry their displacements; of equal magnitudes
// the deeper wins. `withinElement` says whether a peak inside an element
// exceeds every node moment. A result without nodes has no node 1 to start
// from and throws SubscriptOutOfRange.
MomentPoint LargestMoment(const FlexResults& result, const ShaftLengths& shaft,
                          lateral_moments::SamplePowers& powers, bool* withinElement = nullptr)
{
    int32_t largestNode = 1;
    float largest = std::fabs(MomentAt(result, 1));
    for (int32_t node = 2; node <= result.iNumNodes; ++node) {
        const float magnitude = std::fabs(MomentAt(result, node));
        if (magnitude >= largest) {
            largest = magnitude;
            largestNode = node;
        }
    }
    MomentPoint point{largest, DepthBelowTop(result, largestNode, shaft)};
    const lateral_moments::ResultPeaks peaks(result);
    for (int32_t e = 1; e < result.iNumNodes; ++e) {
        lateral_moments::ElementPeak peak;
        if (!peaks.InElement(e, powers, point.rMoment, peak)) continue;
        const float magnitude = SingleOrOverflow(std::fabs(peak.moment));
        if (magnitude > point.rMoment) {
            point = {magnitude, SingleOrOverflow(peak.depth + shaft.heightAboveGrade)};
            if (withinElement) *withinElement = true;
        }
    }
    return point;
}

// The depth of the shallowest node below the top whose moment is not 0 but
// below the cross-over moment; the total length when the moments below the
// top never fall that low; 0 when they are all exactly 0.
float CrossOverDepth(const FlexResults& result, const ShaftLengths& shaft)
{
    bool loaded = false;
    for (int32_t node = 2; node <= result.iNumNodes; ++node) {
        const float moment = MomentAt(result, node);
        if (moment == 0) continue;
        loaded = true;
        if (std::fabs(moment) < kCrossOverMoment) return DepthBelowTop(result, node, shaft);
    }
    return loaded ? shaft.totalLength : 0.0f;
}

// Fills `largest` and returns the largest cross-over depth of one direction.
float ReduceDirection(const BoundedArray<FlexResults>& results, int16_t count, const ShaftLengths& shaft,
                      lateral_moments::SamplePowers& powers, BoundedArray<MomentPoint>& largest)
{
    float deepestCrossOver = 0;
    for (int32_t i = 1; i <= count; ++i) {
        largest[i] = LargestMoment(results[i], shaft, powers);
        deepestCrossOver = std::fmax(deepestCrossOver, CrossOverDepth(results[i], shaft));
    }
    return deepestCrossOver;
}

void Compute(const ProjectState& project, FEDesignMoments& moments)
{
    const ShaftRecord& design = project.udtShaftsSI.udtShaft[project.iCurrentShaft];
    const int16_t count = design.iNumUltLoadComb;
    const ShaftLengths shaft{design.rHtAboveGrade, design.rTotalLength};
    moments.udtFEMaxMomentX.Redim(0, count);
    moments.udtFEMaxMomentZ.Redim(0, count);
    moments.rFEDesignMoment.Redim(0, count);

    // The X lists bend the shaft about Z, the Z lists about X.
    lateral_moments::SamplePowers powers;
    const float crossOverX =
        ReduceDirection(project.udtUltFlexResultsXSI, count, shaft, powers, moments.udtFEMaxMomentZ);
    const float crossOverZ =
        ReduceDirection(project.udtUltFlexResultsZSI, count, shaft, powers, moments.udtFEMaxMomentX);
    for (int32_t i = 1; i <= count; ++i) {
        // The two maxima add as vectors, wherever along the shaft they lie.
        moments.rFEDesignMoment[i] =
            SingleOrOverflow(std::hypot(double{moments.udtFEMaxMomentX[i].rMoment},
                                        double{moments.udtFEMaxMomentZ[i].rMoment}));
    }
    const float cage = std::fmax(crossOverX, crossOverZ);
    moments.rFECageLength = cage != 0 ? cage : design.rTotalLength;
}

}  // namespace

std::optional<FEMomentPeak> LargestFEMomentBelowGrade(const FlexResults& resultSI)
{
    try {
        lateral_moments::SamplePowers powers;
        bool withinElement = false;
        const MomentPoint point = LargestMoment(resultSI, ShaftLengths{}, powers, &withinElement);
        return FEMomentPeak{point.rMoment, point.rLocation, withinElement};
    } catch (const RuntimeError&) {
        return std::nullopt;
    } catch (const SubscriptOutOfRange&) {
        return std::nullopt;
    }
}

int16_t ComputeFEDesignMoments(const ProjectState& project, FEDesignMoments& moments, MessageService& messages)
{
    int16_t code = 0;
    try {
        Compute(project, moments);
    } catch (const RuntimeError& error) {
        code = error.Code();
    } catch (const SubscriptOutOfRange&) {
        code = ErrorCode(RuntimeErrorNumber::SubscriptOutOfRange);
    }
    if (code != 0) {
        ShowProgramMessage(messages, "There was an error obtaining maximum finite element analysis moments.");
    }
    return code;
}

}  // namespace fundara
