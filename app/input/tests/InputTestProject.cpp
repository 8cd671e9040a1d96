#include "InputTestProject.h"

#include "settings/SettingsStore.h"

#include <random>
#include <string>

namespace fundara::testing {

ProjectState OneDesignProject(int16_t inputUnits, int16_t outputUnits)
{
    ProjectState project;
    project.udtShafts.iNumShafts = 1;
    project.udtShafts.udtShaft.Redim(0, 1);
    project.udtShaftsSI.udtShaft.Redim(0, 1);
    project.iCurrentShaft = 1;
    DesignParameterRecord& params = project.udtShafts.udtShaft[1].udtDesignParams;
    params.iInpUnits = inputUnits;
    params.iOutUnits = outputUnits;
    params.iDecimalDisplay = 2;
    project.udtShaftTable.udtRows.Redim(0, 0);
    return project;
}

GeometryBoxes PlainShaftBoxes()
{
    GeometryBoxes boxes;
    boxes.shaftType = 0;
    boxes.shaftName = "KV 1";
    boxes.shaftDiameter = "3";
    boxes.bellDiameter = "0";
    boxes.bellHeight = "0";
    boxes.neglectedZone = "2";
    boxes.lengthBelowZone = "30";
    boxes.shapeFactor = "1";
    boxes.gradeElevation = "100";
    boxes.topAboveGrade = "1";
    boxes.waterTable = "10";
    boxes.casingLength = "0";
    boxes.momentOfInertia = "3.9760749936";
    boxes.typeDependentInertia = true;
    return boxes;
}

TemporarySettings::TemporarySettings()
{
    std::random_device random;
    root_ = std::filesystem::temp_directory_path() / ("fundara-input-" + std::to_string(random()));
    std::filesystem::create_directories(root_ / "user");
    std::filesystem::create_directories(root_ / "machine");
    UseSettingsFolders(root_ / "user", root_ / "machine");
}

TemporarySettings::~TemporarySettings() { std::filesystem::remove_all(root_); }

}  // namespace fundara::testing
