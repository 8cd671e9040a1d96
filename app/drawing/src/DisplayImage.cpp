/*
 * Turns the sketch's drawing requests into calls on a DrawingSurface: text at a point, a border,
 * and dimension lines with optional arrow heads. The style setters round a double to a 16-bit
 * whole and keep it in the object, where DrawBorder reads the width back. Colours, fonts and pens
 * set here stay set on the surface, so the next caller inherits them.
 */
#include "drawing/DisplayImage.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "drawing/BgrColor.h"
#include "drawing/Primitives.h"

namespace fundara {
namespace {

int16_t StoredWhole(double value)
{
    // A rounded value outside int16_t, such as 40000, throws before the setter assigns, so the
    // field keeps its former value.
    const std::optional<int16_t> whole = ToInt16(RoundHalfEven(value));
    if (!whole) throw RuntimeError(RuntimeErrorNumber::Overflow, "Overflow");
    return *whole;
}

}  // namespace

void clsDisplayImage::SetDrawingWidth(double value) { drawingWidth_ = StoredWhole(value); }
void clsDisplayImage::SetFillingStyle(double value) { fillingStyle_ = StoredWhole(value); }
void clsDisplayImage::SetScalingMode(double value) { scalingMode_ = StoredWhole(value); }

void clsDisplayImage::WriteText(DrawingSurface& someobj, double StartX, double StartY,
                                std::optional<int32_t> TextColor, double TextSize, const std::string& TextFont,
                                int16_t TextTypeFace, const std::string& TextString)
{
    someobj.SetForeColor(ColorFromBgr(TextColor));
    someobj.SetFontName(QString::fromStdString(TextFont));
    someobj.SetFontSize(TextSize);
    someobj.SetFontBold(TextTypeFace != 0);
    // Print starts at the current point, so both coordinates must be set first.
    someobj.SetCurrentX(StartX);
    someobj.SetCurrentY(StartY);
    someobj.Print(QString::fromStdString(TextString));
}

void clsDisplayImage::DrawBorder(DrawingSurface& someobj, double BegX, double BegY, double XDim, double YDim)
{
    someobj.SetForeColor(ColorFromBgr(LblTextColor));
    someobj.SetDrawWidth(drawingWidth_);
    someobj.Box({BegX, BegY}, {BegX + XDim, BegY + YDim});
}

void clsDisplayImage::DrawDimensionLine(DrawingSurface& someobj, double BegX, double BegY, double EndX,
                                        double EndY, int16_t bDrawArrow, int16_t iDrawingWidth,
                                        int16_t iDrawingStyle)
{
    someobj.SetDrawWidth(iDrawingWidth);
    someobj.SetDrawStyle(iDrawingStyle);
    someobj.Line({BegX, BegY}, {EndX, EndY});
    if (bDrawArrow == 0) return;
    // Exact comparisons: only a truly horizontal or vertical line gets heads.
    if (BegY == EndY) {
        // The start gets the head towards smaller x whichever end it is, so callers pass the left
        // (below, the upper) end first to have both heads point outwards.
        DrawArrowHead(someobj, BegX, BegY, ArrowDirection::TowardsSmallerX);
        DrawArrowHead(someobj, EndX, EndY, ArrowDirection::TowardsLargerX);
    } else if (BegX == EndX) {
        DrawArrowHead(someobj, BegX, BegY, ArrowDirection::TowardsSmallerY);
        DrawArrowHead(someobj, EndX, EndY, ArrowDirection::TowardsLargerY);
    }
}

}  // namespace fundara
