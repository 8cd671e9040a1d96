// Capacity points at the load eccentricity on either side of the balanced
// point, against strain compatibility worked by hand for each code family.
//
// The section for every case: D = 600 mm, six 25 mm bars of 500 mm2, cover
// 87.5 mm, so the bars lie on r = 200 mm at x = +200, +100 (two), -100 (two),
// -200 mm: depths 100, 200 (two), 400 (two), 500 mm from the compression face;
// d = 500 mm, Es = 200 GPa, Ag = 0.282743 m2.
// At a neutral-axis depth c the block depth is a = k c (beta1, lambda, 0.9 or
// 0.84); the compressed segment has theta = acos(1 - 2a/D),
// A = D^2 (theta - sin theta cos theta) / 4, Q = D^3 sin^3 theta / 12 and acts at Q / A.
// Bar strain eps = ecu (c - depth) / c, stress = Es eps within the design yield,
// a compressed bar inside the block gives back its area at the block stress.
// P = Cc + sum F, M = Cc Q/A + sum F x; the load is placed at e = M / P, and
// the capacity point must come back at c with phi P and phi M.

#include "circol/CircColCapacity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace fundara {
namespace {

struct HandPoint {
    const char* code;
    float fc;            // kPa
    float fy;            // kPa
    float eccentricity;  // m, M / P
    double depth;        // m, neutral axis c
    double phi;
    double force;   // kN, P before phi
    double moment;  // kN m, M before phi
};

const HandPoint kHandPoints[] = {
    // ACI 318-05 10.2.7, 10.3.5.2, 9.3.2: f'c = 25 MPa, fy = 420 MPa, beta1 = 0.85, block 21.25 MPa,
    // ecu = 0.003, eps_y = 0.0021, cb = 500 (0.003) / 0.0051 = 294.1 mm.
    // c = 380 mm (compression-controlled): a = 323.0 mm, theta = 1.6475, A = 0.155158 m2,
    //   Q = 0.017842 m3, Q/A = 114.99 mm, Cc = 3297.1 kN
    //   depth 100: eps 0.002211, 420 MPa, F = 500 (420 - 21.25) = 199.38 kN
    //   depth 200: eps 0.001421, 284.2 MPa, F = 131.48 kN (x2)
    //   depth 400: eps -0.000158, -31.6 MPa, F = -15.79 kN (x2)
    //   depth 500: eps -0.000947, -189.5 MPa, F = -94.74 kN
    //   P = 3633.1 kN, M = 467.41 kN m, e = 0.12865 m; eps_t < eps_y: phi = 0.65
    {"ACI 318 - 2005", 25000, 420000, 0.12865f, 0.380, 0.65, 3633.1, 467.41},
    // c = 230 mm (transition): a = 195.5 mm, theta = 1.2150, A = 0.079964 m2, Q = 0.014825 m3,
    //   Q/A = 185.40 mm, Cc = 1699.2 kN
    //   depth 100: eps 0.001696, 339.1 MPa, F = 500 (339.1 - 21.25) = 158.94 kN
    //   depth 200: eps 0.000391, 78.3 MPa, below the block, F = 39.13 kN (x2)
    //   depth 400, 500: eps -0.002217, -0.003522, yielded, F = -210 kN (x3)
    //   P = 1306.4 kN, M = 438.65 kN m, e = 0.33577 m
    //   eps_t = 0.003522: phi = 0.65 + 0.25 (0.003522 - 0.0021) / (0.005 - 0.0021) = 0.7726
    {"ACI 318 - 2005", 25000, 420000, 0.33577f, 0.230, 0.7726, 1306.4, 438.65},
    // c = 120 mm (net tension, e < 0): a = 102.0 mm, theta = 0.8500, A = 0.031873 m2,
    //   Q = 0.007632 m3, Q/A = 239.46 mm, Cc = 677.3 kN
    //   depth 100: eps 0.0005, 100 MPa, F = 500 (100 - 21.25) = 39.38 kN
    //   depth 200: eps -0.002, -400 MPa, F = -200 kN (x2)
    //   depth 400, 500: yielded, F = -210 kN (x3)
    //   P = -313.3 kN, M = 214.06 kN m, e = -0.68318 m; eps_t = 0.0095 > 0.005: phi = 0.9,
    //   above the tension limit -0.9 (420) 0.003 = -1134 kN
    {"ACI 318 - 2005", 25000, 420000, -0.68318f, 0.120, 0.9, -313.3, 214.06},
    // ACI 318-99 9.3.2.2, same section at c = 380 mm: phi = 0.70.
    {"ACI 318 - 1999", 25000, 420000, 0.12865f, 0.380, 0.70, 3633.1, 467.41},
    // c = 170 mm: a = 144.5 mm, theta = 1.0259, A = 0.052437 m2, Q = 0.011258 m3, Q/A = 214.69 mm,
    //   Cc = 1114.3 kN
    //   depth 100: eps 0.001235, 247.1 MPa, F = 500 (247.1 - 21.25) = 112.90 kN
    //   depth 200: eps -0.000529, -105.9 MPa, F = -52.94 kN (x2)
    //   depth 400, 500: yielded, F = -210 kN (x3)
    //   P = 491.3 kN, M = 335.22 kN m, e = 0.68231 m
    //   0.1 f'c Ag = 706.9 kN below phi Pb = 0.7 (2301.7) = 1611.2 kN (balanced point at c = 294.1 mm);
    //   9.3.2.2(b): phi = 0.9 - 0.2 phi Pn / 706.9, linear in phi Pn itself, so
    //   phi = 0.9 / (1 + 0.2 (491.3) / 706.9) = 0.7902 (phi Pn = 388.2 kN < 706.9)
    {"ACI 318 - 1999", 25000, 420000, 0.68231f, 0.170, 0.7902, 491.3, 335.22},
    // IBC 2000 with the ACI 318-99 rule from its compression phi of 0.65: at c = 230 mm
    // phi Pn = 0.65 (1306.4) = 849.2 kN is above 0.1 f'c Ag = 706.9 kN, so phi stays 0.65.
    {"IBC - 2000", 25000, 420000, 0.33577f, 0.230, 0.65, 1306.4, 438.65},
    // CSA A23.3-94 10.1.7, 8.4.2, 8.4.3: f'c = 30 MPa, fy = 400 MPa; alpha1 = 0.805, beta1 = 0.895,
    // block 0.805 (0.60) 30 = 14.49 MPa, bars 0.85 (400) = 340 MPa, ecu = 0.0035, eps_y = 0.0017,
    // cb = 336.5 mm; phi = 1 (the factors are in the materials).
    // c = 380 mm: a = 340.1 mm, theta = 1.7049, A = 0.165360 m2, Q = 0.017520 m3, Q/A = 105.95 mm,
    //   Cc = 2396.1 kN
    //   depth 100: eps 0.002579, 340 MPa, F = 500 (340 - 14.49) = 162.75 kN
    //   depth 200: eps 0.001658, 331.6 MPa, F = 500 (331.6 - 14.49) = 158.54 kN (x2)
    //   depth 400: eps -0.000184, -36.8 MPa, F = -18.42 kN (x2)
    //   depth 500: eps -0.001105, -221.1 MPa, F = -110.53 kN
    //   P = 2728.5 kN, M = 343.91 kN m, e = 0.12604 m
    {"CSA A23.3 - 94", 30000, 400000, 0.12604f, 0.380, 1.0, 2728.5, 343.91},
    // c = 230 mm: a = 205.85 mm, theta = 1.2516, A = 0.085823 m2, Q = 0.015407 m3, Q/A = 179.52 mm,
    //   Cc = 1243.6 kN
    //   depth 100: eps 0.001978, 340 MPa, F = 162.75 kN
    //   depth 200: eps 0.000457, 91.3 MPa, inside the block, F = 500 (91.3 - 14.49) = 38.41 kN (x2)
    //   depth 400, 500: eps -0.002587, -0.004109, yielded, F = -170 kN (x3)
    //   P = 973.1 kN, M = 331.48 kN m, e = 0.34063 m
    {"CSA A23.3 - 94", 30000, 400000, 0.34063f, 0.230, 1.0, 973.1, 331.48},
    // EN 1992-1-1 3.1.6, 3.1.7(3), 3.2.7: fck = 30 MPa, fyk = 500 MPa, gamma_c 1.5, gamma_s 1.15,
    // alpha_cc 1.0 (a new object's); fcd = 20 MPa, reduced by 10 % for the narrowing circular
    // compression zone (3.1.7(3)) to 18 MPa over 0.8 x, fyd = 434.8 MPa, ecu3 = 0.0035,
    // eps_yd = 0.002174, cb = 308.4 mm.
    // x = 380 mm: a = 304.0 mm, theta = 1.5841, A = 0.143772 m2, Q = 0.017995 m3, Q/A = 125.17 mm,
    //   Cc = 2587.9 kN
    //   depth 100: eps 0.002579, 434.8 MPa, F = 500 (434.8 - 18) = 208.39 kN
    //   depth 200: eps 0.001658, 331.6 MPa, F = 156.79 kN (x2)
    //   depth 400: F = -18.42 kN (x2); depth 500: F = -110.53 kN
    //   P = 2962.5 kN, M = 422.74 kN m, e = 0.14270 m
    {"EURO 2 - 2004", 30000, 500000, 0.14270f, 0.380, 1.0, 2962.5, 422.74},
    // x = 230 mm: a = 184.0 mm, theta = 1.1738, A = 0.073547 m2, Q = 0.014118 m3, Q/A = 191.96 mm,
    //   Cc = 1323.8 kN
    //   depth 100: eps 0.001978, 395.7 MPa, F = 500 (395.7 - 18) = 188.83 kN
    //   depth 200: eps 0.000457, 91.3 MPa, below the block, F = 45.65 kN (x2)
    //   depth 400, 500: yielded, F = -217.39 kN (x3)
    //   P = 951.8 kN, M = 387.98 kN m, e = 0.40762 m
    {"EURO 2 - 2004", 30000, 500000, 0.40762f, 0.230, 1.0, 951.8, 387.98},
    // BS 8110-1:1985 3.4.4.4, 2.4.4.1: fcu = 35 MPa, fy = 460 MPa; 0.67 fcu / 1.5 = 15.633 MPa
    // over 0.9 x, bars fy / 1.15 = 400 MPa, ecu = 0.0035, eps_y = 0.002, cb = 318.2 mm.
    // x = 380 mm: a = 342.0 mm, theta = 1.7113, A = 0.166489 m2, Q = 0.017473 m3, Q/A = 104.95 mm,
    //   Cc = 2602.8 kN
    //   depth 100: eps 0.002579, 400 MPa, F = 500 (400 - 15.63) = 192.18 kN
    //   depth 200: eps 0.001658, 331.6 MPa, F = 157.97 kN (x2)
    //   depth 400: F = -18.42 kN (x2); depth 500: F = -110.53 kN
    //   P = 2963.5 kN, M = 368.99 kN m, e = 0.12451 m
    {"BSI 8110 - 1985", 35000, 460000, 0.12451f, 0.380, 1.0, 2963.5, 368.99},
    // CP 65 takes the same rules; x = 230 mm: a = 207.0 mm, theta = 1.2556, A = 0.086479 m2, Q = 0.015469 m3, Q/A = 178.87 mm,
    //   Cc = 1352.0 kN
    //   depth 100: eps 0.001978, 395.7 MPa, F = 190.01 kN
    //   depth 200: eps 0.000457, 91.3 MPa, inside the block, F = 500 (91.3 - 15.63) = 37.84 kN (x2)
    //   depth 400, 500: yielded, F = -200 kN (x3)
    //   P = 1017.6 kN, M = 367.40 kN m, e = 0.36103 m
    {"CP 65 - 1999", 35000, 460000, 0.36103f, 0.230, 1.0, 1017.6, 367.40},
    // IS 456:2000 38.1: fck = 25 MPa, fy = 415 MPa; 0.36 fck xu at 0.42 xu as 10.714 MPa over
    // 0.84 xu, bars on Fig. 23B to 0.87 fy = 361.05 MPa (the points of SP 16 Table A:
    // 288.84 MPa at 0.001444, 306.89 at 0.001634, 324.95 at 0.001925, 343.00 at 0.002415,
    // 352.02 at 0.002760, 361.05 at 0.003805, linear between), ecu = 0.0035.
    // xu = 380 mm: a = 319.2 mm, theta = 1.6348, A = 0.152884 m2, Q = 0.017890 m3, Q/A = 117.01 mm,
    //   Cc = 1638.0 kN
    //   depth 100: eps 0.002579, 347.29 MPa, F = 500 (347.29 - 10.71) = 168.29 kN
    //   depth 200: eps 0.001658, 308.35 MPa, F = 148.82 kN (x2)
    //   depth 400: F = -18.42 kN (x2); depth 500: F = -110.53 kN
    //   P = 1956.6 kN, M = 280.88 kN m, e = 0.14356 m
    {"IS 456 - 2000", 25000, 415000, 0.14356f, 0.380, 1.0, 1956.6, 280.88},
    // xu = 230 mm: a = 193.2 mm, theta = 1.2068, A = 0.078672 m2, Q = 0.014689 m3, Q/A = 186.71 mm,
    //   Cc = 842.9 kN
    //   depth 100: eps 0.001978, 326.92 MPa, F = 158.10 kN
    //   depth 200: eps 0.000457, 91.3 MPa, below the block, F = 45.65 kN (x2)
    //   depth 400: eps -0.002587, -347.50 MPa, F = -173.75 kN (x2)
    //   depth 500: eps -0.004109, yielded, F = -180.53 kN
    //   P = 564.3 kN, M = 268.99 kN m, e = 0.47667 m
    {"IS 456 - 2000", 25000, 415000, 0.47667f, 0.230, 1.0, 564.3, 268.99},
};

void PrepareSixBars(CircColCapacity& column, const char* code, float fc, float fy)
{
    int16_t iErr = 0;
    column.SetCode(code);
    column.SetColDiameter(iErr, 0.6f);
    column.SetConcCover(0.0875f);
    column.SetConcCompStrenth(iErr, fc);
    column.SetModElasSteel(iErr, 200e6);
    column.SetYieldStrSteel(iErr, fy);
    column.SetBarSize(iErr, 0.025f);
    column.SetBarArea(iErr, 0.0005f);
    column.SetTotalNumBars(iErr, 6);
    column.SetBarOrientation(0);
    ASSERT_EQ(iErr, 0);
}

void PrintTo(const HandPoint& p, std::ostream* os) { *os << p.code << " at c = " << p.depth; }

class CapacityPointByHand : public testing::TestWithParam<HandPoint> {};

TEST_P(CapacityPointByHand, MatchesStrainCompatibility)
{
    const HandPoint& hand = GetParam();
    CircColCapacity column;
    PrepareSixBars(column, hand.code, hand.fc, hand.fy);
    column.SetColEccentricity(hand.eccentricity);

    CircColumnResults r;
    ASSERT_EQ(column.GetColumnCapacity(r), 0);
    ASSERT_EQ(column.BarOrientation(), 0);  // the bars stayed where the hand calculation put them
    EXPECT_NEAR(r.rNominalNA, hand.depth, 0.001);
    EXPECT_NEAR(r.rNominalForcePn, hand.phi * hand.force, 0.01 * std::abs(hand.phi * hand.force));
    EXPECT_NEAR(r.rNominalMomentMn, hand.phi * hand.moment, 0.01 * hand.phi * hand.moment);
}

INSTANTIATE_TEST_SUITE_P(EveryCodeFamily, CapacityPointByHand, testing::ValuesIn(kHandPoints));

// ACI 318-05, the ACI section above at its balanced point, cb = 294.1 mm:
//   a = 250.0 mm, theta = 1.4033, A = 0.111511 m2, Q = 0.017255 m3, Q/A = 154.74 mm, Cc = 2369.6 kN
//   depth 100: eps 0.00198, 396.0 MPa, F = 500 (396.0 - 21.25) = 187.38 kN
//   depth 200: eps 0.00096, 192.0 MPa, inside the block, F = 500 (192.0 - 21.25) = 85.38 kN (x2)
//   depth 400: eps -0.00108, -216 MPa, F = -108 kN (x2); depth 500: eps -0.0021 = -eps_y, F = -210 kN
//   Pb = 2301.7 kN, Mb = 484.82 kN m, eb = 0.21063 m; phi Pb = 0.65 (2301.7) = 1496.1 kN.
// A load placed exactly at eb finds that same point.
TEST(CapacityPoint, BalancedEccentricityGivesTheBalancedPoint)
{
    CircColCapacity column;
    PrepareSixBars(column, "ACI 318 - 2005", 25000, 420000);
    column.SetColEccentricity(0.1f);
    CircColumnResults r;
    ASSERT_EQ(column.GetColumnCapacity(r), 0);
    EXPECT_NEAR(r.rBalancedNA, 0.2941, 0.0001);
    EXPECT_NEAR(r.rBalancedEccentricity, 0.21063, 0.001 * 0.21063);
    EXPECT_NEAR(r.rBalancedForcePn, 1496.1, 0.01 * 1496.1);

    column.SetColEccentricity(r.rBalancedEccentricity);
    ASSERT_EQ(column.GetColumnCapacity(r), 0);
    EXPECT_NEAR(r.rNominalNA, r.rBalancedNA, 0.001);
    EXPECT_NEAR(r.rNominalForcePn, r.rBalancedForcePn, 0.01 * r.rBalancedForcePn);
}

}  // namespace
}  // namespace fundara
