#include "run/DesignRunMessages.h"

#include "run/RunMessage.h"
#include "settings/ProgramMessage.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace fundara {

namespace {

using CodeText = std::pair<int16_t, std::string_view>;

// Codes whose text is one fixed line.
constexpr std::array kSingleLine{
    CodeText{2001, "Please enter at least one load case."},
    CodeText{2002, "Please enter at least one unfactored or allowable load combination."},
    CodeText{2003, "Please enter a valid value of concrete compressive strength."},
    CodeText{2004, "Please enter a non-zero positive soil cohesion factor of safety."},
    CodeText{2005, "There was an error calculating unfactored or allowable load combinations."},
    CodeText{2006, "There was an error calculating geometric parameters of the drilled shaft."},
    CodeText{2007, "There was an error calculating the soil parameters required for the drilled shaft design."},
    CodeText{2008, "Please enter a non-zero positive value of the bell diameter."},
    CodeText{2009, "There was an error calculating actual soil bearing pressure under the drilled shaft."},
    CodeText{2010, "There was an error calculating allowable soil bearing pressure."},
    CodeText{2018, "There was an error calculating the minimum value."},
    CodeText{2019, "There was an error calculating the net uplift value."},
    CodeText{2020, "There was an error obtaining the design results."},
    CodeText{2021, "There was an error obtaining the overall allowable design results."},
    CodeText{2022, "There was an error calculating the shaft parameters."},
    CodeText{2023, "There was an error determining the maximum moment location."},
    CodeText{2025, "Please enter at least one factored or ultimate load combination."},
    CodeText{2026, "There was an error calculating factored or ultimate load combinations."},
    CodeText{2027, "There was an error obtaining the overall ultimate design results."},
    CodeText{2030, "There was an error determining the maximum ultimate moment location from the equation."},
    CodeText{2035, "There was an error obtaining the ultimate design results."},
    // The tie bars of the shaft object: its design code has no tie-bar rules.
    CodeText{2036, "There was an error calculating the tie bars for the design code of the drilled shaft."},
    // The soil profile could not be loaded into the shaft object.
    CodeText{2037, "There was an error loading the soil profile into the drilled shaft analysis."},
    // Inputs the shaft library refuses before it analyses anything.
    CodeText{2041, "A number of load cases, load combinations or soil layers is less than zero."},
    CodeText{2042, "One or more soil layers has a thickness less than zero. Please check the soil profile."},
    CodeText{2043, "One or more loads or load factors is not a valid number or is too large."},
    CodeText{2044, "One or more soil layers below the water table is not heavier than water. Please check the unit "
                   "weights of the soil profile."},
    CodeText{3002, "There was an error determining the member element lengths."},
    CodeText{3003, "There was an error computing the node depths."},
    CodeText{3006, "There was an error computing the nodal forces."},
    CodeText{3007, "There was an error computing the soil subgrade modulus."},
    CodeText{3011, "There was an error computing deflections."},
    CodeText{3012, "One or more soil layers specified is too thin and will not be included in the analysis."},
    // Inputs the lateral stiffness model refuses before it builds anything.
    CodeText{3041, "The shaft is too long for its diameter to be divided into finite elements. Please check the "
                   "shaft geometry."},
    CodeText{3042, "One or more soil layers has a thickness less than zero. Please check the soil profile."},
    CodeText{3043, "The modulus of subgrade reaction of one or more soil layers is less than zero. Please check "
                   "the soil profile."},
    CodeText{3044, "The height of the shaft above grade is less than zero. Please check the shaft geometry."},
    CodeText{3045, "The depth of the neglected soil resistance zone is less than zero. Please check the shaft "
                   "geometry."},
    CodeText{3014, "The number of load combinations specified is zero. Please specify a non-zero value of the "
                   "number of load combinations."},
    CodeText{3015, "The number of soil layers specified is zero. Please specify a non-zero value of the number of "
                   "soil layers."},
    CodeText{3016, "The number of soil layer depths, moments of inertia, or soil subgrade modulus values specified "
                   "does not match the number of soil layers."},
    CodeText{3017, "The modulus of elasticity is zero. Please specify a valid non-zero value of the modulus of "
                   "elasticity."},
    CodeText{3018, "The moment of inertia is zero. Please specify a valid non-zero value of the moment of inertia."},
    CodeText{3019, "The shaft diameter is zero. Please specify a valid non-zero value of the shaft diameter."},
    CodeText{3020, "The total shaft length is zero. Please specify a valid non-zero value of the shaft length."},
    // The pier dimensions and inertias of the stiffness component's pier input.
    CodeText{3021, "The pier dimension in the X direction is zero. Please specify a valid non-zero value of the "
                   "pier dimension."},
    CodeText{3022, "The pier dimension in the Z direction is zero. Please specify a valid non-zero value of the "
                   "pier dimension."},
    CodeText{3023, "The moment of inertia about the X axis is zero. Please specify a valid non-zero value of the "
                   "moment of inertia."},
    CodeText{3024, "The moment of inertia about the Z axis is zero. Please specify a valid non-zero value of the "
                   "moment of inertia."},
    CodeText{3025, "For a linearly varying subgrade modulus, the value of A must be non-zero."},
    CodeText{3026, "For a linearly varying subgrade modulus, the value of B must be non-zero."},
    CodeText{3027, "For a linearly varying subgrade modulus, the value of n must be non-zero."},
    CodeText{3032, "There was an error completing the soil stiffness analysis."},
    CodeText{3033, "There was an error completing the finite element analysis."},
    CodeText{3034, "There was an error setting boundary condition."},
    CodeText{3037, "There was an error computing soil pressures."},
    CodeText{3038, "There was an error obtaining bending moments."},
    CodeText{3039, "There was an error solving shear forces."},
    CodeText{3040, "There was an error saving the results from the analysis."},
    CodeText{3050, "There was an unknown error completing the finite element analysis."},
    CodeText{-1001, "There was an error populating the results."},
    CodeText{-1002, "There was an error populating the results."},
};

constexpr std::string_view kUnableToCalculate =
    "For the given soil parameters and loads, the program is unable to calculate";

// Codes whose text is the line above followed by what could not be found.
constexpr std::array kUnableTo{
    CodeText{2013, "the point of zero shear along the shaft."},
    CodeText{2014, "the value of the maximum moment along the shaft."},
    CodeText{2015, "the value of the Unfactored Moments along the shaft."},
    CodeText{2016, "the value of the maximum negative moment along the shaft."},
    CodeText{2017, "the location of the cross-over from positive to negative moment."},
    CodeText{2031, "the value of the maximum ultimate moment along the shaft."},
    CodeText{2032, "the value of the Factored Moments along the shaft."},
    CodeText{2033, "the value of the maximum negative ultimate moment along the shaft."},
    CodeText{2034, "the location of the cross-over from positive to negative ultimate moment."},
};

constexpr std::string_view kShearHint =
    "Increasing the length of the shaft below the neglected soil resistance zone may help in resisting the "
    "applied shear.";

// Codes whose text is a first line and the shear hint.
constexpr std::array kShearBeyondSoil{
    CodeText{2038, "The applied shear for one or more unfactored load combinations is greater than the total "
                   "soil resistance."},
    CodeText{2039, "The applied shear for one or more factored load combinations is greater than the total soil "
                   "resistance."},
    CodeText{2040, "The applied shear for one or more design factored load combinations is greater than the "
                   "total soil resistance."},
};

// Lateral-run codes reported with their number: failures inside the model
// that the user cannot put right by input, and codes the component may add.
bool IsNumberedFiniteElementCode(int16_t code)
{
    constexpr std::array kNumbered{3001, 3004, 3005, 3008, 3009, 3010, 3013, 3028, 3029, 3030, 3031, 3035, 3036};
    return std::find(kNumbered.begin(), kNumbered.end(), code) != kNumbered.end() || (code >= 3041 && code <= 3049);
}

template <std::size_t N>
const std::string_view* Find(const std::array<CodeText, N>& table, int16_t code)
{
    for (const CodeText& entry : table) {
        if (entry.first == code) return &entry.second;
    }
    return nullptr;
}

std::string Line(std::string_view text) { return std::string(text); }

std::string MaximumMomentLocation(std::string_view kind, const std::string& x, const std::string& z)
{
    return Line(kUnableToCalculate) + kLineBreak + "the location of maximum moment along the shaft for " +
           Line(kind) + "load combinations " + x + kLineBreak + "in the X direction and/or for " + Line(kind) +
           "load combinations " + z + " in the Z direction.";
}

std::string MaximumMomentBeyondTip(std::string_view kind, const std::string& x, const std::string& z)
{
    return "For the given soil parameters and loads, the location of maximum moment" + Line(kLineBreak) +
           "along the shaft for " + Line(kind) + "load combinations " + x + " in the X direction" + kLineBreak +
           "and/or for " + Line(kind) + "load combinations " + z + " in the Z direction occur beyond" +
           kLineBreak + "the total shaft length. The location of maximum moment" + kLineBreak +
           "is set to the total shaft length.";
}

}  // namespace

std::string DesignRunErrorText(int16_t code, const std::string& failedX, const std::string& failedZ)
{
    const std::string x = failedX.empty() ? "(none)" : failedX;
    const std::string z = failedZ.empty() ? "(none)" : failedZ;

    if (const std::string_view* text = Find(kSingleLine, code)) return Line(*text);
    if (const std::string_view* text = Find(kUnableTo, code)) return Line(kUnableToCalculate) + kLineBreak + Line(*text);
    if (const std::string_view* text = Find(kShearBeyondSoil, code))
        return Line(*text) + kLineBreak + Line(kShearHint);
    switch (code) {
    case 2011:
        return "The cohesive and passive resistances of soil cannot both be zero." + Line(kLineBreak) +
               "Please choose the soil parameters in the Design Parameters dialog" + kLineBreak +
               "so that either the cohesive or the passive resistance is non-zero.";
    case 2012: return MaximumMomentLocation("", x, z);
    case 2028: return MaximumMomentLocation("ultimate ", x, z);
    case 2024: return MaximumMomentBeyondTip("", x, z);
    case 2029: return MaximumMomentBeyondTip("ultimate ", x, z);
    default: break;
    }
    if (IsNumberedFiniteElementCode(code))
        return "There was an error completing the finite element analysis." + Line(kLineBreak) +
               "Error Code: " + std::to_string(code);
    // A code this program does not know: say so with its number rather than
    // showing an empty box.
    return "There was an unexpected error in the design run." + Line(kLineBreak) + "Error Code: " +
           std::to_string(code);
}

void ShowDesignRunError(MessageService& messages, int16_t code, const std::string& failedX,
                        const std::string& failedZ)
{
    ShowProgramMessage(messages, DesignRunErrorText(code, failedX, failedZ));
}

}  // namespace fundara
