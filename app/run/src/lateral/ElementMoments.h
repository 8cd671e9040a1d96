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
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fundara::lateral_moments {

// Points along the element at which the quintic is evaluated: with elements
// of at most a fifth of the shaft's characteristic length the peak is then
// found to far below 0.01 %.
inline constexpr int kSamples = 64;

struct ElementPeak {
    double moment = 0;  // signed moment of the largest magnitude along the element
    double depth = 0;   // below grade
};

// The sample points x = L i / kSamples, i = 0 .. kSamples, of elements of
// length L, with x⁴ and x⁵ (std::pow). Every load case of one mesh has the
// same element lengths, and the elements of one layer share theirs, so the
// powers are worked out once per length and the lengths are few: a list
// searched from the last one asked for finds them in a step or two.
class SamplePowers {
public:
    struct Powers {
        std::array<double, kSamples + 1> x;
        std::array<double, kSamples + 1> fourth;
        std::array<double, kSamples + 1> fifth;
    };
    // Valid until the next call.
    const Powers& For(double length);

private:
    struct Entry {
        double length;
        Powers powers;
    };
    std::vector<Entry> byLength_;
    std::size_t last_ = 0;
};

// The element peaks of one result. The arrays they read are bounded once
// here, so that the elements, visited one after another, read their data
// without a check of every value.
class ResultPeaks {
public:
    explicit ResultPeaks(const FlexResults& result);

    // The moment of the largest magnitude along element e (ends included);
    // nothing when the result holds no element data, end moments or
    // displacements for it, or when a bound of the moment along the element
    // shows that its magnitude, in single precision, stays at or below
    // `atMost`: a caller after the largest moment of many elements need not
    // sample those that cannot exceed it.
    bool InElement(int32_t e, SamplePowers& powers, float atMost, ElementPeak& peak) const;

private:
    // Items lower..upper of an array, from its first.
    template <class T>
    struct Items {
        explicit Items(const BoundedArray<T>& array)
            : first(array.Count() > 0 ? &array[array.LBound()] : nullptr), lower(array.LBound()),
              upper(array.UBound())
        {
        }
        bool Hold(int32_t from, int32_t to) const { return from >= lower && to <= upper; }
        const T* At(int32_t i) const { return first + (i - lower); }

        const T* first;
        int32_t lower;
        int32_t upper;
    };

    const FlexResults& result_;
    Items<ElementStructure> elements_;
    Items<NodeStructure> nodes_;
    Items<float> moments_;
    Items<float> dofs_;
};

}  // namespace fundara::lateral_moments
