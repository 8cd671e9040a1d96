// Worked examples of every code family on one load case of a single shaft.
// Every family takes the round shaft as ACI 318 11.3.3 does: bw = D, d = 0.8 D,
// Ag = pi D^2 / 4 (the cover plays no part).
// Metric families: D = 900 mm, so bw = 900 mm, d = 720 mm, bd = 648000 mm2,
// Ag = 636172.5 mm2, As = 2000 mm2 (100 As / bd = 0.3086).
// ACI 318: a circular pier of D = 36 in.; 11.3.3 takes bw = D = 36 in. and
// d = 0.8 D = 28.8 in. (the cover plays no part), bd = 1036.8 in2, Ag = pi D^2 / 4 = 1017.9 in2.

#include "TiebarTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace fundara::testing {
namespace {

const ShaftPier kAci{DesignCode::American, "ACI 318 - 2005", 36, 3, 4000, 60000, 0};
const ShaftPier kBs{DesignCode::British, "BSI 8110 - 1985", 900, 75, 30, 460, 2000};
const ShaftPier kCp65{DesignCode::Singapore, "CP 65 - 1999", 900, 75, 30, 460, 2000};
const ShaftPier kCsa{DesignCode::Canadian, "CSA A23.3 - 94", 900, 75, 30, 400, 2000};
const ShaftPier kEc2{DesignCode::Euro, "EURO 2 - 2004", 900, 75, 30, 500, 2000};
const ShaftPier kIs{DesignCode::Indian, "IS 456 - 2000", 900, 75, 25, 415, 2000};
const ShaftPier kIsM15{DesignCode::Indian, "IS 456 - 2000", 900, 75, 15.5, 415, 2000};

struct Expected {
    double vc;
    double vs;
    double spacing;
    double avMin;
    double av;
    bool flagged;
};

struct Example {
    const char* name;
    ShaftPier pier;
    LoadCase load;
    Expected expected;
};

std::ostream& operator<<(std::ostream& out, const Example& example) { return out << example.name; }

const Example kExamples[] = {
    // ACI 318-05: Vc = 2*sqrt(4000)*36*28.8 = 131146 lb (11.3.1.1), s = d/2 = 14.4 in.
    // V = 90000 lb lies between 0.5*phi*Vc = 49180 and phi*Vc = 98359: minimum
    // ties only, max(50*36*14.4/60000, 0.75*sqrt(4000)*36*14.4/60000) = 0.432 in2 = 0.36 in2/ft.
    {"AciMinimumOnly", kAci, {0, 90000, 0}, {131145.98, 0, 14.4, 0.36, 0, false}},
    // Vs = 200000/0.75 - 131146 = 135521 lb, Av = 135521*14.4/(60000*28.8) = 1.1293 in2
    // = 0.9411 in2/ft (11.5.6.2 with d = 0.8 D); d = D - cover - 1 in. gave 0.7559.
    {"AciDesignedTies", kAci, {0, 200000, 0}, {131145.98, 135520.69, 14.4, 0.36, 0.941116, false}},
    // ACI 318-99 keeps phi = 0.85 and only the 50 psi minimum:
    // Vs = 200000/0.85 - 131146 = 104148 lb, Av/s = 12*104148/(60000*28.8) = 0.7233 in2/ft.
    {"Aci1999StrengthReduction", {DesignCode::American, "ACI 318 - 1999", 36, 3, 4000, 60000, 0},
     {0, 200000, 0}, {131145.98, 104148.14, 14.4, 0.36, 0.723251, false}},
    // N = 500000 lb on the circle's Ag: Vc = 2*(1 + 500000/(2000*1017.9))*sqrt(4000)*1036.8
    // = 163357 lb (11.3.1.2).
    {"AciAxialCompression", kAci, {500000, 200000, 0}, {163356.67, 103309.99, 14.4, 0.36, 0.717430, false}},
    // N = -200000 lb (tension): 11.3.2.3, Vc = 2*(1 - 200000/(500*1017.9))*sqrt(4000)*1036.8
    // = 2*0.60702*63.246*1036.8 = 79609 lb; Vs = 200000/0.75 - 79609 = 187058 lb,
    // Av/s = 12*187058/(60000*28.8) = 1.2990 in2/ft.
    {"AciAxialTension", kAci, {-200000, 200000, 0}, {79608.87, 187057.80, 14.4, 0.36, 1.299013, false}},
    // N = -600000 lb: 1 - 600000/(500*1017.9) = -0.179, Vc not below 0 (11.3.2.3):
    // Vs = 200000/0.75 = 266667 lb > 4*sqrt(f'c)*bd = 262290 lb, so s = d/4 = 7.2 in.;
    // Av,min = 50*36*7.2/60000 = 0.216 in2 = 0.36 in2/ft, Av = 266667*7.2/(60000*28.8)
    // = 1.1111 in2 = 1.8519 in2/ft.
    {"AciTensionLeavesNoConcreteShear", kAci, {-600000, 200000, 0}, {0, 266666.67, 7.2, 0.36, 1.851852, false}},
    // D = 72 in., d = 57.6 in.: Vs = 1500000/0.75 - 524584 = 1475416 lb > 4*sqrt(f'c)*bd
    // = 1049168 lb: ACI 318 11.5.4.3 halves both limits, so s = min(57.6/4, 24/2) = 12 in.
    // (24 in. would keep d/4 = 14.4 in.); Av/s = 12*1475416/(60000*57.6) = 5.1230 in2/ft.
    {"AciHighShearHalvesSpacing", {DesignCode::American, "ACI 318 - 2005", 72, 3, 4000, 60000, 0},
     {0, 1500000, 0}, {524583.92, 1475416.08, 12, 0.72, 5.122973, false}},

    // BS 8110: vc = 0.79*(0.3086)^(1/3)*1*(30/25)^(1/3)/1.25 = 0.4539 N/mm2 (400/d < 1
    // counts as 1), Vc = 294.1 kN. V = 400 kN lies between 0.5*Vc and Vc + 0.4*bd:
    // minimum links at 0.75d = 540 mm, Av = 0.4*900*540/(0.87*460) = 485.8 mm2 = 899.6 mm2/m.
    {"BsMinimumLinks", kBs, {0, 400, 0}, {294.106, 0, 540, 0, 899.55, false}},
    // Vs = 800 - 294.1 = 505.9 kN, Av = 1000*505.9*540/(0.87*460*720) = 948.1 mm2
    // = 1755.7 mm2/m (the square's d = 800 mm and bd = 720000 mm2 gave 1513.3).
    {"BsDesignedLinks", kBs, {0, 800, 0}, {294.106, 505.894, 540, 0, 1755.70, false}},
    // N = 1000 kN, M = 1500 kN m, V = 760 kN: 3.4.5.12, V'c = vc + 0.6 N V h / (Ac M) with
    // h = D = 900 mm: 294.1 + 0.6*1000*(760*900/1500000)*648000/636172.5 = 572.8 kN while
    // vVc keeps Vc. V lies below V'c + 259.2 = 832.0 kN: minimum links instead of the
    // designed 1616.9 mm2/m.
    {"BsAxialEnhancement", kBs, {1000, 760, 1500}, {294.106, 0, 540, 0, 899.55, false}},
    // V = 900 kN: V'c = 294.1 + 0.6*1000*(900*900/1500000)*1.01859 = 624.1 kN, V above
    // V'c + 259.2 = 883.3 kN: Vs = 900 - 624.1 = 275.9 kN, Av/s = 1000*275.9/(0.87*460*720)
    // = 957.4 mm2/m (with d = 720 mm in V h / M: V'c = 558.1 kN, 1186.5 mm2/m).
    {"BsEnhancementTakesTheDepthOfTheSection", kBs, {1000, 900, 1500}, {294.106, 275.870, 540, 0, 957.40, false}},
    // BS 8110 3.4.5.12 takes V*h/M at most 1: with M = 100 kN m the ratio 7.2
    // becomes 1, V'c = 294.1 + 0.6*1000*648000/636172.5 = 905.3 kN, and
    // V = 800 kN needs minimum links (899.6 mm2/m). Uncapped, V'c = 3814.4 kN
    // would have left the pier without links.
    {"BsEnhancementRatioCapped", kBs, {1000, 800, 100}, {294.106, 0, 540, 0, 899.55, false}},
    // BS 8110 3.4.5.2: V = 3200 kN is above min(0.8*sqrt(30), 5)*bd = 2839.4 kN: the
    // section is flagged and the links are designed for 2839.4 kN,
    // Vs = 2839.4 - 294.1 = 2545.3 kN, Av/s = 1000*2545.3/(0.87*460*720) = 8833.4 mm2/m.
    {"BsAboveMaximumFlagged", kBs, {0, 3200, 0}, {294.106, 2545.29, 540, 0, 8833.39, true}},

    // CP 65: vc = 0.84*(0.3086)^(1/3)*(30/30)^(1/3)/1.25 = 0.4541 N/mm2, Vc = 294.3 kN.
    {"Cp65MinimumLinks", kCp65, {0, 400, 0}, {294.281, 0, 540, 0, 899.55, false}},
    // Vs = 800 - 294.3 = 505.7 kN, Av/s = 1000*505.7/(0.87*460*720) = 1755.1 mm2/m.
    {"Cp65DesignedLinks", kCp65, {0, 800, 0}, {294.281, 505.719, 540, 0, 1755.09, false}},
    // CP 65 3.4.5.12 as BS 8110, h = 900 mm: V'c = 294.3 + 0.6*1000*(900*900/1500000)*1.01859
    // = 624.3 kN, Vs = 900 - 624.3 = 275.7 kN, Av/s = 956.8 mm2/m (1185.9 with d).
    {"Cp65EnhancementTakesTheDepthOfTheSection", kCp65, {1000, 900, 1500},
     {294.281, 275.695, 540, 0, 956.80, false}},

    // CSA A23.3-94: Vc = (260/1720)*sqrt(30)*648000/1000 = 536.5 kN before phi_c,
    // Vs = 500/0.6 - 536.5 = 296.8 kN, s = min(600, 0.7*720) = 504 mm (11.2.11),
    // Av,min = 0.06*sqrt(30)*900*504/400 = 372.7 mm2 = 739.4 mm2/m.
    // 11.3: Vr = phi_c*Vc + phi_s*Av*fy*d/s, so the ties carry 500 - 0.6*536.5
    // = 0.6*296.8 = 178.1 kN: Av = 1000*178.1*504/(0.85*400*720) = 366.7 mm2
    // = 727.5 mm2/m (dividing 296.8 kN by phi_s alone would give 1212.5 mm2/m).
    {"CsaDesignedTies", kCsa, {0, 500, 0}, {536.513, 296.820, 504, 739.43, 727.500, false}},
    // V = 1500 kN is above 0.1*0.6*30*648000/1000 = 1166.4 kN: s = min(300, 0.35*720) = 252 mm;
    // Av/s = 1000*0.6*1963.5/(0.85*400*720) = 4812.5 mm2/m.
    {"CsaHighShearSpacing", kCsa, {0, 1500, 0}, {536.513, 1963.487, 252, 739.43, 4812.47, false}},
    // CSA A23.3 11.2.8.1 asks for minimum ties above half the factored concrete
    // resistance, 0.5*0.6*536.5 = 161.0 kN; V = 200 kN is above it (0.5*Vc = 268.3 kN is not).
    {"CsaMinimumAboveHalfFactoredVc", kCsa, {0, 200, 0}, {536.513, 0, 504, 739.43, 0, false}},

    // EN 1992-1-1 6.2.2: k = 1 + sqrt(200/720) = 1.527, vRd,c = 0.12*1.527*(0.3086*30)^(1/3)
    // = 0.3848 N/mm2 > vmin = 0.035*1.527^1.5*sqrt(30) = 0.3617, Vc = 249.3 kN.
    // 6.2.3: once V > VRd,c the links carry all of V = 600 kN with z = 0.9d = 648 mm
    // and fywd = 500/1.15: Asw = 1000*600*400/(648*434.8) = 851.9 mm2 = 2129.6 mm2/m.
    // s = min(900, 400) = 400 mm.
    {"Ec2DesignedLinks", kEc2, {0, 600, 0}, {249.345, 600, 400, 0, 2129.63, false}},
    // VRd,max = 0.5*0.6*(1 - 30/250)*(30/1.5)*900*648/1000 = 3079.3 kN (6.9 with
    // cot = 1); V = 3500 kN exceeds it: flagged, links for 3079.3 kN,
    // 1000*3079.3/(648*434.78) = 10929.6 mm2/m.
    {"Ec2AboveVRdmaxFlagged", kEc2, {0, 3500, 0}, {249.345, 3079.30, 400, 0, 10929.6, true}},
    // 6.2.2(1) in axial tension, NEd = -1000 kN: sigma_cp = -1000000/636172.5 = -1.5719 N/mm2,
    // vRd,c = 0.3848 + 0.15*(-1.5719) = 0.1490 N/mm2, VRd,c = 96.56 kN: V = 80 kN needs no links.
    {"Ec2AxialTension", kEc2, {-1000, 80, 0}, {96.556, 0, 400, 0, 0, false}},
    // NEd = -3000 kN: 0.3848 - 0.15*4.7157 < 0, VRd,c = 0 and the links carry V = 80 kN:
    // Asw/s = 1000*80/(648*434.78) = 283.95 mm2/m.
    {"Ec2TensionLeavesNoConcreteShear", kEc2, {-3000, 80, 0}, {0, 80, 400, 0, 283.951, false}},
    // A tower leg: D = 1500 mm (bw = 1500, d = 1200, Ac = 1767146 mm2), fck = 25, As = 3927 mm2,
    // uplift NEd = -1800 kN with VEd = 225 kN: k = 1.408, 100 rho = 0.2182,
    // 0.12*1.408*(0.2182*25)^(1/3) = 0.2975 > vmin = 0.035*1.408^1.5*5 = 0.2925,
    // sigma_cp = -1.0186, vRd,c = 0.2975 - 0.1528 = 0.1447 N/mm2, VRd,c = 260.4 kN > VEd.
    {"Ec2TowerLegUplift", {DesignCode::Euro, "EURO 2 - 2004", 1500, 75, 25, 500, 3927},
     {-1800, 225, 0}, {260.424, 0, 400, 0, 0, false}},

    // IS 456: pt = 0.3086, beta = 0.8*25/(6.89*0.3086) = 9.405,
    // tau_c = 0.85*sqrt(20)*(sqrt(1 + 5*9.405) - 1)/(6*9.405) = 0.3995 N/mm2, Vc = 258.9 kN,
    // Vs = 41.1 kN, s = 300 mm, Av,min = 0.4*900*300/(0.87*415) = 299.1 mm2 = 997.1 mm2/m,
    // Av = 1000*41.1*300/(0.87*415*720) = 47.5 mm2 = 158.3 mm2/m.
    {"IsDesignedLinks", kIs, {0, 300, 0}, {258.854, 41.1457, 300, 997.09, 158.279, false}},
    // N = 1000 kN: delta = 1 + 3*1000000/(636172.5*25) = 1.189, Vc = 307.7 kN.
    {"IsAxialFactor", kIs, {1000, 300, 0}, {307.681, 0, 300, 997.09, 0, false}},
    // N = 5000 kN: 1 + 3*5000000/(636172.5*25) = 1.943 is capped at 1.5 (IS 456
    // 40.2.2), Vc = 1.5*258.9 = 388.3 kN.
    {"IsAxialFactorCapped", kIs, {5000, 300, 0}, {388.281, 0, 300, 997.09, 0, false}},
    // IS 456 table 19 stops at M40 ("M40 and above"): fck = 60 with pt = 100*10800/648000
    // = 1.667 takes tau_c of fck = 40, beta = 0.8*40/(6.89*1.667) = 2.787,
    // tau_c = 0.85*sqrt(32)*(sqrt(1 + 5*2.787) - 1)/(6*2.787) = 0.8237 N/mm2, Vc = 533.8 kN.
    {"IsStrengthAboveM40", {DesignCode::Indian, "IS 456 - 2000", 900, 75, 60, 415, 10800},
     {0, 400, 0}, {533.780, 0, 300, 997.09, 0, false}},
    // Table 19 also stops at pt = 3.00 ("3.00 and above"): M40 with
    // pt = 100*28800/648000 = 4.44 takes tau_c at pt = 3, beta = 0.8*40/(6.89*3) = 1.548,
    // tau_c = 0.85*sqrt(32)*(sqrt(1 + 5*1.548) - 1)/(6*1.548) = 1.0128 N/mm2 (table: 1.01),
    // Vc = 656.3 kN.
    {"IsSteelRatioAboveThree", {DesignCode::Indian, "IS 456 - 2000", 900, 75, 40, 415, 28800},
     {0, 400, 0}, {656.267, 0, 300, 997.09, 0, false}},
    // IS 456 40.2.3 limits V/bd: V = 2300 kN > 3.1*648000/1000 = 2008.8 kN is
    // flagged and the links designed for 2008.8 kN, Vs = 2008.8 - 258.9 = 1750.0 kN,
    // Av/s = 1000*1750.0/(0.87*415*720) = 6731.7 mm2/m.
    {"IsAboveMaximumFlagged", kIs, {0, 2300, 0}, {258.854, 1749.946, 300, 997.09, 6731.70, true}},
    // fck = 15.5 lies between the M15 and M20 bands: tau_c,max = 2.5 + 0.5*(2.8 - 2.5)
    // = 2.65 N/mm2, limit 1717.2 kN. V = 2000 kN is flagged; Vc = 249.0 kN,
    // Vs = 1717.2 - 249.0 = 1468.2 kN, Av/s = 5647.9 mm2/m.
    {"IsBetweenGradesInterpolated", kIsM15, {0, 2000, 0}, {248.992, 1468.208, 300, 997.09, 5647.91, true}},
};

class CodeFamilyExamples : public ::testing::TestWithParam<Example> {};

void ExpectClose(double actual, double expected, const char* field)
{
    EXPECT_NEAR(actual, expected, std::max(1e-4 * std::fabs(expected), 1e-9)) << field;
}

TEST_P(CodeFamilyExamples, MatchTheHandWorkedValues)
{
    const Example& example = GetParam();
    KorvanTiebarArea tiebar = MakeTiebar(example.pier);
    const udtTieBarArea result = Design(tiebar, example.pier, {example.load});

    ExpectClose(result.vVc[1], example.expected.vc, "vVc");
    ExpectClose(result.vVs[1], example.expected.vs, "vVs");
    ExpectClose(result.vSpacing[1], example.expected.spacing, "vSpacing");
    ExpectClose(result.vAvMin[1], example.expected.avMin, "vAvMin");
    ExpectClose(result.vAv[1], example.expected.av, "vAv");
    EXPECT_EQ(tiebar.bIncreasePierSize()[1], example.expected.flagged ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(TiebarArea, CodeFamilyExamples, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

// EN 1992-1-1 2.4.2.4: the links' design yield is fyk / gammaS with the
// design's gammaS. Ec2DesignedLinks with gammaS = 1.5: fywd = 500/1.5,
// Asw/s = 1000*600/(648*333.3) = 2777.8 mm2/m (2129.6*1.5/1.15).
TEST(TiebarArea, EurocodeLinksTakeTheDesignsSteelFactor)
{
    KorvanTiebarArea tiebar = MakeTiebar(kEc2);
    tiebar.SetReinfSteelMaterialSafetyFactorPersistent(1.5f);
    EXPECT_NEAR(Design(tiebar, kEc2, {{0, 600, 0}}).vAv[1], 2777.78, 0.01);
    tiebar.SetReinfSteelMaterialSafetyFactorPersistent(0);  // none stored: the recommended 1.15
    EXPECT_NEAR(Design(tiebar, kEc2, {{0, 600, 0}}).vAv[1], 2129.63, 0.01);
}

// A 30 in. shaft under ACI 318-02, f'c = 4000 psi, fy = 60000 psi, cover 3 in.,
// N = 0, V = 200000 lb; ACI 318 11.3.3 takes the circle as bw = D, d = 0.8 D:
//   bw = 30 in., d = 24 in., bd = 720 in2, sqrt(4000) = 63.246
//   Vc = 2*63.246*720 = 91074 lb
//   Vs = 200000/0.75 - 91074 = 175593 lb, below 4*sqrt(f'c)*bd = 182147 lb, so s = 24/2 = 12 in.
//   Av,min = max(50*30*12/60000, 0.75*63.246*30*12/60000) = max(0.300, 0.285) = 0.300 in2
//          -> 12*0.300/12 = 0.300 in2/ft
//   Av = 175593*12/(60000*24) = 1.4633 in2 -> 1.4633 in2/ft
// (d = 30 - 3 - 1 = 26 in. with bw d = 30*26 gave 1.2846 in2/ft, 12 % low).
TEST(TiebarArea, AciShaftWorkedByHand)
{
    const ShaftPier shaft{DesignCode::American, "ACI 318 - 2002", 30, 3, 4000, 60000, 0};
    KorvanTiebarArea tiebar = MakeTiebar(shaft);
    const udtTieBarArea result = Design(tiebar, shaft, {{0, 200000, 0}});

    EXPECT_NEAR(result.vVc[1], 91073.60, 0.01);
    EXPECT_NEAR(result.vVs[1], 175593.07, 0.01);
    EXPECT_DOUBLE_EQ(result.vSpacing[1], 12);
    EXPECT_NEAR(result.vAvMin[1], 0.300, 1e-9);
    EXPECT_NEAR(result.vAv[1], 1.463276, 1e-5);
}

}  // namespace
}  // namespace fundara::testing
