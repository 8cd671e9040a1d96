/*
 * Finds the current shaft in either unit system and turns numbers into what the sketch views show.
 * Both lookups give null when the shaft is missing, so callers must test the result.
 */
#include "SketchViews.h"

#include "core/Numbers.h"

namespace fundara::sketch {

const ShaftRecord* CurrentDesign(const ProjectState& project)
{
    const auto& shafts = project.udtShafts.udtShaft;
    return project.iCurrentShaft >= 1 && shafts.Contains(project.iCurrentShaft) ? &shafts[project.iCurrentShaft]
                                                                                 : nullptr;
}

const ShaftRecord* CurrentDesignSI(const ProjectState& project)
{
    const auto& shafts = project.udtShaftsSI.udtShaft;
    return project.iCurrentShaft >= 1 && shafts.Contains(project.iCurrentShaft) ? &shafts[project.iCurrentShaft]
                                                                                 : nullptr;
}

float AsShown(float value, const std::string& numberFormat)
{
    if (numberFormat.empty()) return value;
    // Formatting and reading back leaves a number rounded as the design shows it: 0.7874016 with
    // two decimals becomes 0.79.
    return SingleOrOverflow(LeadingNumber(FormatNumber(value, numberFormat)));
}

float AsDimension(double value, bool millimetres, const std::string& numberFormat)
{
    // Whole millimetres bypass the number format; a tie goes to the even number, so 2.5 gives 2.
    if (millimetres) return SingleOrOverflow(RoundHalfEven(value));
    return AsShown(SingleOrOverflow(value), numberFormat);
}

std::string Text(float value) { return SingleToText(value); }

bool Reinforced(const ProjectState& project) { return project.iShaftType == 0 || project.iShaftType == 1; }

}  // namespace fundara::sketch
