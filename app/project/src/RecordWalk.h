#pragma once
// Walks the stored values of a record in file order, keeping the path of the
// value it stands on. The walk handles records, arrays (their elements in
// file order: a two-dimensional one with the first subscript fastest) and
// fixed runs of singles; the derived visitor handles each plain value through
// Value(), each array's dimensions through ArrayHeader() and the signature
// through FixedValue().

#include "FieldPath.h"
#include "RecordFields.h"
#include "core/BoundedArray.h"

#include <array>
#include <cstddef>
#include <string>

namespace fundara {

template <class Derived>
class RecordWalk {
public:
    template <class T>
    void operator()(const char* name, const T& field)
    {
        path_.Push(name);
        Walk(field);
        path_.Pop();
    }

    void FixedText(const char* name, const std::string& text, std::size_t length)
    {
        path_.Push(name);
        Self().FixedValue(text, length);
        path_.Pop();
    }

    template <class T>
    void Walk(const T& value)
    {
        if constexpr (HasFields<Derived, const T>) {
            VisitFields(Self(), value);
        } else {
            Self().Value(value);
        }
    }
    template <std::size_t N>
    void Walk(const std::array<float, N>& values)
    {
        for (std::size_t i = 0; i < N; ++i) {
            path_.PushIndex(static_cast<int32_t>(i));
            Walk(values[i]);
            path_.Pop();
        }
    }
    template <class T>
    void Walk(const BoundedArray<T>& array)
    {
        Self().ArrayHeader(array);
        // 64-bit subscripts, so that a bound at the top of 32 bits ends the loop.
        for (int64_t i = array.LBound(); i <= array.UBound(); ++i) {
            const auto index = static_cast<int32_t>(i);
            path_.PushIndex(index);
            Walk(array[index]);
            path_.Pop();
        }
    }
    template <class T>
    void Walk(const BoundedArray2D<T>& array)
    {
        Self().ArrayHeader(array);
        // A dimension of no elements holds nothing, however long the other.
        if (!array.IsAllocated() || array.UBound(1) < array.LBound(1)) return;
        for (int64_t j = array.LBound(2); j <= array.UBound(2); ++j) {
            for (int64_t i = array.LBound(1); i <= array.UBound(1); ++i) {
                const auto row = static_cast<int32_t>(i);
                const auto column = static_cast<int32_t>(j);
                path_.PushIndex(row, column);
                Walk(array(row, column));
                path_.Pop();
            }
        }
    }

protected:
    std::string PathText() const { return path_.Text(); }
    const FieldPath& Path() const { return path_; }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    FieldPath path_;
};

}  // namespace fundara
