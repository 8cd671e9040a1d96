#pragma once
// What the steps of the shaft elevation share: the drawn geometry, the
// derived positions, the design facts they read and the label style.

#include "drawing/DisplayImage.h"
#include "model/AnalysisRecords.h"

#include <QString>

namespace fundara {

struct ElevationFrame {
    ElevationFrame(DrawingSurface& onSurface, clsDisplayImage& ofImage) : surface(onSurface), image(ofImage) {}

    DrawingSurface& surface;
    clsDisplayImage& image;

    // Drawn geometry: the shaft's top-left corner, overall width and height,
    // shaft diameter, bell height, and what the caller asked for.
    double x0 = 0, y0 = 0, W = 0, H = 0, D = 0, bellHeight = 0;
    bool broken = false;
    double cageLength = 0;
    bool useCasing = false;
    double casingLength = 0;
    double gradeLine = 0;

    // Derived positions.
    double hB = 0;     // straight shaft above the bell
    double ov = 0;     // bell overhang on each side
    double yBell = 0;  // top of the bell
    double u = 0, l = 0;  // the break runs from y0 + u to y0 + l
    double t = 0;      // drawn wall of a steel caisson (0 when none is drawn)
    double w = 0;      // casing strokes stand this far outside the shaft edge
    double yCage = 0;  // depth of the cage bottom below y0
    double sectionMarkX = 0;  // where the left section mark stands

    // Design facts.
    int16_t shaftType = 0;  // 0 drilled shaft, 1 auger cast, 2 steel caisson
    bool anchorsAsBars = false;
    int16_t anchorsAsBarsFlag = 0;
    RebarDesignRecord ties;

    bool Reinforced() const { return shaftType == 0 || shaftType == 1; }
    bool FullCage() const { return image.RebarCageLength >= image.PierHeight; }
    QString Length(float value) const;
    void Label(double x, double y, const QString& text) const;
    void Dimension(double x1, double y1, double x2, double y2, bool arrows) const;
    double TW(const QString& text) const { return surface.TextWidth(text); }
    double TH(const QString& text) const { return surface.TextHeight(text); }
};

void DrawElevationReinforcement(ElevationFrame& frame);
void DrawElevationTies(ElevationFrame& frame);
void DrawElevationSectionMarks(ElevationFrame& frame);
void DrawElevationDimensions(ElevationFrame& frame);
void DrawElevationBellDimensions(ElevationFrame& frame);
void DrawElevationTopLabels(ElevationFrame& frame);

}  // namespace fundara
