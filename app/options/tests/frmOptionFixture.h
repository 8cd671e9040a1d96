/*
 * Builds a project in memory with one design at index 1, wires a settings store, scripted messages
 * and the dialog's services around it, and hands out dialogs that work on that shared state. Tests
 * drive a dialog and then read the outcome back from the same project, store, node list and
 * messages. SetUp has to run before Page, which dereferences the services made there. Since each
 * Page call builds a new dialog on the same state, a second one shows what the first left behind.
 */
#pragma once
// The design parameters dialog on a one-design project with fresh settings,
// its bar tables' tab replaced by a stand-in: the fixture of the dialog's
// tests and of the tests of its real table tabs.

#include "options/frmOption.h"

#include "model/ScriptedMessageService.h"
#include "settings/SettingsKeys.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"
#include "shell/ShellProjectState.h"

#include "ShellTestSupport.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fundara::options {

namespace keys = settings;

// Stands in for the bar tables' tab: the size limits of the design, or the
// user's stored ones where the design holds none, with the usual sizes.
class FakeRebarSizesTab : public RebarSizesTab {
public:
    explicit FakeRebarSizesTab(const HostedTabContext& context) : context_(context) {}
    QWidget* Widget() override { return widget_; }
    void SetUnitCaptions(int16_t) override {}
    bool ShowStored() override { return true; }
    bool LoadDefaults(int16_t) override { return true; }
    void SaveDefaults(int16_t) override {}
    // The checks, like the load and store calls around them, answer true, so this tab does not
    // refuse an Apply: a refusal seen in a test comes from elsewhere in the dialog.
    bool CheckNumbers() override { return true; }
    bool CheckRequired() override { return true; }
    bool CheckNonZero() override { return true; }
    bool UseAnchorsAsRebars() const override { return false; }
    void HighlightLimit(SizeLimit) override {}
    bool StoreTables() override { return true; }
    // The arrays for design, stored and captions share one order: longitudinal max, longitudinal
    // min, tie max, tie min. The loop pairs them by index, so they must be changed together. A
    // design limit of 9 shows "9"; a limit of 0 counts as none and shows the stored setting's
    // text.
    SizeLimitBoxes ShowBarTable(BarSystem system) override
    {
        const DesignParameterRecord& params =
            context_.project.udtShafts.udtShaft[context_.project.iCurrentShaft].udtDesignParams;
        const bool english = system == BarSystem::English;
        const int16_t design[] = {english ? params.iLongMaxEngRebarSize : params.iLongMaxMetRebarSize,
                                  english ? params.iLongMinEngRebarSize : params.iLongMinMetRebarSize,
                                  english ? params.iTieMaxEngRebarSize : params.iTieMaxMetRebarSize,
                                  english ? params.iTieMinEngRebarSize : params.iTieMinMetRebarSize};
        const keys::Setting* stored[] = {
            english ? &keys::MaxEngLongBarSize : &keys::MaxMetLongBarSize,
            english ? &keys::MinEngLongBarSize : &keys::MinMetLongBarSize,
            english ? &keys::MaxEngTieBarSize : &keys::MaxMetTieBarSize,
            english ? &keys::MinEngTieBarSize : &keys::MinMetTieBarSize};
        const std::vector<std::string> sizes =
            english ? std::vector<std::string>{"3", "4", "5", "6", "7", "8", "9", "10", "11", "14", "18"}
                    : std::vector<std::string>{"10", "15", "20", "25", "30", "35", "45", "55"};
        const char* captions[] = {"Max. Pier Long Rebar Size:", "Min. Pier Long Rebar Size:",
                                  "Max. Pier Tie Rebar Size:", "Min. Pier Tie Rebar Size:"};
        SizeLimitBoxes boxes;
        for (size_t i = 0; i < 4; ++i) {
            boxes.texts[i] = design[i] != 0 ? std::to_string(design[i]) : context_.store.GetSetting(*stored[i]);
            boxes.items[i] = sizes;
            boxes.captions[i] = captions[i];
        }
        return boxes;
    }

private:
    HostedTabContext context_;
    // Created without a parent and not deleted here, so its lifetime depends on the widget that
    // takes it in.
    QWidget* widget_ = new QLabel(QStringLiteral("(bar and anchor tables)"));
};

class frmOptionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because the store opened next has to start from the fresh settings, and the
        // widgets built later need an application object.
        fundara::testing::FreshApplicationAndSettings();
        store_ = std::make_unique<SettingsStore>();
        project_.udtShafts.iNumShafts = 1;
        project_.udtShafts.udtShaft.Redim(0, 1);
        project_.iCurrentShaft = 1;
        BuildDocumentTree(nodes_);
        // The lambdas capture the fixture and read its members when called, so a test can change
        // colourAnswer_ after the dialog is open.
        services_.reset(new OptionsServices{
            *store_, dialogs_,
            {[](const HostedTabContext& c) { return std::make_unique<FakeRebarSizesTab>(c); }, {}},
            [this]() -> SpecialFactorsInstance& { return specialFactors_; }, {}, {}, [this](int32_t) { return colourAnswer_; }, {}, {}});
    }

    std::unique_ptr<frmOption> Page()
    {
        const DesignPageContext context{DesignPage::DesignParameters, "KV 1", 1,
                                        FindNodeIndex(nodes_, node_text::kDesignParameters),
                                        nodes_, project_, shell_, messages_};
        auto page = std::make_unique<frmOption>(context, *services_);
        page->resize(820, 720);
        return page;
    }

    // Gives the design's own record, not a copy: tests write through it to prepare a design and
    // read it after an Apply.
    DesignParameterRecord& Params() { return project_.udtShafts.udtShaft[1].udtDesignParams; }
    std::string Text(const frmOption& page, Box box) const { return page.BoxControl(box)->currentText().toStdString(); }
    std::string Stored(const keys::Setting& setting) const
    {
        // The fallback "(none)" marks a key that was not written, which a default value could not
        // be told from.
        return store_->GetSetting(setting.section, setting.key, "(none)");
    }

    std::unique_ptr<SettingsStore> store_;
    ProjectState project_;
    ExplorerNodes nodes_;
    ShellProjectState shell_;
    ScriptedMessageService messages_;
    SpecialFactorsInstance specialFactors_;
    OptionDialogStates dialogs_;
    // Empty stands for a cancelled colour dialog, a value for the colour picked.
    std::optional<int32_t> colourAnswer_;
    // Declared after the store and the dialog states it is built on, so it is destroyed before
    // them.
    std::unique_ptr<OptionsServices> services_;
};

}  // namespace fundara::options
