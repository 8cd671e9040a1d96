// Writes the example projects into the folder given as the only argument:
// each is built, taken through the whole design run, and saved by the
// program's own writer only when the run showed no message.

#include "ExampleDesigns.h"
#include "model/ScriptedMessageService.h"
#include "project/ProjectFile.h"
#include "run/DesignRun.h"
#include "settings/SettingsStore.h"
#include "shaft/collDrilledShafts.h"
#include "shell/ExampleProjects.h"

#include <filesystem>
#include <iostream>
#include <random>

namespace fs = std::filesystem;

namespace {

// The run's view of a shell without windows.
class NoWindows : public fundara::ShellServices {
public:
    void ShowDesignCodeInStatusBar() override {}
    void MarkResultNodes(int16_t) override {}
    int16_t FindNodeIndex(const std::string&) override { return 0; }
    void SetNodeImage(int16_t, int16_t) override {}
    void UpdateInputDataNodeCheck() override {}
    fundara::RunProjectFlags& ProjectFlags() override { return flags; }
    fundara::RunProjectFlags flags;
};

// What an engineer checks first, in the design's output units.
void Summarise(const std::string& name, const fundara::ProjectState& project)
{
    std::cout << name << ": axial capacity " << project.udtAxialOut.udtAxialParams.rEndBearing << " + "
              << project.udtAxialOut.udtAxialParams.rAllowSkinResistance << " = "
              << project.udtAxialOut.rTotalAxialCapacity;
    const fundara::ShaftRecord& design = project.udtShafts.udtShaft[project.iCurrentShaft];
    for (int i = 1; i <= design.iNumAllLoadComb; ++i) {
        const auto& c = design.udtAllLoadCombs[i];
        // The rigid results of each moment sit with the axis it turns about:
        // a moment about Z (from a shear along X) in the Z fields.
        std::cout << "\n  " << c.sComb << ": P " << c.rAxialload << "; about Z: M " << c.rMomZ
                  << ", FS overturning " << c.rFSOverturningZ << ", max moment " << c.rMaxMomentZ << ", soil "
                  << c.rMaxSoilPressureZ << (c.bBearingExceededZ ? " EXCEEDED" : "") << "; about X: M " << c.rMomX
                  << ", FS overturning " << c.rFSOverturningX << ", max moment " << c.rMaxMomentX << ", soil "
                  << c.rMaxSoilPressureX << (c.bBearingExceededX ? " EXCEEDED" : "") << "; allowed "
                  << c.rAllSoilPressure;
    }
    const auto chosen = [](const fundara::DesignResultRecord& result) -> const fundara::RebarDesignRecord& {
        const int option = result.iSelectedOption + 1;
        return result.udtOptions.Contains(option) ? result.udtOptions[option] : result.udtActualDesign;
    };
    const auto& rigid = chosen(project.udtRigidDesign);
    const auto& fe = chosen(project.udtFEDesign);
    std::cout << "\n  bars rigid " << rigid.iNumLongBars << " x #" << rigid.udtLongBar.iSize << " ("
              << rigid.rReinfRatio << "), finite element " << fe.iNumLongBars << " x #" << fe.udtLongBar.iSize
              << " (" << fe.rReinfRatio << "), ties " << rigid.iNumTies << " at " << rigid.rTieSpacing << "\n";
}

}  // namespace

int main(int argc, char* argv[])
{
    using namespace fundara;
    if (argc != 2) {
        std::cerr << "usage: fundara_make_examples <folder>\n";
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    const fs::path settings = fs::temp_directory_path() / ("fundara-examples-" + std::to_string(std::random_device()()));
    int failures = 0;
    for (std::size_t i = 0; i < kExampleProjects.size(); ++i) {
        // Every example starts from the built-in defaults.
        const fs::path user = settings / std::to_string(i);
        fs::create_directories(user / "user");
        fs::create_directories(user / "machine");
        UseSettingsFolders(user / "user", user / "machine");
        SettingsStore store;
        ScriptedMessageService messages;
        ProjectState project = examples::BuildExample(i, store, messages);

        collDrilledShafts shafts;
        shafts.Add("KV 1");
        NoWindows shell;
        DesignRunContext run{project, shafts, messages, shell, store, project.bParametersSet};
        RunDesign(run);
        const fs::path file = folder / kExampleProjects[i].fileName;
        if (!messages.Messages().empty() || shell.flags.bDesignRunDone == 0) {
            std::cerr << file.filename().string() << ": the design run did not complete cleanly\n";
            for (const auto& shown : messages.Messages()) std::cerr << "  " << shown.text << "\n";
            ++failures;
            continue;
        }
        Summarise(file.filename().string(), project);
        if (SaveProjectFile(project, file, messages) != 0) {
            std::cerr << file.string() << ": not saved\n";
            ++failures;
        }
    }
    fs::remove_all(settings);
    return failures == 0 ? 0 : 1;
}
