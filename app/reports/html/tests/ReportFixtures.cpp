#include "ReportFixtures.h"

#include "reports/html/HtmlReportDocument.h"

#include <fstream>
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
    return project;
}

std::vector<uint8_t> FixedSketchPng()
{
    std::ifstream file(std::string(FUNDARA_HTML_TEST_DATA) + "/sketch-4x3.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> ReportLines(const ProjectState& project)
{
    return HtmlReportLines({project, "12/17/2026", 3, 0, FixedSketchPng()});
}

std::string ReportText(const ProjectState& project)
{
    std::string text;
    for (const std::string& line : ReportLines(project)) text += line + "\n";
    return text;
}

}  // namespace fundara::html::test
