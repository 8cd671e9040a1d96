#include "options/ValueLists.h"

#include "core/Numbers.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace fundara::options {

namespace {

// The unit of each system, or nullopt when the label has none.
struct UnitLabel {
    Box box;
    std::string_view text;
    std::array<std::string_view, 3> units;
};

constexpr std::string_view kPcfKgKn[] = {"pcf", "kg/cu m", "kN/cu m"};

const UnitLabel kUnitLabels[] = {
    {Box::ConcStr, "Compressive Strength:", {"psi", "kg/sq cm", "MPa"}},
    {Box::Concwt, "Unit Weight:", {kPcfKgKn[0], kPcfKgKn[1], kPcfKgKn[2]}},
    {Box::Rebcover, "Concrete Cover:", {"in", "mm", "mm"}},
    {Box::ElasModulus, "Modulus of Elasticity of the Shaft Material:", {"psi", "kg/sq cm", "MPa"}},
    {Box::SteelStr, "Yield Strength:", {"ksi", "kg/sq cm", "MPa"}},
    {Box::Steelwt, "Unit Weight:", {kPcfKgKn[0], kPcfKgKn[1], kPcfKgKn[2]}},
    {Box::Steelelas, "Modulus of Elasticity:", {"ksi", "kg/sq cm", "GPa"}},
    {Box::Rebsp, "Min Rebar spacing:", {"in", "mm", "mm"}},
    {Box::Soilwt, "Unit Weight:", {kPcfKgKn[0], kPcfKgKn[1], kPcfKgKn[2]}},
    {Box::AllBearing, "Allowable Net Bearing Pressure:", {"psf", "kg/sq cm", "kPa"}},
    {Box::Cohesion, "Cohesion:", {"psf", "kg/sq cm", "kPa"}},
    {Box::UltEndBearingCapa, "Ult End Bearing Capa:", {"psf", "kg/sq cm", "kPa"}},
    {Box::UltSkinResistance, "Ult Skin Resistance:", {"psf", "kg/sq cm", "kPa"}},
    {Box::PullOutSkinResistance, "Ult Pull-Out Skin Resist:", {"psf", "kg/sq cm", "kPa"}},
    {Box::TipCohesion, "Cohesion:", {"psf", "kg/sq cm", "kPa"}},
    {Box::TipUnitWt, "Unit Weight:", {kPcfKgKn[0], kPcfKgKn[1], kPcfKgKn[2]}},
    {Box::UndrainedShearStr, "Undrained Shear Str", {"", "kg/sq cm", "kPa"}},
};

// a, a + step ... up to b, each written with the pattern, or as the plain
// text of the value without one.
std::vector<std::string> Range(double first, double last, double step, std::string_view pattern = "")
{
    std::vector<std::string> items;
    for (int i = 0; first + i * step <= last + step * 1e-9; ++i) {
        const double value = first + i * step;
        items.push_back(pattern.empty() ? SingleToText(static_cast<float>(value)) : FormatNumber(value, pattern));
    }
    return items;
}

std::vector<std::string> Items(std::initializer_list<std::string_view> texts)
{
    return {texts.begin(), texts.end()};
}

std::vector<std::string> Joined(std::vector<std::string> items, std::initializer_list<std::string_view> more)
{
    items.insert(items.end(), more.begin(), more.end());
    return items;
}

// The caption followed by the unit of the system in brackets; the caption
// alone for a system outside the three or a unit left empty.
std::string WithUnit(std::string_view caption, const std::array<std::string_view, 3>& units, int16_t unitSystem)
{
    const std::string_view unit = unitSystem >= 0 && unitSystem <= 2 ? units[static_cast<size_t>(unitSystem)] : "";
    return unit.empty() ? std::string(caption) : std::string(caption) + " (" + std::string(unit) + ")";
}

// Lists that follow the unit system: English, Metric, SI.
std::optional<std::array<std::vector<std::string>, 3>> UnitList(Box box)
{
    using Lists = std::array<std::vector<std::string>, 3>;
    switch (box) {
    case Box::ConcStr: return Lists{Range(2000, 6000, 500), Range(140, 420, 35), Range(20, 50, 5)};
    case Box::Concwt: return Lists{Range(140, 160, 5), Range(2243, 2563, 80), Range(22, 25, 1)};
    case Box::Rebcover:
    case Box::Rebsp: return Lists{Range(1, 6, 1), Range(25, 150, 25), Range(25, 150, 25)};
    case Box::ElasModulus:
        return Lists{Range(3000000, 6000000, 1000000), Range(200000, 600000, 100000), Range(20000, 60000, 10000)};
    case Box::SteelStr: return Lists{Range(30, 70, 10), Range(2100, 4912, 703), Joined(Range(250, 450, 50), {"460"})};
    case Box::Steelwt: return Lists{Range(490, 500, 2), Range(7850, 8010, 16), Range(77, 80, 1)};
    case Box::Steelelas: return Lists{Range(29000, 30000, 1000), Range(2030890, 2100920, 70030), Range(200, 210, 10)};
    case Box::Soilwt:
    case Box::TipUnitWt: return Lists{Range(110, 140, 5), Range(1763, 2243, 80), Range(17, 22, 1)};
    case Box::AllBearing:
        return Lists{Range(1000, 10000, 1000), Range(0.25, 3, 0.25, "###0.00"), Range(50, 300, 50, "###0.0")};
    case Box::UndrainedShearStr: return Lists{Range(2000, 12000, 2000), Range(100, 600, 100), Range(100, 600, 100)};
    case Box::Cohesion:
    case Box::UltSkinResistance:
    case Box::PullOutSkinResistance:
        return Lists{Range(500, 3000, 500), Range(0.25, 1, 0.25, "0.00"), Range(50, 200, 50, "0.00")};
    case Box::TipCohesion:
    case Box::UltEndBearingCapa:
        return Lists{Range(2000, 10000, 2000), Range(1, 5, 1, "0.00"), Range(100, 500, 100, "0.00")};
    case Box::SubgradeModulus:
    case Box::LinearSoilModulusA: return Lists{Range(200, 2200, 400), Range(5, 40, 5), Range(50, 400, 50)};
    case Box::LinearSoilModulusB: return Lists{Range(2000, 10000, 1000), Range(50, 250, 50), Range(500, 2500, 500)};
    default: return std::nullopt;
    }
}

std::vector<std::string> FixedList(Box box)
{
    switch (box) {
    case Box::SkinReducePercent: return Range(0, 80, 20);
    case Box::MinReinf: return Items({"0.0018", "0.0050", "0.0010", "0.0020"});
    case Box::Maxbars: return Range(100, 600, 100);
    case Box::SoilType: return Items({"Sand", "Silt", "Clay", "Gravel", "Rock", "Organic", "Other"});
    case Box::IntFrictionAngle: return Joined(Range(0, 50, 5), {"60"});
    case Box::PassPress: return Range(2, 16, 2);
    case Box::AllsoilpresWind:
    case Box::AllsoilpresEQ:
    case Box::AllsoilpresTest: return Items({"0", "10", "20", "30", "33.33"});
    case Box::FSLatStability:
    case Box::FSOverturning:
    case Box::FSCohesion:
    case Box::FSUplift: return Range(1, 2, 0.25, "0.00");
    case Box::LinearSoilModulusN: return Range(0, 1, 0.1);
    case Box::DecimalDisplay: return Range(0, 5, 1);
    case Box::AutoFileSave: return Items({"1", "2", "3", "4", "5", "10", "15", "20", "25", "30"});
    case Box::AxialSFEndBearing:
    case Box::AxialSFSkinFriction:
    case Box::AxialSFPullOut: return Range(1, 5, 1);
    case Box::TipIntAngle: return Range(0, 30, 5);
    case Box::BearCapFactorNc: return Range(50, 300, 50);
    case Box::BearCapFactorNq: return Range(25, 150, 25);
    case Box::BearCapFactorNy: return Items({"25", "50", "75", "100", "200", "400", "800", "1000"});
    case Box::ShapeFactorSc:
    case Box::ShapeFactorSq:
    case Box::ShapeFactorSy: return Range(0.5, 2, 0.5, "0.0");
    case Box::EffStressRatio:
    case Box::PilePointWidth:
    case Box::EffAreaRatio:
    case Box::nFactor: return Range(0.2, 1, 0.2, "0.0");
    default: return {};
    }
}

}  // namespace

std::string UnitCaption(Box box, int16_t unitSystem)
{
    for (const UnitLabel& label : kUnitLabels)
        if (label.box == box)
            return WithUnit(label.text, label.units, unitSystem);
    return {};
}

std::string UnitOf(Box box, int16_t unitSystem)
{
    for (const UnitLabel& label : kUnitLabels)
        if (label.box == box && unitSystem >= 0 && unitSystem <= 2)
            return std::string(label.units[static_cast<size_t>(unitSystem)]);
    return {};
}

std::string SubgradeConstantCaption(int16_t unitSystem)
{
    // The metric modulus is entered in kgf/cm³, the unit of the lateral input.
    return WithUnit("Constant Modulus of Subgrade Reaction:", {"kcf", "Kg/cu cm", "MN/cu m"}, unitSystem);
}

std::string AnchorYieldStrengthCaption(int16_t unitSystem)
{
    return WithUnit("Yield Strength:", {"ksi", "kg/sq cm", "MPa"}, unitSystem);
}

std::vector<std::string> AnchorYieldStrengthList(int16_t unitSystem)
{
    switch (unitSystem) {
    case 0: return Range(50, 90, 10);
    case 1: return Range(3000, 9000, 1000);
    case 2: return Range(400, 900, 100);
    default: return {};
    }
}

std::vector<std::string> ValueList(Box box, int16_t unitSystem)
{
    if (const auto lists = UnitList(box))
        return unitSystem >= 0 && unitSystem <= 2 ? (*lists)[static_cast<size_t>(unitSystem)]
                                                   : std::vector<std::string>{};
    return FixedList(box);
}

}  // namespace fundara::options
