// The captions and value lists of the design parameters by input unit system,
// typed from the design parameters' tables.

#include "options/ValueLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fundara::options {
namespace {

TEST(ValueLists, CaptionsByUnitSystem)
{
    // The fields follow the system numbers: english is compared with the caption for system 0,
    // metric with 1 and si with 2. A new row has to keep that order.
    struct Row {
        Box box;
        const char* english;
        const char* metric;
        const char* si;
    };
    // Metric and SI keep separate columns even where they agree: cover and bar spacing read in mm
    // in both, while the yield strength goes from ksi to kg/sq cm to MPa.
    const Row rows[] = {
        {Box::ConcStr, "Compressive Strength: (psi)", "Compressive Strength: (kg/sq cm)", "Compressive Strength: (MPa)"},
        {Box::Concwt, "Unit Weight: (pcf)", "Unit Weight: (kg/cu m)", "Unit Weight: (kN/cu m)"},
        {Box::Rebcover, "Concrete Cover: (in)", "Concrete Cover: (mm)", "Concrete Cover: (mm)"},
        {Box::SteelStr, "Yield Strength: (ksi)", "Yield Strength: (kg/sq cm)", "Yield Strength: (MPa)"},
        {Box::Steelelas, "Modulus of Elasticity: (ksi)", "Modulus of Elasticity: (kg/sq cm)",
         "Modulus of Elasticity: (GPa)"},
        {Box::Rebsp, "Min Rebar spacing: (in)", "Min Rebar spacing: (mm)", "Min Rebar spacing: (mm)"},
        {Box::AllBearing, "Allowable Net Bearing Pressure: (psf)", "Allowable Net Bearing Pressure: (kg/sq cm)",
         "Allowable Net Bearing Pressure: (kPa)"},
        {Box::Cohesion, "Cohesion: (psf)", "Cohesion: (kg/sq cm)", "Cohesion: (kPa)"},
        {Box::PullOutSkinResistance, "Ult Pull-Out Skin Resist: (psf)", "Ult Pull-Out Skin Resist: (kg/sq cm)",
         "Ult Pull-Out Skin Resist: (kPa)"},
        {Box::TipUnitWt, "Unit Weight: (pcf)", "Unit Weight: (kg/cu m)", "Unit Weight: (kN/cu m)"},
    };
    for (const Row& row : rows) {
        // The same three expectations serve each row, so the line number of a failure does not
        // tell which row it was; the trace adds the row's English caption.
        SCOPED_TRACE(row.english);
        EXPECT_EQ(UnitCaption(row.box, 0), row.english);
        EXPECT_EQ(UnitCaption(row.box, 1), row.metric);
        EXPECT_EQ(UnitCaption(row.box, 2), row.si);
    }
    // The metric subgrade modulus is in kilogram-force per cubic centimetre,
    // labelled as the soil profile labels it.
    EXPECT_EQ(SubgradeConstantCaption(0), "Constant Modulus of Subgrade Reaction: (kcf)");
    EXPECT_EQ(SubgradeConstantCaption(1), "Constant Modulus of Subgrade Reaction: (Kg/cu cm)");
    EXPECT_EQ(SubgradeConstantCaption(2), "Constant Modulus of Subgrade Reaction: (MN/cu m)");
}

TEST(ValueLists, ListsByUnitSystem)
{
    using Items = std::vector<std::string>;
    // One row checks one box in one system. The items are compared as text and in order, so the
    // decimals count: "50.0" and "50.00" would not match.
    struct Row {
        Box box;
        int16_t system;
        Items items;
    };
    // System 3 lies outside English, metric and SI (0 to 2). The list for ConcStr is then empty,
    // while the one for LinearSoilModulusN still comes back in full, from "0" to "1".
    const Row rows[] = {
        {Box::ConcStr, 2, {"20", "25", "30", "35", "40", "45", "50"}},
        {Box::Concwt, 1, {"2243", "2323", "2403", "2483", "2563"}},
        {Box::SteelStr, 1, {"2100", "2803", "3506", "4209", "4912"}},
        {Box::SteelStr, 2, {"250", "300", "350", "400", "450", "460"}},
        {Box::Steelelas, 1, {"2030890", "2100920"}},
        {Box::AllBearing, 2, {"50.0", "100.0", "150.0", "200.0", "250.0", "300.0"}},
        {Box::Cohesion, 1, {"0.25", "0.50", "0.75", "1.00"}},
        {Box::TipCohesion, 2, {"100.00", "200.00", "300.00", "400.00", "500.00"}},
        {Box::SubgradeModulus, 1, {"5", "10", "15", "20", "25", "30", "35", "40"}},
        {Box::LinearSoilModulusB, 0, {"2000", "3000", "4000", "5000", "6000", "7000", "8000", "9000", "10000"}},
        {Box::LinearSoilModulusN, 3, {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},
        {Box::ConcStr, 3, {}},
    };
    for (const Row& row : rows) {
        // Packs box and system into one number whose last digit is the system: a box with the enum
        // value 4 in system 2 traces as 42.
        SCOPED_TRACE(static_cast<int>(row.box) * 10 + row.system);
        EXPECT_EQ(ValueList(row.box, row.system), row.items);
    }
    // This longer list is checked by its length and its last entry, which also fixes the two
    // decimals.
    EXPECT_EQ(ValueList(Box::AllBearing, 1).size(), 12u);
    EXPECT_EQ(ValueList(Box::AllBearing, 1).back(), "3.00");
    EXPECT_EQ(AnchorYieldStrengthList(1), (Items{"3000", "4000", "5000", "6000", "7000", "8000", "9000"}));
}

}  // namespace
}  // namespace fundara::options
