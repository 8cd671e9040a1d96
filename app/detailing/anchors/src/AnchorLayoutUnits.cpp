/*
 * Converts the lengths of an anchor layout between inches and millimetres. The work is done on a
 * copy that replaces the record only at the end, so a length that cannot be converted leaves the
 * caller's layout as it was. A default note is then written anew from the converted lengths, while
 * the engineer's own note keeps its text.
 */
#include "anchors/AnchorLayoutUnits.h"

#include "anchors/AnchorNote.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "model/UnitConversion.h"

namespace fundara::anchors {

namespace {

constexpr double kMillimetresPerInch = 25.4;

void ConvertLengths(AnchorLayoutRecord& layout, double ratio)
{
    // Each length is scaled once from its stored single, so that a switch
    // there and back gives every length again to the digits a single holds.
    const auto convert = [ratio](float& length) { length = SingleOrOverflow(length * ratio); };
    const auto convertPoints = [&](BoundedArray<PlanPoint>& points) {
        for (int32_t i = points.LBound(); i <= points.UBound(); ++i) {
            convert(points[i].rX);
            convert(points[i].rZ);
        }
    };
    // The conflict factor and the offset angle are left out on purpose of units: a multiple of a
    // diameter and an angle are the same in both systems.
    for (float* length : {&layout.rConflictLimit, &layout.rEdgeDistX, &layout.rEdgeDistZ, &layout.rSpacingX,
                          &layout.rSpacingZ, &layout.rRadiusToAnchors, &layout.rConflictDistance,
                          &layout.rAnchorCalcValue, &layout.udtPierData.rPierDiameter, &layout.udtPierData.rPierDimZ,
                          &layout.udtPierData.rPierDimX, &layout.udtRebarLayout.rBarDiameter,
                          &layout.udtRebarLayout.rCover, &layout.udtRebarLayout.rTieDiameter})
        convert(*length);
    for (int32_t i = layout.udtAnchorInfo.LBound(); i <= layout.udtAnchorInfo.UBound(); ++i)
        convert(layout.udtAnchorInfo[i].rEmbedmentDepth);
    for (int32_t i = layout.udtAnchorGeom.LBound(); i <= layout.udtAnchorGeom.UBound(); ++i) {
        AnchorGeomRecord& anchor = layout.udtAnchorGeom[i];
        convert(anchor.rAnchorDia);
        convert(anchor.rProjectionHeight);
        convert(anchor.rGroutThickness);
    }
    convertPoints(layout.udtAnchorXZ);
    convertPoints(layout.udtRebarLayout.udtBarXZ);
}

}  // namespace

bool ConvertAnchorLayoutUnits(AnchorLayoutRecord& layout, int16_t from, int16_t to, int decimals)
{
    // System 0 is inches and the others millimetres, so a switch between two metric systems
    // changes no number and counts as done. An unknown system also returns true with the record
    // untouched.
    if (!AsUnitSystem(from) || !AsUnitSystem(to) || (from == 0) == (to == 0))
        return true;
    AnchorLayoutRecord converted = layout;
    try {
        ConvertLengths(converted, from == 0 ? kMillimetresPerInch : 1 / kMillimetresPerInch);
    } catch (const RuntimeError&) {
        return false;
    }
    // Built after the lengths, which it quotes; an empty note stays empty.
    if (converted.bUserAnchorNote == 0 && !converted.sAnchorNote.empty())
        converted.sAnchorNote = BuildDefaultAnchorNote(converted, AnchorUnitText(to), decimals);
    layout = std::move(converted);
    return true;
}

}  // namespace fundara::anchors
