/*
 * Compares the main window's menu bar with a table of the whole menu and tries the status bar
 * check, the toolbar and an opened menu. The menu test flattens the real menus into a list, depth
 * first, and matches it with the table row by row, so table order is menu order. The toolbar test
 * replaces the menu commands with recorders, so that clicking a key shows which command it
 * reaches. Each test gets a newly shown window from the fixture.
 */
#include "shell/MainWindow.h"

#include "ShellTestSupport.h"
#include "ShownMainWindow.h"
#include "model/ScriptedMessageService.h"
#include "shell/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <gtest/gtest.h>

namespace fundara {
namespace {

// One row of the table. The defaults describe the common item, without shortcut, visible and
// enabled, so a row spells out just what differs from that.
struct ExpectedItem {
    // 0 is an entry of the bar itself, 1 an item in its menu, 2 an item in a submenu.
    int depth;
    const char* name;
    const char* caption;  // "-" a separator
    const char* shortcut = "";
    // The item's own state, not that of its parent: the items below the hidden mnuProject are
    // still listed as visible, and the one below the disabled mnuExport as enabled.
    bool visible = true;
    bool enabled = true;
};

// The menu bar as the user meets it, in order.
const std::vector<ExpectedItem> kExpectedMenuBar = {
    {0, "mnuFile", "&File"},
    {1, "mnuFileNew", "&New", "Ctrl+N"},
    {1, "mnuFileOpen", "&Open...", "Ctrl+O"},
    {1, "mnuFileClose", "&Close"},
    {1, "mnuFileBar0", "-"},
    {1, "mnuFileSave", "&Save", "Ctrl+S"},
    {1, "mnuFileSaveAs", "Save &As..."},
    {1, "mnuFileSaveAll", "Save A&ll", "", false},
    {1, "mnuFileBar1", "-"},
    {1, "mnuFileProperties", "Propert&ies", "", false},
    {1, "mnuFileBar2", "-", "", false},
    {1, "mnuImport", "Import"},
    {2, "mnuImportFile(0)", "Quillon Spanlite Design File"},
    {1, "mnuExport", "Export", "", true, false},
    {2, "mnuExportFile(0)", "Veltrane Fundara File"},
    {1, "mnuFileBarImpExp", "-"},
    {1, "mnuFilePageSetup", "Page Set&up...", "", false},
    {1, "mnuFilePrintPreview", "Print Pre&view", "", false},
    {1, "mnuFilePrint", "&Print...", "", false},
    {1, "mnuFileBar3", "-", "", false},
    {1, "mnuFileSend", "Sen&d...", "", false},
    {1, "mnuFileBar4", "-", "", false},
    {1, "mnuFileMRU(0)", "", "", false},
    {1, "mnuFileMRU(1)", "", "", false},
    {1, "mnuFileMRU(2)", "", "", false},
    {1, "mnuFileMRU(3)", "", "", false},
    {1, "mnuFileBar5", "-"},
    {1, "mnuFileExit", "E&xit"},
    {0, "mnuView", "&View"},
    {1, "mnuViewToolbar", "&Toolbar"},
    {1, "mnuViewStatusBar", "Status &Bar"},
    {1, "mnuViewBar0", "-"},
    {1, "mnuViewRefresh", "&Refresh", "", false},
    {1, "mnuViewOptions", "&Options...", "", false},
    {1, "mnuViewCurrentDesign", "Current Design"},
    {1, "mnuViewAllProjects", "All Designs", "", false},
    {1, "mnuViewBar2", "-"},
    {1, "mnuViewWebBrowser", "&Web Browser"},
    {0, "mnuRun", "&Run"},
    {0, "mnuProject", "Design", "", false},
    {1, "mnuAdd", "Add"},
    {1, "mnuSep", "-"},
    {1, "mnuDelete", "Remove"},
    {0, "mnuReports", "Re&ports"},
    {1, "mnuRepType(0)", "&Standard Excel Report"},
    {1, "mnuRepType(1)", "&Custom Excel Report "},
    {1, "mnuRepType(2)", "&Html Report"},
    {0, "mnuExamples", "E&xamples"},
    {1, "mnuExample(0)", "Shaft with bell ~ Imperial Units"},
    {1, "mnuExample(1)", "Shaft without bell ~ SI Units"},
    {1, "mnuExample(2)", "Shaft with constant soil modulus ~ Metric Units"},
    {1, "mnuExample(3)", "Shaft with linearly varying soil modulus ~SI Units"},
    {1, "mnuExample(4)", "Shaft with multiple soil modulus variations ~ SI Units"},
    {1, "mnuExample(5)", "Shaft with neglected soil layer ~ Imperial Units"},
    {1, "mnuExample(6)", "Shaft without neglected soil layer ~ Imperial Units"},
    {1, "mnuExample(7)", "Shaft with top above grade ~ Imperial Units"},
    {0, "mnuWindow", "&Window"},
    {1, "mnuWindowNewWindow", "&New Window"},
    {1, "mnuWindowBar0", "-"},
    {1, "mnuWindowCascade", "&Cascade"},
    {1, "mnuWindowTileHorizontal", "Tile &Horizontal"},
    {1, "mnuWindowTileVertical", "Tile &Vertical"},
    {1, "mnuWindowArrangeIcons", "&Arrange Icons"},
    {1, "mnuWindowbar(1)", "-"},
    {1, "mnuCloseAllWindows", "Close All Windows", "", false},
    {0, "mnuHelp", "&Help"},
    {1, "mnuHelpContents", "&Contents"},
    {1, "mnuHelpSearchForHelpOn", "&Search For Help On..."},
    {1, "mnuHelpBar0", "-"},
    {1, "mnuHelpAbout", "&About "},
    {0, "mnuRebar", "RebarSubmenu", "", false},
    {1, "mnuAddRebar", "Add Rebar/Anchor"},
    {1, "mnuModifyRebar", "Modify Rebar/Anchor"},
    {1, "mnuDeleteRebar", "Delete Rebar/Anchor"},
    {0, "mnuLoadButtons", "LoadButtons", "", false},
    {1, "mnuLC(0)", "Add Load Case"},
    {1, "mnuLC(1)", "Modify Load Case"},
    {1, "mnuLC(2)", "Delete Load Case"},
    {1, "mnuLCsep", "-"},
    {1, "mnuLCCut", "Cut Loads"},
    {1, "mnuLCCopy", "Copy Loads"},
    {1, "mnuLCPaste", "Paste Loads"},
    {0, "mnuAllCombButtons", "Load Comb Buttons", "", false},
    {1, "mnuAllComb(0)", "Add Load Comb"},
    {1, "mnuAllComb(1)", "Delete Load Comb"},
    {1, "mnuAllCombSep", "-"},
    {1, "mnuAllCombCut", "Cut Load Comb"},
    {1, "mnuAllCombCopy", "Copy Load Comb"},
    {1, "mnuAllCombPaste", "Paste Load Comb"},
    {0, "mnuUltLoadCombs", "Ult Load Comb Buttons", "", false},
    {1, "mnuUltComb(0)", "Add Ult Load Comb"},
    {1, "mnuUltComb(1)", "Delete Ult Load Comb"},
    {1, "mnuUltCombSep", "-"},
    {1, "mnuUltCombCut", "Cut Load Comb"},
    {1, "mnuUltCombCopy", "Copy Load Comb"},
    {1, "mnuUltCombPaste", "Paste Load Comb"},
};

// An action as found in the window, with the depth at which it was found, to be set against the
// row of the same index.
struct BuiltItem {
    int depth;
    QAction* action;
};

// Every action of the bar, depth first, as the user walks the menus.
void Walk(const QList<QAction*>& actions, int depth, std::vector<BuiltItem>& into)
{
    for (QAction* action : actions) {
        // Added before its submenu is entered, so a parent precedes its children, as in the table.
        // Hidden menus are entered as well.
        into.push_back({depth, action});
        if (action->menu())
            Walk(action->menu()->actions(), depth + 1, into);
    }
}

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object and the settings must be there before the window is built.
        testing::FreshApplicationAndSettings();
        window = testing::ShownMainWindow(messages, pages);
        // Drops whatever was reported while the window was being built and shown, so a test starts
        // with an empty list.
        messages.Clear();
    }

    ScriptedMessageService messages;
    DesignPages pages;
    // Declared last and therefore destroyed first, while the messages and pages it was given still
    // exist.
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainMenuTest, EveryItemHasItsCaptionShortcutAndState)
{
    std::vector<BuiltItem> built;
    Walk(window->menuBar()->actions(), 0, built);
    // The Window menu lists the open windows only while it is open.
    ASSERT_EQ(built.size(), kExpectedMenuBar.size());
    // Safe to index both lists with i, because the size check above ends the test when they differ
    // in length.
    for (std::size_t i = 0; i < built.size(); ++i) {
        const ExpectedItem& expected = kExpectedMenuBar[i];
        const QAction& action = *built[i].action;
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(action.objectName(), QString::fromLatin1(expected.name));
        EXPECT_EQ(built[i].depth, expected.depth);
        // A caption of "-" stands for a separator, which is recognised by its kind; its text is
        // not compared.
        if (QString::fromLatin1(expected.caption) == QStringLiteral("-"))
            EXPECT_TRUE(action.isSeparator());
        else
            EXPECT_EQ(action.text(), QString::fromUtf8(expected.caption));
        // An item without a shortcut gives an empty string here, which matches the table's
        // default.
        EXPECT_EQ(action.shortcut().toString(), QString::fromLatin1(expected.shortcut));
        EXPECT_EQ(action.isVisible(), expected.visible);
        // Qt reports a hidden action as disabled as well.
        EXPECT_EQ(action.isEnabled(), expected.enabled && expected.visible);
    }
    EXPECT_TRUE(window->MenuAction(menu_item::kViewToolbar)->isChecked());
    EXPECT_TRUE(window->MenuAction(menu_item::kViewStatusBar)->isChecked());
}

// View > Toolbar is walked in MainWindowTest.
TEST_F(MainMenuTest, ViewStatusBarFollowsItsCheck)
{
    QAction* status = window->MenuAction(menu_item::kViewStatusBar);
    // Triggering a checkable action flips its check, so the first call hides the bar and the
    // second brings it back.
    status->trigger();
    // isHidden asks whether the bar itself was hidden, so the answer does not depend on the window
    // being visible on screen.
    EXPECT_TRUE(window->statusBar()->isHidden());
    status->trigger();
    EXPECT_FALSE(window->statusBar()->isHidden());
}

TEST_F(MainMenuTest, ToolbarShowsSevenButtonsAndEachKeyRunsItsCommand)
{
    QStringList shown;
    // Separators and hidden buttons are left out, so the list below is what the user sees, from
    // left to right.
    for (QAction* button : window->ToolBar()->actions())
        if (button->isVisible() && !button->isSeparator()) {
            shown << button->toolTip();
            EXPECT_FALSE(button->icon().isNull()) << button->toolTip().toStdString();
        }
    EXPECT_EQ(shown, (QStringList{"New", "Open", "Save", "Print", "Current Design", "Help", "Web"}));

    std::vector<std::string> ran;
    // Pairs each toolbar key with the menu command it should run. The keys are the tool tips seen
    // above.
    const std::pair<const char*, std::string_view> keys[] = {
        {"New", menu_item::kFileNew},          {"Open", menu_item::kFileOpen},
        {"Save", menu_item::kFileSave},        {"Print", menu_item::kFilePrint},
        {"Current Design", menu_item::kViewCurrentDesign}, {"Help", menu_item::kHelpContents},
        {"Web", menu_item::kViewWebBrowser}};
    // The key is copied into the lambda under its own name, since C++17 does not allow a
    // structured binding to be captured directly. The list ran is held by reference and collects
    // the keys of all seven commands.
    for (const auto& [key, command] : keys)
        window->SetCommand(command, [&ran, key = key] { ran.push_back(key); });
    // The last four keys, "Cut", "Bold", "Zoom" and the empty one, belong to no command in the
    // list and must pass without effect.
    for (const char* key : {"New", "Open", "Save", "Print", "Current Design", "Help", "Web", "Cut", "Bold", "Zoom", ""})
        window->ToolbarClick(key);
    // Seven entries for eleven clicks: each known key ran its own command once, in click order.
    EXPECT_EQ(ran, (std::vector<std::string>{"New", "Open", "Save", "Print", "Current Design", "Help", "Web"}));
}

TEST_F(MainMenuTest, PictureOfTheWindowWithAnOpenMenu)
{
    QMenu* file = window->MenuAction("mnuFile")->menu();
    // popup returns at once, where exec would wait for the user, so the test can go on while the
    // menu is open. The menu bar's lower left corner is turned into screen coordinates, which
    // popup expects.
    file->popup(window->mapToGlobal(window->menuBar()->geometry().bottomLeft()));
    EXPECT_TRUE(file->isVisible());
    EXPECT_TRUE(testing::SaveScreenshot(*window, QStringLiteral("MainWindowToolbar")));
    // The open menu is a window of its own, so it gets a picture of its own.
    EXPECT_TRUE(testing::SaveScreenshot(*file, QStringLiteral("MainWindowFileMenu")));
    // Closes the menu before the fixture destroys the window it belongs to.
    file->hide();
}

}  // namespace
}  // namespace fundara
