#pragma once
// Bisection on the neutral-axis depth for the depth at which the internal
// forces have their resultant on the line of the load (x = e).

#include <functional>

namespace fundara {

// Where the eccentricity lies against the balanced eccentricity eb.
enum class LoadMode {
    CompressionControlled = 0,  // 0 <= e < eb: the depth lies between cb and 1.5 D
    TensionControlled = 1,      // e >= eb: between 0 and cb
    AxialTension = 2,           // e < 0 and e < eb: between 0 and cb
};

// The section at one trial depth: axial force and moment about the centre
// before any limit, and the location of the concrete block force.
struct TrialPoint {
    double rAxialForce = 0;
    double rMoment = 0;
    double rBlockLocationX = 0;
};

using TrialEvaluator = std::function<TrialPoint(double depth)>;

enum class SearchEnd {
    Converged,        // rDepth is the neutral-axis depth
    LoadInsideBlock,  // the load lies within the block resultant: the axial limit governs
    NotConverged,
};

struct SearchResult {
    SearchEnd end = SearchEnd::NotConverged;
    double rDepth = 0;
};

// The bracket is halved until it is narrower than 1e-5 D.
SearchResult FindNeutralAxis(const TrialEvaluator& evaluate, LoadMode mode, double eccentricity,
                             double balancedDepth, double diameter);

}  // namespace fundara
