#pragma once
// The three kinds of foundation a design can be, and what each is made of: a
// concrete drilled shaft (which alone may be drilled through a temporary
// steel casing), an auger-cast shaft (concrete pumped through the auger: no
// casing) and a steel caisson (a steel pipe: no concrete section, no
// reinforcement cage, no casing). Every part of the program that asks what a
// type carries asks here.

#include "model/ProjectState.h"

#include <cstdint>
#include <string_view>

namespace fundara {

// Shaft types as the geometry page lists them (list index = type).
enum ShaftType : int16_t { kConcreteDrilledShaft = 0, kAugerCast = 1, kSteelCaisson = 2 };

inline bool IsSteelCaisson(const ProjectState& project) { return project.iShaftType == kSteelCaisson; }

// A concrete section with a reinforcement cage: drilled and auger-cast shafts.
inline bool IsReinforcedConcrete(int16_t shaftType)
{
    return shaftType == kConcreteDrilledShaft || shaftType == kAugerCast;
}

// The steel casing reduces the skin resistance of a concrete drilled shaft
// only; the switch kept from a drilled design means nothing to another type.
inline bool SteelCasingInForce(const ProjectState& project)
{
    return project.iShaftType == kConcreteDrilledShaft && project.udtAxial.udtAxialParams.bSteelCasing != 0;
}

// The program analyses a caisson's soil support, deflection and weight, but
// designs no steel section: both reports say so for a caisson.
inline constexpr std::string_view kCaissonStrengthNotChecked =
    "The strength of the steel pipe itself (bending moment, axial force, local buckling) is not checked.";

}  // namespace fundara
