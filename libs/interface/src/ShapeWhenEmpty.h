#pragma once
// The shape of a pier or foundation that carries no shape name.

#include <string>

namespace fundara {

// Equal plan dimensions give the `equal` shape (square, circular), unequal
// ones the `unequal` shape, so that an unnamed shape still matches its size.
inline std::string ShapeWhenEmpty(const std::string& shape, float xDim, float yDim, const char* equal,
                                  const char* unequal)
{
    if (!shape.empty()) return shape;
    return xDim == yDim ? equal : unequal;
}

}  // namespace fundara
