#include "detailing/DetailingSection.h"

namespace fundara {

SectionPlanView DetailingSectionView(double width, double height, const ProjectState& project)
{
    const bool wide = height < width;
    const double side = wide ? height : width;
    SectionPlanView view;
    view.scalingMode = kScaleInches;
    view.drawingWidth = 2;
    view.diameter = static_cast<float>(0.95 * side);
    view.left = static_cast<float>(wide ? (width - view.diameter) / 2 : 0.025 * side);
    view.top = static_cast<float>(0.025 * side);
    view.inset = static_cast<float>(0.1 * side);
    view.barDiameter = static_cast<float>(0.065 * side);
    view.barText = true;
    view.fontName = QStringLiteral("Times New Roman");
    view.textSize = 8;
    view.textX = static_cast<float>(0.45 * width);
    view.textY = static_cast<float>(0.475 * height);
    const auto& designs = project.udtShafts.udtShaft;
    if (designs.Contains(project.iCurrentShaft)) {
        const DesignParameterRecord& params = designs[project.iCurrentShaft].udtDesignParams;
        // The plan sketch colour outlines and labels every plan and section
        // view, as on the foundation sketch; the elevation colour is the
        // elevation's own.
        view.fillColor = params.lRebarColor;
        view.textColor = params.lPlanSketchColor;
    }
    return view;
}

int16_t DrawDetailingSection(DrawingSurface& surface, const RebarDesignRecord& design, const ProjectState& project)
{
    surface.SetScaleMode(kScaleInches);
    SectionPlanView view = DetailingSectionView(surface.ScaleWidth(), surface.ScaleHeight(), project);
    view.barText = design.iNumLongBars > 0;
    return DrawSectionPlan(surface, view, design, project);
}

}  // namespace fundara
