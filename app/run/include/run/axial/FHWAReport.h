#pragma once
// What the FHWA drilled-shaft method (O'Neill and Reese 1999, FHWA-IF-99-025,
// chapter 11) used for the capacity of the current design, for the reports:
// per layer its α or β, blow count, counted length and the length excluded
// from side resistance; the base's soil value, its qmax and the reduction
// applied. Lengths, stresses and forces in the design's input units
// (ft | m | m, psf | kgf/m² | kPa, kip | kgf | kN), as the axial capacity
// stores its results.

#include "model/ProjectState.h"
#include "run/axial/FHWAMethod.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace fundara {

inline constexpr const char* kFHWAMethodName = "FHWA Method (O'Neill and Reese 1999, FHWA-IF-99-025)";
// The side-resistance exclusions of the method in cohesive soil, 11.3.
inline constexpr const char* kFHWAExclusionText =
    "Cohesive soil carries no side resistance over the top 1.5 m below the neglected zone, nor over the bottom "
    "diameter of a straight shaft or the bell and one shaft diameter above it.";

struct FHWALayerValues {
    int16_t layer = 0;
    bool cohesive = false;
    float alpha = 0;           // cohesive layers
    float beta = 0;            // cohesionless layers
    float blowCount = 0;       // SPT N60 of a cohesionless layer
    float length = 0;          // the layer's length between the neglected zone and the tip
    float excludedLength = 0;  // the part of it without side resistance
    float sideResistance = 0;  // ultimate
};

struct FHWABaseValues {
    bool cohesive = false;
    float soilValue = 0;        // su (stress) of a cohesive base, N60 of a cohesionless one
    float unitResistance = 0;   // qmax before reduction (stress)
    float shallowFactor = 1;    // (2/3)(1 + Z / (6 Bb)) of a cohesive base less than 3 Bb deep; else 1
    float widthFactor = 1;      // Fr of a wide cohesive base, 1.27 m / Bb of a wide cohesionless one; else 1
    float resistance = 0;       // ultimate base resistance
};

struct FHWACapacityValues {
    std::vector<FHWALayerValues> layers;
    FHWABaseValues base;
};

// Whether the capacity of the current design is computed by the FHWA method.
bool UsesFHWAMethod(const ProjectState& project);

// The method computed afresh for the current design on a copy of the
// project (nothing of `project` changes, no message is shown); nothing when
// the design does not use the method or its step cannot compute it.
std::optional<clsFHWAMethod> FHWAMethodOf(const ProjectState& project);

// The method's values for the current design, computed afresh on a copy of
// the project (nothing of `project` changes, no message is shown); nothing
// when the design does not use the method or the method's step cannot
// compute it.
std::optional<FHWACapacityValues> FHWACapacityOf(const ProjectState& project);

}  // namespace fundara
