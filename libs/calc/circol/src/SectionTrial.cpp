#include "SectionTrial.h"

#include "StrainPlane.h"
#include "core/Numbers.h"

#include <algorithm>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fundara {
namespace {

constexpr double kLargestSingle = std::numeric_limits<float>::max();

// The force as the bar record holds it. A force beyond single precision makes
// the final evaluation fail with its code; here it only has to stay finite.
double AsStoredForce(double force) { return static_cast<float>(std::clamp(force, -kLargestSingle, kLargestSingle)); }

#if defined(__SSE2__)
// The stored forces of two bars at once, operation for operation as
// StrainPlane::At and AsStoredForce give them one at a time: the same IEEE
// operations on the same operands in the same order, so every bit agrees.
class BarPairForces {
public:
    BarPairForces(const SectionProperties& section, const CodeParameters& code, double c)
        : c_(_mm_set1_pd(c)), halfDiameter_(_mm_set1_pd(section.rColDiameter / 2)),
          neutralAxisX_(_mm_set1_pd(section.rColDiameter / 2 - c)),
          blockDepth_(_mm_set1_pd(code.rStressBlockDepthFactor * c)), barArea_(_mm_set1_pd(section.rBarArea)),
          modulus_(_mm_set1_pd(section.rModElasSteel)), yieldStress_(_mm_set1_pd(code.rDesignYieldStress)),
          ultimateStrain_(_mm_set1_pd(code.rUltimateConcStrain)),
          displacedForce_(_mm_set1_pd(section.rBarArea * code.rBlockStress))
    {
    }

    // The stored forces; with kCheck, `fit` keeps its lanes set while every
    // strain, stress and force fits its single-precision record.
    template <bool kCheck>
    __m128d At(__m128d x, __m128d& fit) const
    {
        const __m128d signBit = _mm_set1_pd(-0.0);
        const __m128d distance = _mm_andnot_pd(signBit, _mm_sub_pd(x, neutralAxisX_));
        const __m128d strain = _mm_mul_pd(_mm_div_pd(distance, c_), ultimateStrain_);
        const __m128d elastic = _mm_mul_pd(strain, modulus_);
        // yield < elastic ? yield : elastic, which is std::min(elastic, yield).
        const __m128d stress = _mm_min_pd(yieldStress_, elastic);
        const __m128d compressed = _mm_cmpge_pd(x, neutralAxisX_);
        // A bar in tension takes the product with its sign turned, which
        // rounds to the same magnitude as the product of the turned stress.
        __m128d force = _mm_xor_pd(_mm_mul_pd(stress, barArea_), _mm_andnot_pd(compressed, signBit));
        const __m128d displaces = _mm_and_pd(compressed, _mm_cmplt_pd(_mm_sub_pd(halfDiameter_, x), blockDepth_));
        // Less +0 leaves a force as it is, to the bit.
        force = _mm_sub_pd(force, _mm_and_pd(displaces, displacedForce_));
        if constexpr (kCheck) {
            fit = _mm_and_pd(fit, _mm_and_pd(FitsSingle(strain), _mm_and_pd(FitsSingle(stress), FitsSingle(force))));
        }
        // std::clamp to the single range: lowest > force ? lowest : force, then largest < that ? largest : that.
        const __m128d held =
            _mm_min_pd(_mm_set1_pd(kLargestSingle), _mm_max_pd(_mm_set1_pd(-kLargestSingle), force));
        return _mm_cvtps_pd(_mm_cvtpd_ps(held));
    }

private:
    // As ToSingle decides: strictly inside the range that rounds to a finite single, NaN not.
    static __m128d FitsSingle(__m128d value)
    {
        return _mm_and_pd(_mm_cmpgt_pd(value, _mm_set1_pd(-kFirstOverflowingSingle)),
                          _mm_cmplt_pd(value, _mm_set1_pd(kFirstOverflowingSingle)));
    }

    __m128d c_;
    __m128d halfDiameter_;
    __m128d neutralAxisX_;
    __m128d blockDepth_;
    __m128d barArea_;
    __m128d modulus_;
    __m128d yieldStress_;
    __m128d ultimateStrain_;
    __m128d displacedForce_;
};
#endif

}  // namespace

TrialPoint SectionTrial::At(double c) const
{
    const ConcreteSegment block = CalcConcreteSegment(section_, code_, c).value_or(ConcreteSegment{});
    return SumBars<false>(c, {block.rForce, block.rLocationX * block.rForce}).sum;
}

SectionTrial::BarSums SectionTrial::BarsAt(double c, TrialPoint start) const { return SumBars<true>(c, start); }

template <bool kCheckRecords>
SectionTrial::BarSums SectionTrial::SumBars(double c, TrialPoint start) const
{
    BarSums bars{start, true};
    const auto add = [&bars](double x, double force) {
        bars.sum.rAxialForce += force;
        bars.sum.rMoment += x * force;
    };
    std::size_t bar = 0;
#if defined(__SSE2__)
    // Two bars' forces are worked out together; the sums still take them in
    // bar order. Only the elastic-plastic line has the pair form.
    if (code_.barCurve == BarStressCurve::ElasticPlastic) {
        const BarPairForces pairs(section_, code_, c);
        __m128d fit = _mm_castsi128_pd(_mm_set1_epi64x(-1));
        for (; bar + 2 <= barX_.size(); bar += 2) {
            alignas(16) double forces[2];
            _mm_store_pd(forces, pairs.At<kCheckRecords>(_mm_loadu_pd(&barX_[bar]), fit));
            add(barX_[bar], forces[0]);
            add(barX_[bar + 1], forces[1]);
        }
        bars.fitRecords = _mm_movemask_pd(fit) == 3;
    }
#endif
    const StrainPlane plane(section_, code_, c);
    for (; bar < barX_.size(); ++bar) {
        const BarState state = plane.At(barX_[bar]);
        if constexpr (kCheckRecords) {
            bars.fitRecords =
                bars.fitRecords && ToSingle(state.rStrain) && ToSingle(state.rStress) && ToSingle(state.rForce);
        }
        add(barX_[bar], AsStoredForce(state.rForce));
    }
    return bars;
}

}  // namespace fundara
