#pragma once
// What the lateral result charts plot, without a window: which combination
// list and result list a node and direction tab name, the quantity its parent
// node names, the unit captions of the output units, the points of one
// combination's curve, the envelope of a whole list, and the line colour of a
// combination. Every index into a result list is checked: a list shorter than
// its combinations, or a combination without results, gives no curve.

#include "model/ProjectState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fundara {

// "Allowable" for the unfactored node, "Ultimate" for the factored one.
enum class CombinationList { None, Allowable, Ultimate };
CombinationList CombinationListOfNode(std::string_view nodeText);

struct LateralUnitCaptions {
    std::string length, deflection, force, moment, pressure;
};
// The captions of output unit code `outUnits`; a code outside 0..2 gives a
// single blank for each.
LateralUnitCaptions LateralUnitCaptionsFor(int16_t outUnits);

enum class LateralQuantityKind { Deflection, SoilPressure, ShearForce, BendingMoment };

struct LateralQuantity {
    LateralQuantityKind kind;
    std::string_view parentText;  // the explorer node the quantity hangs under
    std::string_view label;       // "Deflection"
    std::string_view gridFormat;  // the value grid's display pattern
    std::string_view sign = {};   // how the value axis signs the quantity; empty when it needs no word
    // Soil pressures step from node to node: straight lines; the others smoothed.
    bool straightLines() const { return kind == LateralQuantityKind::SoilPressure; }
    const std::string& Unit(const LateralUnitCaptions& units) const;
};
// The quantity of a parent node's text; nothing for any other text.
const LateralQuantity* LateralQuantityOfParent(std::string_view parentText);

// The list a window shows: its combinations and their results in one direction.
struct LateralList {
    CombinationList kind = CombinationList::None;
    bool zDirection = false;
    int16_t count = 0;  // combinations of the design
    const BoundedArray<FlexResults>* results = nullptr;
};
// `directionTab` 1 is Z, any other value X.
LateralList LateralListOf(const ProjectState& project, CombinationList kind, int directionTab);

// A row of the combination grid: the text and the resultant head forces in
// the list's direction (shear along it, the moment that bends the shaft in it).
struct CombinationTotals {
    std::string text;
    float axial = 0;
    float shear = 0;
    float moment = 0;
};
std::optional<CombinationTotals> CombinationTotalsOf(const ProjectState& project, const LateralList& list, int k);

// The results of combination k, when the list holds them completely.
const FlexResults* ResultsOf(const LateralList& list, int k);

// Depths of the nodes at which every quantity is plotted, from the list's
// first combination, as the value grid shows them: read back from "#0.000",
// so rounded to three decimals. Nothing when combination k has no results.
std::optional<std::vector<double>> PlotDepths(const LateralList& list, int k);

// The values of combination k, one per node (the shear at the node, the
// head's and the tip's included, model/NodeShears.h); nothing when its arrays
// are short.
std::optional<std::vector<double>> PlotValues(const LateralList& list, const LateralQuantity& quantity, int k);

// The largest and smallest value at each point over every combination of the
// list, ticked or not; of equal values the first is kept.
struct LateralEnvelope {
    std::vector<double> maximum;
    std::vector<double> minimum;
};
std::optional<LateralEnvelope> EnvelopeOf(const LateralList& list, const LateralQuantity& quantity);

struct Rgb {
    int red, green, blue;
    bool operator==(const Rgb&) const = default;
};
// The line colour of combination k (1 to 7); from 8 on the chart's own.
std::optional<Rgb> CombinationColour(int k);
inline constexpr Rgb kEnvelopeMaximumColour{49, 180, 22};
inline constexpr Rgb kEnvelopeMinimumColour{15, 10, 125};

}  // namespace fundara
