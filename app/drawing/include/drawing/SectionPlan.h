#pragma once
// The cross-section of a drilled shaft with its longitudinal bars: the shaft
// circle, the tie ring, one filled circle per bar, and optionally the bar
// description and the caption "SECT A-A". The foundation sketch and the
// detailing pages draw it, each at its own size.

#include "drawing/DrawingSurface.h"
#include "model/AnalysisRecords.h"

#include <QString>

#include <cstdint>

namespace fundara {

struct ProjectState;

// Sizes in the surface's units after the scale mode is set.
struct SectionPlanView {
    int16_t scalingMode = kScaleInches;
    float drawingWidth = 2;  // pen of the shaft circle
    float diameter = 0;      // drawn shaft diameter D
    float left = 0;          // bounding square of the shaft circle
    float top = 0;
    float inset = 0;         // shaft edge to the bar centres, c, of a design without bar sizes
    float barDiameter = 0;   // drawn diameter of one bar, d
    int32_t fillColor = 0;   // BGR fill of the bars
    bool barText = false;    // write the bar description at (textX, textY)
    QString fontName = QStringLiteral("Times New Roman");
    double textSize = 8;
    int32_t textColor = 0;   // BGR outline of the shaft circle and of the texts
    float textX = 0;
    float textY = 0;
    bool caption = false;    // write "SECT A-A" under the circle
};

// Draws the section of `design` (its bar count, orientation, size and
// diameter) with the unit text and the anchors-as-bars switch of `project`.
// Bars sit on the circle of diameter D − 2c, c to the scale of the drawn
// shaft the design's own cover + tie + half a bar (the view's inset for a
// design without a bar diameter or a shaft without a size); the bars and the
// tie ring keep their symbolic sizes. Clockwise on screen from the
// right (orientation 0) or from half a step further; the tie ring passes just
// outside them, at D − 2c + 0.52 d. The caption sets the view's text size to
// 10 and its colour to black, as it leaves them. A section without bars shows
// its two circles. 0 when drawn, -1 when the diameter is no drawable size.
int16_t DrawSectionPlan(DrawingSurface& someobj, SectionPlanView& view, const RebarDesignRecord& design,
                        const ProjectState& project);

}  // namespace fundara
