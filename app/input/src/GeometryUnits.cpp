#include "input/GeometryUnits.h"

#include "input/BoxNumbers.h"
#include "model/FieldMessages.h"

#include "core/Numbers.h"

namespace fundara {
namespace {

bool IsEnglish(int16_t inputUnits) { return inputUnits == 0; }

std::string WithUnit(std::string_view caption, std::string_view unit)
{
    return std::string(caption) + std::string(unit) + ")";
}

// `count` items from `first` in steps of `step`, in the shortest text of the
// single-precision value.
std::vector<std::string> Steps(double first, double step, int count)
{
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i)
        items.push_back(SingleToText(static_cast<float>(first + step * i)));
    return items;
}

}  // namespace

GeometryUnitWords GeometryWordsFor(int16_t inputUnits)
{
    if (IsEnglish(inputUnits)) return {"Ft", "in", "Ft^4", "(in)"};
    return {"M", "mm", "M^4", "(mm)"};
}

GeometryCaptions GeometryCaptionsFor(int16_t inputUnits, int16_t shaftType)
{
    const GeometryUnitWords words = GeometryWordsFor(inputUnits);
    const bool caisson = shaftType == kSteelCaisson;
    GeometryCaptions captions;
    captions.shaftDiameter = WithUnit(caisson ? "Caisson Diameter: (" : "Shaft Diameter: (", words.length);
    captions.bellDiameter = caisson ? WithUnit("Caisson Thickness: (", words.thickness)
                                    : WithUnit("Bell Diameter: (", words.length);
    captions.bellHeight = WithUnit("Bell Height: (", words.length);
    captions.neglectedZone = WithUnit("Neglected Soil Resistance Zone: (", words.length);
    captions.lengthBelowZone = WithUnit("Length Below Neglected Soil Resistance Zone: (", words.length);
    captions.gradeElevation = WithUnit("Grade Elevation: (", words.length);
    captions.topAboveGrade = WithUnit("Shaft Top Above Grade: (", words.length);
    captions.waterTable = WithUnit("Water Table Below Grade: (", words.length);
    captions.casingLength = WithUnit("Casing Length Below Grade: (", words.length);
    captions.inertiaUnit = WithUnit("(", words.inertia);
    return captions;
}

std::vector<std::string> ShaftDiameterItems(int16_t inputUnits)
{
    return IsEnglish(inputUnits) ? Steps(2, 2, 5) : Steps(0.3, 0.3, 10);
}

std::vector<std::string> BellDiameterItems(int16_t inputUnits, int16_t shaftType)
{
    if (shaftType == kSteelCaisson) {
        std::vector<std::string> thicknesses;
        const double first = IsEnglish(inputUnits) ? 0.25 : 10;
        const double step = IsEnglish(inputUnits) ? 0.25 : 5;
        const int count = IsEnglish(inputUnits) ? 8 : 9;
        for (int i = 0; i < count; ++i)
            thicknesses.push_back(FormatNumber(first + step * i, "#0.00"));
        return thicknesses;
    }
    return IsEnglish(inputUnits) ? Steps(1, 4, 5) : Steps(0.3, 0.6, 10);
}

std::vector<std::string> TopAboveGradeItems(int16_t inputUnits)
{
    return IsEnglish(inputUnits) ? Steps(0, 1, 4) : Steps(0, 0.25, 5);
}

std::vector<std::string> WaterTableItems(int16_t inputUnits)
{
    return IsEnglish(inputUnits) ? Steps(0, 10, 6) : Steps(0, 3, 6);
}

std::optional<std::vector<std::string>> CasingLengthItems(std::string_view neglectedZone,
                                                          std::string_view lengthBelowZone)
{
    if (neglectedZone.empty()) return std::nullopt;
    const std::optional<double> zone = FieldNumber(neglectedZone);
    const std::optional<double> below = FieldNumber(lengthBelowZone);
    if (!zone || !below) return std::nullopt;
    const double length = *below + *zone;
    if (length == 0) return std::nullopt;
    std::vector<std::string> items;
    for (const double fraction : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const std::optional<float> item = ToSingle(length * fraction);
        if (!item) return std::nullopt;
        items.push_back(SingleToText(*item));
    }
    return items;
}

std::string CostDesignationItem(const ShaftCostRow& row, int16_t inputUnits)
{
    return row.sDesignation + "     " + SingleToText(row.rCostDiameter) + " " +
           std::string(GeometryWordsFor(inputUnits).costDiameter) + "   " + row.sDescription;
}

}  // namespace fundara
