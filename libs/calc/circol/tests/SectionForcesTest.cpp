// One point of the section strength of each code family at a chosen
// neutral-axis depth, against strain compatibility worked by hand.
//
// The section for every case: D = 600 mm, four bars of 500 mm2 on a circle of
// radius r = 200 mm turned 45 degrees, so two bars sit at x = +141.42 mm
// (depth 158.58 mm from the compression face) and two at x = -141.42 mm
// (depth 441.42 mm); Es = 200 GPa. The depth c is chosen so that the block
// depth a is D / 2: the compressed segment is a half circle with
//   A = pi D^2 / 8 = 0.141372 m2,  Q = D^3 / 12 = 0.018 m3,  x = Q / A = 2D / (3 pi) = 127.32 mm.
// Bar strain eps = ecu (c - depth) / c; stress = min(Es eps, design yield);
// a compressed bar inside the block gives back its area at the block stress.
// P = Cc + sum F,  M = Cc x + sum F x.

#include "circol/BarLayout.h"
#include "circol/SectionForces.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

struct HandCase {
    const char* code;
    MaterialStrengths materials;
    double depth;   // m
    double force;   // kN
    double moment;  // kN m
};

const HandCase kHandCases[] = {
    // ACI 318-05 10.2.7 and 10.2.4: f'c = 25 MPa, fy = 420 MPa; beta1 = 0.85,
    // block 0.85 f'c = 21.25 MPa, ecu = 0.003, c = 0.3 / 0.85 = 352.94 mm.
    //   top bars:    eps = 0.003 (352.94 - 158.58) / 352.94 = 0.0016521 -> 330.4 MPa
    //                F = 500 (330.4 - 21.25) = 154.58 kN each
    //   bottom bars: eps = 0.003 (441.42 - 352.94) / 352.94 = 0.0007521 -> 150.4 MPa, F = -75.21 kN each
    //   Cc = 21.25 x 141372 = 3004.1 kN
    //   P = 3004.1 + 2 (154.58) - 2 (75.21) = 3162.9 kN
    //   M = 3004.1 (0.12732) + 2 (154.58 + 75.21) 0.14142 = 447.5 kN m
    {"ACI 318 - 2005", {25000, 420000}, 0.3 / 0.85, 3162.9, 447.5},
    // CSA A23.3-94 10.1.7, 8.4.2, 8.4.3: f'c = 30 MPa, fy = 400 MPa;
    // alpha1 = 0.85 - 0.0015 (30) = 0.805, beta1 = 0.97 - 0.0025 (30) = 0.895,
    // block alpha1 phi_c f'c = 0.805 (0.60) 30 = 14.49 MPa, bars phi_s fy = 340 MPa,
    // ecu = 0.0035, c = 0.3 / 0.895 = 335.20 mm.
    //   top bars:    eps = 0.0035 (335.20 - 158.58) / 335.20 = 0.0018442 -> 368.8, capped at 340 MPa
    //                F = 500 (340 - 14.49) = 162.76 kN each
    //   bottom bars: eps = 0.0035 (441.42 - 335.20) / 335.20 = 0.0011092 -> 221.8 MPa, F = -110.92 kN each
    //   Cc = 14.49 x 141372 = 2048.5 kN
    //   P = 2048.5 + 2 (162.76) - 2 (110.92) = 2152.2 kN
    //   M = 2048.5 (0.12732) + 2 (162.76 + 110.92) 0.14142 = 338.2 kN m
    {"CSA A23.3 - 94", {30000, 400000}, 0.3 / 0.895, 2152.2, 338.2},
    // EN 1992-1-1 3.1.6, 3.1.7(3), 3.2.7: fck = 30 MPa, fyk = 500 MPa,
    // gamma_c = 1.5, gamma_s = 1.15, alpha_cc = 1.0; lambda = 0.8, eta = 1, and the
    // 10 % reduction of 3.1.7(3) for a compression zone narrowing towards the
    // extreme fibre: block 0.9 fcd = 18 MPa, bars fyd = 434.8 MPa, ecu3 = 0.0035,
    // c = 0.3 / 0.8 = 375 mm.
    //   top bars:    eps = 0.0035 (375 - 158.58) / 375 = 0.0020199 -> 404.0 MPa
    //                F = 500 (404.0 - 18) = 192.99 kN each
    //   bottom bars: eps = 0.0035 (441.42 - 375) / 375 = 0.0006199 -> 124.0 MPa, F = -61.99 kN each
    //   Cc = 18 x 141372 = 2544.7 kN
    //   P = 2544.7 + 2 (192.99) - 2 (61.99) = 2806.7 kN
    //   M = 2544.7 (0.12732) + 2 (192.99 + 61.99) 0.14142 = 396.1 kN m
    {"EURO 2 - 2004", {30000, 500000, 1.5, 1.15, 1.0}, 0.3 / 0.8, 2806.7, 396.1},
    // BS 8110-1:1985 3.4.4.4, 2.4.4.1: fcu = 35 MPa, fy = 460 MPa; block 0.67 fcu / 1.5
    // = 15.633 MPa over 0.9 x, bars fy / 1.15 = 400 MPa, ecu = 0.0035, x = 0.3 / 0.9 = 333.33 mm.
    //   top bars:    eps = 0.0035 (333.33 - 158.58) / 333.33 = 0.0018348 -> 367.0 MPa
    //                F = 500 (367.0 - 15.63) = 175.68 kN each
    //   bottom bars: eps = 0.0035 (441.42 - 333.33) / 333.33 = 0.0011348 -> 227.0 MPa, F = -113.49 kN each
    //   Cc = 15.633 x 141372 = 2210.1 kN
    //   P = 2210.1 + 2 (175.68) - 2 (113.49) = 2334.5 kN
    //   M = 2210.1 (0.12732) + 2 (175.68 + 113.49) 0.14142 = 363.2 kN m
    {"BSI 8110 - 1985", {35000, 460000}, 0.3 / 0.9, 2334.5, 363.2},
    // IS 456:2000 38.1: fck = 25 MPa, fy = 415 MPa; 0.36 fck xu at 0.42 xu is a block of
    // 0.36 / 0.84 fck = 10.714 MPa over 0.84 xu; bars on Fig. 23B to 0.87 fy = 361.05 MPa,
    // ecu = 0.0035, xu = 0.3 / 0.84 = 357.14 mm.
    //   top bars:    eps = 0.0035 (357.14 - 158.58) / 357.14 = 0.0019459, past 0.9 fyd = 324.95 MPa
    //                at 0.0019247 towards 0.95 fyd = 343.00 MPa at 0.0024150: 325.73 MPa
    //                F = 500 (325.73 - 10.71) = 157.51 kN each
    //   bottom bars: eps = 0.0035 (441.42 - 357.14) / 357.14 = 0.0008259 -> 165.2 MPa, F = -82.59 kN each
    //   Cc = 10.714 x 141372 = 1514.7 kN
    //   P = 1514.7 + 2 (157.51) - 2 (82.59) = 1664.5 kN
    //   M = 1514.7 (0.12732) + 2 (157.51 + 82.59) 0.14142 = 260.8 kN m
    {"IS 456 - 2000", {25000, 415000}, 0.3 / 0.84, 1664.5, 260.8},
};

class SectionAtDepth : public testing::TestWithParam<HandCase> {};

TEST_P(SectionAtDepth, MatchesHandStrainCompatibility)
{
    const HandCase& hand = GetParam();
    const auto code = CodeParametersFor(hand.code, hand.materials);
    ASSERT_TRUE(code);
    const SectionProperties section{0.6, 200e6, 0.0005};
    GroupBarInfo bars;
    bars.iNumBars = 4;
    ASSERT_EQ(PlaceBars(bars, {0.6, 0.025, 0.0005, 0.0875, 1, 2}), 0);

    ASSERT_TRUE(CalcBarForcesAtDepth(bars, section, *code, hand.depth));
    const auto block = CalcConcreteSegment(section, *code, hand.depth);
    ASSERT_TRUE(block);
    const SectionResultant sum = SumSectionForces(bars, *block);

    EXPECT_NEAR(sum.rAxialForce, hand.force, 0.01 * hand.force);
    EXPECT_NEAR(sum.rMoment, hand.moment, 0.01 * hand.moment);
}

INSTANTIATE_TEST_SUITE_P(EveryCodeFamily, SectionAtDepth, testing::ValuesIn(kHandCases));

TEST(ConcreteSegment, BlockPastTheFarFaceCompressesTheWholeSection)
{
    const auto code = CodeParametersFor("ACI 318 - 2005", {25000, 420000});
    const auto block = CalcConcreteSegment({0.6, 200e6, 0.0005}, *code, 1.5 * 0.6);
    ASSERT_TRUE(block);
    EXPECT_NEAR(block->rArea, 3.14159265 * 0.36 / 4, 1e-9);
    EXPECT_NEAR(block->rLocationX, 0.0, 1e-9);
    EXPECT_NEAR(block->rForce, 21250 * block->rArea, 1e-6);
}

TEST(ConcreteSegment, NoDepthNoBlock)
{
    const auto code = CodeParametersFor("ACI 318 - 2005", {25000, 420000});
    EXPECT_FALSE(CalcConcreteSegment({0.6, 200e6, 0.0005}, *code, 0.0));
}

}  // namespace
}  // namespace fundara
