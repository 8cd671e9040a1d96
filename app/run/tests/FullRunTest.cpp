// Two realistic designs taken through the whole Run command (checks, axial
// capacity, rigid analyses, finite-element analysis, longitudinal bars and
// ties), each stated once in SI and entered in every unit system field by
// field through the program's unit conversion. Whatever the unit system, one
// physical design must give one set of results.
//
// English designs take their bars from the English table and metric and SI
// designs from the metric one, so bars and ties are compared only between
// designs that use the same table: metric with SI, and English with the SI
// design given English output. The English cage also sits at another depth in
// the section (its largest bar and smallest tie have other diameters), which
// changes the shear depth and so, where the concrete and the tie strength
// govern, the tie area per length.

#include "RunTestSupport.h"

#include "model/ShaftQuantities.h"
#include "run/DesignRun.h"

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace fundara::testing {
namespace {

constexpr PerSystem<const char*> kArea{"SqInch", "SqMillimeter", "SqMillimeter"};
constexpr PerSystem<const char*> kSettlement = kBarLength;
constexpr PerSystem<const char*> kReportedPressure{"KSF", "KgPerSqCentimeter", "KPa"};

// A layer as entered: name, thickness (m), friction angle (degrees), cohesion
// (kPa), unit weight (kN/m³), SPT N, subgrade modulus (kN/m³).
struct Layer {
    const char* name;
    float thickness;
    float frictionAngle;
    float cohesion;
    float unitWeight;
    float blowCount;
    float subgradeModulus;
};

// A load case: axial, shears (kN), moments about X and Z (kN·m).
struct Load {
    const char* name;
    float axial, shearX, shearZ, momentX, momentZ;
};

struct Combination {
    const char* name;
    std::vector<float> factors;  // one per load case
};

// A drilled shaft's axial capacity from the soil parameters with the
// program's α and β, end bearing from the soil at the tip included; safety
// factors 2.5 on end bearing, 2 on skin resistance, 3 on pull-out.
AxialParamRecord FromSoilParameters()
{
    AxialParamRecord p;
    p.iPileType = 0;
    p.iAxialCapMethod = 1;
    p.bConsiderEndBearing = -1;
    p.bProgSkinResistance = -1;
    p.rSFEndBearing = 2.5f;
    p.rSFSkinFriction = 2;
    p.rSFPullOut = 3;
    p.rPercEndBearing = 100;
    p.rPercSkinResistance = 100;
    return p;
}

// One design in SI working units (m, kN, kN·m, kPa, kN/m³) with the project
// settings the run reads besides the design record.
struct PhysicalDesign {
    int16_t shaftType = 0;
    int16_t useFHWA = 0;
    const char* codeType = "American";
    const char* codeVersion = "ACI 318 - 2002";
    float shaftDiameter = 0, bellDiameter = 0, bellHeight = 0;
    float heightAboveGrade = 0, neglectedZone = 0, lengthBelowZone = 0, waterDepth = 0;
    float concreteStrength = 0, steelYield = 0;  // kPa
    float cover = 0.075f, minBarSpacing = 0.1f;  // m
    int16_t longEnglish[2] = {}, tieEnglish[2] = {}, longMetric[2] = {}, tieMetric[2] = {};  // min, max size
    std::vector<Layer> layers;
    std::vector<Load> loads;
    std::vector<Combination> unfactored, factored;
    AxialParamRecord axial = FromSoilParameters();  // tip values in SI
    BearingFactorRecord bearingFactors;
};

ShaftRecord EnteredDesign(const PhysicalDesign& d, UnitSystem units)
{
    const EntryUnits in{units};

    ShaftRecord design;
    design.sShaftName = "Full run";
    design.rShaftDia = in.Length(d.shaftDiameter);
    design.rBellDia = in.Length(d.bellDiameter);
    design.rLenBell = in.Length(d.bellHeight);
    design.rHtAboveGrade = in.Length(d.heightAboveGrade);
    design.rWeatheringZone = in.Length(d.neglectedZone);
    design.rDepthBelowWeatheringZone = in.Length(d.lengthBelowZone);
    design.rDepthOfWaterTable = in.Length(d.waterDepth);
    design.rShaftShapeFactor = 1;
    DeriveShaftLengths(design);  // as the geometry dialog does

    const Layer& tip = d.layers.back();
    DesignParameterRecord& p = design.udtDesignParams;
    p.iInpUnits = p.iOutUnits = units;
    p.sCodeType = d.codeType;
    p.sCodeVersion = d.codeVersion;
    p.rConcStrength = Entered(d.concreteStrength, {"PSI", "KgPerSqCentimeter", "NewtonsPerSqMM"}, units);
    p.rRebarYieldStrength = Entered(d.steelYield, {"KSI", "KgPerSqCentimeter", "NewtonsPerSqMM"}, units);
    p.rRebarModElas = Entered(200000000, {"KSI", "KgPerSqCentimeter", "KNPerSqMM"}, units);
    p.rConcUnitWt = in.UnitWeight(23.6f);
    p.rRebarUnitWt = in.UnitWeight(77);
    p.rConcCover = in.BarLength(d.cover);
    p.rMinRebarSpac = in.BarLength(d.minBarSpacing);
    p.rPierMinReinfRatio = 0.005f;
    p.sSoilType = tip.name;
    p.rSoilUnitWt = in.UnitWeight(tip.unitWeight);
    p.rSoilCohesion = in.Pressure(tip.cohesion);
    p.rIntFrictionAngle = tip.frictionAngle;
    p.rBasicAllSoilPressure = in.Pressure(200);
    p.rFSOverturning = 1.5f;
    p.rFSSoilCohesion = 2;
    p.rFSLatStability = 1.5f;
    p.rFSUplift = 1.5f;
    p.iLongMinEngRebarSize = d.longEnglish[0];
    p.iLongMaxEngRebarSize = d.longEnglish[1];
    p.iTieMinEngRebarSize = d.tieEnglish[0];
    p.iTieMaxEngRebarSize = d.tieEnglish[1];
    p.iLongMinMetRebarSize = d.longMetric[0];
    p.iLongMaxMetRebarSize = d.longMetric[1];
    p.iTieMinMetRebarSize = d.tieMetric[0];
    p.iTieMaxMetRebarSize = d.tieMetric[1];

    const auto cases = static_cast<int16_t>(d.loads.size());
    design.iNumLoadCase = cases;
    design.udtLoads.Redim(cases);
    for (int16_t i = 1; i <= cases; ++i) {
        const Load& l = d.loads[static_cast<std::size_t>(i - 1)];
        design.udtLoads[i] = {l.name,           in.Force(l.axial),    in.Force(l.shearX),
                              in.Force(l.shearZ), in.Moment(l.momentX), in.Moment(l.momentZ)};
    }
    const auto enter = [cases](const std::vector<Combination>& from, auto& to, int16_t& count) {
        count = static_cast<int16_t>(from.size());
        to.Redim(count);
        for (int16_t k = 1; k <= count; ++k) {
            const Combination& c = from[static_cast<std::size_t>(k - 1)];
            to[k].sComb = c.name;
            to[k].rAllFactors.Redim(cases);
            for (int16_t i = 1; i <= cases; ++i) to[k].rAllFactors[i] = c.factors[static_cast<std::size_t>(i - 1)];
        }
    };
    enter(d.unfactored, design.udtAllLoadCombs, design.iNumAllLoadComb);
    enter(d.factored, design.udtUltLoadCombs, design.iNumUltLoadComb);

    const auto layers = static_cast<int16_t>(d.layers.size());
    design.udtSoil.iNumLayers = layers;
    design.udtSoil.udtSoilProfile.Redim(layers);
    design.udtSoil.udtLayerRect.Redim(layers);
    for (int16_t i = 1; i <= layers; ++i) {
        const Layer& l = d.layers[static_cast<std::size_t>(i - 1)];
        design.udtSoil.udtSoilProfile[i] = {l.name, in.Length(l.thickness),        l.frictionAngle,
                                            in.Pressure(l.cohesion), in.UnitWeight(l.unitWeight), 0, 0, 0, 0};
    }
    return design;
}

// A belled drilled shaft of 1.2 m with a 2.4 m bell founded in stiff clay
// under clay and a water-bearing sand, 0.6 m above grade; wind and
// earthquake; axial capacity by the FHWA drilled-shaft method; ACI 318-02.
// Its shear asks for ties, which run the whole shaft.
PhysicalDesign BelledShaft()
{
    PhysicalDesign d;
    d.useFHWA = -1;
    d.shaftDiameter = 1.2f;
    d.bellDiameter = 2.4f;
    d.bellHeight = 1.5f;
    d.heightAboveGrade = 0.6f;
    d.neglectedZone = 1.5f;
    d.lengthBelowZone = 12.5f;
    d.waterDepth = 4;
    d.concreteStrength = 28000;
    d.steelYield = 420000;
    d.longEnglish[0] = 6, d.longEnglish[1] = 10, d.tieEnglish[0] = 4, d.tieEnglish[1] = 6;
    d.longMetric[0] = 20, d.longMetric[1] = 32, d.tieMetric[0] = 12, d.tieMetric[1] = 16;
    d.layers = {{"Clay", 3, 0, 75, 18.5f, 0, 30000},
                {"Sand", 5, 34, 0, 19.5f, 28, 60000},
                {"Clay", 10, 0, 150, 19.8f, 0, 90000}};
    d.loads = {{"Dead", 2200, 0, 0, 0, 0},
               {"Live", 700, 0, 0, 0, 0},
               {"Wind", 0, 320, 100, 100, 300},
               {"Earthquake", 0, 200, 350, 400, 200}};
    d.unfactored = {{"D + L", {1, 1, 0, 0}},
                    {"D + W", {1, 0, 1, 0}},
                    {"D + 0.75L + 0.75W", {1, 0.75f, 0.75f, 0}},
                    {"0.6D + W", {0.6f, 0, 1, 0}},
                    {"D + 0.7E", {1, 0, 0, 0.7f}}};
    d.factored = {{"1.4D", {1.4f, 0, 0, 0}},
                  {"1.2D + 1.6L", {1.2f, 1.6f, 0, 0}},
                  {"1.2D + L + 1.6W", {1.2f, 1, 1.6f, 0}},
                  {"0.9D + 1.6W", {0.9f, 0, 1.6f, 0}},
                  {"1.2D + L + E", {1.2f, 1, 0, 1}},
                  {"0.9D + E", {0.9f, 0, 0, 1}}};
    d.axial.rTipCohesion = 150;
    d.axial.rTipSoilUnitWt = 19.8f;
    return d;
}

// An auger-cast pile of 0.75 m, 18 m long, in five layers of sand, soft clay,
// sand, silty clay and dense sand under a high water table; end bearing from
// bearing-capacity factors; CSA A23.3-94. The concrete alone carries its
// shear, so its cage stops a development length below the moments' last
// change of sign.
PhysicalDesign AugerCastShaft()
{
    PhysicalDesign d;
    d.shaftType = 1;
    d.codeType = "Canadian";
    d.codeVersion = "CSA A23.3 - 94";
    d.shaftDiameter = 0.75f;
    d.neglectedZone = 1;
    d.lengthBelowZone = 17;
    d.waterDepth = 2.5f;
    d.concreteStrength = 35000;
    d.steelYield = 400000;
    d.longEnglish[0] = 5, d.longEnglish[1] = 8, d.tieEnglish[0] = 3, d.tieEnglish[1] = 4;
    d.longMetric[0] = 16, d.longMetric[1] = 25, d.tieMetric[0] = 10, d.tieMetric[1] = 12;
    d.layers = {{"Sand", 2, 30, 0, 18, 12, 15000},
                {"Clay", 4, 0, 50, 17.5f, 0, 10000},
                {"Sand", 6, 33, 0, 19.5f, 22, 35000},
                {"Silty clay", 5, 10, 90, 19.5f, 0, 45000},
                {"Sand", 6, 38, 0, 20.5f, 45, 80000}};
    d.loads = {{"Dead", 700, 0, 0, 0, 0}, {"Live", 250, 0, 0, 0, 0}, {"Wind", 0, 60, 25, 15, 30}};
    d.unfactored = {{"D + L", {1, 1, 0}}, {"D + W", {1, 0, 1}}, {"D + L + W", {1, 1, 1}}};
    d.factored = {{"1.4D", {1.4f, 0, 0}},
                  {"1.25D + 1.5L", {1.25f, 1.5f, 0}},
                  {"1.25D + 0.5L + 1.4W", {1.25f, 0.5f, 1.4f}},
                  {"0.9D + 1.4W", {0.9f, 0, 1.4f}}};
    d.axial.iEndBearingMethod = 1;  // bearing-capacity factors
    d.axial.rSFEndBearing = 3;
    d.axial.rTipSoilUnitWt = 20.5f;
    d.axial.rTipAngleOfFriction = 38;
    d.bearingFactors = {1, 1, 0, 60, 70, 1, 1, 1, 1, 0.6f};
    return d;
}

// One compared result: what it is and its value in SI.
using Results = std::vector<std::pair<std::string, double>>;

void ExpectSame(const Results& actual, const Results& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        ASSERT_EQ(actual[i].first, expected[i].first);
        const double e = expected[i].second;
        EXPECT_NEAR(actual[i].second, e, 1e-4 * std::fabs(e) + 1e-9) << actual[i].first;
    }
}

class FullRun : public RunFixture {
protected:
    // Enters the design in `input` units with results in `output` units and runs it.
    void Run(const PhysicalDesign& d, UnitSystem input, UnitSystem output)
    {
        ShaftRecord design = EnteredDesign(d, input);
        design.udtDesignParams.iOutUnits = output;
        StartProject(design);
        project.iShaftType = d.shaftType;
        project.bUseFHWAMethod = d.useFHWA;
        const EntryUnits in{input};

        const auto layers = static_cast<int16_t>(d.layers.size());
        project.udtBlowCounts.iNumLayers = layers;
        project.udtBlowCounts.udtBlowCounts.Redim(layers);
        // Subgrade moduli are entered in kip/ft³, kgf/cm³ and MN/m³.
        constexpr PerSystem<float> kSubgradeScale{1000, 1e6f, 1000};
        for (int16_t i = 1; i <= layers; ++i) {
            const Layer& l = d.layers[static_cast<std::size_t>(i - 1)];
            project.udtBlowCounts.udtBlowCounts[i].rBlowCount = l.blowCount;
            project.udtFlexInput.rLayerSubgradeModulus[i] =
                in.UnitWeight(l.subgradeModulus) / kSubgradeScale.For(input);
        }

        AxialCapacityRecord& axial = project.udtAxial;
        axial.udtAxialParams = d.axial;
        axial.udtAxialParams.rTipCohesion = in.Pressure(d.axial.rTipCohesion);
        axial.udtAxialParams.rTipSoilUnitWt = in.UnitWeight(d.axial.rTipSoilUnitWt);
        axial.udtBearingFactors = d.bearingFactors;
        axial.iTipLayer = layers;  // the tip cohesion entered is that of the last layer

        context = std::make_unique<DesignRunContext>(Context());
        RunDesign(*context);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
        EXPECT_EQ(shell.flags.bDesignRunDone, -1);
        // The run leaves the take-off that the sketch, the export and the reports show.
        EXPECT_GT(project.udtShaftsSI.udtShaft[1].udtQuantities.rTotalConcVol, 0);
        // A concrete shaft's design in use is the selected alternative, whose
        // steel the take-off counts.
        const DesignResultRecord& rigid = project.udtRigidDesign;
        if (d.shaftType != 2 && rigid.udtOptions.Contains(1) && rigid.udtOptions[1].udtLongBar.iSize != 0) {
            EXPECT_EQ(rigid.udtActualDesign.iNumLongBars, rigid.udtOptions[1].iNumLongBars);
            EXPECT_GT(project.udtShaftsSI.udtShaft[1].udtQuantities.rTotalRebarWt, 0);
        }
    }

    // Axial capacity, rigid and finite-element moments and cage lengths: what
    // does not depend on the bar table.
    Results DesignResults() const
    {
        const auto in = static_cast<UnitSystem>(project.udtShafts.udtShaft[1].udtDesignParams.iInpUnits);
        const auto out = static_cast<UnitSystem>(project.udtShafts.udtShaft[1].udtDesignParams.iOutUnits);
        const ShaftRecord& design = project.udtShafts.udtShaft[1];
        const ShaftRecord& designSI = project.udtShaftsSI.udtShaft[1];
        Results r;
        for (const auto& [which, axial, units] : {std::tuple{"axial ", &project.udtAxial, in},
                                                  std::tuple{"axial output ", &project.udtAxialOut, out}}) {
            const std::string w = which;
            r.emplace_back(w + "total", InSI(axial->rTotalAxialCapacity, kForce, units));
            r.emplace_back(w + "pull-out", InSI(axial->rPullOutCapacity, kForce, units));
            r.emplace_back(w + "end bearing", InSI(axial->udtAxialParams.rEndBearing, kForce, units));
            r.emplace_back(w + "skin", InSI(axial->udtAxialParams.rAllowSkinResistance, kForce, units));
            for (int32_t k = 1; k <= design.iNumAllLoadComb; ++k)
                r.emplace_back(w + "settlement " + std::to_string(k), InSI(axial->rSettlement[k], kSettlement, units));
        }
        for (int32_t k = 1; k <= design.iNumAllLoadComb; ++k) {
            const std::string c = " unfactored " + std::to_string(k);
            const UnfactoredCombRecord& si = designSI.udtAllLoadCombs[k];
            const UnfactoredCombRecord& output = design.udtAllLoadCombs[k];
            r.emplace_back("rigid Mx" + c, si.rMaxMomentX);
            r.emplace_back("rigid Mz" + c, si.rMaxMomentZ);
            r.emplace_back("rigid output Mz" + c, InSI(output.rMaxMomentZ, kMoment, out));
            r.emplace_back("base pressure" + c, si.rMaxSoilPressureX);
            r.emplace_back("output base pressure" + c, InSI(output.rMaxSoilPressureX, kReportedPressure, out));
            r.emplace_back("output allowable pressure" + c, InSI(output.rAllSoilPressure, kReportedPressure, out));
            r.emplace_back("overturning safety X" + c, output.rFSOverturningX);
            r.emplace_back("overturning safety Z" + c, output.rFSOverturningZ);
        }
        for (int32_t k = 1; k <= design.iNumUltLoadComb; ++k) {
            const std::string c = " factored " + std::to_string(k);
            r.emplace_back("rigid Mx" + c, designSI.udtUltLoadCombs[k].rMaxMomentX);
            r.emplace_back("rigid Mz" + c, designSI.udtUltLoadCombs[k].rMaxMomentZ);
            r.emplace_back("rigid design M" + c, designSI.udtDesUltLoadCombs[k].rMaxMomentZ);
            r.emplace_back("rigid cross-over" + c, designSI.udtDesUltLoadCombs[k].rMomCrossOverDistZ);
            r.emplace_back("rigid output design M" + c, InSI(design.udtDesUltLoadCombs[k].rMaxMomentZ, kMoment, out));
            r.emplace_back("FE design M" + c, context->State().feMoments.rFEDesignMoment[k]);
            // The output diagrams near the head.
            for (const auto& [direction, diagram] : {std::pair{" X", &project.udtUltFlexResultsX[k]},
                                                     std::pair{" Z", &project.udtUltFlexResultsZ[k]}}) {
                const FlexAnaResultStructure& head = diagram->udtOutResults;
                r.emplace_back("FE head deflection" + c + direction, InSI(head.rDisplacement[1], kLength, out));
                r.emplace_back("FE moment at node 2" + c + direction, InSI(head.rBendingMoment[2], kMoment, out));
            }
        }
        r.emplace_back("rigid cage", designSI.rRebarCageLength);
        r.emplace_back("FE cage", context->State().feMoments.rFECageLength);
        return r;
    }

    // Bars, ties and capacities of every alternative of both bases, in SI.
    Results Reinforcement() const
    {
        const auto out = static_cast<UnitSystem>(project.udtShafts.udtShaft[1].udtDesignParams.iOutUnits);
        Results r;
        for (const auto& [basis, design] : {std::pair{"rigid ", &project.udtRigidDesign},
                                            std::pair{"FE ", &project.udtFEDesign}}) {
            for (int32_t o = 1; o <= design->iNumOptions; ++o) {
                const RebarDesignRecord& option = design->udtOptions[o];
                const std::string w = basis + std::to_string(o) + " ";
                r.emplace_back(w + "bar size", option.udtLongBar.iSize);
                r.emplace_back(w + "bar diameter", InSI(option.udtLongBar.rDiameter, kBarLength, out));
                r.emplace_back(w + "bars", option.iNumLongBars);
                r.emplace_back(w + "steel area", InSI(option.rAreaProvided, kArea, out));
                r.emplace_back(w + "bar spacing", InSI(option.rLongBarSpacing, kBarLength, out));
                for (int32_t k = 1; k <= option.iNumUltChecks; ++k) {
                    const UltCapacityCheck& check = option.udtUltCapacity[k];
                    const std::string c = w + "check " + std::to_string(k) + " ";
                    r.emplace_back(c + "phiPn", InSI(check.rAllowedAxialLoad, kForce, out));
                    r.emplace_back(c + "phiMn", InSI(check.rAllowedMoment, kMoment, out));
                    r.emplace_back(c + "status", check.iStatus);
                }
                r.emplace_back(w + "tie size", option.udtTieBar.iSize);
                r.emplace_back(w + "ties", option.iNumTies);
                r.emplace_back(w + "remaining ties", option.iRemainTieNo);
                r.emplace_back(w + "tie spacing", InSI(option.rTieSpacing, kBarLength, out));
                r.emplace_back(w + "required tie spacing", InSI(option.rReqTieSpacing, kBarLength, out));
                r.emplace_back(w + "required tie area", InSI(option.rReqTieArea, kArea, out));
                r.emplace_back(w + "cage", InSI(option.rCageLength, kLength, out));
                r.emplace_back(w + "tie area per length",
                               InSI(option.rReqTieArea, kArea, out) / InSI(option.rCageLength, kLength, out));
            }
        }
        return r;
    }

    // The required tie area per length of both bases, in m²/m.
    Results TieAreaPerLength() const
    {
        Results r;
        for (const Results::value_type& result : Reinforcement()) {
            if (result.first.ends_with("tie area per length")) r.push_back(result);
        }
        return r;
    }

    // Every alternative with bars carries every factored combination, and its
    // ties provide the required area.
    void ExpectAdequate() const
    {
        for (const DesignResultRecord* design : {&project.udtRigidDesign, &project.udtFEDesign}) {
            ASSERT_EQ(design->iNumOptions, 3);
            for (int32_t o = 1; o <= design->iNumOptions; ++o) {
                const RebarDesignRecord& option = design->udtOptions[o];
                SCOPED_TRACE("alternative " + std::to_string(o));
                ASSERT_GT(option.iNumLongBars, 0);
                ASSERT_EQ(option.iNumUltChecks, project.udtShafts.udtShaft[1].iNumUltLoadComb);
                for (int32_t k = 1; k <= option.iNumUltChecks; ++k) {
                    const UltCapacityCheck& check = option.udtUltCapacity[k];
                    EXPECT_EQ(check.iStatus, -1) << "combination " << k;
                    EXPECT_GE(check.rAllowedAxialLoad, check.rAppliedAxialLoad) << "combination " << k;
                    EXPECT_GE(check.rAllowedMoment, std::fabs(check.rAppliedMoment)) << "combination " << k;
                }
                EXPECT_GT(option.iNumTies, 1);
                EXPECT_GE(option.iNumTies * option.udtTieBar.rArea, option.rReqTieArea);
            }
        }
    }

    std::unique_ptr<DesignRunContext> context;
};

struct FullDesignCase {
    const char* name;
    PhysicalDesign (*design)();
    bool shearNeedsTies;  // else the shear needs no ties and the cage stops short of the tip
};

void PrintTo(const FullDesignCase& c, std::ostream* os) { *os << c.name; }

class SameResultsInEveryUnitSystem : public FullRun, public ::testing::WithParamInterface<FullDesignCase> {};

TEST_P(SameResultsInEveryUnitSystem, AxialMomentsBarsAndTies)
{
    const PhysicalDesign d = GetParam().design();
    Run(d, UnitSystem::SI, UnitSystem::SI);
    const Results design = DesignResults();
    const Results reinforcement = Reinforcement();
    const Results tieArea = TieAreaPerLength();
    ExpectAdequate();
    EXPECT_GE(DesignSI().rRebarCageLength, context->State().feMoments.rFECageLength);
    // The rule kept for the engineer gives the cage the run set, and says why.
    EXPECT_TRUE(project.cageRule.ran);
    EXPECT_FLOAT_EQ(ProgramCageLength(project.cageRule, 0), DesignSI().rRebarCageLength);
    EXPECT_FLOAT_EQ(ProgramCageLength(project.cageRule, 1), context->State().feMoments.rFECageLength);
    EXPECT_EQ(CageSetter(project.cageRule, 0) == CageSetBy::ShearTies, GetParam().shearNeedsTies);
    if (GetParam().shearNeedsTies) {
        EXPECT_GT(project.udtRigidDesign.udtOptions[1].rReqTieArea, 0);
    } else {
        // No shear ties: the rigid cage keeps its own length, here that of
        // the finite-element cage, whose moments never die out.
        EXPECT_EQ(project.udtRigidDesign.udtOptions[1].rReqTieArea, 0);
        EXPECT_EQ(DesignSI().rRebarCageLength, context->State().feMoments.rFECageLength);
    }

    {
        SCOPED_TRACE("metric");
        Run(d, UnitSystem::Metric, UnitSystem::Metric);
        ExpectSame(DesignResults(), design);
        ExpectSame(Reinforcement(), reinforcement);
    }
    {
        SCOPED_TRACE("SI with English output");
        Run(d, UnitSystem::SI, UnitSystem::English);
        ExpectSame(DesignResults(), design);
    }
    const Results englishReinforcement = Reinforcement();
    {
        SCOPED_TRACE("English");
        Run(d, UnitSystem::English, UnitSystem::English);
        ExpectSame(DesignResults(), design);
        ExpectSame(Reinforcement(), englishReinforcement);
        ExpectAdequate();
        // Here the tie area does not depend on the depth of the cage: ACI 318-02
        // 11.5.5.3's minimum (50 bw s / fy) governs the belled shaft, and the
        // auger-cast shaft needs none.
        ExpectSame(TieAreaPerLength(), tieArea);
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, SameResultsInEveryUnitSystem,
                         ::testing::Values(FullDesignCase{"BelledDrilledShaft", BelledShaft, true},
                                           FullDesignCase{"AugerCastShaftInLayeredSoil", AugerCastShaft, false}),
                         [](const ::testing::TestParamInfo<FullDesignCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace fundara::testing
