#pragma once
// The one-page foundation sketch of the current design: border, plan with the
// anchor layout, cross-section, elevation with its reinforcement and
// dimensions, the take-off box and the title block. The same routine draws
// on the sketch window and on the printer: every position is a fraction of
// the sheet's width and height, in inches, and the pens are sized in
// millimetres, so a window and the paper give the same drawing.

#include "drawing/DrawingSurface.h"
#include "model/ProjectRecords.h"

#include <cstdint>
#include <optional>

namespace fundara {

struct ProjectState;

// Where the frame and the views stand, in inches: the page below the band
// that the note of a failing design takes. The views stand at fractions of
// its width and height, as on a page of that size; the frame's top, at a
// tenth of its height, closes the band.
struct SketchSheet {
    double top = 0;
    double width = 0;
    double height = 0;
    double X(double share) const { return share * width; }
    double Y(double share) const { return top + share * height; }
};

// Draws the sketch with the actual reinforcement design of the analysis
// basis the project uses, in the design's drawing colours, and computes and
// stores the take-off it shows, over the whole surface, in inches. A view
// whose size is 0 (no length, no diameter) is left out. 0 when drawn, -1
// when a step failed (what was drawn stays).
int16_t DrawFoundationSketch(DrawingSurface& someobj, ProjectState& project);

// The sheet's frame: a box in black, pen 2. Always 0.
int16_t DrawSketchBorder(DrawingSurface& someobj, float left, float top, float width, float height);

// The plan of the shaft top.
struct SketchPlanView {
    float drawingWidth = 2;    // pen of the shaft circle
    float diameter = 0;        // drawn shaft diameter D
    float left = 0;            // bounding square of the shaft circle
    float top = 0;
    float anchorDiameter = 0;  // drawn anchor bolt; three quarters of it on the printer
    int32_t anchorFillColor = 0;  // BGR
    int32_t outlineColor = 0;     // BGR of the shaft circle
    bool anchorNote = true;       // write the layout's note beside the plan
};

// The shaft circle (two for a steel caisson), dash-dot centre lines marked
// "C.L.", the anchors of `anchors` (coordinates in drawing units from the
// shaft centre, z upwards) when the layout shows them on the sketch, the
// spacing dimensions of a rectangular pattern, the note, the diameter
// dimension labelled in the output units, and the caption "PLAN".
// 0 when drawn, -1 when the diameter is no drawable size.
int16_t DrawSketchPlan(DrawingSurface& someobj, const SketchPlanView& view, const AnchorLayoutRecord& anchors,
                       const ProjectState& project);

// The elevation's drawn geometry, in the surface's units.
struct SketchElevationGeometry {
    float left = 0;
    float top = 0;
    float width = 0;       // bell width with a bell, the allotted width with a break
    float height = 0;
    float shaftDia = 0;
    float bellHeight = 0;  // 0 without a bell
    bool broken = false;   // drawn with a break
    float cageLength = 0;
    bool casing = false;
    float casingLength = 0;  // used only with the casing
    float aboveGrade = 0;    // top of the shaft above grade, used only with the casing
    // The room the title may take across: the frame's left edge to the
    // title block.
    float titleLeft = 0;
    float titleRight = 0;
};

// Where the sketch page puts the elevation of the current design on a sheet
// of SW × SH inches: the length over 0.675 SH, the bell (or the shaft without
// one) over 0.15 SW, drawn with a break when the length is more than five
// times that width. Nothing when the design has no length or no diameter.
std::optional<SketchElevationGeometry> ElevationOnPage(const ProjectState& project, const SketchSheet& sheet);

// The labels of the elevation (bars, ties, cover, lengths, elevations) from
// the SI working copy in the output units, the elevation itself, and its
// title centred on the shaft axis as far as its room allows, in two lines
// when one does not fit. Always 0.
int16_t DrawSketchElevation(DrawingSurface& someobj, const SketchElevationGeometry& geometry,
                            const ProjectState& project);

}  // namespace fundara
