// Times the whole Run command as the Run button starts it, without a window:
// the checks, the axial capacity, the conversion into SI, the three rigid
// analyses and their result stores, the finite-element run and its design
// moments, the longitudinal bars and ties of both bases and the conversion
// into the output units. The design has 10 layers and 20 unfactored and 20
// factored combinations. Every run starts from the same project as entered;
// the median time per run is printed.
//
// Usage: bench_full_run [minimum seconds, default 2]

#include "model/ScriptedMessageService.h"
#include "model/ShaftQuantities.h"
#include "model/UnitConversion.h"
#include "run/DesignRun.h"
#include "settings/SettingsStore.h"
#include "settings/SizeTables.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace fundara;

constexpr int16_t kLayers = 10;
constexpr int16_t kCombinations = 20;  // of each kind
constexpr int16_t kLoadCases = 4;

class QuietShell : public ShellServices {
public:
    void ShowDesignCodeInStatusBar() override {}
    void MarkResultNodes(int16_t) override {}
    int16_t FindNodeIndex(const std::string&) override { return 0; }
    void SetNodeImage(int16_t, int16_t) override {}
    void UpdateInputDataNodeCheck() override {}
    RunProjectFlags& ProjectFlags() override { return flags; }
    RunProjectFlags flags;
};

template <class Combination>
void SizeFactors(BoundedArray<Combination>& combinations)
{
    combinations.Redim(kCombinations);
    for (int16_t k = 1; k <= kCombinations; ++k) combinations[k].rAllFactors.Redim(kLoadCases);
}

// A 1.2 m drilled shaft, 0.5 m above grade and 24 m below, in ten layers of
// alternating clay and sand that stiffen with depth; dead, live, wind and
// earthquake cases; ACI 318-02; entered and reported in SI.
ProjectState MakeProject(SettingsStore& store)
{
    ProjectState project;
    project.iNumDesigns = 1;
    project.iCurrentShaft = 1;
    project.udtShafts.iNumShafts = 1;
    project.udtShafts.udtShaft.Redim(1);
    LoadRebarTables(store, project.udtRebarTables);

    ShaftRecord& shaft = project.udtShafts.udtShaft[1];
    shaft.sShaftName = "Benchmark";
    shaft.rShaftDia = 1.2f;
    shaft.rHtAboveGrade = 0.5f;
    shaft.rWeatheringZone = 1.5f;
    shaft.rDepthBelowWeatheringZone = 22.5f;
    shaft.rDepthOfWaterTable = 5;
    shaft.rShaftShapeFactor = 1;
    DeriveShaftLengths(shaft);

    DesignParameterRecord& p = shaft.udtDesignParams;
    p.iInpUnits = p.iOutUnits = UnitSystem::SI;
    p.sCodeType = "American";
    p.sCodeVersion = "ACI 318 - 2002";
    p.rConcStrength = 28;           // N/mm²
    p.rRebarYieldStrength = 420;    // N/mm²
    p.rRebarModElas = 200;          // kN/mm²
    p.rConcUnitWt = 23.6f;          // kN/m³
    p.rRebarUnitWt = 77;
    p.rConcCover = 75;              // mm
    p.rMinRebarSpac = 100;
    p.rPierMinReinfRatio = 0.005f;
    p.sSoilType = "Clay";
    p.rSoilUnitWt = 19;
    p.rSoilCohesion = 150;          // kPa
    p.rBasicAllSoilPressure = 300;
    p.rFSOverturning = 1.5f;
    p.rFSSoilCohesion = 2;
    p.rFSLatStability = 1.5f;
    p.rFSUplift = 1.5f;
    p.iLongMinEngRebarSize = 6;
    p.iLongMaxEngRebarSize = 10;
    p.iTieMinEngRebarSize = 4;
    p.iTieMaxEngRebarSize = 6;
    p.iLongMinMetRebarSize = 20;
    p.iLongMaxMetRebarSize = 32;
    p.iTieMinMetRebarSize = 12;
    p.iTieMaxMetRebarSize = 16;

    shaft.iNumLoadCase = kLoadCases;
    shaft.udtLoads.Redim(kLoadCases);
    shaft.udtLoads[1] = {"Dead", 2400, 0, 0, 0, 0};
    shaft.udtLoads[2] = {"Live", 800, 0, 0, 0, 0};
    shaft.udtLoads[3] = {"Wind", 0, 260, 90, 90, 280};
    shaft.udtLoads[4] = {"Earthquake", 0, 180, 300, 350, 180};
    shaft.iNumAllLoadComb = shaft.iNumUltLoadComb = kCombinations;
    SizeFactors(shaft.udtAllLoadCombs);
    SizeFactors(shaft.udtUltLoadCombs);
    for (int16_t k = 1; k <= kCombinations; ++k) {
        const float step = static_cast<float>(k) / kCombinations;
        const float unfactored[kLoadCases] = {0.6f + 0.4f * step, k % 2 ? 1.0f : 0.75f, step, k % 3 ? 0 : 0.7f};
        const float factored[kLoadCases] = {0.9f + 0.3f * step, k % 2 ? 1.6f : 1.0f, 1.6f * step, k % 4 ? 0 : 1.0f};
        shaft.udtAllLoadCombs[k].sComb = "Service " + std::to_string(k);
        shaft.udtUltLoadCombs[k].sComb = "Strength " + std::to_string(k);
        for (int16_t c = 1; c <= kLoadCases; ++c) {
            shaft.udtAllLoadCombs[k].rAllFactors[c] = unfactored[c - 1];
            shaft.udtUltLoadCombs[k].rAllFactors[c] = factored[c - 1];
        }
    }

    SoilProfileRecord& soil = shaft.udtSoil;
    soil.iNumLayers = kLayers;
    soil.udtSoilProfile.Redim(kLayers);
    soil.udtLayerRect.Redim(kLayers);
    project.udtFlexInput.rLayerSubgradeModulus.Redim(kLayers);
    project.udtFlexInput.rLayerMomOfInertia.Redim(kLayers);
    project.udtBlowCounts.iNumLayers = kLayers;
    project.udtBlowCounts.udtBlowCounts.Redim(kLayers);
    for (int16_t i = 1; i <= kLayers; ++i) {
        const bool clay = i % 2 == 1;
        const float thickness = i == kLayers ? 6.0f : 2.5f;  // the last reaches past the tip
        soil.udtSoilProfile[i] = {clay ? "Clay" : "Sand", thickness, clay ? 0.0f : 30.0f + i,
                                  clay ? 50.0f + 15.0f * i : 0.0f, 18.0f + 0.2f * i, 0, 0, 0, 0};
        project.udtFlexInput.rLayerSubgradeModulus[i] = 10.0f + 6.0f * i;  // MN/m³
        project.udtBlowCounts.udtBlowCounts[i].rBlowCount = clay ? 0.0f : 10.0f + 3.0f * i;
    }

    AxialCapacityRecord& axial = project.udtAxial;
    axial.iNumLayers = kLayers;
    axial.iTipLayer = kLayers;
    axial.udtComputedSkinFactors.Redim(kLayers);
    axial.udtUserSkinFactors.Redim(kLayers);
    axial.rSettlement.Redim(kCombinations);
    AxialParamRecord& a = axial.udtAxialParams;
    a.iAxialCapMethod = 1;  // from the soil parameters
    a.bConsiderEndBearing = -1;
    a.bProgSkinResistance = -1;
    a.rSFEndBearing = 2.5f;
    a.rSFSkinFriction = 2;
    a.rSFPullOut = 3;
    a.rPercEndBearing = 100;
    a.rPercSkinResistance = 100;
    a.rTipSoilUnitWt = soil.udtSoilProfile[kLayers].rUnitWt;
    a.rTipAngleOfFriction = soil.udtSoilProfile[kLayers].rIntAngleFriction;
    return project;
}

}  // namespace

int main(int argc, char** argv)
{
    const double minimumSeconds = argc > 1 ? std::atof(argv[1]) : 2.0;

    // The bar tables come from a settings store of its own, never the user's.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fundara-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder / "user");
    std::filesystem::create_directories(folder / "machine");
    UseSettingsFolders(folder / "user", folder / "machine");
    int status = 0;
    {
        SettingsStore store;
        const ProjectState entered = MakeProject(store);
        ProjectState project;
        collDrilledShafts shafts;
        shafts.Add("KV 1");
        ScriptedMessageService messages;
        int16_t parametersSet = -1;  // the design carries its own parameters

        std::vector<double> seconds;
        double total = 0;
        while (seconds.size() < 5 || total < minimumSeconds) {
            project = entered;
            QuietShell shell;
            DesignRunContext run{project, shafts, messages, shell, store, parametersSet,
                                 StandardDesignRunSteps(), nullptr, {}};
            const auto start = std::chrono::steady_clock::now();
            RunDesign(run);
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            if (shell.flags.bDesignRunDone != -1 || !messages.Messages().empty()) {
                std::fprintf(stderr, "the benchmark design did not run cleanly:\n");
                for (const ScriptedMessageService::Shown& shown : messages.Messages())
                    std::fprintf(stderr, "  %s\n", shown.text.c_str());
                status = 1;
                break;
            }
            seconds.push_back(elapsed.count());
            total += elapsed.count();
        }
        if (status == 0) {
            std::sort(seconds.begin(), seconds.end());
            const RebarDesignRecord& rigid = project.udtRigidDesign.udtOptions[1];
            std::printf("Full design run: %d layers, %d unfactored + %d factored combinations\n", kLayers,
                        kCombinations, kCombinations);
            std::printf("(axial, rigid, finite element, bars and ties of both bases; no window)\n");
            std::printf("design: %d bars of %d mm, ties of %d mm at %.0f mm\n", rigid.iNumLongBars,
                        rigid.udtLongBar.iSize, rigid.udtTieBar.iSize, rigid.rTieSpacing);
            std::printf("%6zu runs, median %.2f ms per run (fastest %.2f ms, slowest %.2f ms)\n", seconds.size(),
                        seconds[seconds.size() / 2] * 1e3, seconds.front() * 1e3, seconds.back() * 1e3);
        }
    }
    std::filesystem::remove_all(folder);
    return status;
}
