/*
 * Words the note that describes the anchor bolts and keeps the count at its start in step with the
 * layout. The default note takes its lengths from anchor 1 and mentions embedment, projection and
 * grout only when they are above 0; without an anchor 1 it is empty.
 */
#include "anchors/AnchorNote.h"

#include "model/NumberFormat.h"

#include <cctype>

namespace fundara::anchors {

std::string AnchorUnitText(int16_t outputUnits)
{
    return outputUnits == 0 ? "in." : "mm";
}

std::string BuildDefaultAnchorNote(const AnchorLayoutRecord& layout, const std::string& unitText, int decimals)
{
    if (!layout.udtAnchorGeom.Contains(1))
        return {};
    const AnchorGeomRecord& anchor = layout.udtAnchorGeom[1];
    const float embedment = layout.udtAnchorInfo.Contains(1) ? layout.udtAnchorInfo[1].rEmbedmentDepth : 0.0f;
    const auto length = [&](float value) { return TextWithDecimals(value, decimals) + " " + unitText; };
    std::string note = std::to_string(layout.iNumAnchors) + " - " + length(anchor.rAnchorDia) + " Anchor Bolts";
    if (embedment > 0)
        note += " with an embedment depth of " + length(embedment);
    if (anchor.rProjectionHeight > 0)
        note += " and a projection of " + length(anchor.rProjectionHeight);
    if (anchor.rGroutThickness > 0)
        note += " with " + length(anchor.rGroutThickness) + " grout thickness at top of shaft";
    return note;
}

std::string NoteWithAnchorCount(const std::string& note, int anchors)
{
    std::size_t digits = 0;
    while (digits < note.size() && std::isdigit(static_cast<unsigned char>(note[digits])) != 0)
        ++digits;
    if (digits > 0 && note.substr(0, digits) == std::to_string(anchors))
        return note;
    // The dash must lie within the first six characters, or the note is taken to have no count.
    // Whatever stands before it is replaced: for 8 anchors, "ten - bolts" becomes "8 - bolts".
    const std::size_t dash = note.substr(0, 6).find(" - ");
    if (dash == std::string::npos)
        return note;
    return std::to_string(anchors) + note.substr(dash);
}

}  // namespace fundara::anchors
