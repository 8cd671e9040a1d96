// The remark of one combination's capacity checks, a table of cases worked by
// hand: each rule alone, equal values, the later rule winning, the uplift
// rules, and the end-bearing gate of the bearing rule.

#include "results/CapacityChecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace fundara {
namespace {

struct CheckInputs {
    UnfactoredCombRecord stored;
    UnfactoredCombRecord resultant;  // the design copy: the resultant's check in X
    UnfactoredCombRecord output;
    AxialCapacityRecord axialOut;
    AxialParamRecord axial;
    DesignParameterRecord parameters;
};

// Every check passes: stability 3 against 2, load 100 of 500, no uplift,
// pull-out 200, direct values with end bearing.
CheckInputs Passing()
{
    CheckInputs s;
    s.stored.rFSOverturningX = s.stored.rFSOverturningZ = 3;
    s.resultant.rFSOverturningZ = 3;
    s.parameters.rFSOverturning = 2;
    s.parameters.rFSUplift = 3;
    s.output.rAxialload = s.resultant.rAxialload = 100;
    s.axialOut.rTotalAxialCapacity = 500;
    s.axialOut.rPullOutCapacity = 200;
    s.axial.iAxialCapMethod = 0;
    s.axial.rUltEndBearing = 50;
    s.axial.rPercEndBearing = 100;
    return s;
}

TEST(CapacityRemark, RulesInTheirOrderWorkedByHand)
{
    struct Case {
        const char* name;
        std::function<void(CheckInputs&)> change;
        CapacityLayout layout;
        const char* remark;
    };
    const Case cases[] = {
        {"all pass", [](CheckInputs&) {}, CapacityLayout::X, ""},
        {"ratio equal to the allowable", [](CheckInputs& s) { s.resultant.rFSOverturningZ = 2; }, CapacityLayout::X, ""},
        {"resultant's ratio below, X", [](CheckInputs& s) { s.resultant.rFSOverturningZ = 1.9f; }, CapacityLayout::X,
         "SR < All"},
        {"resultant's ratio below, Z", [](CheckInputs& s) { s.resultant.rFSOverturningZ = 1.9f; }, CapacityLayout::Z,
         "SR < All"},
        {"one plane's ratio below, the resultant's not",
         [](CheckInputs& s) { s.stored.rFSOverturningZ = s.stored.rFSOverturningX = 1.9f; }, CapacityLayout::X, ""},
        {"bearing exceeded", [](CheckInputs& s) { s.stored.bBearingExceededX = -1; }, CapacityLayout::X, "Bearing Exc."},
        {"bearing without end bearing",
         [](CheckInputs& s) {
             s.stored.bBearingExceededX = -1;
             s.axial.rPercEndBearing = 0;
         },
         CapacityLayout::X, ""},
        {"bearing, soil parameters not considered",
         [](CheckInputs& s) {
             s.stored.bBearingExceededZ = -1;
             s.axial.iAxialCapMethod = 1;
         },
         CapacityLayout::Z, ""},
        {"load equal to the capacity", [](CheckInputs& s) { s.resultant.rAxialload = 500; }, CapacityLayout::X, ""},
        {"load above the capacity wins over the ratio",
         [](CheckInputs& s) {
             s.resultant.rAxialload = 500.00003f;
             s.resultant.rFSOverturningZ = 1;
         },
         CapacityLayout::X, "Axial Capa Exc."},
        {"no pull-out capacity under uplift", [](CheckInputs& s) { s.axialOut.rPullOutCapacity = 0; s.stored.rNetUplift = -5; },
         CapacityLayout::X, "Pull-Out Exc."},
        {"no uplift", [](CheckInputs& s) { s.axialOut.rPullOutCapacity = 0; }, CapacityLayout::X, ""},
        {"uplift factor below, X", [](CheckInputs& s) { s.stored.rNetUplift = -80; }, CapacityLayout::X, "SF Uplift < All"},
        {"uplift factor below, Z: one wording", [](CheckInputs& s) { s.stored.rNetUplift = -80; }, CapacityLayout::Z,
         "SF Uplift < All"},
        {"not checked by a run",
         [](CheckInputs& s) {
             s.resultant = UnfactoredCombRecord{};
             s.resultant.rAxialload = 900;
         },
         CapacityLayout::X, ""},
        {"uplift factor equal to the required",
         [](CheckInputs& s) {
             s.axialOut.rPullOutCapacity = 300;
             s.stored.rNetUplift = -100;
         },
         CapacityLayout::X, ""},
        {"uplift beyond the capacity gives the uplift remark",
         [](CheckInputs& s) { s.stored.rNetUplift = -250; }, CapacityLayout::X, "SF Uplift < All"},
        {"negative stored pull-out compares by magnitude", [](CheckInputs& s) {
             s.axialOut.rPullOutCapacity = -200;
             s.stored.rNetUplift = 50;
         },
         CapacityLayout::X, ""},
    };
    for (const Case& c : cases) {
        CheckInputs s = Passing();
        c.change(s);
        EXPECT_EQ(CapacityRemark(c.layout, s.stored, s.resultant, s.axialOut, s.axial, s.parameters), c.remark)
            << c.name;
    }
}

// The pressures follow the layout; the overturning rows are the resultant's
// in both: at 45° the resultant of 537.40 in each plane is 760.00, and its
// ratio 1.60, where each plane alone reads 2.26. The restoring term is what
// the ratio holds beyond the soil's: 1.6 x 760 - 900 = 316.
TEST(CapacityColumn, RowsOfEachLayout)
{
    CheckInputs s = Passing();
    s.stored.rOverturnMomX = s.stored.rOverturnMomZ = 537.4f;
    s.stored.rResistMomX = s.stored.rResistMomZ = 900;
    s.stored.rFSOverturningX = s.stored.rFSOverturningZ = 2.26f;
    s.resultant.rOverturnMomZ = 760;
    s.resultant.rResistMomZ = 900;
    s.resultant.rFSOverturningZ = 1.6f;
    s.stored.rMaxSoilPressureX = 5;
    s.stored.rMaxSoilPressureZ = 6;
    const auto column = [&](CapacityLayout layout, float settlement = 0) {
        return CapacityColumnOf(layout, s.stored, s.resultant, s.output, settlement, s.axialOut, s.axial,
                                s.parameters);
    };
    for (const CapacityLayout layout : {CapacityLayout::X, CapacityLayout::Z}) {
        const CapacityColumn c = column(layout);
        EXPECT_FLOAT_EQ(c.overturningMoment, 760);
        EXPECT_FLOAT_EQ(c.resistingMoment, 900);
        EXPECT_NEAR(c.restoringMoment, 316, 1e-3);
        EXPECT_FLOAT_EQ(c.stabilityRatio, 1.6f);
        EXPECT_NEAR((c.resistingMoment + c.restoringMoment) / c.overturningMoment, c.stabilityRatio, 1e-6);
    }
    const CapacityColumn x = column(CapacityLayout::X, 0.4f);
    EXPECT_FLOAT_EQ(x.bearingPressure, 5);
    EXPECT_FLOAT_EQ(x.pullOutCapacity, -200);  // a capacity against uplift is shown negative
    EXPECT_FLOAT_EQ(x.settlement, 0.4f);
    EXPECT_FLOAT_EQ(column(CapacityLayout::Z).bearingPressure, 6);

    // No overturning moment: the ratio is the run's 100 and there is no term.
    s.resultant.rOverturnMomZ = 0;
    s.resultant.rFSOverturningZ = 100;
    EXPECT_FLOAT_EQ(column(CapacityLayout::X).restoringMoment, 0);

    // Without end bearing the page shows the run's pressure, as the reports do.
    s.axial.iAxialCapMethod = 1;  // soil parameters without end bearing
    EXPECT_FLOAT_EQ(column(CapacityLayout::X).bearingPressure, 5);
}

}  // namespace
}  // namespace fundara
