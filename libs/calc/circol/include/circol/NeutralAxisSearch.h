#pragma once
// Bisection on the neutral-axis depth c for the depth at which the internal
// forces have their resultant on the line of the load (x = e), that is where
// the moment of the internal forces about the load line, e P - M, vanishes.
//
// The bracket runs from c = 0 (every bar yielded in tension, no moment) to a
// neutral axis far beyond the section (strain practically uniform, the whole
// section compressed). e P - M takes the sign of -e at the shallow end and of
// +e at the deep end, so every eccentricity but 0 has its root inside; a
// concentric load ends at the deep end, the section in uniform compression.

#include <cstddef>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace fundara {

// The section at one trial depth: axial force (compression positive) and
// moment about the centre before any strength reduction or limit.
struct TrialPoint {
    double rAxialForce = 0;
    double rMoment = 0;
};

using TrialEvaluator = std::function<TrialPoint(double depth)>;

// The trials of one section at the depths every search may try whatever the
// eccentricity (the deepest axis, past the deepest jump, a grid from half a
// diameter): a caller that searches one section at many eccentricities keeps
// them for the next search, which then reads them instead of evaluating them.
class SectionTrials {
public:
    TrialPoint At(const TrialEvaluator& evaluate, double depth);
    void Clear()
    {
        trials_.clear();
        next_ = 0;
    }

private:
    // In the order first asked for. Every search asks for the fixed depths
    // in much the same order, so the trial after the last one found is
    // looked at first.
    std::vector<std::pair<double, TrialPoint>> trials_;
    std::size_t next_ = 0;
};

enum class SearchEnd {
    Converged,           // rDepth is the neutral-axis depth on the load line
    UniformCompression,  // no depth puts the resultant nearer the centre: rDepth is the deepest one tried
    NotConverged,
};

struct SearchResult {
    SearchEnd end = SearchEnd::NotConverged;
    double rDepth = 0;
};

// The deepest neutral axis tried, in diameters: there the strain across the
// section differs from uniform by a thousandth.
inline constexpr double kDeepestAxis = 1000;

// The bracket is halved until it is narrower than 1e-5 D. `jumps`, in
// increasing order, are the depths at which the resultant jumps (a bar
// entering the stress block gives back the concrete it displaces); between
// them e P - M may change sign only where the resultant's eccentricity, which
// falls as the axis deepens, passes e. The depth found is the bisection's,
// though most of its trial depths are read from the trials before them.
// `known`, when given, holds the trials of the section at the fixed depths.
SearchResult FindNeutralAxis(const TrialEvaluator& evaluate, double eccentricity, double diameter,
                             std::span<const double> jumps = {}, SectionTrials* known = nullptr);

}  // namespace fundara
