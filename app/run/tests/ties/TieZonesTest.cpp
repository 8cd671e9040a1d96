// The tie zones of a cage, checked against counts by hand: the remaining ties
// are the whole spacings that fit below the closer zones and the end
// allowance (6 in | 150 mm), plus the first tie.

#include "run/ties/TieZones.h"

#include <gtest/gtest.h>

#include <string>

namespace fundara::ties {
namespace {

RebarDesignRecord Program(int16_t tieSize, float spacing, int16_t ties = 10)
{
    RebarDesignRecord program;
    program.udtTieBar.iSize = tieSize;
    program.rTieSpacing = spacing;
    program.iNumTies = ties;
    return program;
}

DesignParameterRecord Params(const char* type, const char* version, int16_t outUnits)
{
    DesignParameterRecord params;
    params.sCodeType = type;
    params.sCodeVersion = version;
    params.iOutUnits = outUnits;
    return params;
}

TEST(TieZones, TheProgramLayoutByCodeAndUnits)
{
    struct Case {
        const char* type;
        const char* version;
        int16_t outUnits;
        int16_t tieSize;
        float spacing;
        float cage;  // ft | m
        int16_t upper;
        float upperSpacing;
        int16_t remaining;
        int16_t total;
    };
    const Case cases[] = {
        // (288 - 2 x 1 - 6) / 18 = 15.6: 15 spacings, 16 ties, 18 with the closer ties.
        {"American", "ACI 318 - 2005", 0, 3, 18, 24, 2, 1, 16, 18},
        {"American", "ACI 318 - 2002", 0, 3, 18, 24, 2, 1, 16, 18},
        // (480 - 1 x 2 - 6) / 12 = 39.3
        {"American", "ACI 318 - 2005", 0, 4, 12, 40, 1, 2, 40, 41},
        // (288 - 6) / 18 = 15.7
        {"American", "ACI 318 - 1999", 0, 3, 18, 24, 0, 0, 16, 16},
        // (12000 - 2 x 25 - 150) / 300 = 39.3
        {"American", "ACI 318 - 2005", 2, 10, 300, 12, 2, 25, 40, 42},
        {"American", "ACI 318 - 2005", 1, 15, 300, 12, 1, 50, 40, 41},
        // (12000 - 150) / 300 = 39.5
        {"British", "BSI 8110 - 1985", 2, 10, 300, 12, 0, 0, 40, 40},
        // (9000 - 150) / 250 = 35.4
        {"Euro", "EN 1992-1-1 2004", 2, 12, 250, 9, 0, 0, 36, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " units " + std::to_string(c.outUnits));
        const TieZones zones = ProgramTieZones(Program(c.tieSize, c.spacing), c.cage, Params(c.type, c.version, c.outUnits));
        EXPECT_EQ(zones.upperCount, c.upper);
        EXPECT_EQ(zones.upperSpacing, c.upperSpacing);
        EXPECT_EQ(zones.lowerCount, 0);
        EXPECT_EQ(zones.lowerSpacing, 0);
        EXPECT_EQ(zones.remainCount, c.remaining);
        EXPECT_EQ(zones.remainSpacing, c.spacing);
        EXPECT_EQ(TotalTies(zones), c.total);
    }
}

// The last tie never falls below the cage less its end allowance, and one
// more spacing would: the count is the largest that fits.
TEST(TieZones, TheRemainingTiesAreTheLargestCountThatFits)
{
    const TieUnits english = TieUnitsFor(0);
    for (double cage : {120.0, 287.0, 288.0, 294.0, 480.0}) {
        for (double spacing : {6.0, 12.0, 14.0, 18.0}) {
            const int16_t n = RemainingTieCount(cage, 2, 0, spacing, english);
            EXPECT_LE(2 + (n - 1) * spacing, cage - 6) << cage << " @ " << spacing;
            EXPECT_GT(2 + n * spacing, cage - 6) << cage << " @ " << spacing;
        }
    }
    // (294 - 6) / 18 = 16 exactly: the tie at the end of the 16th spacing counts.
    EXPECT_EQ(RemainingTieCount(294, 0, 0, 18, english), 17);
}

// A 10 m cage with 4 closer lower ties at 150 mm leaves 10000 - 600 - 150 =
// 9250 mm for ties at 400 mm: the top tie and 23 spacings (9200 mm) below
// it, 24 ties; a 25th would need 9600 mm.
TEST(TieZones, TheRemainingTiesOfATenMetreCage)
{
    const int16_t n = RemainingTieCount(10000, 0, 600, 400, TieUnitsFor(2));
    EXPECT_EQ(n, 24);
    EXPECT_LE((n - 1) * 400.0, 9250);
    EXPECT_GT(n * 400.0, 9250);
}

// Closer zones along a 10 m cage (9850 mm within its end allowance) and a
// 40 ft one (474 in).
TEST(TieZones, CloserZonesTheCageCannotHold)
{
    using F = CloserZoneFault;
    struct Case {
        int16_t outUnits;
        TieZones zones;
        F fault;
    };
    const auto zones = [](int16_t nu, float su, int16_t nl, float sl) { return TieZones{nu, su, nl, sl, 0, 400}; };
    const Case cases[] = {
        {2, zones(5, 100, 4, 150), F::None},
        {2, zones(0, 0, 0, 0), F::None},
        {2, zones(50, 100, 97, 50), F::None},          // 9850 mm: room for the top tie alone
        {0, zones(4740, 0.1F, 0, 0), F::None},         // 474 in through a single-precision spacing
        {2, zones(99, 100, 0, 0), F::UpperTooLong},    // 9900 mm
        {2, zones(60, 100, 50, 150), F::ZonesTooLong}, // 6000 and 7500 mm: each fits alone
        {2, zones(5, 0, 4, 150), F::UpperWithoutSpacing},
        {2, zones(1, -10, 0, 0), F::UpperWithoutSpacing},
        {2, zones(0, 0, 4, 0), F::LowerWithoutSpacing},
        {2, zones(99, 100, 4, 0), F::UpperTooLong},    // the upper zone is judged first
        {0, zones(3, 300, 0, 0), F::UpperTooLong},     // 900 in
    };
    for (const Case& c : cases) {
        const double cage = c.outUnits == 0 ? 480 : 10000;
        EXPECT_EQ(FaultOfCloserZones(c.zones, cage, TieUnitsFor(c.outUnits)), c.fault)
            << c.zones.upperCount << " @ " << c.zones.upperSpacing << ", " << c.zones.lowerCount << " @ "
            << c.zones.lowerSpacing;
    }
}

TEST(TieZones, CountsWithoutRoomOrSpacing)
{
    const TieUnits metric = TieUnitsFor(2);
    EXPECT_EQ(RemainingTieCount(12000, 0, 0, 0, metric), 1);       // no remaining spacing: one tie
    EXPECT_EQ(RemainingTieCount(100, 0, 0, 300, metric), 0);       // the allowance takes the cage
    EXPECT_EQ(RemainingTieCount(12000, 0, 0, 0.001, metric), 0);   // beyond 16 bits: no count
    TieZones beyond;
    beyond.remainCount = 32767;
    beyond.upperCount = 1;
    EXPECT_THROW(TotalTies(beyond), std::exception);
}

// No ties designed (no longitudinal bars) lays none; a cage too short for
// the closer zone gets none either.
TEST(TieZones, AProgramDesignWithoutTiesOrRoomLaysNoCloserTies)
{
    const DesignParameterRecord aci = Params("American", "ACI 318 - 2005", 0);
    const TieZones none = ProgramTieZones(Program(3, 36, 0), 30, aci);
    EXPECT_EQ(TotalTies(none), 0);
    EXPECT_EQ(none.remainSpacing, 36);
    const TieZones noCage = ProgramTieZones(Program(3, 0, 1), 0, aci);
    EXPECT_EQ(noCage.upperCount, 0);
    EXPECT_EQ(TotalTies(noCage), 1);
}

// The design in use takes the program's tie and spacing along its own cage.
TEST(TieZones, TheDesignInUseIsLaidAlongItsOwnCage)
{
    const DesignParameterRecord aci = Params("American", "ACI 318 - 2005", 0);
    RebarDesignRecord program = Program(3, 18);
    program.udtTieBar.rWeight = 0.376F;
    RebarDesignRecord inUse = Program(4, 12, 40);
    inUse.rCageLength = 20;
    inUse.iLowerTieNo = 3;
    inUse.rLowerTieSpacing = 2;
    LayOutProgramTies(program, aci, inUse);
    EXPECT_EQ(inUse.udtTieBar, program.udtTieBar);
    EXPECT_EQ(inUse.rTieSpacing, 18);
    EXPECT_EQ(inUse.iUpperTieNo, 2);
    EXPECT_EQ(inUse.iLowerTieNo, 0);
    EXPECT_EQ(inUse.rLowerTieSpacing, 0);
    EXPECT_EQ(inUse.iRemainTieNo, 13);  // (240 - 2 - 6) / 18 = 12.9
    EXPECT_EQ(inUse.iNumTies, 15);

    // A longer cage: the zones stay, the remaining ties follow.
    inUse.rCageLength = 24;
    RecountRemainingTies(aci, inUse);
    EXPECT_EQ(inUse.iUpperTieNo, 2);
    EXPECT_EQ(inUse.iRemainTieNo, 16);
    EXPECT_EQ(inUse.iNumTies, 18);
}

}  // namespace
}  // namespace fundara::ties
