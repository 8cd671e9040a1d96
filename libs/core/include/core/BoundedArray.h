#pragma once
// Arrays with explicit bounds, as the engineering records use them: most are
// dimensioned 0..n and used from 1, element 0 exists and is copied and stored.
// Every access is checked; an index outside the bounds throws
// SubscriptOutOfRange so that the caller can turn it into its own status code.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fundara {

class SubscriptOutOfRange : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// One-dimensional array with a lower and an upper bound. A default-constructed
// array is unallocated: it has no elements and IsAllocated() is false.
template <class T>
class BoundedArray {
public:
    BoundedArray() = default;
    explicit BoundedArray(int32_t upper) { Redim(0, upper); }
    BoundedArray(int32_t lower, int32_t upper) { Redim(lower, upper); }

    // Fresh elements lower..upper (value-initialised). An upper bound below the
    // lower bound leaves the array allocated with no elements.
    void Redim(int32_t upper) { Redim(0, upper); }
    void Redim(int32_t lower, int32_t upper)
    {
        allocated_ = true;
        lower_ = lower;
        items_.assign(SizeFor(lower, upper), T{});
    }

    // Keeps the elements that remain inside the new bounds; the lower bound stays.
    void RedimPreserve(int32_t upper)
    {
        if (!allocated_) {
            Redim(0, upper);
            return;
        }
        items_.resize(SizeFor(lower_, upper));
    }

    // Back to the unallocated state.
    void Erase()
    {
        allocated_ = false;
        lower_ = 0;
        items_.clear();
    }

    bool IsAllocated() const { return allocated_; }
    int32_t LBound() const { return lower_; }
    int32_t UBound() const { return lower_ + static_cast<int32_t>(items_.size()) - 1; }
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    bool Contains(int32_t i) const { return i >= lower_ && i <= UBound(); }
    // True when allocated as lower..upper, as Redim(lower, upper) leaves it.
    bool HasBounds(int32_t lower, int32_t upper) const { return allocated_ && lower_ == lower && UBound() == upper; }

    T& operator[](int32_t i) { return items_[Offset(i)]; }
    const T& operator[](int32_t i) const { return items_[Offset(i)]; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const BoundedArray&) const = default;

private:
    static std::size_t SizeFor(int32_t lower, int32_t upper)
    {
        return upper < lower ? 0 : static_cast<std::size_t>(int64_t{upper} - lower + 1);
    }
    // The check stays small enough to be inlined into every subscript; the
    // message is built out of line, only when it fails.
    std::size_t Offset(int32_t i) const
    {
        if (!Contains(i)) [[unlikely]] {
            ThrowOutside(i);
        }
        return static_cast<std::size_t>(i - lower_);
    }
    [[noreturn, gnu::cold, gnu::noinline]] void ThrowOutside(int32_t i) const
    {
        throw SubscriptOutOfRange("subscript " + std::to_string(i) + " outside " +
                                  (allocated_ ? std::to_string(lower_) + ".." + std::to_string(UBound())
                                              : std::string("an unallocated array")));
    }

    bool allocated_ = false;
    int32_t lower_ = 0;
    std::vector<T> items_;
};

// The elements of a two-dimensional array. Up to kInline of them (a 0..4 x
// 0..4 matrix) are held in the object itself, so that records keeping one
// small matrix each, thousands to a result, need no allocation per record;
// more live on the heap.
template <class T>
class MatrixElements {
public:
    static constexpr std::size_t kInline = 25;

    MatrixElements() = default;
    // A set held inline copies no vector: records are copied by the thousand
    // per design run, each with its small matrices.
    MatrixElements(const MatrixElements& other) : inline_(other.inline_), size_(other.size_)
    {
        if (other.size_ > kInline) heap_ = other.heap_;
    }
    MatrixElements& operator=(const MatrixElements& other)
    {
        if (other.size_ > kInline) {
            heap_ = other.heap_;
        } else {
            inline_ = other.inline_;
            if (heap_.capacity() != 0) heap_ = std::vector<T>();
        }
        size_ = other.size_;
        return *this;
    }
    // A moved-from set is empty, as a moved-from vector is.
    MatrixElements(MatrixElements&& other) noexcept
        : inline_(other.inline_), heap_(std::move(other.heap_)), size_(std::exchange(other.size_, 0))
    {
    }
    MatrixElements& operator=(MatrixElements&& other) noexcept
    {
        inline_ = other.inline_;
        heap_ = std::move(other.heap_);
        size_ = std::exchange(other.size_, 0);
        return *this;
    }

    // `count` copies of `value`.
    void Assign(std::size_t count, const T& value)
    {
        size_ = count;
        if (count <= kInline) {
            heap_ = std::vector<T>();
            std::fill_n(inline_.begin(), count, value);
        } else {
            heap_.assign(count, value);
        }
    }
    void Clear() { Assign(0, T{}); }

    std::size_t Size() const { return size_; }
    T* Data() { return size_ <= kInline ? inline_.data() : heap_.data(); }
    const T* Data() const { return size_ <= kInline ? inline_.data() : heap_.data(); }

    bool operator==(const MatrixElements& other) const
    {
        return std::equal(Data(), Data() + size_, other.Data(), other.Data() + other.size_);
    }

private:
    std::array<T, kInline> inline_{};
    std::vector<T> heap_;
    std::size_t size_ = 0;
};

// Two-dimensional array, row-major. As with the records' dynamic arrays, a
// resize that keeps the contents may change only the last dimension.
template <class T>
class BoundedArray2D {
public:
    BoundedArray2D() = default;
    BoundedArray2D(int32_t upper1, int32_t upper2) { Redim(0, upper1, 0, upper2); }

    void Redim(int32_t upper1, int32_t upper2) { Redim(0, upper1, 0, upper2); }
    void Redim(int32_t lower1, int32_t upper1, int32_t lower2, int32_t upper2)
    {
        allocated_ = true;
        lower1_ = lower1;
        lower2_ = lower2;
        count1_ = Extent(lower1, upper1);
        count2_ = Extent(lower2, upper2);
        items_.Assign(static_cast<std::size_t>(count1_) * count2_, T{});
    }

    // Changes the last dimension only and keeps every element still inside it;
    // other first-dimension bounds are refused with SubscriptOutOfRange, since
    // moving rows would silently mix up the elements.
    void RedimPreserve(int32_t upper1, int32_t upper2)
    {
        if (!allocated_) {
            Redim(upper1, upper2);
            return;
        }
        if (Extent(lower1_, upper1) != count1_) {
            throw SubscriptOutOfRange("only the last dimension of an array can be resized in place");
        }
        const int32_t newCount2 = Extent(lower2_, upper2);
        MatrixElements<T> next;
        next.Assign(static_cast<std::size_t>(count1_) * newCount2, T{});
        const int32_t keep = std::min(count2_, newCount2);
        for (int32_t r = 0; r < count1_; ++r) {
            for (int32_t c = 0; c < keep; ++c) {
                next.Data()[static_cast<std::size_t>(r) * newCount2 + c] =
                    std::move(items_.Data()[static_cast<std::size_t>(r) * count2_ + c]);
            }
        }
        items_ = std::move(next);
        count2_ = newCount2;
    }

    void Erase()
    {
        allocated_ = false;
        lower1_ = lower2_ = 0;
        count1_ = count2_ = 0;
        items_.Clear();
    }

    bool IsAllocated() const { return allocated_; }
    int32_t LBound(int dim) const { return dim == 1 ? lower1_ : lower2_; }
    int32_t UBound(int dim) const { return dim == 1 ? lower1_ + count1_ - 1 : lower2_ + count2_ - 1; }

    T& operator()(int32_t i, int32_t j) { return items_.Data()[Offset(i, j)]; }
    const T& operator()(int32_t i, int32_t j) const { return items_.Data()[Offset(i, j)]; }

    bool operator==(const BoundedArray2D&) const = default;

private:
    static int32_t Extent(int32_t lower, int32_t upper) { return upper < lower ? 0 : upper - lower + 1; }
    std::size_t Offset(int32_t i, int32_t j) const
    {
        if (i < lower1_ || i >= lower1_ + count1_ || j < lower2_ || j >= lower2_ + count2_) [[unlikely]] {
            ThrowOutside(i, j);
        }
        return static_cast<std::size_t>(i - lower1_) * count2_ + static_cast<std::size_t>(j - lower2_);
    }
    [[noreturn, gnu::cold, gnu::noinline]] static void ThrowOutside(int32_t i, int32_t j)
    {
        throw SubscriptOutOfRange("subscript (" + std::to_string(i) + ", " + std::to_string(j) +
                                  ") outside the array");
    }

    bool allocated_ = false;
    int32_t lower1_ = 0;
    int32_t lower2_ = 0;
    int32_t count1_ = 0;
    int32_t count2_ = 0;
    MatrixElements<T> items_;
};

}  // namespace fundara
