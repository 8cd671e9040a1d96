#pragma once
// The plan of the shaft top in the anchor layout window: the shaft, the tie
// hoop around the cage, the core, the axes, the bars and the caption with the
// shaft diameter (DrawShaftPlan), and the anchors on top of it coloured by
// their status and numbered (DrawAnchorLayout). The picture's scale runs in
// the small length unit of the output system, from -0.55 D to 0.55 D across,
// with Z upward and one unit the same length on both axes.

#include "anchors/AnchorLayout.h"
#include "drawing/DrawingSurface.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QSize>

namespace fundara::anchors {

// What the drawing switches on its window beside the picture.
class AnchorPlanFrame {
public:
    virtual ~AnchorPlanFrame() = default;
    virtual void SetDiameterCaption(const QString& caption) = 0;
    virtual void ShowLegend(bool shown) = 0;
    // The anchors outside the shaft, as "( 3 5 )"; not called when there are none.
    virtual void ShowWarning(const QString& anchors) = 0;
    virtual void HideWarning() = 0;
};

struct AnchorPlan {
    const AnchorLayoutRecord& layout;
    const AnchorCheckState& state;
    int16_t outputUnits;
};

namespace plan_colour {
inline const QColor kSection{207, 207, 207};
inline const QColor kTie{130, 130, 130};
inline const QColor kBar{133, 133, 133};
inline const QColor kValid{0, 255, 0};
inline const QColor kConflict{255, 0, 0};
inline const QColor kOutside{255, 255, 0};
inline const QColor kNumberInside{0, 13, 210};
inline const QColor kNumberBeside{1, 13, 233};
}  // namespace plan_colour

// The user scale of a picture of `pixels` for shaft diameter D: the corners
// (left, top) and (right, bottom) in plan units.
QRectF PlanScale(QSize pixels, double shaftDiameter);

// Returns 0, or the number of the failure that stopped it (a shaft without
// diameter cannot be scaled).
int16_t DrawShaftPlan(DrawingSurface& picture, const AnchorPlan& plan, AnchorPlanFrame& frame);
// Always 0; a failure stops the drawing where it is.
int16_t DrawAnchorLayout(DrawingSurface& picture, const AnchorPlan& plan, AnchorPlanFrame& frame);

// The cursor readout over the plan: "(x, z)" in whole units (halves to
// even), or a single blank below the plan (z < -0.4 W, W the scale width).
QString CursorReadout(QPointF at, double scaleWidth);

}  // namespace fundara::anchors
