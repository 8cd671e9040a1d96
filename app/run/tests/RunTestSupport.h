#pragma once
// What the design run's tests share: a shell that records what the run asked
// of it, and a project holding one small, complete design that the run can
// take through its whole chain in any unit system.

#include "model/ScriptedMessageService.h"
#include "model/UnitConversion.h"
#include "run/DesignRunContext.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fundara::testing {

class RecordingShell : public ShellServices {
public:
    void ShowDesignCodeInStatusBar() override { calls.push_back("status bar"); }
    void MarkResultNodes(int16_t image) override { calls.push_back("mark results " + std::to_string(image)); }
    int16_t FindNodeIndex(const std::string& text) override
    {
        calls.push_back("find " + text);
        return text == "Results" ? resultsNode : 0;
    }
    void SetNodeImage(int16_t index, int16_t image) override
    {
        calls.push_back("image " + std::to_string(index) + " " + std::to_string(image));
    }
    void UpdateInputDataNodeCheck() override { calls.push_back("input check"); }
    RunProjectFlags& ProjectFlags() override { return flags; }

    std::vector<std::string> calls;
    RunProjectFlags flags;
    int16_t resultsNode = 7;
};

// One concrete shaft, 1 m across and 10 m long below grade, in a 12 m clay
// layer (cohesion 50 kPa), with a dead and a wind load case, one unfactored
// and one factored combination; every value entered in `units`.
ShaftRecord SmallDesign(UnitSystem units);

// The SI value of one entered in `units`, of the quantity named by its units.
float Entered(float valueSI, const PerSystem<const char*>& unitNames, UnitSystem units);
// The reverse: a value given in `units` as the SI working value.
double InSI(float value, const PerSystem<const char*>& unitNames, UnitSystem units);

inline constexpr PerSystem<const char*> kLength{"Foot", "Meter", "Meter"};
inline constexpr PerSystem<const char*> kForce{"Kip", "Kg", "KN"};
inline constexpr PerSystem<const char*> kMoment{"FootKip", "KgMeter", "KNMeter"};
inline constexpr PerSystem<const char*> kSoilPressure{"PSF", "KgPerSqCentimeter", "KPa"};
inline constexpr PerSystem<const char*> kUnitWeight{"PCF", "KgPerCuMeter", "KNPerCuMeter"};
inline constexpr PerSystem<const char*> kBarLength{"Inch", "Millimeter", "Millimeter"};

// Values stated in SI working units (m, kN, kN·m, kPa, kN/m³), as entered in `units`.
struct EntryUnits {
    UnitSystem units;
    float Length(float m) const { return Entered(m, kLength, units); }
    float Force(float kN) const { return Entered(kN, kForce, units); }
    float Moment(float kNm) const { return Entered(kNm, kMoment, units); }
    float Pressure(float kPa) const { return Entered(kPa, kSoilPressure, units); }
    float UnitWeight(float kNm3) const { return Entered(kNm3, kUnitWeight, units); }
    float BarLength(float m) const { return Entered(m, kBarLength, units); }
};

// A project with the small design as its only and current design, its shaft
// object, a scripted user and a recording shell. The settings store lives in a
// temporary folder and the parameter defaults count as loaded.
class RunFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    DesignRunContext Context();
    ShaftRecord& Design() { return project.udtShafts.udtShaft[1]; }
    ShaftRecord& DesignSI() { return project.udtShaftsSI.udtShaft[1]; }
    void UseDesign(const ShaftRecord& design);
    // A new project holding only `design`, with a fresh shaft object, user and shell.
    void StartProject(const ShaftRecord& design);
    std::vector<std::string> MessageTexts() const;

    ProjectState project;
    collDrilledShafts shafts;
    ScriptedMessageService messages;
    RecordingShell shell;
    int16_t parametersSet = -1;
    std::unique_ptr<SettingsStore> store;
    std::filesystem::path folder;
};

}  // namespace fundara::testing
