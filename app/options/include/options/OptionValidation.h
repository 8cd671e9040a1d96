#pragma once
// The checks Apply makes before anything is stored: the tabs in a fixed order,
// empty entries refused or filled with their fixed values, zero entries
// refused, a few combinations refused with a message, and every value box
// that holds text must hold one number, so that a refused entry leaves the
// user's defaults and the design untouched.

#include "options/OptionEntries.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fundara::options {

inline constexpr std::string_view kEnterDataMessage = "Please enter appropriate data in the highlighted field.";
inline constexpr std::string_view kSelectCodeMessage = "Please select one of the design codes.";
inline constexpr std::string_view kSkinReductionMessage =
    "Please enter an appropriate value for skin resistance reduction percent.";
inline constexpr std::string_view kUltimateValuesMessage =
    "The ultimate end bearing capacity and ultimate skin resistance cannot both be zero.";
inline constexpr std::string_view kBearingFactorsMessage =
    "The bearing capacity factors, Nc, Nq and Ny cannot all be zero.";
inline constexpr std::string_view kValidationFailureMessage =
    "There was an unknown error checking the design parameters input.";
// Shown after the checks pass when soil values changed and the design has layers.
inline constexpr std::string_view kSoilChangedWarning =
    "One or more of the following soil parameters you are trying to change or have changed\r"
    "may affect the soil properties of the layers in the Soil Profile dialog -\r"
    "Soil Unit Weight, Cohesion, Angle of Internal Friction or Subgrade Reaction.\r"
    "Please review the Soil Profile dialog prior to design.";

// Why the entries were refused: the tab to show, the entry to highlight and
// focus (a box, or a Eurocode factor), the message. `reported` is set when a
// hosted tab refused and has said why itself.
struct Refusal {
    OptionTab tab;
    std::optional<Box> box;
    std::optional<EurocodeFactor> factor;
    std::string message;
    bool reported = false;
};

// The checks of the tabs the dialog hosts ("Rebar Sizes", "Unit Cost"): each
// answers false after its tab has been shown, the entry highlighted and the
// reason given. An empty check passes.
struct HostedTabChecks {
    std::function<bool()> rebarSizesRequired;  // the four size limits, the anchor strength
    std::function<bool()> rebarSizesNonZero;   // with anchors as bars: the strength above 0, the anchor tables
    std::function<bool()> rebarSizesNumbers;   // every value box of the tab holds one number
    std::function<bool()> unitCostNumbers;
};

// Runs the checks in order and fills the empty entries that have a fixed
// value; the chosen axial-capacity method is recorded in `iAxialCapMethod`.
// nullopt when every entry passes.
std::optional<Refusal> ValidateDesignParameters(OptionEntries& entries, int16_t& iAxialCapMethod,
                                             const HostedTabChecks& hosted);

}  // namespace fundara::options
