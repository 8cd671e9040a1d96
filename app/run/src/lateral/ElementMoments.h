#pragma once
// The bending moment inside a finite element of the lateral results, where
// the largest moment of a shaft on soil springs usually lies: between the
// nodes the soil reaction k·D·v bends the moment diagram, so the node moments
// alone miss the peak by up to about 1 % at the lateral run's mesh.
//
// With M = −EI v'' and V = −EI v''' (depth downwards), equilibrium gives
// M'' = k D v along the element. With v the element's cubic from its end
// deflections and rotations, M(x) = M1 + c x + k D ∫∫v, c fixed by the end
// moment M2: a quintic that meets both node moments exactly. k is the
// element's mean modulus (exact for a layer's constant k). SI working units:
// m, kN, kN·m, kN/m³.

#include "core/BoundedArray.h"
#include "stiffness/FlexResults.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace fundara::lateral_moments {

// Points along the element at which the quintic is evaluated: with elements
// of at most a fifth of the shaft's characteristic length the peak is then
// found to far below 0.01 %.
inline constexpr int kSamples = 64;

struct ElementPeak {
    double moment = 0;  // signed moment of the largest magnitude along the element
    double depth = 0;   // below grade
};

// x⁴ and x⁵ (std::pow) at the sample points x = L i / kSamples, i = 0 ..
// kSamples, of elements of length L. Every load case of one mesh has the
// same element lengths, so the powers are worked out once per length.
class SamplePowers {
public:
    struct Powers {
        std::array<double, kSamples + 1> fourth;
        std::array<double, kSamples + 1> fifth;
    };
    const Powers& For(double length);

private:
    std::unordered_map<double, Powers> byLength_;
};

// The moment of the largest magnitude along element e (ends included);
// nothing when the results hold no element data or displacements for it, or
// when a bound of the moment along the element shows that its magnitude, in
// single precision, stays at or below `atMost`: a caller after the largest
// moment of many elements need not sample those that cannot exceed it.
bool PeakInElement(const FlexResults& result, int32_t e, SamplePowers& powers, float atMost, ElementPeak& peak);

}  // namespace fundara::lateral_moments
