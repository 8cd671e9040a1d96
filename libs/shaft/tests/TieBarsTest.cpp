#include "ShaftFixture.h"
#include "TieBarLoads.h"
#include "shaft/ShaftErrorCodes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace fundara {
namespace {

using testing::Profile;
using testing::ShaftFixture;

// The unit factors of the inch-pound families.
constexpr float kIn = 39.37f, kLbf = 224.81f, kPsi = 0.145f;

struct TieShaft {
    std::string codeType, codeVersion;
    float diameter, cover, concrete, steel;  // m, m, kPa, kPa
};

// A shaft whose factored combinations are the given shears (kN), each split
// 3:4 between X and Z so that only their resultant can give the result.
void Prepare(ShaftFixture& fx, const TieShaft& s, const std::vector<float>& shears)
{
    int16_t iErr = 0;
    fx.shaft.SetCodeType(s.codeType);
    fx.shaft.SetCodeVersion(s.codeVersion);
    fx.shaft.SetShaftDia(s.diameter);
    fx.shaft.SetConcCover(s.cover);
    fx.shaft.SetConcStrength(iErr, s.concrete);
    fx.shaft.SetRebarYieldStrength(s.steel);
    std::vector<testing::LoadCase> cases;
    std::vector<testing::Combination> combinations;
    for (std::size_t k = 0; k < shears.size(); ++k) {
        const std::string name = "Case" + std::to_string(k + 1);
        cases.push_back({name, 0, 0.6f * shears[k], 0, 0.8f * shears[k], 0});
        std::vector<float> factors(shears.size(), 0);
        factors[k] = 1;
        combinations.push_back({"1.0" + name, factors});
    }
    fx.Push(cases, combinations, combinations, Profile({{30, 0, 400, 0}}));
    fx.Allowable();
    fx.Factored();
}

// 36 in. shaft, f'c 4000 psi, fy 60000 psi: the component takes the circle
// as bw = D = 36 in. and d = 0.8 D = 28.8 in. (ACI 318 11.3.3), so s = d/2 = 14.4 in.
// and Vc = 2·√4000·36·28.8 = 131146 lb (ACI 318-05 11.3.1.1).
TieShaft Shaft36In(const std::string& codeType, const std::string& version)
{
    return {codeType, version, 36 / kIn, 1.5f / kIn, 4000 / kPsi, 60000 / kPsi};
}

struct TieCase {
    TieShaft shaft;
    float shear;         // kN
    double areaPerTie;   // in² or mm²
    double spacing;      // in or mm
};

void PrintTo(const TieCase& c, std::ostream* os)
{
    *os << c.shaft.codeType << " \"" << c.shaft.codeVersion << "\", V = " << c.shear << " kN";
}

class TieBars : public ::testing::TestWithParam<TieCase> {};

TEST_P(TieBars, GoverningTieOfTheCode)
{
    const TieCase& c = GetParam();
    ShaftFixture fx;
    Prepare(fx, c.shaft, {c.shear});
    float area = -1, spacing = -1;
    ASSERT_EQ(fx.shaft.GetTieBars(area, spacing), 0);
    EXPECT_NEAR(area, c.areaPerTie, 1e-3 * c.areaPerTie);
    EXPECT_NEAR(spacing, c.spacing, 1e-4 * c.spacing);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, TieBars,
    ::testing::Values(
        // V = 200000 lb. ACI 318-05 (φ 0.75): Vs = 200000/0.75 − 131146 = 135521 lb,
        // Av = Vs·s/(fy·d) = 1.1293 in² (11.5.6.2).
        TieCase{Shaft36In("American", "ACI 318 - 2005"), 200000 / kLbf, 1.1293, 14.4},
        // ACI 318-99 (φ 0.85): Vs = 235294 − 131146 = 104148 lb, Av = 0.8679 in².
        TieCase{Shaft36In("American", "ACI 318 - 1999"), 200000 / kLbf, 0.8679, 14.4},
        // IBC 2000 takes φ 0.75 whatever the shaft's edition text.
        TieCase{Shaft36In("IBC", ""), 200000 / kLbf, 1.1293, 14.4},
        // CSA A23.3-94 on the round shaft (bw = D = 900 mm, d = 0.8 D = 720 mm, f'c 30,
        // fy 400, φc 0.6, φs 0.85, V = 800 kN): Vc = (260/1720)·√30·bw·d = 536.5 kN
        // before φc, s = 0.7·d = 504 mm; by 11.3 Vr = φc·Vc + φs·Av·fy·d/s, so the ties
        // carry 800 − 0.6·536.5 = 478.1 kN and Av = 1000·478.1·504/(0.85·400·720)
        // = 984.3 mm², above the minimum 0.06·√30·bw·s/fy = 372.7 mm².
        TieCase{{"Canadian", "", 0.9f, 0.0375f, 30000, 400000}, 800, 984.31, 504},
        // BS 8110 with no tension steel known: vc = 0, so V = 100 kN is below
        // 0.4·bw·d = 259.2 kN and takes minimum links (Table 3.7): d = 0.8·900 = 720 mm,
        // sv = 0.75·d = 540 mm, Asv = 0.4·bw·sv/(0.87·fyv) = 485.8 mm².
        TieCase{{"British", "", 0.9f, 0.075f, 30000, 460000}, 100, 485.76, 540}));

// V = 400000 lb: Vs = 533333 − 131146 = 402187 lb is above 4·√f'c·bd = 262292 lb,
// so s = d/4 = 7.2 in. (ACI 318-05 11.5.4.3) and Av = 402187·7.2/(60000·28.8) = 1.6758 in².
TEST(TieBarsGoverning, AreaAndSpacingComeFromTheGoverningCombination)
{
    ShaftFixture fx;
    Prepare(fx, Shaft36In("American", "ACI 318 - 2005"), {200000 / kLbf, 400000 / kLbf, 100000 / kLbf});
    float area = 0, spacing = 0;
    ASSERT_EQ(fx.shaft.GetTieBars(area, spacing), 0);
    EXPECT_NEAR(area, 1.6758, 1e-3);
    EXPECT_NEAR(spacing, 7.2, 1e-4);
}

TEST(TieBarsFailure, ReportedWithResultsUnchanged)
{
    const auto expectFailure = [](const cDrilledShaft& shaft, const char* why) {
        float area = -7, spacing = -9;
        EXPECT_EQ(shaft.GetTieBars(area, spacing), ShaftError::TieBarsFailed) << why;
        EXPECT_EQ(area, -7) << why;
        EXPECT_EQ(spacing, -9) << why;
    };
    {
        ShaftFixture fx;
        Prepare(fx, Shaft36In("Euro", ""), {200000 / kLbf});
        expectFailure(fx.shaft, "a code type without unit factors has no spacing base");
    }
    {
        // The tie-area component refuses an ACI edition it does not know.
        ShaftFixture fx;
        Prepare(fx, Shaft36In("American", "ACI 318-05"), {200000 / kLbf});
        expectFailure(fx.shaft, "an edition text the tie-area component does not know");
    }
    cDrilledShaft shaft;
    shaft.SetCodeType("American");
    expectFailure(shaft, "no factored combinations");
    shaft.SetNumUltLoadComb(2);
    expectFailure(shaft, "combinations counted but not dimensioned");
}

// The component takes the resultants in one direction, moments in lbf·in for
// the inch-pound families and in kN·m for the metric ones.
TEST(TieBarLoads, ResultantsInTheUnitsOfTheCode)
{
    BoundedArray<UltLoadCombStruct> combinations(0, 1);
    UltLoadCombStruct& comb = combinations[1];
    comb.rAxialload = 100;
    comb.rShearX = 3;
    comb.rShearZ = 4;
    comb.rMomX = 6;
    comb.rMomZ = 8;

    const TieBarPier inchPound = TieBarPierOf(combinations, 1, 0.9f, TieBarCodeFor("American"));
    const udtPierLoads& pier = inchPound.loads.tPierLoads[1];
    EXPECT_EQ(inchPound.loads.iNumPiers, 1);
    EXPECT_EQ(inchPound.loads.iNumUltLoads, 1);
    EXPECT_NEAR(pier.rPierXDim, 0.9 * 39.37, 1e-4);
    EXPECT_EQ(pier.rPierZDim, pier.rPierXDim);
    EXPECT_NEAR(pier.vAxialLoad[1], 22481, 1e-2);
    EXPECT_EQ(pier.vShearX[1], 0);
    EXPECT_NEAR(pier.vShearZ[1], 5 * 224.81, 1e-3);
    EXPECT_NEAR(inchPound.moments.tMoments[1].vMomX[1], 10 * 224.81 * 39.37, 1e-1);
    EXPECT_EQ(inchPound.moments.tMoments[1].vMomZ[1], 0);

    const TieBarPier metric = TieBarPierOf(combinations, 1, 0.9f, TieBarCodeFor("British"));
    EXPECT_NEAR(metric.loads.tPierLoads[1].rPierXDim, 900, 1e-3);
    EXPECT_NEAR(metric.loads.tPierLoads[1].vShearZ[1], 5, 1e-6);
    EXPECT_NEAR(metric.moments.tMoments[1].vMomX[1], 10, 1e-6);
}

}  // namespace
}  // namespace fundara
