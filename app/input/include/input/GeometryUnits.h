#pragma once
// The unit words, captions and pick lists of the shaft and bell geometry
// dialog. Lengths are in feet (English) or metres (metric, SI), the steel
// caisson wall in inches or millimetres, the moment of inertia in ft^4 or m^4.

#include "input/SectionInertia.h"
#include "model/ProjectRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fundara {

struct GeometryUnitWords {
    std::string_view length;        // "Ft" | "M"
    std::string_view thickness;     // "in" | "mm"
    std::string_view inertia;       // "Ft^4" | "M^4"
    std::string_view costDiameter;  // "(in)" | "(mm)"
};

// English for unit system 0, metres for every other system.
GeometryUnitWords GeometryWordsFor(int16_t inputUnits);

// The caption of the shape factor, which carries no unit.
inline constexpr std::string_view kShapeFactorCaption = "Shape Factor";

// The label texts that carry a unit.
struct GeometryCaptions {
    std::string shaftDiameter;  // "Shaft Diameter: (Ft)" or "Caisson Diameter: (M)"
    std::string bellDiameter;   // "Bell Diameter: (Ft)" or "Caisson Thickness: (in)"
    std::string bellHeight;
    std::string neglectedZone;
    std::string lengthBelowZone;
    std::string gradeElevation;
    std::string topAboveGrade;
    std::string waterTable;
    std::string casingLength;
    std::string inertiaUnit;  // "(Ft^4)"
};
GeometryCaptions GeometryCaptionsFor(int16_t inputUnits, int16_t shaftType);

// The pick lists, each item as the box shows it.
std::vector<std::string> ShaftDiameterItems(int16_t inputUnits);
// Bell diameters for a drilled or auger-cast shaft, wall thicknesses for a caisson.
std::vector<std::string> BellDiameterItems(int16_t inputUnits, int16_t shaftType);
std::vector<std::string> TopAboveGradeItems(int16_t inputUnits);
std::vector<std::string> WaterTableItems(int16_t inputUnits);

// The casing lengths offered for a shaft: the quarter points 0, L/4, L/2, 3L/4
// and L of the length below grade L = neglected zone + length below it.
// Nothing when the zone box is empty, a box does not read as a number, or L is 0.
std::optional<std::vector<std::string>> CasingLengthItems(std::string_view neglectedZone,
                                                          std::string_view lengthBelowZone);

// One item of the cost-designation list: the designation, five blanks, the
// diameter with its unit tag, three blanks and the description.
std::string CostDesignationItem(const ShaftCostRow& row, int16_t inputUnits);

}  // namespace fundara
