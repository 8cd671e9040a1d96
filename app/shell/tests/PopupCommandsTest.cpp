#include "shell/PopupCommands.h"

#include "ShellTestSupport.h"
#include "model/ScriptedMessageService.h"
#include "shell/ExplorerState.h"
#include "shell/MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

namespace fundara {
namespace {

using Calls = std::vector<std::string>;

// A page that records the commands the main window's popups call on it.
class ScriptedRebarPage : public QLabel, public RebarCommands {
public:
    explicit ScriptedRebarPage(Calls& calls) : calls_(calls) {}
    bool AddRebar() override { return Record("AddRebar"); }
    bool ModifyRebar() override { return Record("ModifyRebar"); }
    bool DeleteRebar() override { return Record("DeleteRebar"); }

private:
    bool Record(const char* call)
    {
        calls_.emplace_back(call);
        return true;
    }
    Calls& calls_;
};

class ScriptedLoadCasePage : public QLabel, public LoadCaseCommands {
public:
    explicit ScriptedLoadCasePage(Calls& calls) : calls_(calls) {}
    void DetermineLCAction(int16_t index) override { calls_.push_back("DetermineLCAction " + std::to_string(index)); }
    void CutLoadCase() override { calls_.emplace_back("CutLoadCase"); }
    void CopyLoadCase() override { calls_.emplace_back("CopyLoadCase"); }
    void PasteLoadCase() override { calls_.emplace_back("PasteLoadCase"); }

private:
    Calls& calls_;
};

class ScriptedCombinationPage : public QLabel, public CombinationCommands {
public:
    ScriptedCombinationPage(std::string name, Calls& calls) : name_(std::move(name)), calls_(calls) {}
    void DetermineLCombAction(int16_t index) override { Record("DetermineLCombAction " + std::to_string(index)); }
    void CutLoadComb() override { Record("CutLoadComb"); }
    void CopyLoadComb() override { Record("CopyLoadComb"); }
    void PasteLoadComb() override { Record("PasteLoadComb"); }

private:
    void Record(const std::string& call) { calls_.push_back(name_ + " " + call); }
    std::string name_;
    Calls& calls_;
};

// A page that offers the commands through an object attached to it, as a
// page written without the interface is adapted.
class AttachedCombinationCommands : public QObject, public CombinationCommands {
public:
    AttachedCombinationCommands(QObject* page, Calls& calls) : QObject(page), calls_(calls) {}
    void DetermineLCombAction(int16_t index) override { Record("DetermineLCombAction " + std::to_string(index)); }
    void CutLoadComb() override { Record("CutLoadComb"); }
    void CopyLoadComb() override { Record("CopyLoadComb"); }
    void PasteLoadComb() override { Record("PasteLoadComb"); }

private:
    void Record(const std::string& call) { calls_.push_back("factored " + call); }
    Calls& calls_;
};

class PopupCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::FreshApplicationAndSettings();
        pages.Register(DesignPage::DesignParameters,
                       [this](const DesignPageContext&) { return new ScriptedRebarPage(calls); });
        pages.Register(DesignPage::LoadCases,
                       [this](const DesignPageContext&) { return new ScriptedLoadCasePage(calls); });
        pages.Register(DesignPage::UnfactoredLoadCombinations, [this](const DesignPageContext&) {
            return new ScriptedCombinationPage("unfactored", calls);
        });
        pages.Register(DesignPage::FactoredLoadCombinations, [this](const DesignPageContext&) {
            auto* page = new QLabel;
            new AttachedCombinationCommands(page, calls);
            return page;
        });
        window = std::make_unique<MainWindow>(messages, pages);
        window->show();
        window->Project().udtShafts.udtShaft[1].iNumLoadCase = 1;
        messages.Clear();
    }

    void Select(std::string_view node)
    {
        DocumentWindow* document = window->CurrentDocument();
        document->SelectNode(FindNodeIndex(document->Nodes(), node));
    }

    // Triggers every item of the popups, whichever page is shown.
    void TriggerEveryPopupItem()
    {
        for (const char* popup : {"mnuRebar", "mnuLoadButtons", "mnuAllCombButtons", "mnuUltLoadCombs"})
            for (QAction* item : window->MenuAction(popup)->menu()->actions())
                item->trigger();
    }

    Calls calls;
    ScriptedMessageService messages;
    DesignPages pages;
    std::unique_ptr<MainWindow> window;
};

TEST_F(PopupCommandsTest, EachItemReachesTheCommandOfItsOwnPage)
{
    struct Case {
        std::string_view node;
        Calls expected;
    };
    const Case cases[] = {
        {node_text::kDesignParameters, {"AddRebar", "ModifyRebar", "DeleteRebar"}},
        {node_text::kLoadCases,
         {"DetermineLCAction 0", "DetermineLCAction 1", "DetermineLCAction 2", "CutLoadCase", "CopyLoadCase",
          "PasteLoadCase"}},
        {node_text::kUnfactoredLoadCombinations,
         {"unfactored DetermineLCombAction 0", "unfactored DetermineLCombAction 1", "unfactored CutLoadComb",
          "unfactored CopyLoadComb", "unfactored PasteLoadComb"}},
        {node_text::kFactoredLoadCombinations,
         {"factored DetermineLCombAction 0", "factored DetermineLCombAction 1", "factored CutLoadComb",
          "factored CopyLoadComb", "factored PasteLoadComb"}},
        {node_text::kProjectInformation, {}},  // no page offers these commands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.node));
        calls.clear();
        Select(c.node);
        TriggerEveryPopupItem();
        EXPECT_EQ(calls, c.expected);
    }
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(PopupCommandsTest, APageOutsideTheMainWindowShowsNoPopup)
{
    ScriptedLoadCasePage loose(calls);
    EXPECT_FALSE(ShowPopupMenu(loose, PopupMenu::LoadCases, QPoint(0, 0)));
}

}  // namespace
}  // namespace fundara
