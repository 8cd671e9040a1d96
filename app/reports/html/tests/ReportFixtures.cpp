#include "ReportFixtures.h"

#include "reports/html/HtmlReportDocument.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>

namespace fundara::html::test {

namespace {

LoadCaseRecord Load(const char* name, float axial, float shearX, float shearZ, float momX, float momZ)
{
    LoadCaseRecord load;
    load.sCase = name;
    load.rAxialload = axial;
    load.rShearX = shearX;
    load.rShearZ = shearZ;
    load.rMomX = momX;
    load.rMomZ = momZ;
    return load;
}

template <class Comb>
Comb Combination(const char* text, const LoadCaseRecord& totals)
{
    Comb comb;
    comb.sComb = text;
    comb.rAxialload = totals.rAxialload;
    comb.rShearX = totals.rShearX;
    comb.rShearZ = totals.rShearZ;
    comb.rMomX = totals.rMomX;
    comb.rMomZ = totals.rMomZ;
    return comb;
}

SoilLayerRecord Layer(const char* name, float depth, float cohesion, float angle, float unitWeight)
{
    SoilLayerRecord layer;
    layer.sName = name;
    layer.rDepth = depth;
    layer.rCohesion = cohesion;
    layer.rIntAngleFriction = angle;
    layer.rUnitWt = unitWeight;
    return layer;
}

void FillProjectInfo(ProjectInfoRecord& info)
{
    info.sCoName = "Veltrane Consulting";
    info.sCoAdd = "12 Main Street";
    info.sProjName = "Caf\xC3\xA9 <A&B> \"Q\"";
    info.sProjLoc = "Austin";
    info.sClientName = "\xCE\xA9mega Power";
    info.sProjNo = "P-17";
    info.sPlantType = "Substation";
    info.sProjYear = "2026";
    info.sJobType = "Foundation";
    info.sEngineer = "Engineer";
    info.sChecker = "Checker";
}

void FillParameters(DesignParameterRecord& p)
{
    p.iInpUnits = 0;
    p.iOutUnits = 0;
    p.sCodeType = "American";
    p.sCodeVersion = "ACI 318 - 2002";
    p.rConcStrength = 4000;
    p.rConcUnitWt = 150;
    p.rConcCover = 3;
    p.rRebarYieldStrength = 60;
    p.rRebarUnitWt = 490;
    p.rRebarModElas = 29000;
    p.rMinRebarSpac = 4;
    p.rPierMinReinfRatio = 0.005f;
    p.iMaxNumRebars = 30;
    p.sSoilType = "Clay";
    p.rSoilUnitWt = 120;
    p.rBasicAllSoilPressure = 3000;
    p.rSoilCohesion = 500;
    p.rIntFrictionAngle = 30;
    p.bInclAllWindSoilPressure = -1;
    p.rWindIncreasePercent = 33.3f;
    p.bInclAllEQSoilPressure = 0;
    p.rEQIncreasePercent = 33.3f;
    p.bInclAllTestSoilPressure = 0;
    p.rFSLatStability = 1.5f;
    p.rFSOverturning = 1.5f;
    p.rFSSoilCohesion = 2;
    p.rFSUplift = 1.5f;
    p.iLongMaxEngRebarSize = 11;
    p.iLongMinEngRebarSize = 5;
    p.iTieMaxEngRebarSize = 5;
    p.iTieMinEngRebarSize = 3;
    p.iLongMaxMetRebarSize = 36;
    p.iLongMinMetRebarSize = 16;
    p.iTieMaxMetRebarSize = 16;
    p.iTieMinMetRebarSize = 10;
    p.iDecimalDisplay = 2;
    p.sNumberFormat = "###0.00";
}

void FillAxial(AxialCapacityRecord& axial)
{
    AxialParamRecord& a = axial.udtAxialParams;
    a.iAxialCapMethod = 1;
    a.bConsiderEndBearing = -1;
    a.bProgSkinResistance = 0;
    a.rTipCohesion = 800;
    a.rTipSoilUnitWt = 125;
    a.rTipAngleOfFriction = 32;
    a.rSFEndBearing = 3;
    a.rSFSkinFriction = 2;
    a.rSFPullOut = 2.5f;
    a.rPercEndBearing = 100;
    a.rPercSkinResistance = 100;
    axial.udtUserSkinFactors.Redim(2);
    axial.udtUserSkinFactors[1].rAlpha = 0.55f;
    axial.udtUserSkinFactors[1].rBeta = 0.25f;
    axial.udtUserSkinFactors[2].rAlpha = 0.6f;
    axial.udtUserSkinFactors[2].rBeta = 0.3f;
}

// A lateral result on three nodes at depths 0, 10 and 20, its values `scale`
// times those of the first combination. The node shears are 4 at the head
// and 0 at the tip times `scale`.
FlexResults LateralResult(float scale)
{
    FlexResults r;
    r.iNumNodes = 3;
    r.iNumElements = 2;
    r.udtNode.Redim(3);
    for (int j = 1; j <= 3; ++j) r.udtNode[j].rDepth = 10.0f * static_cast<float>(j - 1);
    r.rDisplacementVector.Redim(6);
    const float rotations[] = {0.01f, 0.004f, -0.001f};
    const float deflections[] = {0.0123456f, 0.002f, -0.0004f};
    for (int j = 1; j <= 3; ++j) {
        r.rDisplacementVector[2 * j - 1] = scale * rotations[j - 1];
        r.rDisplacementVector[2 * j] = scale * deflections[j - 1];
    }
    r.udtOutResults.rElementShearForce.Redim(2);
    r.udtOutResults.rElementShearForce[1] = scale * 5;
    r.udtOutResults.rElementShearForce[2] = scale * -3.25f;
    // Soil forces that balance the element shears: 4 at the head, 0 at the tip.
    r.rSpringForceVector.Redim(3);
    r.rSpringForceVector[1] = scale * 1;
    r.rSpringForceVector[2] = scale * -8.25f;
    r.rSpringForceVector[3] = scale * 3.25f;
    r.udtElement.Redim(2);
    for (int e = 1; e <= 2; ++e) {
        r.udtElement[e].rSoilSubgradeModulus = 1000;
        r.udtElement[e].rShaftDiameter = 1;
    }
    r.udtOutResults.rBendingMoment.Redim(3);
    r.udtOutResults.rBendingMoment[2] = scale * 20;
    r.udtOutResults.rBendingMoment[3] = scale * 0.7f;
    return r;
}

BoundedArray<FlexResults> LateralResults(std::initializer_list<float> scales)
{
    BoundedArray<FlexResults> results(static_cast<int32_t>(scales.size()));
    int i = 1;
    for (const float scale : scales) results[i++] = LateralResult(scale);
    return results;
}

// What a run leaves for the report, in output units: the axial capacity, the
// checks of the unfactored combinations (the second falls short of the
// stability ratio), the lateral results and the rigid basis's bar design.
void FillResults(ProjectState& project)
{
    ShaftRecord& d = project.udtShafts.udtShaft[project.iCurrentShaft];
    d.bWarningsPresent = -1;
    project.udtDesAllCombResults.Redim(2);
    project.udtAxialOut.rTotalAxialCapacity = 400;
    project.udtAxialOut.rPullOutCapacity = 60;
    project.udtAxialOut.rSettlement.Redim(2);
    d.udtDesAllLoadCombs.Redim(2);
    const float settlement[] = {0.12f, 0.15f};
    const float bearing[] = {2.5f, 3.1f};
    const float allowable[] = {3, 4};
    const float overturning[] = {20, 116};
    const float resisting[] = {80, 150};
    const float stability[] = {4, 1.293f};
    for (int i = 1; i <= 2; ++i) {
        project.udtDesAllCombResults[i].rAxialload = 250;
        project.udtAxialOut.rSettlement[i] = settlement[i - 1];
        UnfactoredCombRecord& c = d.udtDesAllLoadCombs[i];
        c.rMaxSoilPressureX = bearing[i - 1];
        c.rAllSoilPressure = allowable[i - 1];
        c.rOverturnMomZ = overturning[i - 1];
        c.rResistMomZ = resisting[i - 1];
        c.rFSOverturningZ = stability[i - 1];
    }
    project.udtAllFlexResultsX = LateralResults({1, 2});
    project.udtAllFlexResultsZ = LateralResults({0.5f, 1.5f});
    project.udtUltFlexResultsX = LateralResults({3});
    project.udtUltFlexResultsZ = LateralResults({2.5f});

    project.iShaftType = 0;
    project.iAnalysisBasis = 0;
    RebarDesignRecord& bars = project.udtRigidDesign.udtActualDesign;
    bars.udtLongBar.iSize = 8;
    bars.udtLongBar.rDiameter = 1;
    bars.rReinfRatio = 0.0062f;
    bars.iNumLongBars = 12;
    bars.udtTieBar.iSize = 4;
    bars.iNumTies = 22;
    bars.rTieSpacing = 12;
}

}  // namespace

ShaftRecord& Design(ProjectState& project)
{
    return project.udtShafts.udtShaft[project.iCurrentShaft];
}

ProjectState SmallEnglishDesign()
{
    ProjectState project;
    project.udtShafts.iNumShafts = 1;
    project.udtShafts.udtShaft.Redim(1);
    project.iCurrentShaft = 1;
    ShaftRecord& d = Design(project);
    d.sShaftName = "KV 1";
    FillProjectInfo(d.udtProjectInfo);
    FillParameters(d.udtDesignParams);
    d.rShaftDia = 3;
    d.rTotalLength = 20;
    d.rShaftShapeFactor = 1;
    d.rWeatheringZone = 2;
    d.rDepthBelowWeatheringZone = 18;
    d.rGradeElevation = 100;
    d.rHtAboveGrade = 0.5f;
    d.rDepthOfWaterTable = 10;

    d.udtSoil.iNumLayers = 2;
    d.udtSoil.udtSoilProfile.Redim(2);
    d.udtSoil.udtSoilProfile[1] = Layer("Stiff Clay", 8, 1500, 0, 120);
    d.udtSoil.udtSoilProfile[2] = Layer("Dense Sand", 12, 0, 34, 125);
    project.udtFlexInput.rConcElasModulus = 3605;
    project.udtFlexInput.rConstSubgradeModulus = 50;
    project.udtFlexInput.rLayerSubgradeModulus.Redim(2);
    project.udtFlexInput.rLayerSubgradeModulus[1] = 40;
    project.udtFlexInput.rLayerSubgradeModulus[2] = 80;
    project.udtFlexInput.rLayerMomOfInertia.Redim(2);
    project.udtFlexInput.rLayerMomOfInertia[1] = 3.976f;
    project.udtFlexInput.rLayerMomOfInertia[2] = 3.976f;
    FillAxial(project.udtAxial);

    d.iNumLoadCase = 2;
    d.udtLoads.Redim(2);
    d.udtLoads[1] = Load("Dead", 250, 5, 2, -12.5f, 20);
    d.udtLoads[2] = Load("Wind", 0, 12, 3, 40, 96);
    d.iNumAllLoadComb = 2;
    d.udtAllLoadCombs.Redim(2);
    d.udtAllLoadCombs[1] = Combination<UnfactoredCombRecord>("Dead", d.udtLoads[1]);
    d.udtAllLoadCombs[2] = Combination<UnfactoredCombRecord>("Dead  +  Wind", Load("", 250, 17, 5, 27.5f, 116));
    d.iNumUltLoadComb = 1;
    d.udtUltLoadCombs.Redim(1);
    d.udtUltLoadCombs[1] =
        Combination<FactoredCombRecord>("1.2Dead  +  1.6Wind", Load("", 300, 25.2f, 7.2f, 49, 177.6f));
    FillResults(project);
    return project;
}

void UseFHWAMethod(ProjectState& project)
{
    project.bUseFHWAMethod = -1;
    project.udtAxial.udtAxialParams.bProgSkinResistance = -1;
    project.udtBlowCounts.iNumLayers = 2;
    project.udtBlowCounts.udtBlowCounts.Redim(2);
    project.udtBlowCounts.udtBlowCounts[2].rBlowCount = 30;
}

std::vector<uint8_t> FixedSketchPng()
{
    std::ifstream file(std::string(FUNDARA_HTML_TEST_DATA) + "/sketch-4x3.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> ReportLines(const ProjectState& project)
{
    return WriteHtmlReport({project, "12/17/2026", 3, 0, FixedSketchPng()});
}

namespace {

// The texts of a design that come from the engineer, in the order of the report.
std::vector<std::string> ProjectTexts(const ProjectState& p)
{
    const ShaftRecord& d = p.udtShafts.udtShaft[p.iCurrentShaft];
    const ProjectInfoRecord& i = d.udtProjectInfo;
    std::vector<std::string> texts = {i.sCoName,     i.sCoAdd,   i.sProjName,  i.sProjLoc, i.sClientName,
                                      i.sProjNo,     i.sPlantType, i.sProjYear, i.sJobType, d.udtDesignParams.sCodeType,
                                      d.udtDesignParams.sSoilType};
    for (int k = 1; k <= d.udtSoil.iNumLayers; ++k) texts.push_back(d.udtSoil.udtSoilProfile[k].sName);
    for (int k = 1; k <= d.iNumLoadCase; ++k) texts.push_back(d.udtLoads[k].sCase);
    for (int k = 1; k <= d.iNumAllLoadComb; ++k) texts.push_back(d.udtAllLoadCombs[k].sComb);
    for (int k = 1; k <= d.iNumUltLoadComb; ++k) texts.push_back(d.udtUltLoadCombs[k].sComb);
    return texts;
}

}  // namespace

void WriteReportForReader(const std::string& stem, const std::vector<uint8_t>& report, const ProjectState& project)
{
    std::ofstream(stem + ".html", std::ios::binary)
        .write(reinterpret_cast<const char*>(report.data()), static_cast<std::streamsize>(report.size()));
    std::ofstream texts(stem + ".texts", std::ios::binary);
    for (const std::string& text : ProjectTexts(project)) texts << text << '\0';
}

std::vector<std::string> Section(const ProjectState& project, const std::string& heading)
{
    const std::vector<std::string> lines = ReportLines(project);
    auto first = std::find(lines.begin(), lines.end(), heading);
    if (first == lines.end()) return {};
    auto last = std::find(first, lines.end(), "</DIV>");
    return {first, last};
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

bool HasRun(const std::vector<std::string>& lines, const std::vector<std::string>& expected)
{
    return std::search(lines.begin(), lines.end(), expected.begin(), expected.end()) != lines.end();
}

bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::size_t CountOf(const std::vector<std::string>& lines, const std::string& prefix)
{
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

}  // namespace fundara::html::test
