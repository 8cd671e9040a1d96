#pragma once
// The checks that guard a design run against input the analyses cannot use.
// Each shows its own message (naming the dialog where the input is put
// right) and completes the input with its defaults. Values are in the units
// of the list checked; comparisons with 0 are exact.

#include "model/MessageService.h"
#include "model/ProjectState.h"

#include <cstdint>
#include <string>

namespace fundara {

namespace RunCheck {
constexpr int16_t ZeroShaftDiameter = -1003;
constexpr int16_t NoLoadCases = -1004;
constexpr int16_t NoUnfactoredCombinations = -1005;
constexpr int16_t NoFactoredCombinations = -1006;
constexpr int16_t ZeroLengthBelowNeglectedZone = -1007;
constexpr int16_t MissingLayerValues = -1008;
constexpr int16_t ZeroCaissonThickness = -1009;
constexpr int16_t Refused = -1;  // no non-zero load, or an unexpected failure
}  // namespace RunCheck

// Shaft diameter and length below the neglected zone of the current design
// (input units), and the wall of a steel caisson; fills a total length and a
// shape factor of 0. Returns 0 or a RunCheck code.
int16_t CheckShaftGeometry(ProjectState& project, MessageService& messages);

// Load cases and both kinds of combinations of the current design (input
// units): at least one non-zero load, and every combination with at least one
// non-zero product of factor and load. Recomputes the combination totals on
// the way. Returns 0 or a RunCheck code.
int16_t CheckShaftLoads(ProjectState& project, MessageService& messages);

// The soil profile reaches the shaft tip: the shaft below grade is no deeper
// than the layers the count names (a layer the list lacks adds nothing),
// compared within the single precision of the stored lengths, so that a
// profile as deep as the shaft passes in every unit system and in the SI
// working copy. Below a shorter profile the axial computation would carry
// the last layer down to the tip, so the run refuses such a design.
bool SoilProfileReachesTip(const ShaftRecord& design);

// The soil profile of the current design of `list` reaches the shaft tip.
// A design without layers gets one layer of its default soil as deep as the
// shaft below grade (and the matching lateral and axial entries). Returns -1
// when the profile is deep enough and 0 after its message.
int16_t CheckSoilProfileDepth(ProjectState& project, ShaftListRecord& list, MessageService& messages);

// Every soil layer of the current design down to the shaft tip has a soil
// type and a unit weight: a layer added by raising the layer count and never
// filled in holds neither, and the analyses would refuse it with a message
// that names no layer. Returns 0, or RunCheck::MissingLayerValues after a
// message naming the first such layer and what it lacks.
int16_t CheckSoilLayerValues(const ProjectState& project, MessageService& messages);

// The first soil layer of the current design with a subgrade modulus of 0
// while the moduli are entered per layer (not by k = A + B z^n); 0 when none.
// Such a layer holds the shaft nowhere; a profile of them leaves the lateral
// model without support.
int32_t FirstLayerWithoutSubgradeModulus(const ProjectState& project);

// What the engineer hears when the lateral run fails over such a layer: the
// layer, the value and where to enter it.
std::string NoSubgradeModulusMessage(int32_t layer);

}  // namespace fundara
