#pragma once
// The design parameters dialog's entries as plain data: the text of every value
// box, the state of every check box, the chosen button of every option group,
// the three display colours and the eleven Eurocode factor texts. The dialog
// copies its controls into this record and back; showing, storing, checking
// and the user's defaults work on the record, so they run without a window.
// The "Rebar Sizes" and "Unit Cost" tabs keep their own entries (HostedTabs.h).

#include "options/EurocodeFactors.h"

#include <array>
#include <cstdint>
#include <string>

namespace fundara::options {

// The tabs of the dialog, in their order.
enum class OptionTab : int {
    UnitsCodes = 0,
    ConcreteCasing = 1,
    ReinforcingSteel = 2,
    SoilGeneral = 3,
    RebarSizes = 4,
    General = 5,
    SoilAxial = 6,
    UnitCost = 7,
};
inline constexpr int kOptionTabCount = 8;

// The value boxes (editable lists) of the dialog's own tabs.
enum class Box : int {
    ConcStr, Concwt, Rebcover, ElasModulus, SkinReducePercent,
    SteelStr, Steelwt, Steelelas, Rebsp, MinReinf, Maxbars,
    SoilType, IntFrictionAngle, Soilwt, Cohesion, AllBearing,
    UndrainedShearStr, UnconfinedCompStr, PassPress,
    SubgradeModulus, LinearSoilModulusA, LinearSoilModulusB, LinearSoilModulusN,
    AllsoilpresWind, AllsoilpresEQ, AllsoilpresTest,
    FSLatStability, FSOverturning, FSCohesion, FSUplift,
    DecimalDisplay, AutoFileSave,
    AxialSFEndBearing, AxialSFSkinFriction, AxialSFPullOut,
    UltEndBearingCapa, UltSkinResistance, PullOutSkinResistance,
    TipCohesion, TipUnitWt, TipIntAngle,
    BearCapFactorNc, BearCapFactorNq, BearCapFactorNy,
    ShapeFactorSc, ShapeFactorSq, ShapeFactorSy,
    EffStressRatio, PilePointWidth, EffAreaRatio, nFactor,
    Count
};
inline constexpr int kBoxCount = static_cast<int>(Box::Count);

enum class Check : int {
    UseConcModOfElas, SteelCasingUsed,
    LoadSoilWind, LoadSoilEQ, LoadSoilTest,
    ConsiderEndBearing,
    Count
};
inline constexpr int kCheckCount = static_cast<int>(Check::Count);

// Option groups; AmerEdition is the row of the American edition list.
enum class Choice : int {
    InpUnits, OutUnits, Code, AmerEdition,
    SubgradeReaction, BoundaryCondition, PileType, AxialCapMethod, EndBearingMethod,
    Count
};
inline constexpr int kChoiceCount = static_cast<int>(Choice::Count);
inline constexpr int kNoChoice = -1;

// The display colours as platform colour values (red in bits 0-7, green 8-15,
// blue 16-23).
enum class Colour : int { PlanSketch = 0, Rebar = 1, Elevation = 2 };
inline constexpr int32_t kBlue = 0xFF0000;
inline constexpr int32_t kBlack = 0;

struct OptionEntries {
    std::array<std::string, kBoxCount> boxes{};
    std::array<bool, kCheckCount> checks{};
    // A new dialog has the first button of every group chosen and no edition row.
    std::array<int, kChoiceCount> choices{0, 0, 0, kNoChoice, 0, 0, 0, 0, 0};
    std::array<int32_t, 3> colours{kBlue, kBlack, kBlue};
    EurocodeFactorTexts factors = EurocodeFactorCodeTexts();

    std::string& operator[](Box box) { return boxes[static_cast<size_t>(box)]; }
    const std::string& operator[](Box box) const { return boxes[static_cast<size_t>(box)]; }
    bool& operator[](Check check) { return checks[static_cast<size_t>(check)]; }
    bool operator[](Check check) const { return checks[static_cast<size_t>(check)]; }
    int& operator[](Choice choice) { return choices[static_cast<size_t>(choice)]; }
    int operator[](Choice choice) const { return choices[static_cast<size_t>(choice)]; }
    int32_t& operator[](Colour colour) { return colours[static_cast<size_t>(colour)]; }
    int32_t operator[](Colour colour) const { return colours[static_cast<size_t>(colour)]; }
};

// The tab a box sits on.
OptionTab TabOf(Box box);

// Whether the box holds a number (every box but the soil type).
inline bool IsNumericBox(Box box) { return box != Box::SoilType; }

// The boxes that exist on the form but are never shown.
bool IsNeverShown(Box box);

}  // namespace fundara::options
