#include "input/soil/TypicalSoilValues.h"

#include "core/Numbers.h"

#include <array>
#include <string_view>

namespace fundara::soil {
namespace {

struct TypeRow {
    std::string_view type;
    std::string_view angle;
    bool blowCount;
    // By unit system: cohesion ("" where the type has " 0"), unit weight, subgrade modulus.
    std::array<std::array<std::string_view, 3>, 3> ranges;
};

constexpr std::array<TypeRow, 6> kTypes{{
    {"Sand", " 25 - 45", true,
     {{{"", "110 - 130", "700 - 2000"}, {"", "1500 - 2000", "11 - 30"}, {"", "15 - 20", "110 - 300"}}}},
    {"Silt", " 20 - 30", true,
     {{{"", " 85 - 120", "500 - 1200"}, {"", " 1300 - 1800", "8 - 20"}, {"", " 13 - 18", "80 - 200"}}}},
    {"Clay", " 0", false,
     {{{" 150 - 2000", " 90 - 130", "10 - 1400"},
       {" 0.10 - 1.0", " 1000 - 2000", "0.2 - 22"},
       {" 10 - 100", " 10 - 20", "2 - 220"}}}},
    {"Gravel", " 25 - 45", true,
     {{{"", " 100 - 140", "1400 - 2500"}, {"", " 1500 - 2200", "22 - 40"}, {"", " 15 - 22", "220 - 400"}}}},
    {"Rock", " 0", false,
     {{{" 3000 - 30000", " 125 - 150", "2500 - 3500"},
       {" 1.50 - 15.0", " 2000 - 2400", "40 - 50"},
       {" 150 - 1500", " 20 - 24", "400 - 500"}}}},
    {"Shale", " 0 deg.", false,
     {{{" 2000 - 8000", " 125 - 150", "2500 - 3500"},
       {" 1.00 - 4.00", " 2000 - 2400", "40 - 50"},
       {" 100 - 400", " 20 - 24", "400 - 500"}}}},
}};

constexpr std::array<std::array<std::string_view, 3>, 3> kRangeCaptions{{
    {"Cohesion: (psf)", "Unit Wt: (pcf)", "Mod of Subgrade Reaction at Grade: (kcf)"},
    {"Cohesion: (Kg/sq cm)", "Unit Wt: (Kg/cu M)", "Mod of Subgrade Reaction at Grade: (Kg/cu cm)"},
    {"Cohesion: (kPa)", "Unit Wt: (KN/cu M)", "Mod of Subgrade Reaction at Grade: (MN/cu M)"},
}};

bool KnownUnits(int units) { return units >= 0 && units <= 2; }

std::vector<std::string> Steps(double first, double last, double step, std::string_view pattern = "0")
{
    std::vector<std::string> items;
    for (int i = 0; first + i * step <= last + step / 2; ++i) items.push_back(FormatNumber(first + i * step, pattern));
    return items;
}

}  // namespace

std::optional<TypicalSoilValues> TypicalValuesFor(const std::string& soilType, int inputUnits)
{
    for (const TypeRow& row : kTypes) {
        if (row.type != soilType) continue;
        TypicalSoilValues values;
        values.frictionAngle = row.angle;
        values.blowCountEnabled = row.blowCount;
        values.cohesion = row.blowCount ? " 0" : "";
        values.unitsKnown = KnownUnits(inputUnits);
        if (!values.unitsKnown) return values;
        const auto& ranges = row.ranges[static_cast<std::size_t>(inputUnits)];
        if (!ranges[0].empty()) values.cohesion = ranges[0];
        values.unitWeight = ranges[1];
        values.subgradeModulus = ranges[2];
        const auto& captions = kRangeCaptions[static_cast<std::size_t>(inputUnits)];
        values.cohesionCaption = captions[0];
        values.unitWeightCaption = captions[1];
        values.subgradeCaption = captions[2];
        return values;
    }
    return std::nullopt;
}

bool BlowCountEnabledForType(const std::string& soilType)
{
    return soilType != "Clay" && soilType != "Rock" && soilType != "Shale";
}

std::optional<SoilInputCaptions> SoilInputCaptionsFor(int inputUnits)
{
    switch (inputUnits) {
    case 0:
        return SoilInputCaptions{"Layer Depth: (Ft)", "Cohesion, c: (psf)", "Unit Wt, γ: (pcf)",
                                 "Mod. of Subgrade Reaction, K: (kcf)", "Moment of Inertia, I: (ft^4)"};
    case 1:
        return SoilInputCaptions{"Layer Depth: (M)", "Cohesion, c: (Kg/sq cm)", "Unit Wt, γ: (Kg/cu M)",
                                 "Mod. of Subgrade Reaction, K: (Kg/cu cm)", "Moment of Inertia, I: (M^4)"};
    case 2:
        return SoilInputCaptions{"Layer Depth: (M)", "Cohesion, c: (kPa)", "Unit Wt, γ: (KN/cu M)",
                                 "Mod. of Subgrade Reaction, K: (MN/cu M)", "Moment of Inertia, I: (M^4)"};
    default:
        return std::nullopt;
    }
}

SoilInputLists SoilInputListsFor(int inputUnits)
{
    SoilInputLists lists;
    lists.layerCounts = Steps(1, 11, 1);
    lists.depths = Steps(0, 20, 2);
    lists.angles = Steps(0, 50, 5);
    lists.blowCounts = Steps(25, 150, 25);
    switch (inputUnits) {
    case 0:
        lists.unitWeights = Steps(80, 130, 5);
        lists.cohesions = Steps(0, 5000, 500);
        break;
    case 1:
        lists.unitWeights = Steps(1100, 2000, 100);
        lists.cohesions = Steps(0, 2, 0.25, "###0.00");
        break;
    case 2:
        lists.unitWeights = Steps(10, 25, 5);
        lists.cohesions = Steps(0, 500, 50);
        break;
    default:
        return lists;
    }
    lists.subgradeModuli = Steps(250, 1250, 100);
    return lists;
}

}  // namespace fundara::soil
