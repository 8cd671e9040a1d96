// IS 456:2000 38.1: mild steel bars (Fe 250) follow the elastic-plastic line
// of Fig. 23A, cold-worked deformed bars (Fe 415, Fe 500) the curve of
// Fig. 23B, which leaves the straight line at 0.8 x 0.87 fy.

#include "ColumnTestSupport.h"
#include "circol/CodeParameters.h"
#include "circol/DesignBarStress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace fundara {
namespace {

constexpr double kEs = 200e6;  // kPa

struct CurvePoint {
    float fy;       // kPa
    double strain;
    double stress;  // MPa
};

void PrintTo(const CurvePoint& p, std::ostream* os) { *os << "fy " << p.fy / 1000 << " at " << p.strain; }

// Published reference: SP 16:1980, Table A, the design stress-strain points of
// Fe 415 and Fe 500 (stress in N/mm2 at total strain), with one point halfway
// between two of them on the straight line SP 16 interpolates along; Fe 250 on
// Fig. 23A at 0.87 (250) = 217.5 N/mm2. Table A rounds its strains to 0.00001
// (1 N/mm2 on the elastic line) and works from fy / 1.15.
const CurvePoint kCurvePoints[] = {
    {415000, 0.00100, 200.0},   // on the elastic line
    {415000, 0.00144, 288.7},
    {415000, 0.00163, 306.7},
    {415000, 0.00192, 324.8},
    {415000, 0.00241, 342.8},
    {415000, 0.00276, 351.8},
    {415000, 0.00380, 360.9},
    {415000, 0.0021698563, 333.971},  // halfway between 0.9 fyd at 0.0019247 and 0.95 fyd at 0.0024150
    {415000, 0.01, 361.05},
    {500000, 0.00174, 347.8},
    {500000, 0.00195, 369.6},
    {500000, 0.00226, 391.3},
    {500000, 0.00277, 413.0},
    {500000, 0.00312, 423.9},
    {500000, 0.00417, 434.8},
    {250000, 0.00100, 200.0},
    {250000, 0.00115, 217.5},
    {250000, 0.00300, 217.5},
};

class IndianBarCurve : public testing::TestWithParam<CurvePoint> {};

TEST_P(IndianBarCurve, FollowsFigure23)
{
    const CurvePoint& point = GetParam();
    const auto code = CodeParametersFor("IS 456 - 2000", {25000, point.fy});
    ASSERT_TRUE(code);
    EXPECT_NEAR(DesignBarStress(point.strain, kEs, *code) / 1000, point.stress, 1.0);
}

INSTANTIATE_TEST_SUITE_P(SpSixteenTableA, IndianBarCurve, testing::ValuesIn(kCurvePoints));

// The other codes keep their bars elastic-plastic whatever the grade.
TEST(IndianBarCurve, OtherCodesStayElasticPlastic)
{
    for (const char* edition : {"ACI 318 - 2005", "CSA A23.3 - 94", "EURO 2 - 2004", "BSI 8110 - 1985"}) {
        const auto code = CodeParametersFor(edition, {25000, 500000});
        ASSERT_TRUE(code);
        const double yieldStrain = code->rDesignYieldStress / kEs;
        EXPECT_DOUBLE_EQ(DesignBarStress(0.9 * yieldStrain, kEs, *code), 0.9 * code->rDesignYieldStress) << edition;
        EXPECT_DOUBLE_EQ(DesignYieldStrain(kEs, *code), yieldStrain) << edition;
    }
}

struct ColumnPoint {
    float fy;            // kPa
    float eccentricity;  // m
    double force;        // kN
    double moment;       // kN m
};

void PrintTo(const ColumnPoint& p, std::ostream* os) { *os << "fy " << p.fy / 1000 << " at e = " << p.eccentricity; }

// D = 1.2 m, 20 bars of 25 mm (490.87 mm2) on the circle 600 - 87 - 12.5 = 500.5 mm,
// one bar on the compression face, fck = 25 MPa, Es = 200 GPa, block 10.714 MPa over
// 0.84 xu, ecu = 0.0035. Each point is the depth of strain compatibility at which
// e P = M, worked by an independent bisection over the section (segment
// A = D^2 (theta - sin theta cos theta) / 4 at Q / A, each bar's strain
// 0.0035 (xu - depth) / xu on Fig. 23A or 23B, a compressed bar inside the block
// giving back its area at the block stress). The axial limit 0.4 fck Ac + 0.67 fy Asc
// (12855.6, 13942.2, 14501.2 kN) caps none of them. Fig. 23A for Fe 415 gives
// 12582.5 / 7819.2 / 80.5 kN at the three eccentricities; Fig. 23B is lower.
const ColumnPoint kColumnPoints[] = {
    {250000, 0.1f, 11503.6, 1150.4},   // xu = 1098.2 mm
    {250000, 0.3f, 7071.8, 2121.5},    // xu = 768.9 mm
    {250000, 20.0f, 51.8, 1036.5},     // xu = 228.3 mm
    {415000, 0.1f, 12485.7, 1248.6},   // xu = 1126.2 mm
    {415000, 0.3f, 7757.0, 2327.1},    // xu = 785.3 mm
    {415000, 20.0f, 79.8, 1596.4},     // xu = 285.3 mm
    {500000, 0.1f, 12934.3, 1293.4},   // xu = 1140.0 mm
    {500000, 0.3f, 8020.6, 2406.2},    // xu = 788.4 mm
    {500000, 20.0f, 92.9, 1858.5},     // xu = 309.3 mm
};

class IndianColumnPoint : public testing::TestWithParam<ColumnPoint> {};

TEST_P(IndianColumnPoint, MatchesStrainCompatibilityOnFigure23)
{
    const ColumnPoint& hand = GetParam();
    CircColCapacity column;
    Prepare(column, {"IS 456 - 2000", 1.2f, 0.087f, 0.025f, 4.9087e-4f, 20, hand.fy, 25000});
    column.SetHoldBarPattern(true);
    const CircColumnResults r = CapacityAt(column, hand.eccentricity);
    EXPECT_NEAR(r.rNominalForcePn, hand.force, 0.05 + 1e-5 * hand.force);
    EXPECT_NEAR(r.rNominalMomentMn, hand.moment, 0.05 + 1e-5 * hand.moment);
}

INSTANTIATE_TEST_SUITE_P(Fe250Fe415Fe500, IndianColumnPoint, testing::ValuesIn(kColumnPoints));

}  // namespace
}  // namespace fundara
