#pragma once
// Moment of inertia of the shaft's cross-section about its centroidal axis, as
// the lateral analysis takes it: I = π D⁴ / 64 for the solid circle of a
// concrete drilled shaft or an auger-cast shaft; I = π (D⁴ - d⁴) / 64 for the
// hollow circle of a steel caisson, whose diameter D is its outside diameter,
// so that d = D - 2 t (the same reading the axial run gives D and t when it
// derives the caisson's steel area). π is 3.14159, the value used throughout
// the program. The geometry dialog and the soil profile dialog both use it.
//
// Units: D in ft (English) or m (metric, SI); the caisson wall t in inches
// (English) or millimetres (metric, SI); I in ft⁴ or m⁴, rounded to 10 decimal
// places (half to even).

#include "model/ShaftType.h"

#include <cstdint>
#include <optional>

namespace fundara {

// nullopt when there is no such section: a shaft type or unit system outside
// its codes, a negative or non-finite size, or a caisson wall that is 0 or
// thicker than the radius.
std::optional<double> ShaftSectionInertia(int16_t shaftType, double diameter, double caissonThickness,
                                          int16_t inputUnits);

}  // namespace fundara
