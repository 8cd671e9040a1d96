#pragma once
// The shaft as a body of material from its head down to its tip: a straight
// shaft that widens at the bottom into a bell (a frustum from the shaft
// diameter out to the bell diameter at the tip); a steel caisson is its pipe
// alone, over the whole length, with nothing counted inside it. One geometry
// for the take-off's concrete and steel and for every weight of the shaft the
// engineering counts (the pull-out, the settlement's load, the restoring
// moment of the stability ratio), so that none of them weighs another shaft
// than the sketch shows. SI working units: m, m², m³, kN/m³, kN.

#include "model/DesignPi.h"
#include "model/ShaftRecord.h"
#include "model/UnitConversion.h"

#include <cstdint>

namespace fundara {

struct ShaftBody {
    double shaftDiameter = 0;  // the outside diameter of a pipe
    double bellDiameter = 0;   // at the tip; one not wider than the shaft is no bell
    double bellHeight = 0;
    double totalLength = 0;    // head to tip
    bool pipe = false;         // a steel pipe of wall `wall`; else a solid section
    double wall = 0;
    double unitWeight = 0;     // of the material
};

// A bell of `height` widening from `shaftDiameter` to `bellDiameter`: the
// frustum π h (d² + d Db + Db²) / 12.
double BellVolume(double shaftDiameter, double bellDiameter, double height);

// The cross-section of the shaft's material above the bell: the circle
// π D² / 4, or the pipe's wall π t (D − t).
double SectionArea(const ShaftBody& body);

// The material from `depth` below the head down to the tip: the whole body
// from the head (or above it), nothing from the tip down.
double VolumeBelow(const ShaftBody& body, double depth);

// What the whole shaft weighs, all of it at its unit weight.
double WeightOf(const ShaftBody& body);

// The body of `design`, whose lengths and unit weights are in `units` (its
// input units, or SI for the run's SI working copy): a drilled or auger-cast
// shaft of concrete at rConcUnitWt with its bell; a steel caisson (no bell)
// its pipe of wall `caissonThickness` (in | mm of the design's input system)
// at the steel's rRebarUnitWt. Throws RuntimeError(InvalidArgument) for a
// shaft type or an input unit system the program does not know, and for a
// wall below 0 or past the pipe's centre.
ShaftBody ShaftBodyOf(const ShaftRecord& design, UnitSystem units, int16_t shaftType, float caissonThickness);

}  // namespace fundara
