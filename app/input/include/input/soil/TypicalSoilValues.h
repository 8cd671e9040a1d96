#pragma once
// Typical ranges of the soil properties by soil type, and the unit captions
// and value lists of the soil profile dialog, by the design's input unit
// system (0 English, 1 metric kilogram-force, 2 SI). The ranges are display
// texts (their leading blanks included), shown beside the inputs and never
// compared with them.

#include <optional>
#include <string>
#include <vector>

namespace fundara::soil {

// The panel "Range of Typical Values" for one soil type text. The type is
// matched exactly: "Sand", "Silt", "Clay", "Gravel", "Rock" and "Shale" have
// ranges; any other text (and "Other") has none and the panel is hidden.
struct TypicalSoilValues {
    std::string frictionAngle;        // lblIntAngle
    std::string cohesion;             // lblRecSoilCohesion
    std::string unitWeight;           // lblSoilUnitWT
    std::string subgradeModulus;      // lblModSubReacOut
    std::string cohesionCaption;      // lblSoilCohesion
    std::string unitWeightCaption;    // lblRecSoilWt
    std::string subgradeCaption;      // lblRecModSubReac
    bool blowCountEnabled = true;     // lblNValue and cboNValue
    bool unitsKnown = true;           // false: only the angle, " 0" cohesion and the N switch apply
};

std::optional<TypicalSoilValues> TypicalValuesFor(const std::string& soilType, int inputUnits);

// Blow count input for a typed soil type: disabled exactly for "Clay", "Rock" and "Shale".
bool BlowCountEnabledForType(const std::string& soilType);

// The caption of the friction angle, the same in every unit system.
inline constexpr const char* kFrictionAngleCaption = "Angle of Internal Friction, φ: (°)";

// Captions of the "Soil Properties" frame; empty texts for an unknown unit system.
struct SoilInputCaptions {
    std::string layerDepth;
    std::string cohesion;
    std::string unitWeight;
    std::string subgradeModulus;
    std::string momentOfInertia;
};
std::optional<SoilInputCaptions> SoilInputCaptionsFor(int inputUnits);

// The suggested values of the soil input boxes.
struct SoilInputLists {
    std::vector<std::string> layerCounts;  // 1 to 11
    std::vector<std::string> depths;       // 0 to 20 step 2
    std::vector<std::string> angles;       // 0 to 50 step 5
    std::vector<std::string> blowCounts;   // 25 to 150 step 25
    // Empty for an unknown unit system.
    std::vector<std::string> unitWeights;
    std::vector<std::string> cohesions;
    std::vector<std::string> subgradeModuli;
};
SoilInputLists SoilInputListsFor(int inputUnits);

}  // namespace fundara::soil
