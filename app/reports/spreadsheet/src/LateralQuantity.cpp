#include "spreadsheet/LateralQuantity.h"

#include <array>

namespace fundara {

namespace {

// Entry 2i of the displacements is node i's lateral deflection, entry 2i - 1 its rotation.
float Deflection(const FlexResults& results, int16_t node) { return results.rDisplacementVector[2 * node]; }
float SoilPressure(const FlexResults& results, int16_t node) { return results.udtOutResults.rSoilPressure[node]; }
float ShearForce(const FlexResults& results, int16_t element)
{
    return results.udtOutResults.rElementShearForce[element];
}
float BendingMoment(const FlexResults& results, int16_t node) { return results.udtOutResults.rBendingMoment[node]; }

constexpr std::array<LateralQuantity, 4> kQuantities{{
    {"Deflections", "##0.0####", "##0.###", {" (ft)", " (m)", " (m)"}, {", ft", ", m", ", m"}, "Defl. ", false,
     false, Deflection},
    {"Soil Pressures", "##0.0#", "##0.###", {" (ksf)", " (kg/sq cm)", " (kPa)"},
     {", ksf", ", kg/sq cm", ", kPa"}, "Soil ", false, false, SoilPressure},
    {"Shear Forces", "##0.0", "##0.###", {" (kip)", " (kgf)", " (kN)"}, {", kip", ", kgf", ", kN"}, "Shear ",
     false, true, ShearForce},
    // Moment depths are shown to two decimals, the others to three.
    {"Bending Moments", "##0.0", "##0.##", {" (kip-ft)", " (kgf-m)", " (kN-m)"}, {", kip-ft", ", kg-m", ", kN-m"},
     "Mom. ", true, false, BendingMoment},
}};

}  // namespace

const LateralQuantity* FindLateralQuantity(const std::string& name)
{
    for (const LateralQuantity& quantity : kQuantities)
        if (name == quantity.name) return &quantity;
    return nullptr;
}

std::string LateralResultTitle(const LateralQuantity& quantity, const std::string& axis)
{
    const std::string along = " along " + axis;
    // An element's shear is the mean over its length, a little below the peak
    // at a node: the title says which it is.
    if (quantity.perElement) return quantity.name + along + " (Element Averages at Mid-Depth)";
    if (!quantity.turnsAboutOtherAxis) return quantity.name + along;
    return quantity.name + std::string(" about ") + (axis == "X-Axis" ? "Z-Axis" : "X-Axis") + ", Loads" + along;
}

int16_t LateralTableRows(const LateralQuantity& quantity, const FlexResults& first)
{
    return quantity.perElement ? first.iNumElements : first.iNumNodes;
}

float LateralRowDepth(const LateralQuantity& quantity, const FlexResults& first, int16_t i)
{
    if (!quantity.perElement) return first.udtNode[i].rDepth;
    return (first.udtNode[i].rDepth + first.udtNode[i + 1].rDepth) / 2;
}

}  // namespace fundara
