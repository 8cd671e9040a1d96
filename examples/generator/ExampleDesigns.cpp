#include "ExampleDesigns.h"

#include "model/ShaftQuantities.h"
#include "model/UnitConversion.h"
#include "settings/DesignParameterDefaults.h"
#include "settings/SettingsKeys.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace fundara::examples {

namespace {

// One soil layer as the engineer enters it, in the design's input units:
// thickness ft | m, cohesion psf | kgf/cm² | kPa, unit weight pcf | kgf/m³ |
// kN/m³, subgrade modulus kip/ft³ | kgf/cm³ | MN/m³.
struct Layer {
    const char* soil;
    float thickness;
    float frictionAngle;  // degrees
    float cohesion;
    float unitWeight;
    float subgradeModulus;
};

// Loads in kip, kip-ft | kgf, kgf-m | kN, kN-m: a dead load, a live load and
// a wind load acting in X.
struct Loads {
    float dead;
    float live;
    float windShear;
    float windMoment;
};

// k = A + B zⁿ of the lateral model, in the input unit system's modulus unit
// with z in ft | m | m; unused when the layers carry their own moduli.
struct ModulusEquation {
    bool used = false;
    float a = 0;
    float b = 0;
    float n = 0;
};

struct Example {
    UnitSystem units;
    const char* projectName;
    const char* shaftName;
    const char* description;
    float shaftDiameter;      // ft | m
    float bellDiameter;       // ft | m, 0 without a bell
    float bellHeight;         // ft | m
    float heightAboveGrade;   // ft | m
    float neglectedZone;      // ft | m: top zone without soil resistance
    float lengthBelowZone;    // ft | m
    float waterTable;         // depth below grade, ft | m
    std::vector<Layer> layers;
    Loads loads;
    ModulusEquation equation;
    float ultEndBearing;      // ultimate unit end bearing, psf | kgf/cm² | kPa
    float ultSkinFriction;    // ultimate unit skin friction, psf | kgf/cm² | kPa
};

// Foundations of substation equipment, signs, lighting masts and lines, each
// showing the feature its caption names.
const std::vector<Example>& Examples()
{
    static const std::vector<Example> examples{
        // 0: a belled shaft bearing in very stiff clay, Imperial.
        {UnitSystem::English, "Substation Expansion", "Transformer Pier T1",
         "Belled pier for a transformer support, bell in very stiff clay", 3, 7.5f, 3.5f, 0, 0, 24, 30,
         {{"Clay", 10, 0, 1500, 120, 100}, {"Clay", 20, 0, 3000, 125, 250}},
         {120, 40, 12, 150}, {}, 27000, 600},
        // 1: a straight shaft in sand over clay, SI.
        {UnitSystem::SI, "Wind Farm Access Road", "Sign Gantry Leg G2",
         "Straight shaft for an overhead sign gantry", 1.2f, 0, 0, 0, 0, 10, 4,
         {{"Sand", 4, 32, 0, 18.5f, 25}, {"Clay", 10, 0, 75, 19, 35}},
         {450, 150, 60, 320}, {}, 1000, 45},
        // 2: one modulus for the whole depth, Metric.
        {UnitSystem::Metric, "Harbour Lighting", "High Mast Pole M4",
         "High mast lighting pole in uniform stiff clay: constant subgrade modulus", 1.0f, 0, 0, 0, 0, 9, 6,
         {{"Clay", 5, 0, 0.8f, 1900, 3.0f}, {"Clay", 7, 0, 0.8f, 1900, 3.0f}},
         {25000, 5000, 4000, 30000}, {}, 7.5f, 0.35f},
        // 3: modulus growing linearly with depth, SI.
        {UnitSystem::SI, "Coastal Transmission Line", "Tower 37 Leg A",
         "Shaft in medium dense sand: subgrade modulus growing linearly with depth", 1.5f, 0, 0, 0, 0, 12, 3,
         {{"Sand", 6, 30, 0, 18, 0}, {"Sand", 9, 34, 0, 19.5f, 0}},
         {600, 100, 90, 540}, {true, 5, 4, 1}, 1500, 50},
        // 4: a modulus for each layer, SI.
        {UnitSystem::SI, "Rail Electrification", "Portal Foundation P12",
         "Portal upright in layered ground: a subgrade modulus for each layer", 1.2f, 0, 0, 0, 0, 11, 2.5f,
         {{"Clay", 2.5f, 0, 40, 18, 10}, {"Sand", 4, 33, 0, 19, 40}, {"Clay", 7, 0, 120, 20, 60}},
         {350, 80, 55, 300}, {}, 1100, 40},
        // 5: soft fill at the top whose resistance is neglected, Imperial.
        {UnitSystem::English, "Highway Interchange", "Overhead Sign OS-5",
         "Overhead sign foundation: the top 4 ft of soft fill neglected", 3, 0, 0, 0, 4, 20, 25,
         {{"Clay", 4, 0, 500, 110, 30}, {"Clay", 26, 0, 2500, 122, 200}},
         {30, 5, 15, 180}, {}, 22500, 500},
        // 6: the same sign with every layer resisting, Imperial.
        {UnitSystem::English, "Highway Interchange", "Overhead Sign OS-6",
         "Overhead sign foundation: every layer resists, none neglected", 3, 0, 0, 0, 0, 24, 25,
         {{"Clay", 4, 0, 1200, 115, 80}, {"Clay", 26, 0, 2500, 122, 200}},
         {30, 5, 15, 180}, {}, 22500, 500},
        // 7: a pier whose top stands 2 ft above grade, Imperial.
        {UnitSystem::English, "Switchyard Upgrade", "Breaker Support B3",
         "Breaker support pier with its top 2 ft above grade", 2.5f, 0, 0, 2, 0, 16, 20,
         {{"Clay", 8, 0, 2000, 120, 150}, {"Clay", 20, 0, 3000, 125, 250}},
         {25, 10, 8, 60}, {}, 27000, 600},
    };
    return examples;
}

void SetLoads(ShaftRecord& design, const Loads& loads)
{
    design.iNumLoadCase = 3;
    design.udtLoads.Redim(3);
    design.udtLoads[1] = {"Dead", loads.dead, 0, 0, 0, 0};
    design.udtLoads[2] = {"Live", loads.live, 0, 0, 0, 0};
    design.udtLoads[3] = {"Wind", 0, loads.windShear, 0, 0, loads.windMoment};

    struct Combination {
        const char* text;
        float dead, live, wind;
    };
    // ACI 318-02 9.2 (U = 1.4D; 1.2D + 1.6L; 1.2D + 1.6W + 1.0L; 0.9D + 1.6W)
    // and the service combinations D + L and D + W.
    const Combination service[] = {{"1.0Dead  +  1.0Live", 1, 1, 0}, {"1.0Dead  +  1.0Wind", 1, 0, 1}};
    const Combination factored[] = {{"1.4Dead", 1.4f, 0, 0},
                                    {"1.2Dead  +  1.6Live", 1.2f, 1.6f, 0},
                                    {"1.2Dead  +  1.0Live  +  1.6Wind", 1.2f, 1, 1.6f},
                                    {"0.9Dead  +  1.6Wind", 0.9f, 0, 1.6f}};
    const auto fill = [](auto& list, int16_t& count, const auto& combinations) {
        count = static_cast<int16_t>(std::size(combinations));
        list.Redim(count);
        for (int16_t i = 1; i <= count; ++i) {
            const Combination& c = combinations[i - 1];
            list[i].sComb = c.text;
            list[i].rAllFactors.Redim(3);
            list[i].rAllFactors[1] = c.dead;
            list[i].rAllFactors[2] = c.live;
            list[i].rAllFactors[3] = c.wind;
        }
    };
    fill(design.udtAllLoadCombs, design.iNumAllLoadComb, service);
    fill(design.udtUltLoadCombs, design.iNumUltLoadComb, factored);
}

}  // namespace

ProjectState BuildExample(std::size_t index, SettingsStore& store, MessageService& messages)
{
    const Example& example = Examples().at(index);
    const std::string units = std::to_string(static_cast<int>(example.units));
    store.SaveSetting(settings::InpUnits, units);
    store.SaveSetting(settings::OutUnits, units);

    ProjectState project;
    project.iNumDesigns = 1;
    project.iCurrentShaft = 1;
    project.udtShafts.iNumShafts = 1;
    project.udtShafts.udtShaft.Redim(1);
    int16_t parametersSet = 0;
    if (SetDesignParameters(project, parametersSet, store, messages) != 0)
        throw std::runtime_error("the design parameter defaults could not be loaded");
    project.bParametersSet = parametersSet;

    ShaftRecord& design = project.udtShafts.udtShaft[1];
    design.sShaftName = example.shaftName;
    ProjectInfoRecord& info = design.udtProjectInfo;
    info.sCoName = "Fundara Example Projects";
    info.sProjName = example.projectName;
    info.sProjDesc = example.description;
    info.sEngineer = "Example";
    info.sJobType = "Drilled Shaft";

    design.rShaftDia = example.shaftDiameter;
    design.rBellDia = example.bellDiameter;
    design.rLenBell = example.bellHeight;
    design.rHtAboveGrade = example.heightAboveGrade;
    design.rWeatheringZone = example.neglectedZone;
    design.rDepthBelowWeatheringZone = example.lengthBelowZone;
    design.rDepthOfWaterTable = example.waterTable;
    design.rShaftShapeFactor = 1;
    DeriveShaftLengths(design);

    const auto layers = static_cast<int16_t>(example.layers.size());
    design.udtSoil.iNumLayers = layers;
    design.udtSoil.udtSoilProfile.Redim(layers);
    design.udtSoil.udtLayerRect.Redim(layers);
    FlexInputRecord& flex = project.udtFlexInput;
    flex.rLayerSubgradeModulus.Redim(layers);
    flex.rLayerMomOfInertia.Redim(layers);
    for (int16_t i = 1; i <= layers; ++i) {
        const Layer& layer = example.layers[static_cast<std::size_t>(i - 1)];
        design.udtSoil.udtSoilProfile[i] = {layer.soil, layer.thickness, layer.frictionAngle, layer.cohesion,
                                            layer.unitWeight, 0, 0, 0, -1};
        flex.rLayerSubgradeModulus[i] = layer.subgradeModulus;
    }
    flex.bUseSubgradeModEquation = example.equation.used ? -1 : 0;
    flex.rSubgradeModA = example.equation.a;
    flex.rSubgradeModB = example.equation.b;
    flex.rSubgradeModN = example.equation.n;

    SetLoads(design, example.loads);

    // Axial capacity from direct ultimate values, end bearing and skin
    // friction both counted in full.
    AxialCapacityRecord& axial = project.udtAxial;
    axial.iNumLayers = layers;
    axial.udtComputedSkinFactors.Redim(layers);
    axial.udtUserSkinFactors.Redim(layers);
    axial.rSettlement.Redim(design.iNumAllLoadComb);
    AxialParamRecord& params = axial.udtAxialParams;
    params.iAxialCapMethod = 0;
    params.bConsiderEndBearing = -1;
    params.rUltEndBearing = example.ultEndBearing;
    params.rUltSkinResistance = example.ultSkinFriction;
    params.rPercEndBearing = 100;
    params.rPercSkinResistance = 100;
    params.rSFEndBearing = 3;
    params.rSFSkinFriction = 2;
    params.rSFPullOut = 2;
    return project;
}

}  // namespace fundara::examples
