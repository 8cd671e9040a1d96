// Loads close to the centre and small tension eccentricities, where the
// neutral axis lies beyond the section or near the compression face: the
// design strength is the section's own by strain compatibility, capped, never
// replaced, by the code's axial limit.
//
// Each case is worked by hand at one neutral-axis depth c: bars on a circle of
// radius r = D/2 - db/2 - cover starting at x = +r (bar 1 faces the
// compression face), strain eps = ecu (c - depth) / c with ecu at the
// compression face also for c > D, stress Es eps within the design yield, a
// compressed bar inside the block giving back its area at the block stress;
// the block of depth a = k c (at most D) over the circular segment with
// theta = acos(1 - 2a/D), A = D^2 (theta - sin theta cos theta) / 4,
// Q = D^3 sin^3 theta / 12. P = Cc + sum F, M = Cc Q/A + sum F x. The load is
// placed at e = M / P; the library must find c and give phi P and phi M.

#include "ColumnTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace fundara {
namespace {

constexpr double kInch = 0.0254;    // m
constexpr double kKsi = 6894.757;   // kPa
constexpr double kKip = 4.4482216;  // kN

struct HandCase {
    const char* name;
    ColumnInput section;
    float eccentricity;  // m, M / P
    double depth;        // m
    double phi;
    double force;   // kN, before phi
    double moment;  // kN m, before phi
};

void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

// Bar areas: 32.2 mm, pi 32.2^2 / 4 = 814.33 mm2; 35.8 mm, 1006.60 mm2.
const HandCase kHandCases[] = {
    // EN 1992-1-1, 0.5 m, 16 x 32.2 mm, cover 50 mm (r = 183.9 mm), fck 50 MPa, fyk 500 MPa,
    // alpha_cc 1.0: block 0.9 (3.1.7(3)) x 50 / 1.5 = 30 MPa over 0.8 x, fyd = 434.8 MPa, ecu3 = 0.0035.
    // The old axial-limit answer was 12242 kN.
    // x = 520 mm (beyond the section): a = 416.0 mm, theta = 2.2970, A = 0.174590 m2,
    //   Q = 0.004355 m3, Q/A = 24.94 mm, Cc = 5237.7 kN
    //   depth  66.1 (1 bar), 80.1, 120.0, 179.6 (2 each): yielded, F = 814.33 (434.8 - 30) = 329.63 kN
    //   depth 250.0 (2): eps 0.001817, 363.5 MPa, F = 271.55 kN
    //   depth 320.4 (2): eps 0.001344, 268.7 MPa, F = 194.40 kN
    //   depth 380.0 (2): eps 0.000942, 188.4 MPa, F = 129.00 kN
    //   depth 419.9 (2): eps 0.000674, 134.7 MPa, below the block, F = 109.73 kN
    //   depth 433.9 (1): eps 0.000580, 115.9 MPa, F = 94.38 kN
    //   P = 9048.8 kN, M = 319.84 kN m, e = 0.03535 m
    {"Eurocode2AxisBeyondTheSection",
     {"EURO 2 - 2004", 0.5f, 0.05f, 0.0322f, 0.00081433f, 16, 500000, 50000},
     0.03535f, 0.520, 1.0, 9048.8, 319.84},
    // BS 8110-1:1985, 0.5 m, 12 x 35.8 mm, cover 50 mm (r = 182.1 mm), fcu 30 MPa, fy 500 MPa:
    // block 0.67 (30) / 1.5 = 13.4 MPa over 0.9 x, bars fy / 1.15 = 434.8 MPa, ecu = 0.0035.
    // x = 510 mm: a = 459.0 mm, theta = 2.5607, A = 0.188718 m2, Q = 0.001721 m3, Q/A = 9.12 mm,
    //   Cc = 2528.8 kN
    //   depth 67.9 (1), 92.3, 158.9 (2 each): yielded, F = 1006.6 (434.8 - 13.4) = 424.16 kN
    //   depth 250.0 (2): eps 0.001784, 356.9 MPa, F = 345.73 kN
    //   depth 341.0 (2): eps 0.001159, 231.9 MPa, F = 219.93 kN
    //   depth 407.7 (2): eps 0.000702, 140.4 MPa, F = 127.85 kN
    //   depth 432.1 (1): eps 0.000535, 106.9 MPa, F = 94.14 kN (all inside the block)
    //   P = 6130.8 kN, M = 213.81 kN m, e = 0.03487 m
    {"Bs8110AxisBeyondTheSection",
     {"BSI 8110 - 1985", 0.5f, 0.05f, 0.0358f, 0.0010066f, 12, 500000, 30000},
     0.03487f, 0.510, 1.0, 6130.8, 213.81},
    // ACI 318-05, 0.5 m, 16 x 32.2 mm, cover 50 mm, f'c 40 MPa, fy 500 MPa: beta1 = 0.7599,
    // block 34 MPa, ecu 0.003; phi 0.65 (compression-controlled); the axial limit
    // 0.8 (0.65) [34 (0.196350 - 0.013029) + 500 (0.013029)] = 6628.7 kN does not govern.
    // c = 520 mm: a = 395.16 mm, theta = 2.1903, A = 0.166441 m2, Q = 0.005622 m3, Q/A = 33.78 mm,
    //   Cc = 5659.0 kN
    //   depth  66.1 (1), 80.1 (2): yielded, F = 814.33 (500 - 34) = 379.48 kN
    //   depth 120.0 (2): eps 0.002308, 461.6 MPa, F = 348.19 kN
    //   depth 179.6 (2): eps 0.001964, 392.7 MPa, F = 292.13 kN
    //   depth 250.0 (2): eps 0.001558, 311.5 MPa, F = 226.01 kN
    //   depth 320.4 (2): eps 0.001152, 230.3 MPa, F = 159.88 kN
    //   depth 380.0 (2): eps 0.000807, 161.5 MPa, F = 103.82 kN
    //   depth 419.9 (2): eps 0.000577, 115.5 MPa, below the block, F = 94.05 kN
    //   depth 433.9 (1): eps 0.000497, 99.3 MPa, F = 80.90 kN
    //   P = 9326.5 kN, M = 425.20 kN m, e = 0.04559 m; phi P = 6062.2 kN
    {"Aci318AxisBeyondTheSection",
     {"ACI 318 - 2005", 0.5f, 0.05f, 0.0322f, 0.00081433f, 16, 500000, 40000},
     0.04559f, 0.520, 0.65, 9326.5, 425.20},
    // ACI 318-05, 0.5 m, 6 x 35.8 mm, cover 50 mm, f'c 50 MPa, fy 420 MPa: beta1 = 0.6874,
    // block 42.5 MPa. The compression block's centroid passes the load line long
    // before equilibrium, which lies inside the section.
    // c = 390 mm: a = 268.09 mm, theta = 1.6432, A = 0.107211 m2, Q = 0.010335 m3, Q/A = 96.40 mm,
    //   Cc = 4556.5 kN
    //   depth  67.9 (1): eps 0.002478, yielded, F = 1006.6 (420 - 42.5) = 379.99 kN
    //   depth 158.9 (2): eps 0.001777, 355.5 MPa, F = 315.03 kN
    //   depth 341.0 (2): eps 0.000377, 75.3 MPa, below the block, F = 75.80 kN
    //   depth 432.1 (1): eps -0.000324, -64.8 MPa, F = -65.20 kN
    //   P = 5652.9 kN, M = 563.87 kN m, e = 0.09975 m; phi P = 3674.4 kN
    {"Aci318EquilibriumInsideTheSection",
     {"ACI 318 - 2005", 0.5f, 0.05f, 0.0358f, 0.0010066f, 6, 420000, 50000},
     0.09975f, 0.390, 0.65, 5652.9, 563.87},
    // IS 456:2000, 0.5 m, 12 x 35.8 mm, cover 50 mm, fck 20 MPa, fy 500 MPa: block
    // 0.36 / 0.84 (20) = 8.571 MPa over 0.84 xu, bars on Fig. 23B to 0.87 fy = 435 MPa
    // (0.8 fyd = 348 MPa at 0.00174, 0.85 fyd = 369.75 MPa at 0.0019488, 0.95 fyd at
    // 0.0027663, 0.975 fyd = 424.13 MPa at 0.0031206, fyd at 0.004175), ecu 0.0035.
    // A tension load 5.9 mm off the centre, less than half a bar: not all bars
    // yield, so it carries less than pure tension of every bar (-5254.5 kN).
    // xu = 45 mm: a = 37.8 mm, theta = 0.5571, A = 0.006770 m2, Q = 0.001540 m3, Q/A = 227.42 mm,
    //   Cc = 58.0 kN
    //   depth 67.9 (1): eps -0.001781, -352.3 MPa, F = -354.61 kN
    //   depth 92.3 (2): eps -0.003679, -429.9 MPa, F = -432.72 kN
    //   the other nine bars yielded, F = -1006.6 (435) = -437.87 kN each
    //   P = -5102.9 kN, M = 29.98 kN m, e = -0.00588 m
    {"Is456TensionWithinHalfABar",
     {"IS 456 - 2000", 0.5f, 0.05f, 0.0358f, 0.0010066f, 12, 500000, 20000},
     -0.00588f, 0.045, 1.0, -5102.9, 29.98},
};

class SmallEccentricity : public testing::TestWithParam<HandCase> {};

TEST_P(SmallEccentricity, MatchesStrainCompatibilityByHand)
{
    const HandCase& hand = GetParam();
    CircColCapacity column;
    Prepare(column, hand.section);
    const CircColumnResults r = CapacityAt(column, hand.eccentricity);
    ASSERT_EQ(column.BarOrientation(), 0);  // the bars stayed where the hand calculation put them
    EXPECT_NEAR(r.rNominalNA, hand.depth, 0.002);
    EXPECT_NEAR(r.rNominalForcePn, hand.phi * hand.force, 0.005 * std::abs(hand.phi * hand.force));
    EXPECT_NEAR(r.rNominalMomentMn, hand.phi * hand.moment, 0.01 * hand.phi * hand.moment);
}

INSTANTIATE_TEST_SUITE_P(EveryCodeFamily, SmallEccentricity, testing::ValuesIn(kHandCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Published reference: STAAD.Pro verification manual, "V. ACI 318-11 Circular
// Column": D = 20 in, 6 #8 bars, f'c = 4000 psi, fy = 60000 psi, tied:
// P0 = 0.85 f'c (Ag - Ast) + fy Ast = 1335 kip, phi Pn,max = 0.65 (0.8) P0 = 694.1 kip
// (ACI 318-05 10.3.6.2 gives the same limit). A concentric load and one an inch
// off the centre both carry the limit; the section itself could carry more.
TEST(PublishedExample, AciCircularColumnNearConcentricLoad)
{
    // #8 bars of pi (1 in)^2 / 4 = 0.7854 in2, as the reference takes them.
    const ColumnInput section{"ACI 318 - 2005", float(20 * kInch), float(2 * kInch), float(1.0 * kInch),
                              float(0.78540 * kInch * kInch), 6, float(60 * kKsi), float(4 * kKsi)};
    CircColCapacity column;
    Prepare(column, section);
    for (const float e : {0.0f, float(1.0 * kInch)}) {
        const CircColumnResults r = CapacityAt(column, e);
        EXPECT_NEAR(r.rMaxAxialCapacity / kKip, 694.1, 0.7);
        EXPECT_FLOAT_EQ(r.rNominalForcePn, r.rMaxAxialCapacity) << "e = " << e;
        EXPECT_FLOAT_EQ(r.rNominalMomentMn, r.rNominalForcePn * e);
    }
}

// The strength below the axial limit is the section's: where the limit with
// its factor 1.0 exceeds what the section carries (Eurocode 2 with alpha_cc
// 1.0), a load a little off the centre gets the section's strength.
TEST(AxialLimit, CapsAndNeverReplacesALowerStrength)
{
    CircColCapacity column;
    Prepare(column, kHandCases[0].section);
    const CircColumnResults r = CapacityAt(column, kHandCases[0].eccentricity);
    EXPECT_LT(r.rNominalForcePn, 0.8f * r.rMaxAxialCapacity);
}

}  // namespace
}  // namespace fundara
