#pragma once
// The design moments of the finite-element basis: for every factored
// combination the largest bending moment of each direction and the depth of
// its node, one design moment combining both directions, and the cage length
// from the depths where the moments die out.
//
// SI working units (kN-m, m). Every depth here is a length from the shaft top
// down, as the cage length and the total shaft length are: the node depths of
// the finite-element results (below grade) get the height above grade added.

#include "core/BoundedArray.h"
#include "model/MessageService.h"
#include "model/ProjectState.h"

#include <cstdint>
#include <optional>

namespace fundara {

struct MomentPoint {
    float rMoment = 0;    // largest moment magnitude, never negative
    float rLocation = 0;  // depth of its node below the shaft top
    bool operator==(const MomentPoint&) const = default;
};

// The finite-element design state of the current design, rebuilt by every run;
// a default object is the state of a new project (lists 0..0, no cage length).
struct FEDesignMoments {
    BoundedArray<MomentPoint> udtFEMaxMomentX{0};  // from the Z lists: bending about the X axis
    BoundedArray<MomentPoint> udtFEMaxMomentZ{0};  // from the X lists: bending about the Z axis
    BoundedArray<float> rFEDesignMoment{0};        // √(Mx² + Mz²) per combination
    float rFECageLength = 0;                       // below the shaft top
};

// Reads udtUltFlexResultsXSI and udtUltFlexResultsZSI, the factored
// combination count and the total length and height above grade of the
// current design's SI copy, and rebuilds `moments` with one entry per
// factored combination at 1..count.
//
// A combination's cross-over depth is that of the shallowest node below the
// top whose moment is not 0 but below 0.1 kN-m in magnitude; the total length
// when no such node exists but some node below the top carries a moment; 0
// when every node below the top carries exactly 0. The cage length is the
// largest cross-over depth of either direction, or the total length when that
// is 0. Of two nodes with the same largest moment the deeper one is reported.
//
// Returns 0, or the number of the run-time failure that stopped it (6 a moment
// that is not a finite number, 9 a result list shorter than the combination
// count) after the message "There was an error obtaining maximum finite element
// analysis moments."; what was filled before the failure stays.
int16_t ComputeFEDesignMoments(const ProjectState& project, FEDesignMoments& moments, MessageService& messages);

// The largest moment of one direction of one combination, as the design
// moments above take it, so that the results pages can show where it lies.
struct FEMomentPeak {
    float moment = 0;            // magnitude, kN-m
    float depth = 0;             // below grade, m
    bool withinElement = false;  // a peak between two nodes, above every node moment
};

// From a combination's SI results; nothing when they hold no finite moments.
std::optional<FEMomentPeak> LargestFEMomentBelowGrade(const FlexResults& resultSI);

}  // namespace fundara
