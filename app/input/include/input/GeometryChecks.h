#pragma once
// The checks the shaft and bell geometry dialog applies before it stores, and
// the type-dependent moment of inertia of the shaft section. They work on the
// texts of the dialog's boxes, so they run without a window; repairs they make
// (an empty box set to "0", the shape factor set to "1", the bell widened to
// the shaft) are written back into those texts. Lengths in ft (English input)
// or m (metric, SI), the caisson wall in in or mm.

#include "model/MessageService.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fundara {

// What the geometry dialog shows, box by box.
struct GeometryBoxes {
    int16_t shaftType = -1;  // the selected type, -1 when none is selected
    std::string shaftName;
    std::string shaftDiameter;   // caisson diameter for a steel caisson
    std::string bellDiameter;    // caisson wall thickness for a steel caisson
    std::string bellHeight;
    std::string neglectedZone;
    std::string lengthBelowZone;
    std::string shapeFactor;
    std::string gradeElevation;
    std::string topAboveGrade;
    std::string waterTable;
    std::string casingLength;
    std::string momentOfInertia;
    bool typeDependentInertia = false;
    int costItem = -1;  // the selected cost designation, -1 for none
};

// What the checks read of the project besides the boxes.
struct GeometryCheckContext {
    int16_t inputUnits = 0;     // 0 English, 1 metric, 2 SI
    bool steelCasing = false;   // the axial input's "Use Steel Casing"
};

// The boxes a preview draws: a number box whose text would be refused (no
// number, or negative where that means nothing) stands at its `stored` text,
// so that no picture shows a value the design does not hold.
GeometryBoxes PreviewBoxes(GeometryBoxes shown, const GeometryBoxes& stored);

// The hard checks, in order, ending with ConfirmShaftGeometry. Answers true
// when the store may go on; false after the user was told why not (or
// declined a question). `typeDependentInertia` receives the check box (-1/0).
bool ValidateShaftGeometry(GeometryBoxes& boxes, const GeometryCheckContext& context,
                           int16_t& typeDependentInertia, MessageService& messages);

// The plausibility questions for the unit system and the slenderness question
// (length below the neglected zone at least 3 shaft diameters). True to go on.
bool ConfirmShaftGeometry(const GeometryBoxes& boxes, const GeometryCheckContext& context,
                          MessageService& messages);

// The moment of inertia of the shaft section, ft^4 or m^4, as the box shows it:
// a solid circle pi D^4 / 64 for a drilled or auger-cast shaft, the hollow
// circle pi (D^4 - d^4) / 64 of the caisson wall for a steel caisson, where D
// is the caisson's outside diameter and d = D - 2t (as the axial capacity takes
// the caisson wall). Pi is the single-precision constant 3.14159 (3.1415901184 when
// widened); the value is rounded half to even to 10 decimals. Nothing when the
// type-dependent box is clear, the diameter box is empty, a box does not read
// as a number or the wall is thicker than the radius.
std::optional<std::string> ComputeMomentOfInertia(const GeometryBoxes& boxes, int16_t inputUnits);

// The messages of the checks.
namespace geometry_message {
inline constexpr std::string_view kSelectShaftType = "Please select the shaft type.";
inline constexpr std::string_view kShaftDiameterZero = "The shaft diameter must be non-zero.";
inline constexpr std::string_view kBellNarrowerThanShaft =
    "The bell diameter must be equal to or greater than the shaft diameter.";
inline constexpr std::string_view kBellHeightZero = "The bell height must be non-zero.";
inline constexpr std::string_view kCaissonThicknessZero = "The caisson thickness must be non-zero.";
// Completed by the radius and its unit, "600 mm).".
inline constexpr std::string_view kWallBeyondRadius =
    "The caisson wall cannot be thicker than the caisson's radius (";
inline constexpr std::string_view kLengthBelowZero =
    "The total length below the neglected soil resistance zone must be non-zero.";
inline constexpr std::string_view kShapeFactorZero =
    "The shaft shape factor cannot be zero.\rThe shaft shape factor is set to 1.";
inline constexpr std::string_view kInertiaMissing =
    "Please check the Type-Dependent Moment of Inertia button\ror enter a valid value of the Moment of Inertia.";
inline constexpr std::string_view kCasingTooLong =
    "The casing length below grade cannot be greater than the shaft length below grade.";
inline constexpr std::string_view kCasingIntoBell =
    "The casing length below grade cannot be greater than \rthe shaft length below grade - the bell height.";
}  // namespace geometry_message

}  // namespace fundara
