#include "TieAreaInputs.h"
#include "TieDesigns.h"
#include "model/ScriptedMessageService.h"
#include "run/ties/TieBarArea.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fundara::testing {
namespace {

ties::TieAreaInputs InputsOf(const TieCase& tieCase)
{
    const ProjectState project = TieProject(tieCase);
    const ShaftRecord& designSI = project.udtShaftsSI.udtShaft[1];
    const auto code = ties::TieCodeFamilyFor(designSI.udtDesignParams.sCodeType,
                                             designSI.udtDesignParams.sCodeVersion);
    return ties::TieAreaInputsOf(project, *code);
}

void ExpectRelative(double actual, double expected, double tolerance = 1e-5)
{
    EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << "expected " << expected;
}

// ACI 318-02 in English output: psi, in, lbf, and the cover to the centre of
// the largest permitted longitudinal bar (#9, 1.128 in) inside its tie (#3,
// 0.375 in, also the smallest permitted).
TEST(TieAreaInputs, AciEnglishOutputGoesInPsiInchesAndPounds)
{
    const ties::TieAreaInputs inputs = InputsOf({});
    ExpectRelative(inputs.concreteStrength, 4000);
    ExpectRelative(inputs.steelYield, 60000);
    ExpectRelative(inputs.cover, 3 + 1.128 / 2 + 0.375);
    const udtPierLoads& pier = inputs.loads.tPierLoads[1];
    ExpectRelative(pier.rPierXDim, 36);
    ExpectRelative(pier.rPierZDim, 36);
    EXPECT_EQ(inputs.loads.iNumPiers, 1);
    EXPECT_EQ(inputs.loads.iNumUltLoads, 1);
    EXPECT_EQ(inputs.tensionSteel[1], 0);
}

// The same design with metric output takes the limits from the metric table
// (25 mm and 10 mm bars), in inches.
TEST(TieAreaInputs, AciMetricOutputTakesMetricBarsInInches)
{
    const ties::TieAreaInputs inputs = InputsOf({.output = UnitSystem::Metric});
    ExpectRelative(inputs.cover, 3 + 25 / 25.4 / 2 + 10 / 25.4);
    ExpectRelative(inputs.concreteStrength, 4000);
}

// Bars larger than #10 (32 mm) get #4 (12.7 mm) ties by ACI 318-02 7.10.5.1:
// the cover reaches the centre of the largest bar inside that tie, not inside
// the smallest tie permitted (#3, 10 mm), which put the bars nearer the face
// than they can lie. The metric table's first bar of 12.7 mm or more is 16 mm.
TEST(TieAreaInputs, TheLargestBarLiesInsideTheTieTheCodeGivesIt)
{
    struct Case {
        UnitSystem output;
        int16_t largestBar;
        double coverIn;
    };
    for (const Case c : {Case{UnitSystem::English, 11, 3 + 1.41 / 2 + 0.5},
                         Case{UnitSystem::Metric, 40, 3 + 40 / 25.4 / 2 + 16 / 25.4}}) {
        SCOPED_TRACE(c.largestBar);
        ProjectState project = TieProject({.output = c.output});
        DesignParameterRecord& p = project.udtShaftsSI.udtShaft[1].udtDesignParams;
        (c.output == UnitSystem::English ? p.iLongMaxEngRebarSize : p.iLongMaxMetRebarSize) = c.largestBar;
        const auto code = ties::TieCodeFamilyFor(p.sCodeType, p.sCodeVersion);
        ExpectRelative(ties::TieAreaInputsOf(project, *code).cover, c.coverIn);
    }
}

// BS 8110 takes half the longitudinal steel of the rigid basis's middle
// alternative as tension steel, in mm² whatever the output units; ACI 318
// does not use it.
TEST(TieAreaInputs, BritishTensionSteelIsHalfTheMiddleAlternativeInSquareMillimetres)
{
    const ties::TieAreaInputs si = InputsOf({.codeType = "British", .input = UnitSystem::SI, .output = UnitSystem::SI});
    ExpectRelative(si.tensionSteel[1], 12 * 491.0 / 2);
    ExpectRelative(si.cover, 76.2 + 25.0 / 2 + 10);
    ExpectRelative(si.concreteStrength, 27.579);

    const ties::TieAreaInputs english = InputsOf({.codeType = "British"});
    ExpectRelative(english.tensionSteel[1], 12 * 0.79 / 2 * 645.16);
    ExpectRelative(english.cover, 76.2 + 1.128 * 25.4 / 2 + 0.375 * 25.4);

    EXPECT_EQ(InputsOf({.input = UnitSystem::SI, .output = UnitSystem::SI}).tensionSteel[1], 0);
}

// Shears 120 and 160 kip, moments 600 and 800 kN·m: the resultants 200 kip
// and 1000 kN·m go in as the shear along Z and the moment about X, in the
// family's own units (lbf and lbf·in; kN and kN·m); the other slots hold 0.
TEST(TieAreaInputs, ResultantShearAndMomentInTheirSlots)
{
    struct Case {
        TieCase tieCase;
        double shear;
        double moment;
    };
    const double kNPerKip = 4.4482216152605;
    const double lbfInchPerKNMetre = 1000 / 4.4482216152605 / 0.0254;
    const Case cases[] = {
        {{}, 200000, 1000 * lbfInchPerKNMetre},
        {{.codeType = "British"}, 200 * kNPerKip, 1000},
        {{.codeType = "Euro", .input = UnitSystem::Metric, .output = UnitSystem::SI}, 200 * kNPerKip, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tieCase.codeType);
        const ties::TieAreaInputs inputs = InputsOf(c.tieCase);
        const udtPierLoads& pier = inputs.loads.tPierLoads[1];
        const udtMoments& moments = inputs.moments.tMoments[1];
        ExpectRelative(pier.vShearZ[1], c.shear, 1e-4);
        EXPECT_EQ(pier.vShearX[1], 0);
        EXPECT_EQ(pier.vAxialLoad[1], 0);
        ExpectRelative(moments.vMomX[1], c.moment, 1e-4);
        EXPECT_EQ(moments.vMomZ[1], 0);
    }
}

// ACI 318-02 for a 36 in circular shaft (bw = D, d = 0.8 D, 11.3.3), f'c 4000
// psi, fy 60 ksi, Vu 200 kip, no axial force, by hand: Vc = 2 √f'c bw d =
// 131146 lb, Vs = Vu/0.75 − Vc = 135521 lb (below 4 √f'c bw d), s = d/2 =
// 14.4 in, Av = Vs s/(fy d) = 1.129 sq in per tie, 0.9411 sq in per foot.
TEST(DesignTieBarArea, Aci318_2002CircularShaftByHand)
{
    const ProjectState project = TieProject({});
    ScriptedMessageService messages;
    float area = 0;
    float spacing = 0;
    EXPECT_EQ(DesignTieBarArea(project, nullptr, messages, area, spacing), 0);
    EXPECT_NEAR(area, 0.9411, 0.0005);
    EXPECT_NEAR(spacing, 14.4, 1e-3);
    EXPECT_TRUE(messages.Messages().empty());
}

// The finite-element shear of the same combination reaches 300 kip below
// grade (180 kip along X, 240 kip along Z) against the head's 200 kip: the
// ties are designed for 300 kip. By hand, ACI 318-02: Vc = 131146 lb,
// Vs = 300000/0.75 − Vc = 268854 lb > 4 √f'c bw d = 262292 lb, so s = d/4 =
// 7.2 in (11.5.4.3), Av = Vs s/(fy d) = 1.1202 sq in per tie, 1.8670 sq in
// per foot.
TEST(DesignTieBarArea, TheLargestShearAlongTheShaftGoverns)
{
    ProjectState project = TieProject({});
    const auto element = [](float headShear, float deeperShear) {
        FlexResults results;
        results.iNumElements = 2;
        results.iNumNodes = 3;
        results.udtOutResults.rElementShearForce.Redim(2);
        results.udtOutResults.rElementShearForce[1] = headShear;
        results.udtOutResults.rElementShearForce[2] = deeperShear;
        results.udtOutResults.rBendingMoment.Redim(3);
        return results;
    };
    const float kNPerKip = 4.4482216f;
    project.udtUltFlexResultsXSI.Redim(1);
    project.udtUltFlexResultsZSI.Redim(1);
    project.udtUltFlexResultsXSI[1] = element(120 * kNPerKip, 180 * kNPerKip);
    project.udtUltFlexResultsZSI[1] = element(160 * kNPerKip, 240 * kNPerKip);
    ScriptedMessageService messages;
    float area = 0;
    float spacing = 0;
    EXPECT_EQ(DesignTieBarArea(project, nullptr, messages, area, spacing), 0);
    EXPECT_NEAR(spacing, 7.2, 1e-3);
    EXPECT_NEAR(area, 1.8670, 0.0005);
}

// An edition the shear design does not know is refused and shown, and the
// results stay as the caller had them: no ties come from no required area.
TEST(DesignTieBarArea, UnknownAciEditionIsRefusedAndShown)
{
    const ProjectState project = TieProject({.codeVersion = "ACI 318 - 2011"});
    ScriptedMessageService messages;
    float area = -5;
    float spacing = -7;
    EXPECT_EQ(DesignTieBarArea(project, nullptr, messages, area, spacing), kUnknownCodeEdition);
    EXPECT_EQ(area, -5);
    EXPECT_EQ(spacing, -7);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_NE(messages.Messages()[0].text.find("ACI 318 - 2011"), std::string::npos);
    EXPECT_NE(messages.Messages()[0].text.find("7012"), std::string::npos);
}

TEST(DesignTieBarArea, UnknownCodeFamilyIsShown)
{
    const ProjectState project = TieProject({.codeType = "Australian"});
    ScriptedMessageService messages;
    float area = -5;
    float spacing = -7;
    EXPECT_EQ(DesignTieBarArea(project, nullptr, messages, area, spacing), -1);
    EXPECT_EQ(area, -5);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_NE(messages.Messages()[0].text.find("Australian"), std::string::npos);
}

// A Eurocode design without stored factors is designed with the recommended
// ones, and the user is told once; stored factors are used as they are.
TEST(DesignTieBarArea, EurocodeWithoutStoredFactorsUsesTheRecommendedOnesAndSaysSo)
{
    const ProjectState project = TieProject({.codeType = "Euro", .input = UnitSystem::SI, .output = UnitSystem::SI});
    ScriptedMessageService messages;
    float area = 0;
    float spacing = 0;
    EXPECT_EQ(DesignTieBarArea(project, nullptr, messages, area, spacing), 0);
    EXPECT_GT(area, 0);
    EXPECT_EQ(spacing, 400);  // min(D, 400 mm), 9.5.3(3)
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_NE(messages.Messages()[0].text.find("recommended"), std::string::npos);

    EurocodeShearFactors stored = RecommendedEurocodeShearFactors();
    stored.rMaxTieSpacing = 250;
    ScriptedMessageService quiet;
    float storedArea = 0;
    EXPECT_EQ(DesignTieBarArea(project, &stored, quiet, storedArea, spacing), 0);
    EXPECT_EQ(spacing, 250);
    EXPECT_FLOAT_EQ(storedArea, area);  // an area per length does not depend on the spacing
    EXPECT_TRUE(quiet.Messages().empty());
}

// EN 1992-1-1 2.4.2.4: the links take the design's gammaS, as the column
// design does; the area per length scales with it where links are designed.
TEST(DesignTieBarArea, EurocodeLinksFollowTheStoredSteelFactor)
{
    const ProjectState project = TieProject({.codeType = "Euro", .input = UnitSystem::SI, .output = UnitSystem::SI});
    EurocodeShearFactors factors = RecommendedEurocodeShearFactors();
    EXPECT_FLOAT_EQ(factors.rSteelMaterialSafetyFactor, 1.15f);  // Table 2.1N
    ScriptedMessageService messages;
    float recommended = 0;
    float spacing = 0;
    ASSERT_EQ(DesignTieBarArea(project, &factors, messages, recommended, spacing), 0);
    factors.rSteelMaterialSafetyFactor = 1.5f;
    float raised = 0;
    ASSERT_EQ(DesignTieBarArea(project, &factors, messages, raised, spacing), 0);
    ASSERT_GT(recommended, 0);
    EXPECT_NEAR(raised, recommended * 1.5f / 1.15f, 1e-4 * raised);
}

// A tower leg pulled out of the ground, EN 1992-1-1 in SI: D = 1.5 m (bw = 1500 mm,
// d = 1200 mm, Ac = 1767146 mm2), fck = 25 MPa, fyk = 500 MPa, VEd = 225 kN; the
// tension steel half the middle alternative's 12 x 491 mm2, 2946 mm2. 6.2.2(1):
// k = 1 + sqrt(200/1200) = 1.408, 100 rho = 0.1637,
// 0.12 (1.408) (0.1637 x 25)^(1/3) = 0.2704 below vmin = 0.035 (1.408)^1.5 (5) = 0.2925 N/mm2.
// - NEd = -1800 kN: sigma_cp = -1.0186, vRd,c = 0.2925 - 0.15 (1.0186) = 0.1397 N/mm2,
//   VRd,c = 251.4 kN carries VEd: no links for shear (the concrete given nothing
//   in tension asked for 479.2 mm2/m).
// - NEd = -4000 kN: 0.2925 - 0.15 (2.2635) < 0, VRd,c = 0: the links carry VEd,
//   1000 (225) / (0.9 (1200) 434.78) = 479.17 mm2/m.
TEST(DesignTieBarArea, EurocodeUpliftKeepsTheConcretesShearReducedByTheTension)
{
    struct Case {
        float uplift;  // kN, factored
        float area;    // mm2/m
    };
    for (const Case c : {Case{-1800, 0}, Case{-4000, 479.17f}}) {
        SCOPED_TRACE(c.uplift);
        ProjectState project = TieProject({.codeType = "Euro", .input = UnitSystem::SI, .output = UnitSystem::SI});
        ShaftRecord& leg = DesignSI(project);
        leg.rShaftDia = 1.5f;
        leg.udtDesignParams.rConcStrength = 25000;
        leg.udtDesignParams.rRebarYieldStrength = 500000;
        FactoredCombRecord& comb = leg.udtUltLoadCombs[1];
        comb.rAxialload = c.uplift;
        comb.rShearX = 225;
        comb.rShearZ = 0;
        const EurocodeShearFactors factors = RecommendedEurocodeShearFactors();
        ScriptedMessageService messages;
        float area = -1;
        float spacing = 0;
        ASSERT_EQ(DesignTieBarArea(project, &factors, messages, area, spacing), 0);
        EXPECT_NEAR(area, c.area, 0.01);
        EXPECT_EQ(spacing, 400);
    }
}

// The same physical shaft entered in English, metric or SI units gets the
// same tie area per unit length and the same spacing.
TEST(DesignTieBarArea, SameShaftInEveryInputUnitSystemGivesTheSameArea)
{
    for (const char* family : {"American", "British", "Euro", "Canadian"}) {
        SCOPED_TRACE(family);
        float reference[2] = {0, 0};
        for (UnitSystem input : {UnitSystem::English, UnitSystem::Metric, UnitSystem::SI}) {
            const EurocodeShearFactors factors = RecommendedEurocodeShearFactors();
            const ProjectState project = TieProject({.codeType = family, .input = input});
            ScriptedMessageService messages;
            float area = 0;
            float spacing = 0;
            ASSERT_EQ(DesignTieBarArea(project, &factors, messages, area, spacing), 0);
            EXPECT_GT(area, 0);
            if (input == UnitSystem::English) {
                reference[0] = area;
                reference[1] = spacing;
            }
            EXPECT_NEAR(area, reference[0], 1e-4 * reference[0]);
            EXPECT_NEAR(spacing, reference[1], 1e-4 * reference[1]);
        }
    }
}

}  // namespace
}  // namespace fundara::testing
