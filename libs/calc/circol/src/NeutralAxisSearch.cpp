// The neutral-axis depth on the load line, in two stages that together give
// the depth of the plain bisection of [0, 1000 D] to 1e-5 D, with a fraction
// of its trials:
// 1. fixed depths, the same for every eccentricity (the deepest axis, past
//    the deepest jump, a grid halving from half a diameter, then just past
//    and just before the jumps inside the bracket found), bracket the sign
//    change within one stretch without a jump; a caller searching one section
//    at many eccentricities keeps their trials. Anderson-Bjorck (modified
//    regula falsi, BIT 13, 1973) on e P - M then narrows the bracket to a
//    sixteenth of the tolerance in a few trials;
// 2. the bisection then runs as always, but reads the side of a trial depth
//    from a depth already evaluated when no jump of the resultant lies
//    between them and the evaluated one is deep below it or shallow above it:
//    where the resultant's eccentricity falls steadily with the depth, e P - M
//    changes sign once at most, from the shallow to the deep side. Other
//    trial depths are evaluated, and always those within a sixteenth of the
//    tolerance of the located sign change, where the single-precision bar
//    forces may flip the sign back and forth.
// The side of a depth is the sign of e P - M as the bisection reads it: the
// deep side shares the sign of the deepest axis.

#include "circol/NeutralAxisSearch.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fundara {
namespace {

constexpr double kRelativeTolerance = 1e-5;
// The located bracket and the band always evaluated, as fractions of the tolerance.
constexpr double kLocatedFraction = 1.0 / 16;
constexpr double kEvaluatedBand = 1.0 / 32;
// The first shallow trial at half a diameter, then halved a few times and ever
// shallower by a larger factor.
constexpr int kFineSteps = 5;
constexpr double kShallowStep = 16;
constexpr int kMaxLocatingTrials = 40;
// The bracket is narrowed over the logarithm of the depth while its ends
// differ by more than this factor.
constexpr double kLinearRatio = 4;
// A jump depth is computed; the depth at which the bar enters the block may lie a rounding away.
constexpr double kJumpMargin = 1e-9;

// Moment of the internal forces about the line of the load; zero at equilibrium.
double MomentAboutLoad(const TrialPoint& p, double e) { return e * p.rAxialForce - p.rMoment; }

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

struct Side {
    bool deep = false;
    bool root = false;  // e P - M is exactly 0 there
};

// The depths evaluated so far, in order of depth, with their values of e P - M.
class TrialRecord {
public:
    TrialRecord(const TrialEvaluator& evaluate, SectionTrials& known, double e, std::span<const double> jumps,
                double deepest)
        : evaluate_(evaluate), known_(known), e_(e), jumps_(jumps)
    {
        const double atDeepest = Evaluate(deepest, Trial::Fixed);
        deepPositive_ = atDeepest > 0;
    }

    double AtDeepest() const { return points_[0].value; }

    void Locate(double diameter, double width);

    // The bisection of [lo, hi] down to the tolerance, each trial depth's
    // side read or evaluated.
    SearchResult Bisect(double lo, double hi, double tolerance);

private:
    struct Point {
        double depth;
        double value;  // e P - M
        // The nearest jumps that count as lying between this depth and a
        // deeper or shallower one: the first at or past depth (1 - margin)
        // and the last at or before depth (1 + margin), infinite when none.
        // Found when first asked for (NaN until then): most points never
        // neighbour a bisection trial.
        double firstJumpFrom;
        double lastJumpTo;
    };
    // A fixed trial depth is one that every search of the section may try,
    // whatever the eccentricity: its trial is kept for the next search.
    enum class Trial { Fixed, Own };
    static constexpr int kMaxPoints = 96;

    bool IsDeep(double value) const { return (value > 0) == deepPositive_; }
    // Positive on the deep side, negative (or 0) on the shallow side.
    double Oriented(double value) const { return deepPositive_ ? value : -value; }

    bool IsRead(double depth) const { return !(depth > bandLo_ && depth < bandHi_); }
    // The shallowest point from which every point is on the deep side, not a
    // root, with no jump from it on; infinity when the deepest is not.
    double AllDeepFrom();

    // Depths whose side SideBetween reads without a trial, past and before the
    // located bracket: from the band up to the next jump or the first point
    // not on the deep side, every depth reads deep; from the band down to the
    // last jump or the first point not on the shallow side, shallow. Most
    // bisection trial depths fall there and take their side from two
    // comparisons. The bounds are drawn a few roundings inside the jumps'
    // margins, and worked out again whenever a trial adds a point.
    struct ReadRanges {
        double deepFrom = INFINITY;  // deep for deepFrom <= depth < deepTo
        double deepTo = -INFINITY;
        double shallowFrom = INFINITY;  // shallow for shallowFrom < depth <= shallowTo
        double shallowTo = -INFINITY;
    };
    void FindReadRanges();
    int FirstIndexPast(double depth) const;
    int FirstIndexFrom(double depth) const;

    Side BisectionSide(double mid, double& lo, double& hi, int& from, int& to);

    // The side of a bisection trial depth strictly between points_[above - 1]
    // (if any) and points_[above], read or evaluated; `trial` Fixed when every
    // search of the section may try that depth.
    Side SideBetween(double depth, int above, Trial trial);

    double FirstJumpFrom(Point& point) const
    {
        if (std::isnan(point.firstJumpFrom)) {
            const auto first = std::lower_bound(jumps_.begin(), jumps_.end(), point.depth * (1 - kJumpMargin));
            point.firstJumpFrom = first != jumps_.end() ? *first : INFINITY;
        }
        return point.firstJumpFrom;
    }
    double LastJumpTo(Point& point) const
    {
        if (std::isnan(point.lastJumpTo)) {
            const auto last = std::upper_bound(jumps_.begin(), jumps_.end(), point.depth * (1 + kJumpMargin));
            point.lastJumpTo = last != jumps_.begin() ? *(last - 1) : -INFINITY;
        }
        return point.lastJumpTo;
    }

    double Evaluate(double depth, Trial trial = Trial::Own)
    {
        ++evaluations_;
        const double value =
            MomentAboutLoad(trial == Trial::Fixed ? known_.At(evaluate_, depth) : evaluate_(depth), e_);
        if (count_ < kMaxPoints) {
            Point* at = std::lower_bound(points_.begin(), points_.begin() + count_, depth,
                                         [](const Point& p, double d) { return p.depth < d; });
            std::move_backward(at, points_.begin() + count_, points_.begin() + count_ + 1);
            *at = {depth, value, NAN, NAN};
            ++count_;
        } else {
            bandLo_ = 0;  // no room to remember: every further trial is evaluated
            bandHi_ = INFINITY;
        }
        return value;
    }

    const TrialEvaluator& evaluate_;
    SectionTrials& known_;
    double e_;
    std::span<const double> jumps_;
    bool deepPositive_ = false;
    std::array<Point, kMaxPoints> points_;
    int count_ = 0;
    double bandLo_ = 0;  // trials within the band are always evaluated
    double bandHi_ = 0;
    int evaluations_ = 0;
    // The ends of the bracket Locate found; NaN when it found none.
    double locatedShallow_ = NAN;
    double locatedDeep_ = NAN;
    ReadRanges reads_;
};

void TrialRecord::Locate(double diameter, double width)
{
    double shallow = 0;
    double atShallow = 0;
    double deep = points_[count_ - 1].depth;
    double atDeep = Oriented(points_[count_ - 1].value);
    const auto take = [&](double depth) {
        const double value = Evaluate(depth, Trial::Fixed);
        (IsDeep(value) ? deep : shallow) = depth;
        (IsDeep(value) ? atDeep : atShallow) = Oriented(value);
    };
    // Past the deepest jump one trial tells the side of every depth down to it.
    if (!jumps_.empty() && jumps_.back() > 0 && jumps_.back() * (1 + 2 * kJumpMargin) < deep) {
        take(jumps_.back() * (1 + 2 * kJumpMargin));
    }
    // Fixed depths, a grid halving from half a diameter and then ever
    // shallower, until one lies on the shallow side; doubling from there up
    // to a diameter while the next stays above the deep end.
    double depth = std::min(diameter / 2, deep / 2);
    for (int step = 0; shallow == 0; ++step) {
        if (depth < width) {
            bandLo_ = 0;  // the sign changes within a sliver of the face
            bandHi_ = deep + width;
            return;
        }
        take(depth);
        depth /= step < kFineSteps ? 2 : kShallowStep;
    }
    for (depth = shallow * 2; depth < deep && depth <= diameter; depth *= 2) {
        take(depth);
    }
    // Fixed depths just past the jumps inside the bracket, halving the jumps
    // left, and just before the last one left: e P - M is then smooth over
    // the bracket, or the sign changes at the jump itself.
    for (;;) {
        const auto first = std::upper_bound(jumps_.begin(), jumps_.end(), shallow);
        const auto last = std::lower_bound(first, jumps_.end(), deep / (1 + 2 * kJumpMargin));
        if (first == last) {
            break;
        }
        take(*(first + (last - first) / 2) * (1 + 2 * kJumpMargin));
    }
    if (const auto jump = std::lower_bound(jumps_.begin(), jumps_.end(), shallow);
        jump != jumps_.end() && *jump < deep && *jump * (1 - 2 * kJumpMargin) > shallow) {
        take(*jump * (1 - 2 * kJumpMargin));
    }
    // Anderson-Bjorck: when one end is kept twice running, the value at it
    // is scaled down by how much the other end's value fell.
    int keptEnd = 0;  // +1 the deep end kept last time, -1 the shallow one
    for (int trial = 0; trial < kMaxLocatingTrials && deep - shallow > width; ++trial) {
        // Over the logarithm of the depth while the bracket spans a wide range.
        const bool logarithmic = deep > kLinearRatio * shallow;
        const double lo = logarithmic ? std::log(shallow) : shallow;
        const double hi = logarithmic ? std::log(deep) : deep;
        double next = lo + (hi - lo) * (-atShallow / (atDeep - atShallow));
        if (!(next > lo && next < hi)) {
            next = (lo + hi) / 2;
        }
        // An estimate within half the width of an end has converged from that
        // side, while the far end may stay put for several trials: half the
        // width past it closes the bracket in one.
        const double depth =
            std::clamp(logarithmic ? std::exp(next) : next, shallow + width / 2, deep - width / 2);
        if (!(depth > shallow && depth < deep)) {
            break;  // the bracket is down to rounding
        }
        const double value = Evaluate(depth);
        if (!std::isfinite(value)) {
            break;
        }
        const auto scale = [](double kept, double replaced, double by) {
            const double m = 1 - by / replaced;
            return kept * (m > 0 ? m : 0.5);
        };
        if (IsDeep(value)) {
            atShallow = keptEnd == -1 ? scale(atShallow, atDeep, Oriented(value)) : atShallow;
            deep = depth;
            atDeep = Oriented(value);
            keptEnd = -1;
        } else {
            atDeep = keptEnd == 1 ? scale(atDeep, atShallow, Oriented(value)) : atDeep;
            shallow = depth;
            atShallow = Oriented(value);
            keptEnd = 1;
        }
    }
    const double band = width * (kEvaluatedBand / kLocatedFraction);
    bandLo_ = shallow - band;
    bandHi_ = deep + band;
    locatedShallow_ = shallow;
    locatedDeep_ = deep;
}

int TrialRecord::FirstIndexPast(double depth) const
{
    return static_cast<int>(std::upper_bound(points_.begin(), points_.begin() + count_, depth,
                                             [](double d, const Point& p) { return d < p.depth; }) -
                            points_.begin());
}

int TrialRecord::FirstIndexFrom(double depth) const
{
    return static_cast<int>(std::lower_bound(points_.begin(), points_.begin() + count_, depth,
                                             [](const Point& p, double d) { return p.depth < d; }) -
                            points_.begin());
}

void TrialRecord::FindReadRanges()
{
    reads_ = {};
    if (!(locatedShallow_ < locatedDeep_) || !(bandHi_ < INFINITY)) {
        return;
    }
    // A few roundings of the products depth x (1 +- margin) that SideBetween compares with a jump.
    constexpr double kRoundings = 1e-14;
    // A point with e P - M exactly 0 ends a range: a trial depth that meets it
    // ends the search there.
    const auto readsAs = [this](const Point& p, bool deep) { return IsDeep(p.value) == deep && p.value != 0; };

    // Past the deep end the point below a depth is on the deep side, and no
    // jump lies between it and the depth while depth x (1 + margin) stays
    // below the first jump from the deep end.
    const int deepEnd = FirstIndexFrom(locatedDeep_);
    if (deepEnd < count_ && points_[deepEnd].depth == locatedDeep_ && IsDeep(points_[deepEnd].value)) {
        const double jump = FirstJumpFrom(points_[deepEnd]);
        const double beforeJump = jump / (1 + kJumpMargin) * (1 - kRoundings);
        int next = deepEnd + 1;
        while (next < count_ && points_[next].depth < beforeJump && readsAs(points_[next], true)) ++next;
        reads_.deepFrom = bandHi_;
        reads_.deepTo = std::min(next < count_ ? points_[next].depth : INFINITY, beforeJump);
    }
    // Before the shallow end the point below a depth is on the shallow side
    // (above the first of the run of shallow points that ends there), the
    // point above it too, and no jump lies between them while depth x
    // (1 - margin) stays above the last jump to the shallow end.
    const int shallowEnd = FirstIndexFrom(locatedShallow_);
    if (shallowEnd < count_ && points_[shallowEnd].depth == locatedShallow_ &&
        !IsDeep(points_[shallowEnd].value)) {
        const double jump = LastJumpTo(points_[shallowEnd]);
        const double pastJump = jump / (1 - kJumpMargin) * (1 + kRoundings);
        int first = shallowEnd;
        while (first > 0 && points_[first - 1].depth > pastJump && readsAs(points_[first - 1], false)) --first;
        reads_.shallowFrom = std::max(first > 0 ? points_[first].depth : -INFINITY, pastJump);
        reads_.shallowTo = bandLo_;
    }
}

// The bracket only narrows, so the points strictly inside it, points_[from,
// to), are the only ones a trial depth can fall between; the bisection
// narrows mostly from the deep end, where few points lie between a trial
// depth and the deep end of the bracket. Until a trial depth falls on the
// shallow side the trial depths are the deepest axis halved again and again,
// the same for every eccentricity: where one of them lies among the jumps and
// cannot be read, its trial is kept for the searches after.
SearchResult TrialRecord::Bisect(double lo, double hi, double tolerance)
{
    const int passes = PassesFor(hi - lo, tolerance);
    int pass = 0;
    // Past the shallowest point from which every deeper point is on the deep
    // side with no jump beyond it, every halving of the deepest axis reads
    // as deep: those passes only halve it.
    if (lo == 0) {
        const double allDeepFrom = AllDeepFrom();
        while (pass < passes && hi / 2 > allDeepFrom && IsRead(hi / 2) && !(hi / 2 - lo < tolerance)) {
            hi /= 2;
            ++pass;
        }
    }
    FindReadRanges();
    int from = 0;
    int to = 0;
    bool bracketMoved = true;  // from and to are found again before they are used
    for (; pass < passes; ++pass) {
        const double mid = (hi + lo) / 2;
        // The ranges lie apart, the shallow one below the deep one: which
        // end moves is chosen without a branch, as it cannot be foreseen.
        const bool deep = mid >= reads_.deepFrom;
        if (deep ? mid < reads_.deepTo : mid > reads_.shallowFrom && mid <= reads_.shallowTo) {
            hi = deep ? mid : hi;
            lo = deep ? lo : mid;
            bracketMoved = true;
        } else {
            if (bracketMoved) {
                from = FirstIndexPast(lo);
                to = FirstIndexFrom(hi);
                bracketMoved = false;
            }
            const int evaluations = evaluations_;
            const Side side = BisectionSide(mid, lo, hi, from, to);
            // A point added between an end of the bracket and its range may cut the range short.
            if (evaluations_ != evaluations &&
                (!(bandHi_ < INFINITY) || (mid > locatedDeep_ && mid < reads_.deepTo) ||
                 (mid > reads_.shallowFrom && mid < locatedShallow_))) {
                FindReadRanges();
            }
            if (side.root) {
                return {SearchEnd::Converged, mid};
            }
        }
        if (hi - lo < tolerance) {
            return {SearchEnd::Converged, (hi + lo) / 2};
        }
    }
    return {SearchEnd::NotConverged, (hi + lo) / 2};
}

// One pass of the bisection where the side is not read from a range: lo or
// hi moved to mid, from and to kept as the first points past lo and at or
// past hi.
Side TrialRecord::BisectionSide(double mid, double& lo, double& hi, int& from, int& to)
{
    int above = to;  // the first point at or past mid
    while (above > from && points_[above - 1].depth >= mid) --above;
    const int before = count_;
    const bool known = above < count_ && points_[above].depth == mid;
    const Side side = known ? Side{IsDeep(points_[above].value), points_[above].value == 0}
                            : SideBetween(mid, above, lo == 0 ? Trial::Fixed : Trial::Own);
    // When mid is evaluated and kept, or was known, it is points_[above].
    const bool kept = known || count_ > before;
    if (side.root) {
        return side;
    }
    if (side.deep) {
        hi = mid;
        to = above;
    } else {
        lo = mid;
        to += count_ - before;
        from = kept ? above + 1 : above;
    }
    return side;
}

double TrialRecord::AllDeepFrom()
{
    double from = INFINITY;
    for (int i = count_ - 1; i >= 0; --i) {
        Point& point = points_[i];
        if (!IsDeep(point.value) || point.value == 0 || FirstJumpFrom(point) != INFINITY) break;
        from = point.depth;
    }
    return from;
}

Side TrialRecord::SideBetween(double depth, int above, Trial trial)
{
    if (IsRead(depth)) {
        // Within one stretch without a jump the side changes at most once,
        // from shallow to deep.
        if (above > 0) {
            Point& below = points_[above - 1];
            if (IsDeep(below.value) && !(FirstJumpFrom(below) <= depth * (1 + kJumpMargin))) {
                return {true, false};
            }
        }
        if (above < count_) {
            Point& next = points_[above];
            if (!IsDeep(next.value) && !(LastJumpTo(next) >= depth * (1 - kJumpMargin))) {
                return {false, false};
            }
        }
    }
    const double value = Evaluate(depth, trial);
    return {IsDeep(value), value == 0};
}

}  // namespace

TrialPoint SectionTrials::At(const TrialEvaluator& evaluate, double depth)
{
    if (next_ < trials_.size() && trials_[next_].first == depth) {
        return trials_[next_++].second;
    }
    for (std::size_t i = 0; i < trials_.size(); ++i) {
        if (trials_[i].first == depth) {
            next_ = i + 1;
            return trials_[i].second;
        }
    }
    const TrialPoint point = evaluate(depth);
    // Room at once for what the searches of one section take at their fixed depths.
    constexpr std::size_t kTypicalFixedTrials = 16;
    if (trials_.capacity() == 0) trials_.reserve(kTypicalFixedTrials);
    trials_.emplace_back(depth, point);
    next_ = trials_.size();
    return point;
}

SearchResult FindNeutralAxis(const TrialEvaluator& evaluate, double e, double diameter,
                             std::span<const double> jumps, SectionTrials* known)
{
    const double hi = kDeepestAxis * diameter;
    const double tolerance = kRelativeTolerance * diameter;
    SectionTrials own;
    TrialRecord trials(evaluate, known != nullptr ? *known : own, e, jumps, hi);
    // At the deep end e P - M has the sign of e; a load nearer the centre
    // than any section resultant (e = 0 among them) stays there.
    if (!(e < 0) && !(trials.AtDeepest() > 0)) {
        return {SearchEnd::UniformCompression, hi};
    }
    trials.Locate(diameter, tolerance * kLocatedFraction);
    return trials.Bisect(0, hi, tolerance);
}

}  // namespace fundara
