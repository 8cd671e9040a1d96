#include "options/OptionValidation.h"

#include "options/DesignCodes.h"

#include "core/Numbers.h"
#include "model/FieldMessages.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace fundara::options {

namespace {

constexpr std::string_view kDefaultSoilType = "Sand";
constexpr std::string_view kDefaultFrictionAngle = "0";
constexpr std::string_view kDefaultSafetyFactor = "1.5";
constexpr double kFullSkinReduction = 100;

// The boxes that must hold more than 0: a strength, unit weight, cover,
// modulus, spacing, ratio, count, bearing pressure or factor of safety of 0
// describes no design. Such a box has that one rule, and one message for 0
// and below alike. Grouped by tab, in the order Apply refuses them.
constexpr std::array kPositiveConcrete{Box::ConcStr, Box::Concwt, Box::Rebcover};
constexpr std::array kPositiveSteel{Box::SteelStr, Box::Steelwt, Box::Steelelas,
                                    Box::Rebsp,    Box::MinReinf, Box::Maxbars};
constexpr std::array kPositiveSoil{Box::Soilwt,     Box::AllBearing, Box::FSLatStability,
                                   Box::FSOverturning, Box::FSCohesion, Box::FSUplift};
// Positive only while the tip values are used: the unit weight under a
// computed end bearing, n with the bearing capacity factors.
constexpr std::array kPositiveTipUnitWt{Box::TipUnitWt};
constexpr std::array kPositiveNFactor{Box::nFactor};

bool UsesTipValues(const OptionEntries& entries, int16_t iAxialCapMethod)
{
    return iAxialCapMethod == 1 && entries[Check::ConsiderEndBearing];
}

bool UsesBearingFactors(const OptionEntries& entries, int16_t iAxialCapMethod)
{
    return UsesTipValues(entries, iAxialCapMethod) && entries[Choice::EndBearingMethod] == 1;
}

template <size_t N>
bool IsOneOf(Box box, const std::array<Box, N>& boxes)
{
    return std::find(boxes.begin(), boxes.end(), box) != boxes.end();
}

bool MustBePositive(Box box, const OptionEntries& entries, int16_t iAxialCapMethod)
{
    return IsOneOf(box, kPositiveConcrete) || IsOneOf(box, kPositiveSteel) || IsOneOf(box, kPositiveSoil) ||
           (UsesTipValues(entries, iAxialCapMethod) && IsOneOf(box, kPositiveTipUnitWt)) ||
           (UsesBearingFactors(entries, iAxialCapMethod) && IsOneOf(box, kPositiveNFactor));
}

class Checks {
public:
    explicit Checks(OptionEntries& entries, int16_t iAxialCapMethod = -1)
        : entries_(entries), iAxialCapMethod_(iAxialCapMethod)
    {
    }

    std::optional<Refusal> Required(std::initializer_list<Box> boxes) const
    {
        for (Box box : boxes)
            if (entries_[box].empty())
                return Refuse(box, kEnterDataMessage);
        return std::nullopt;
    }

    // An empty box passes here (the required checks come first); a text that
    // is no number counts as 0.
    template <size_t N>
    std::optional<Refusal> NonZero(const std::array<Box, N>& boxes) const
    {
        for (Box box : boxes)
            if (!entries_[box].empty() && Number(box).value_or(0) == 0)
                return Refuse(box, kPositiveValueMessage);
        return std::nullopt;
    }

    // Every box with text holds one number that its field can keep; the boxes
    // never shown are not looked at, since the user could not mend them.
    std::optional<Refusal> Numbers() const
    {
        for (int i = 0; i < kBoxCount; ++i) {
            const Box box = static_cast<Box>(i);
            if (!IsNumericBox(box) || IsNeverShown(box) || entries_[box].empty())
                continue;
            if (!Storable(box))
                return Refuse(box, kEnterDataMessage);
            // No parameter of the dialog is negative: a strength, weight,
            // length, modulus, factor or ratio below 0 describes no design.
            if (*Number(box) < 0)
                return Refuse(box, MustBePositive(box, entries_, iAxialCapMethod_) ? kPositiveValueMessage
                                                                                   : kNegativeValueMessage);
        }
        if (entries_[Choice::Code] != kEuroFamily)
            return std::nullopt;
        for (int i = 0; i < kEurocodeFactorCount; ++i)
            if (const std::optional<double> factor = ReadWholeNumber(entries_.factors[static_cast<size_t>(i)]);
                !factor || *factor < 0)
                return Refusal{OptionTab::UnitsCodes, std::nullopt, static_cast<EurocodeFactor>(i),
                               std::string(factor ? kNegativeValueMessage : kEnterDataMessage)};
        return std::nullopt;
    }

    void FillEmpty(Box box, std::string_view text) const
    {
        if (entries_[box].empty())
            entries_[box] = std::string(text);
    }

    std::optional<double> Number(Box box) const { return ReadWholeNumber(entries_[box]); }

    // The bar count and the decimals are 16-bit fields, the others single precision.
    bool Storable(Box box) const
    {
        const std::optional<double> number = Number(box);
        if (!number || !ToSingle(*number))
            return false;
        return (box != Box::Maxbars && box != Box::DecimalDisplay) || ToInt16(*number).has_value();
    }

    static Refusal Refuse(Box box, std::string_view message)
    {
        return Refusal{TabOf(box), box, std::nullopt, std::string(message)};
    }

private:
    OptionEntries& entries_;
    int16_t iAxialCapMethod_;
};

Refusal Reported(OptionTab tab)
{
    return Refusal{tab, std::nullopt, std::nullopt, {}, true};
}

std::optional<Refusal> FirstPass(OptionEntries& entries, int16_t& iAxialCapMethod, const HostedTabChecks& hosted)
{
    const Checks check(entries);
    if (entries[Choice::Code] < 0 || entries[Choice::Code] >= kCodeFamilyCount)
        return Refusal{OptionTab::UnitsCodes, std::nullopt, std::nullopt, std::string(kSelectCodeMessage)};
    if (entries[Choice::Code] == kAmericanFamily && entries[Choice::AmerEdition] < 0)
        entries[Choice::AmerEdition] = kAci1999Row;

    if (auto refused = check.Required({Box::ConcStr, Box::Concwt, Box::Rebcover}))
        return refused;
    // A casing that takes away all the skin friction or more is no reduction:
    // refused whatever else is ticked.
    check.FillEmpty(Box::SkinReducePercent, "0");
    const std::optional<double> reduction = check.Number(Box::SkinReducePercent);
    if (!reduction)
        return Checks::Refuse(Box::SkinReducePercent, kEnterDataMessage);
    if (*reduction >= kFullSkinReduction)
        return Checks::Refuse(Box::SkinReducePercent, kSkinReductionMessage);

    if (auto refused = check.Required({Box::SteelStr, Box::Steelwt, Box::Steelelas, Box::Rebsp, Box::MinReinf,
                                       Box::Maxbars}))
        return refused;

    check.FillEmpty(Box::SoilType, kDefaultSoilType);
    // The allowable increases have no value of their own to stand in for an
    // empty box: they are required like the soil values.
    if (auto refused = check.Required({Box::Soilwt, Box::AllBearing, Box::Cohesion, Box::AllsoilpresWind,
                                       Box::AllsoilpresEQ, Box::AllsoilpresTest}))
        return refused;
    check.FillEmpty(Box::IntFrictionAngle, kDefaultFrictionAngle);
    for (Box box : {Box::FSLatStability, Box::FSOverturning, Box::FSCohesion, Box::FSUplift})
        check.FillEmpty(box, kDefaultSafetyFactor);

    if (hosted.rebarSizesRequired && !hosted.rebarSizesRequired())
        return Reported(OptionTab::RebarSizes);

    if (entries[Choice::AxialCapMethod] == 0 || entries[Choice::AxialCapMethod] == 1)
        iAxialCapMethod = static_cast<int16_t>(entries[Choice::AxialCapMethod]);
    if (iAxialCapMethod == 0)
        return check.Required({Box::UltEndBearingCapa, Box::UltSkinResistance, Box::PullOutSkinResistance});
    if (iAxialCapMethod == 1 && entries[Check::ConsiderEndBearing]) {
        if (auto refused = check.Required({Box::TipCohesion, Box::TipUnitWt, Box::TipIntAngle}))
            return refused;
        if (entries[Choice::EndBearingMethod] == 1)
            return check.Required({Box::EffAreaRatio, Box::EffStressRatio, Box::BearCapFactorNc,
                                   Box::BearCapFactorNq, Box::BearCapFactorNy, Box::ShapeFactorSc,
                                   Box::ShapeFactorSq, Box::ShapeFactorSy, Box::nFactor, Box::PilePointWidth});
    }
    return std::nullopt;
}

std::optional<Refusal> SecondPass(OptionEntries& entries, int16_t iAxialCapMethod, const HostedTabChecks& hosted)
{
    const Checks check(entries);
    if (auto refused = check.NonZero(kPositiveConcrete))
        return refused;
    if (auto refused = check.NonZero(kPositiveSteel))
        return refused;
    if (auto refused = check.NonZero(kPositiveSoil))
        return refused;
    if (hosted.rebarSizesNonZero && !hosted.rebarSizesNonZero())
        return Reported(OptionTab::RebarSizes);

    if (iAxialCapMethod == 0) {
        if (check.Number(Box::UltEndBearingCapa).value_or(0) == 0 &&
            check.Number(Box::UltSkinResistance).value_or(0) == 0)
            return Refusal{OptionTab::SoilAxial, std::nullopt, std::nullopt, std::string(kUltimateValuesMessage)};
    } else if (UsesTipValues(entries, iAxialCapMethod)) {
        if (auto refused = check.NonZero(kPositiveTipUnitWt))
            return refused;
        if (UsesBearingFactors(entries, iAxialCapMethod)) {
            if (check.Number(Box::BearCapFactorNc).value_or(0) == 0 &&
                check.Number(Box::BearCapFactorNq).value_or(0) == 0 &&
                check.Number(Box::BearCapFactorNy).value_or(0) == 0)
                return Refusal{OptionTab::SoilAxial, std::nullopt, std::nullopt,
                               std::string(kBearingFactorsMessage)};
            return check.NonZero(kPositiveNFactor);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> ValidateDesignParameters(OptionEntries& entries, int16_t& iAxialCapMethod,
                                             const HostedTabChecks& hosted)
{
    if (auto refused = FirstPass(entries, iAxialCapMethod, hosted))
        return refused;
    if (auto refused = Checks(entries, iAxialCapMethod).Numbers())
        return refused;
    if (hosted.rebarSizesNumbers && !hosted.rebarSizesNumbers())
        return Reported(OptionTab::RebarSizes);
    if (hosted.unitCostNumbers && !hosted.unitCostNumbers())
        return Reported(OptionTab::UnitCost);
    return SecondPass(entries, iAxialCapMethod, hosted);
}

}  // namespace fundara::options
