#pragma once
// The texts of the soil profile picture: beside each layer its top and bottom
// lines, a dimension line with the thickness, the name and two lines of soil
// values (a layer too thin for them has them beside it, under the texts above,
// with a leader to it); under the column the total depth and the shaft's allowable end
// bearing, skin resistance, total axial and pull-out capacities. Values are
// those of the records, in the design's input units, and the α and β the
// axial capacity takes (run/axial/SkinFactorsInUse.h); the capacities are the
// ones the last axial computation stored, or "out of date" in their place
// when they do not belong to the profile shown.

#include "drawing/DrawingSurface.h"
#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "run/axial/FHWAMethod.h"

#include <string>

namespace fundara::soil {

// Unit words of the texts by input unit system; blanks or nothing for an
// unknown system.
struct ProfileUnitWords {
    std::string length, cohesion, unitWeight, force, subgradeModulus, inertia;
};
ProfileUnitWords ProfileUnitWordsFor(int inputUnits);

struct ProfileValuesInput {
    const ProjectState& project;
    const ShaftRecord& design;
    float profileDepth;    // rSoilProfileDepth
    double pictureWidth;   // twips
    double profileLeft;    // rProfileLeft
    double profileRight;   // rProfileRight
    bool capacitiesCurrent = true;  // false: each capacity reads "out of date"
    // The FHWA method of the last axial computation, whose α and β the
    // layers show when the method is on.
    const clsFHWAMethod* fhwa = nullptr;
};

// Writes the texts in the surface's foreground colour. A step that fails shows
// "There was an error displaying the soil profile values." and the writing
// goes on with the next step. Nothing is written without layers.
void DisplaySoilProfileValues(DrawingSurface& surface, const ProfileValuesInput& input, MessageService& messages);

// The height (twips) the total depth and the capacities take under the
// column, in the fonts they are written in.
double CapacitiesHeight(DrawingSurface& surface);

inline constexpr const char* kProfileValuesError = "There was an error displaying the soil profile values.";

}  // namespace fundara::soil
