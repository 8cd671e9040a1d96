#include "RunTestSupport.h"

#include "settings/SizeTables.h"

#include <random>

namespace fundara::testing {

float Entered(float valueSI, const PerSystem<const char*>& unitNames, UnitSystem units)
{
    return ConvertValueFromSI(valueSI, unitNames.For(units));
}

double InSI(float value, const PerSystem<const char*>& unitNames, UnitSystem units)
{
    float factor = 0;
    return GetConversionFactor(value, unitNames.For(units), factor);
}

ShaftRecord SmallDesign(UnitSystem units)
{
    const EntryUnits in{units};

    ShaftRecord design;
    design.sShaftName = "Pier A";
    design.rShaftDia = in.Length(1);
    design.rDepthBelowWeatheringZone = in.Length(10);
    design.rLenShaft = in.Length(10);
    design.rTotalLength = in.Length(10);
    design.rDepthOfWaterTable = in.Length(20);
    design.rShaftShapeFactor = 1;

    DesignParameterRecord& p = design.udtDesignParams;
    p.iInpUnits = p.iOutUnits = units;
    p.sCodeType = "American";
    p.sCodeVersion = "ACI 318 - 2002";
    p.rConcStrength = Entered(28000, {"PSI", "KgPerSqCentimeter", "NewtonsPerSqMM"}, units);
    p.rRebarYieldStrength = Entered(420000, {"KSI", "KgPerSqCentimeter", "NewtonsPerSqMM"}, units);
    p.rConcUnitWt = in.UnitWeight(23.6f);
    p.rSoilUnitWt = in.UnitWeight(18);
    p.rBasicAllSoilPressure = in.Pressure(150);
    p.rSoilCohesion = in.Pressure(50);
    p.sSoilType = "Clay";
    p.rFSOverturning = 1.5f;
    p.rFSSoilCohesion = 2;
    p.rFSLatStability = 1.5f;
    p.rFSUplift = 1.5f;
    p.iLongMaxEngRebarSize = 9;
    p.iLongMaxMetRebarSize = 25;
    p.rConcCover = in.BarLength(0.075f);
    p.rMinRebarSpac = in.BarLength(0.075f);
    p.rPierMinReinfRatio = 0.005f;
    p.rRebarUnitWt = in.UnitWeight(77);
    p.rRebarModElas = Entered(200000000, {"KSI", "KgPerSqCentimeter", "KNPerSqMM"}, units);

    design.iNumLoadCase = 2;
    design.udtLoads.Redim(2);
    design.udtLoads[1] = {"Dead", in.Force(500), 0, 0, 0, 0};
    design.udtLoads[2] = {"Wind", 0, in.Force(40), 0, 0, in.Moment(20)};

    design.iNumAllLoadComb = 1;
    design.udtAllLoadCombs.Redim(1);
    design.udtAllLoadCombs[1].sComb = "1.0Dead + 1.0Wind";
    design.udtAllLoadCombs[1].rAllFactors.Redim(2);
    design.udtAllLoadCombs[1].rAllFactors[1] = 1;
    design.udtAllLoadCombs[1].rAllFactors[2] = 1;
    design.iNumUltLoadComb = 1;
    design.udtUltLoadCombs.Redim(1);
    design.udtUltLoadCombs[1].sComb = "1.2Dead + 1.6Wind";
    design.udtUltLoadCombs[1].rAllFactors.Redim(2);
    design.udtUltLoadCombs[1].rAllFactors[1] = 1.2f;
    design.udtUltLoadCombs[1].rAllFactors[2] = 1.6f;

    design.udtSoil.iNumLayers = 1;
    design.udtSoil.udtSoilProfile.Redim(1);
    design.udtSoil.udtLayerRect.Redim(1);
    design.udtSoil.udtSoilProfile[1] = {"Clay", in.Length(12), 0, in.Pressure(50), in.UnitWeight(18), 0, 0, 0, 0};
    return design;
}

void RunFixture::SetUp()
{
    std::random_device random;
    folder = std::filesystem::temp_directory_path() / ("fundara-run-" + std::to_string(random()));
    std::filesystem::create_directories(folder / "user");
    std::filesystem::create_directories(folder / "machine");
    UseSettingsFolders(folder / "user", folder / "machine");
    store = std::make_unique<SettingsStore>();
    StartProject(SmallDesign(UnitSystem::SI));
}

void RunFixture::StartProject(const ShaftRecord& design)
{
    project = ProjectState{};
    project.iNumDesigns = 1;
    project.iCurrentShaft = 1;
    project.udtShafts.iNumShafts = 1;
    project.udtShafts.udtShaft.Redim(1);
    LoadRebarTables(*store, project.udtRebarTables);
    UseDesign(design);
    while (shafts.Count() > 0) shafts.Remove(1);
    shafts.Add("KV 1");
    messages.Clear();
    shell = RecordingShell{};
}

void RunFixture::TearDown()
{
    store.reset();
    std::filesystem::remove_all(folder);
}

void RunFixture::UseDesign(const ShaftRecord& design)
{
    Design() = design;
    const int16_t layers = design.udtSoil.iNumLayers;
    project.udtFlexInput.rLayerSubgradeModulus.Redim(layers);
    project.udtFlexInput.rLayerMomOfInertia.Redim(layers);
    // A stiff clay of 20 MN/m3 for the lateral run, entered in kip/ft3, kgf/cm3 or MN/m3.
    constexpr float kSubgradeModulus[] = {127.32f, 2.0394f, 20.0f};
    for (int16_t layer = 1; layer <= layers; ++layer)
        project.udtFlexInput.rLayerSubgradeModulus[layer] = kSubgradeModulus[design.udtDesignParams.iInpUnits];
    project.udtAxial.iNumLayers = layers;
    project.udtAxial.udtComputedSkinFactors.Redim(layers);
    project.udtAxial.udtUserSkinFactors.Redim(layers);
    project.udtAxial.rSettlement.Redim(design.iNumAllLoadComb);
    // The pull-out safety factor of a new project: a 0 stops the axial capacity.
    project.udtAxial.udtAxialParams.rSFPullOut = 2;
    // Direct values counted in full, as a new project counts them: an
    // ultimate end bearing of 1500 kPa and skin resistance of 50 kPa, so the
    // allowable capacity carries the design's loads.
    const auto system = static_cast<UnitSystem>(design.udtDesignParams.iInpUnits);
    AxialParamRecord& axial = project.udtAxial.udtAxialParams;
    axial.rPercEndBearing = 100;
    axial.rPercSkinResistance = 100;
    axial.rUltEndBearing = Entered(1500, {"PSF", "KgPerSqCentimeter", "KPa"}, system);
    axial.rUltSkinResistance = Entered(50, {"PSF", "KgPerSqCentimeter", "KPa"}, system);
    // End bearing of 150 kPa over the 1 m base, in the design's force unit.
    project.udtAxial.udtAxialParams.rEndBearing =
        Entered(150 * 3.14159f / 4, kForce, static_cast<UnitSystem>(design.udtDesignParams.iInpUnits));
}

DesignRunContext RunFixture::Context()
{
    return {project, shafts, messages, shell, *store, parametersSet, StandardDesignRunSteps(), nullptr, {}};
}

std::vector<std::string> RunFixture::MessageTexts() const
{
    std::vector<std::string> texts;
    for (const ScriptedMessageService::Shown& shown : messages.Messages()) texts.push_back(shown.text);
    return texts;
}

}  // namespace fundara::testing
