#include "circol/BarLayout.h"

#include "core/Numbers.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace fundara {
namespace {

// The directions of the bars of one pattern (cosine and sine of each bar's
// angle), which depend on the count and the turn alone. A bar design lays
// the same counts out on several bar sizes, covers and shafts; each thread
// keeps the directions of its last few patterns instead of working out the
// same trigonometry again. Very large counts are not kept.
class BarDirections {
public:
    struct Direction {
        double cosine;
        double sine;
    };

    static std::span<const Direction> Of(int32_t n, double start, double spacing)
    {
        thread_local BarDirections kept;
        return kept.Find(n, start, spacing);
    }

private:
    static constexpr std::size_t kKept = 64;
    static constexpr int32_t kLargestKept = 1024;

    struct Pattern {
        int32_t n = 0;
        double start = 0;
        double spacing = 0;
        std::vector<Direction> directions;
    };

    std::span<const Direction> Find(int32_t n, double start, double spacing)
    {
        for (const Pattern& pattern : patterns_) {
            if (pattern.n == n && pattern.start == start && pattern.spacing == spacing) return pattern.directions;
        }
        Pattern& pattern = n <= kLargestKept ? patterns_[next_] : unkept_;
        if (n <= kLargestKept) next_ = (next_ + 1) % kKept;
        pattern.n = n;
        pattern.start = start;
        pattern.spacing = spacing;
        pattern.directions.resize(static_cast<std::size_t>(n));
        for (int32_t i = 1; i <= n; ++i) {
            const double angle = start + (i - 1) * spacing;
            pattern.directions[static_cast<std::size_t>(i - 1)] = {std::cos(angle), std::sin(angle)};
        }
        return pattern.directions;
    }

    std::array<Pattern, kKept> patterns_;
    std::size_t next_ = 0;
    Pattern unkept_;
};

}  // namespace

int16_t PlaceBars(GroupBarInfo& group, const BarCircle& circle)
{
    const int32_t n = group.iNumBars;
    if (n <= 0) {
        return 7001;
    }
    if (n < 4) {
        return 7002;
    }
    if (n > INT16_MAX) {
        return 7004;  // bar numbers are 16-bit
    }
    const bool turned = circle.iBarOrientation == 1;
    if (turned && circle.iAngleDivisor == 0) {
        return 7004;
    }
    // A negative cover, or one that reaches the centre less half a bar, leaves
    // no circle for the bars (they would lie outside the section or be flipped
    // through its centre).
    const double radius = circle.rColDiameter / 2 - (circle.rBarSize / 2 + circle.rConcCover);
    if (!(circle.rConcCover >= 0) || !(radius > 0)) {
        return kNoBarCircle;
    }
    const double spacing = 6.2831855 / n;
    const double start = turned ? spacing / circle.iAngleDivisor : 0.0;
    const auto area = ToSingle(circle.rBarArea);
    if (!std::isfinite(radius) || !area) {
        return 7004;
    }

    const std::span<const BarDirections::Direction> directions = BarDirections::Of(n, start, spacing);
    group.udtBarCoord.Redim(0, n);
    for (int32_t i = 1; i <= n; ++i) {
        const BarDirections::Direction& direction = directions[static_cast<std::size_t>(i - 1)];
        const auto x = ToSingle(radius * direction.cosine);
        const auto y = ToSingle(radius * direction.sine);
        if (!x || !y) {
            return 7004;
        }
        BarInfo& bar = group.udtBarCoord[i];
        bar.iId = static_cast<int16_t>(i);
        bar.rXcoord = *x;
        bar.rYcoord = *y;
        bar.rArea = *area;
    }
    return 0;
}

int16_t FarthestTensionBar(const GroupBarInfo& group)
{
    int16_t farthest = 0;
    float smallestX = 0;
    for (int32_t i = 1; i <= group.iNumBars && group.udtBarCoord.Contains(i); ++i) {
        const BarInfo& bar = group.udtBarCoord[i];
        if (farthest == 0 || bar.rXcoord < smallestX) {
            farthest = bar.iId;
            smallestX = bar.rXcoord;
        }
    }
    return farthest;
}

}  // namespace fundara
