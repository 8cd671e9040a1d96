#pragma once
// The drawing class of the program's engineering pictures. A caller makes one
// instance per picture, sets the properties the picture needs, calls one
// drawing method with the surface to draw on, and lets the instance go. It
// keeps no reference to a surface between calls.

#include "drawing/DrawingSurface.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fundara {

struct ProjectState;
struct ShaftRecord;

class clsDisplayImage {
public:
    // Stored and returned; no drawing reads them.
    int32_t MaxYDimension = 0;
    int32_t MaxXDimension = 0;
    int32_t MaxDimension = 0;
    std::string LblTextFont;
    double LblTextSize = 0;
    std::string TextString;
    int16_t LblTextTypeFace = 0;
    std::string POSElText;
    std::string GroutText;

    // Pen, fill and colours of DrawPlan, DrawBorder and DrawElevation.
    int16_t DrawingStyle = 0;
    std::optional<int32_t> LblTextColor;  // BGR; never set draws black
    std::optional<int32_t> FillingColor;  // BGR

    // The plan circle.
    float Diameter = 0;
    float CircleCenterX = 0;
    float CircleCenterY = 0;

    // Labels and dimensions of the shaft elevation: lengths as they are
    // written (feet for English output, millimetres otherwise), levels in
    // feet or metres.
    std::string LongBarText;
    std::string TieBarText;
    std::string RebCoverText;
    float RebarCageLength = 0;
    float PierHeight = 0;
    float GradeElevation = 0;
    float TopOfConcElevation = 0;
    float CasingLength = 0;
    float BellHeight = 0;
    float BellDiameter = 0;

    // Held as 16-bit integers: a set rounds to the nearest whole number, a
    // half to the even neighbour, and throws an overflow beyond 16 bits.
    int16_t DrawingWidth() const { return drawingWidth_; }
    void SetDrawingWidth(double value);
    int16_t FillingStyle() const { return fillingStyle_; }
    void SetFillingStyle(double value);
    int16_t ScalingMode() const { return scalingMode_; }
    void SetScalingMode(double value);

    // Text with its top-left corner at (StartX, StartY); the surface keeps the
    // colour and font afterwards.
    void WriteText(DrawingSurface& someobj, double StartX, double StartY, std::optional<int32_t> TextColor,
                   double TextSize, const std::string& TextFont, int16_t TextTypeFace,
                   const std::string& TextString);
    void DrawBorder(DrawingSurface& someobj, double BegX, double BegY, double XDim, double YDim);
    void DrawDimensionLine(DrawingSurface& someobj, double BegX, double BegY, double EndX, double EndY,
                           int16_t bDrawArrow, int16_t iDrawingWidth, int16_t iDrawingStyle);

    // The plan circle of the sketch views: 0 when drawn, -1 when a step failed.
    int16_t DrawPlan(DrawingSurface& someobj);
    // The X and Z axes of a plan, in the surface's own scale.
    void DrawPlanAxes(DrawingSurface& someobj);
    // The oblique X, Y, Z cross of the load sign convention; leaves inches.
    int16_t DrawSignConvention(DrawingSurface& someobj);
    // The pier top with the five forces of load case or combination `Index`
    // (from 1) of the list the selected explorer node names: "Load Cases",
    // "Unfactored Load Combinations" or "Factored Load Combinations". Another
    // node draws the arrows without values. Leaves the surface in inches.
    void DrawPierLoads(DrawingSurface& someobj, int16_t Index, const ShaftRecord& design,
                       std::string_view selectedNodeText);

    // The side view of the current design's shaft: outline, bell, break,
    // caisson wall, casing, cage, ties, bar texts, dimensions and level
    // labels. Lengths are drawn lengths in the surface's units; the labels
    // show the real lengths of the properties above in the design's output
    // units. 0 when drawn to the end, -1 when it could not be drawn (no
    // current design, or an output unit system it does not know).
    int16_t DrawElevation(DrawingSurface& someobj, float BegX, float BegY, float XDim, float YDim, float ShaftDia,
                          float BellHt, int16_t bBreakPoint, float CageLength, int16_t bUseCasing, float CasingLen,
                          float GradeLine, const ProjectState& project);

private:
    // The tilted ellipse of a pier face centred at (0.4 W, y0); keeps its
    // semi-axes and tilt for the pier sides.
    void DrawPierEllipse(DrawingSurface& surface, double y0);

    int16_t drawingWidth_ = 0;
    int16_t fillingStyle_ = 0;
    int16_t scalingMode_ = 0;
    float sngPierEllipseA = 0;
    float sngPierEllipseB = 0;
    float sngPierEllipseTilt = 0;
};

}  // namespace fundara
