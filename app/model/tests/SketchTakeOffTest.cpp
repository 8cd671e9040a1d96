#include "model/SketchTakeOff.h"

#include "model/UnitConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace fundara {
namespace {

constexpr float kFoot = 0.3048F;

// One design, already in its SI working copy: a 3 ft shaft 30 ft long with a
// 3 in cover, English in and out, two decimals.
ProjectState ThreeFootShaft(UnitSystem input = English, UnitSystem output = English)
{
    ProjectState project;
    project.iCurrentShaft = 1;
    project.udtShafts.iNumShafts = 1;
    project.udtShaftsSI.iNumShafts = 1;
    project.udtShaftsSI.udtShaft.Redim(0, 1);
    ShaftRecord& si = project.udtShaftsSI.udtShaft[1];
    si.rShaftDia = 3 * kFoot;
    si.rTotalLength = 30 * kFoot;
    si.rHtAboveGrade = 2 * kFoot;
    si.udtDesignParams.rConcCover = 0.0762F;
    si.udtDesignParams.iInpUnits = input;
    si.udtDesignParams.iOutUnits = output;
    si.udtDesignParams.iDecimalDisplay = 2;
    return project;
}

const QuantityRecord& Quantities(const ProjectState& p) { return p.udtShaftsSI.udtShaft[1].udtQuantities; }

TEST(SketchTakeOff, StraightShaftConcreteInCubicYards)
{
    // π/4 × 0.9144² × 9.144 m³ × 1.30795 cu yd/m³ = 7.854 cu yd.
    ProjectState p = ThreeFootShaft();
    const auto takeOff = ComputeSketchTakeOff(p);
    ASSERT_TRUE(takeOff);
    EXPECT_FLOAT_EQ(Quantities(p).rTotalConcVol, 7.85F);
    EXPECT_FLOAT_EQ(Quantities(p).rBellConcVol, 0);
    EXPECT_EQ(takeOff->volumeText, " C.Y.");
    EXPECT_EQ(takeOff->weightText, " LBS");
    EXPECT_FLOAT_EQ(takeOff->cost, 0);
}

TEST(SketchTakeOff, BellFrustumInCubicMetres)
{
    // Bell 1.2 m high from 0.9144 m out to 2.4 m: π/12 × (2.4² + 0.9144² + 2.4 × 0.9144) × 1.2.
    ProjectState p = ThreeFootShaft(SI, SI);
    ShaftRecord& si = p.udtShaftsSI.udtShaft[1];
    si.rBellDia = 2.4F;
    si.rLenBell = 1.2F;
    ASSERT_TRUE(ComputeSketchTakeOff(p));
    const double bell = 3.14159 / 12 * (2.4 * 2.4 + 0.9144 * 0.9144 + 2.4 * 0.9144) * 1.2;
    const double shaft = 3.14159 / 4 * 0.9144 * 0.9144 * (9.144 - 1.2);
    EXPECT_NEAR(Quantities(p).rBellConcVol, bell, 1e-5);
    EXPECT_NEAR(Quantities(p).rShaftConcVol, shaft, 1e-5);
    EXPECT_FLOAT_EQ(Quantities(p).rTotalConcVol, static_cast<float>(std::round((bell + shaft) * 100) / 100));
}

TEST(SketchTakeOff, SteelOfTheBasisInUseWithTiesOnTheCageCircle)
{
    ProjectState p = ThreeFootShaft();
    p.iAnalysisBasis = 1;
    RebarDesignRecord& actual = p.udtFEDesign.udtActualDesign;
    actual.iNumLongBars = 8;
    actual.udtLongBar.rWeight = 2.67F;  // #8, lb/ft
    actual.rCageLength = 20;            // ft
    actual.iNumTies = 10;
    actual.udtTieBar.rWeight = 0.668F;  // #4
    p.udtRigidDesign.udtActualDesign = actual;
    p.udtRigidDesign.udtActualDesign.iNumLongBars = 99;  // not the basis in use
    ASSERT_TRUE(ComputeSketchTakeOff(p));
    // 8 × 2.67 × 20 = 427.2 lb; ties on a 3 ft − 2 × 3 in = 2.5 ft circle:
    // 3.14159 × 2.5 × 10 × 0.668 = 52.464 lb.
    EXPECT_NEAR(Quantities(p).rLongBarWt, 427.2, 1e-3);
    EXPECT_NEAR(Quantities(p).rTieBarWt, 52.4646, 1e-3);
    EXPECT_FLOAT_EQ(Quantities(p).rTotalRebarWt, 479.66F);

    p.iAnalysisBasis = 2;  // no such basis: no steel
    ASSERT_TRUE(ComputeSketchTakeOff(p));
    EXPECT_FLOAT_EQ(Quantities(p).rTotalRebarWt, 0);
}

TEST(SketchTakeOff, MetricBarsWeighedInKilograms)
{
    ProjectState p = ThreeFootShaft(SI, Metric);
    RebarDesignRecord& actual = p.udtRigidDesign.udtActualDesign;
    actual.iNumLongBars = 8;
    actual.udtLongBar.rWeight = 0.0385F;  // 25 mm bar, kN/m
    actual.rCageLength = 10;               // m
    ASSERT_TRUE(ComputeSketchTakeOff(p));
    // 8 × 0.0385 × 10 = 3.08 kN = 314.07 kgf.
    EXPECT_NEAR(Quantities(p).rTotalRebarWt, 3.08 / 0.00980665, 0.006);
    EXPECT_NEAR(Quantities(p).rLongBarWt, 3.08 / 0.00980665, 0.01);
}

// A 1.2 m shaft with 50 mm cover (hoops on the 1.10 m circle), 12 bars of
// 25 mm over a 10 m cage and 31 ties, steel at 7850 kg/m³ in the bar table's
// kN/m. By hand, 7850 × (12 × 490.87e-6 × 10 + 31 × At × π × 1.10):
//   10 mm ties (At = 78.54e-6 m²):  7850 × (0.058905 + 0.008414) = 528.4 kg,
//   16 mm ties (At = 201.06e-6 m²): 7850 × (0.058905 + 0.021539) = 631.5 kg,
//   30 mm ties (At = 706.86e-6 m²): 7850 × (0.058905 + 0.075724) = 1056.8 kg.
TEST(SketchTakeOff, TheTiesAreWeighedAtTheSizeOfTheDesignInUse)
{
    const auto kNPerMetre = [](double mm) { return 3.14159265 / 4 * mm * mm * 1e-6 * 7850 * 9.80665 / 1000; };
    for (const auto& [tieMm, kg] : {std::pair{10.0, 528.4}, std::pair{16.0, 631.5}, std::pair{30.0, 1056.8}}) {
        SCOPED_TRACE(tieMm);
        ProjectState p = ThreeFootShaft(SI, SI);
        ShaftRecord& si = p.udtShaftsSI.udtShaft[1];
        si.rShaftDia = 1.2F;
        si.udtDesignParams.rConcCover = 0.05F;
        RebarDesignRecord& actual = p.udtRigidDesign.udtActualDesign;
        actual.iNumLongBars = 12;
        actual.udtLongBar.rWeight = static_cast<float>(kNPerMetre(25));
        actual.rCageLength = 10;
        actual.iNumTies = 31;
        actual.udtTieBar.rWeight = static_cast<float>(kNPerMetre(tieMm));
        ASSERT_TRUE(ComputeSketchTakeOff(p));
        EXPECT_NEAR(Quantities(p).rTotalRebarWt, kg, 0.1);
    }
}

TEST(SketchTakeOff, NoDecimalsRoundHalfToEven)
{
    ProjectState p = ThreeFootShaft(SI, SI);
    ShaftRecord& si = p.udtShaftsSI.udtShaft[1];
    si.udtDesignParams.iDecimalDisplay = 0;
    si.rShaftDia = 1;
    si.rTotalLength = static_cast<float>(8.4 * 4 / 3.14159);  // 8.4 m³
    ASSERT_TRUE(ComputeSketchTakeOff(p));
    EXPECT_FLOAT_EQ(Quantities(p).rTotalConcVol, 8);

    p = ThreeFootShaft();
    p.udtShaftsSI.udtShaft[1].udtDesignParams.iDecimalDisplay = 0;
    RebarDesignRecord& actual = p.udtRigidDesign.udtActualDesign;
    actual.iNumLongBars = 4;
    actual.udtLongBar.rWeight = 0.125F;
    actual.rCageLength = 5;  // 2.5 lb
    ASSERT_TRUE(ComputeSketchTakeOff(p));
    EXPECT_FLOAT_EQ(Quantities(p).rTotalRebarWt, 2);
}

TEST(SketchTakeOff, MaterialCostsPricedInTheInputUnits)
{
    struct Case {
        UnitSystem input, output;
        double concrete, steel, length;  // per cu yd | m³, lb | kg, ft | m
    };
    // The shaft: 7.854 cu yd = 6.0048 m³; 30 ft = 9.144 m long, 28 ft = 8.5344 m below grade;
    // 8 bars of 2.67 lb/ft over 20 ft = 427.2 lb = 193.775 kg (English output).
    const double concreteCuYd = 3.14159 / 4 * 0.9144 * 0.9144 * 9.144 / (0.9144 * 0.9144 * 0.9144);
    const Case cases[] = {
        {English, English, concreteCuYd, 427.2, 1},
        {SI, English, concreteCuYd * 0.764554858, 427.2 * 0.45359237, kFoot},
    };
    for (const Case& c : cases) {
        ProjectState p = ThreeFootShaft(c.input, c.output);
        p.udtRigidDesign.udtActualDesign.iNumLongBars = 8;
        p.udtRigidDesign.udtActualDesign.udtLongBar.rWeight = 2.67F;
        p.udtRigidDesign.udtActualDesign.rCageLength = 20;
        CostOptionsRecord& costs = p.udtCostOptions;
        costs.bUnitCostsEntered = -1;
        costs.iCostMethod = 0;
        UnitCostRecord& unit = costs.udtUnitCosts;
        unit.rDrilling = 100;
        unit.rConcrete = 150;
        unit.rReinfSteel = 2;
        unit.rGrouting = 10;
        unit.rBackfilling = 5;
        unit.rOther = 20;
        const auto takeOff = ComputeSketchTakeOff(p);
        ASSERT_TRUE(takeOff);
        const double expected = (5 + 150 + 10) * c.concrete + 2 * c.steel + 100 * 28 * c.length +
                                20 * 30 * c.length;
        EXPECT_NEAR(takeOff->cost, expected, expected * 1e-5) << c.input;
        EXPECT_FLOAT_EQ(p.udtShaftTableCols.rRowColumn10[1], takeOff->cost);
    }
}

// A 1.2 m caisson with a 20 mm wall, 10 m long, 78 kN/m³ steel, after a
// concrete design: priced on its pipe, π × 0.02 × 1.18 × 10 × 78 kN =
// 57.83 kN = 5897 kgf, with neither concrete nor the old cage.
TEST(SketchTakeOff, ACaissonIsItsSteelPipe)
{
    ProjectState p = ThreeFootShaft(SI, SI);
    p.iShaftType = 2;
    p.rCaissonThickness = 20;
    ShaftRecord& si = p.udtShaftsSI.udtShaft[1];
    si.rShaftDia = 1.2F;
    si.rTotalLength = 10;
    si.rHtAboveGrade = 0;
    si.udtDesignParams.rRebarUnitWt = 78;
    p.udtRigidDesign.udtActualDesign.iNumLongBars = 6;
    p.udtRigidDesign.udtActualDesign.udtLongBar.rWeight = 0.0942F;
    p.udtRigidDesign.udtActualDesign.rCageLength = 10;
    CostOptionsRecord& costs = p.udtCostOptions;
    costs.bUnitCostsEntered = -1;
    costs.udtUnitCosts.rConcrete = 100;
    costs.udtUnitCosts.rReinfSteel = 2;
    const auto takeOff = ComputeSketchTakeOff(p);
    ASSERT_TRUE(takeOff);
    const double kilograms = 3.14159 * 0.02 * 1.18 * 10 * 78 / 9.80665e-3;
    EXPECT_NEAR(Quantities(p).rTotalRebarWt, kilograms, 0.01);
    EXPECT_NEAR(Quantities(p).rTotalRebarWt, 5897, 1);
    EXPECT_EQ(Quantities(p).rTotalConcVol, 0);
    EXPECT_EQ(Quantities(p).rLongBarWt, 0);
    EXPECT_NEAR(takeOff->cost, 2 * kilograms, 0.05);
}

TEST(SketchTakeOff, UnitLengthCostOfTheLastMatchingRow)
{
    ProjectState p = ThreeFootShaft();
    CostOptionsRecord& costs = p.udtCostOptions;
    costs.iCostMethod = 1;
    costs.bUnitCostsEntered = -1;
    costs.sCostDesignation = "DS-36-C";
    costs.iNumCostRows = 3;
    costs.udtCostRows.Redim(0, 3);
    const std::pair<const char*, float> rows[] = {{"DS-36", 100}, {"DS-48", 500}, {"DS", 120}};
    for (int i = 1; i <= 3; ++i) {
        costs.udtCostRows[i].sDesignation = rows[i - 1].first;
        costs.udtCostRows[i].rUnitCost = rows[i - 1].second;
    }
    EXPECT_FLOAT_EQ(ComputeSketchTakeOff(p)->cost, 30 * 120);

    costs.udtCostRows[3].sDesignation = "DS-36-C-LONG";  // longer than the designation: no match
    EXPECT_NEAR(ComputeSketchTakeOff(p)->cost, 30 * 100, 1e-3);

    costs.bUnitCostsEntered = 0;
    EXPECT_FLOAT_EQ(ComputeSketchTakeOff(p)->cost, 0);
    EXPECT_FLOAT_EQ(p.udtShaftTableCols.rRowColumn10[1], 0);
}

TEST(SketchTakeOff, CostColumnIsSizedToTheDesignsAndKeepsTheOthers)
{
    ProjectState p = ThreeFootShaft();
    p.iCurrentShaft = 3;
    p.udtShafts.iNumShafts = 3;
    p.udtShaftsSI.udtShaft.RedimPreserve(3);
    p.udtShaftsSI.udtShaft[3] = p.udtShaftsSI.udtShaft[1];
    p.udtShaftTable.iNumRows = 1;
    p.udtShaftTableCols.rRowColumn10.Redim(0, 1);
    p.udtShaftTableCols.rRowColumn10[1] = 777;
    p.udtCostOptions.iCostMethod = 1;
    p.udtCostOptions.iNumCostRows = 1;
    p.udtCostOptions.bUnitCostsEntered = -1;
    p.udtCostOptions.udtCostRows.Redim(0, 1);
    p.udtCostOptions.udtCostRows[1].rUnitCost = 10;
    ASSERT_TRUE(ComputeSketchTakeOff(p));
    ASSERT_EQ(p.udtShaftTableCols.rRowColumn10.UBound(), 3);
    EXPECT_FLOAT_EQ(p.udtShaftTableCols.rRowColumn10[1], 777);
    EXPECT_NEAR(p.udtShaftTableCols.rRowColumn10[3], 300, 1e-3);
}

TEST(SketchTakeOff, NothingWithoutADesignOrWithAnUnknownUnitSystem)
{
    ProjectState empty;
    EXPECT_FALSE(ComputeSketchTakeOff(empty));
    ProjectState p = ThreeFootShaft();
    p.udtShaftsSI.udtShaft[1].udtDesignParams.iOutUnits = 3;
    EXPECT_FALSE(ComputeSketchTakeOff(p));
    EXPECT_FALSE(p.udtShaftTableCols.rRowColumn10.IsAllocated());
}

}  // namespace
}  // namespace fundara
