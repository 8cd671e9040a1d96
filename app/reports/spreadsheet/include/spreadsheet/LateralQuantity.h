#pragma once
// The four results of the lateral finite-element analysis that the report
// tabulates and charts along the shaft, in the design's output units:
// deflections (ft | m | m), soil pressures (ksf | kg/sq cm | kPa), shear
// forces of the elements (kip | kgf | kN) and bending moments (kip-ft | kgf-m
// | kN-m), each against the depth below grade (ft | m | m).

#include "model/UnitConversion.h"
#include "stiffness/FlexResults.h"

#include <string>

namespace fundara {

struct LateralQuantity {
    const char* name;        // also the first part of the table's title
    const char* valuePattern;
    const char* depthPattern;
    PerSystem<const char*> valueLabel;   // of the table's units row
    PerSystem<const char*> chartSuffix;  // of the chart's horizontal axis title
    const char* chartPrefix;             // of the chart sheet's name, before the axis letter
    // A bending moment turns about the axis across the loads: loading along X
    // (shear X with moment Z) bends the shaft about Z, so its title names both.
    bool turnsAboutOtherAxis;
    // Shear forces are tabulated per element, at the middle of the element.
    bool perElement;
    // The value of row i (node i, or element i) of one combination's results.
    float (*value)(const FlexResults& results, int16_t i);
};

inline constexpr PerSystem<const char*> kLateralDepthLabel{" (ft)", " (m)", " (m)"};
inline constexpr PerSystem<const char*> kLateralLengthSuffix{", ft", ", m", ", m"};

// The quantity of this name ("Deflections", "Soil Pressures", "Shear Forces",
// "Bending Moments"); nullptr for any other name.
const LateralQuantity* FindLateralQuantity(const std::string& name);

// The title of a direction's results, the same over its table and its chart:
// "Deflections along X-Axis", "Bending Moments about Z-Axis, Loads along
// X-Axis"; `axis` is the direction of the loads ("X-Axis", "Z-Axis").
std::string LateralResultTitle(const LateralQuantity& quantity, const std::string& axis);

// The number of rows of a direction's tables (nodes, or elements of shear
// forces): from the first combination's results, which every combination shares.
int16_t LateralTableRows(const LateralQuantity& quantity, const FlexResults& first);

// The depth of row i: node i, or the middle of element i.
float LateralRowDepth(const LateralQuantity& quantity, const FlexResults& first, int16_t i);

}  // namespace fundara
