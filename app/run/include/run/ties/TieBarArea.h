#pragma once
// The governing tie (transverse) reinforcement of the shaft for shear: the
// required tie area per unit length and the tie spacing of the governing
// factored combination, from the tie-area component (KV_TiebarArea) in the
// units of the design's code family.

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "run/ties/EurocodeShearFactors.h"

#include <cstdint>

namespace fundara {

// Designs the current design of the SI working copy as one pier of diameter
// D with the resultant shear and moment of each factored combination; the
// cover handed over reaches the centre of the largest permitted longitudinal
// bar inside the smallest permitted tie. For "Euro" designs `euroFactors` are
// the stored factors; nullptr takes the recommended ones and says so.
//
// On success (0): `rTieArea` in sq in per foot (American, IBC) or mm² per
// metre (the other families), `rTieSpacing` in in or mm. A refusal is shown
// to the user and returned: kUnknownCodeEdition (7012) for an ACI 318 or IBC
// edition the component cannot design to, -1 for an unknown code family or an
// unexpected failure; both results then keep the caller's values.
// `shearBeyondSection`, when given, tells on success whether the shear of a
// combination exceeds the section's upper limit (the component's
// increase-pier-size flag): the area is then no design, the shaft must grow.
int16_t DesignTieBarArea(const ProjectState& project, const EurocodeShearFactors* euroFactors,
                         MessageService& messages, float& rTieArea, float& rTieSpacing,
                         bool* shearBeyondSection = nullptr);

}  // namespace fundara
