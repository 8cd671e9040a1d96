#pragma once
// A design with its explorer, messages and program state, and the soil
// profile dialog opened on it as the shell would, under the offscreen platform.

#include "input/soil/SoilProfileDialog.h"
#include "model/ScriptedMessageService.h"

#include <QComboBox>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fundara::testing {

void EnsureWidgetApplication();

struct TestLayer {
    std::string name;
    float depth = 0;
    bool userSet = true;
    float cohesion = 0;
    float angle = 30;
    float unitWeight = 120;
};

// A concrete shaft of diameter 3 and 40 below the neglected zone of 0, in the
// unit system given, with the layers given and every per-layer array sized.
ProjectState DesignWithLayers(int16_t units, const std::vector<TestLayer>& layers);

class SoilDialogTest : public ::testing::Test {
protected:
    void SetUp() override;

    SoilProfileDialog& Open();
    template <class W>
    W* Find(const char* name)
    {
        W* widget = dialog_->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    std::string TextOf(const char* comboName);
    void Type(const char* comboName, const std::string& text);
    // The layer count as the engineer sets it: typed and committed with Enter,
    // or picked from the list with the arrow keys (the list item `text`).
    void EnterLayerCount(const std::string& text);
    void PickLayerCount(const std::string& text);
    void ClickLayer(int layer);
    ShaftRecord& Design() { return project_.udtShafts.udtShaft[1]; }
    int16_t NodeImage(std::string_view text) const;
    bool SavePicture(const char* name);

    ProjectState project_;
    // The user's stored default subgrade modulus, whatever the unit system.
    std::string userSubgradeModulus_ = "250";
    ExplorerNodes nodes_;
    ShellProjectState shell_;
    ScriptedMessageService messages_;
    clsFHWAMethod fhwa_;
    std::unique_ptr<SoilProfileDialog> dialog_;
};

}  // namespace fundara::testing
