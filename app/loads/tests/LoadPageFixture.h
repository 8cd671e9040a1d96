#pragma once
// A project with one English design, the explorer of its document, the
// shell's state, a scripted message service and file chooser, the template
// window, and a settings folder of their own, for the editor page tests; and
// where their pictures go.

#include "SettingsTestFolder.h"
#include "loads/LoadTemplateTools.h"
#include "model/ProjectState.h"
#include "model/ScriptedFileChooser.h"
#include "model/ScriptedMessageService.h"
#include "shell/DesignPages.h"
#include "shell/ShellProjectState.h"
#include "widgets/TableGrid.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QWidget;

namespace fundara::test {

void EnsureWidgetApplication();


class LoadPageFixture : public testing::SettingsTestFolder {
protected:
    void SetUp() override;
    void TearDown() override;

    ShaftRecord& Design() { return project.udtShafts.udtShaft[1]; }
    DesignPageContext Context(DesignPage page);
    // The template window applies to what `openDesign` answers (nothing by default).
    LoadTemplateTools Templates();
    const ExplorerNode& Node(std::string_view text);
    // Shows the page at a size of a document pane and saves it as `name`.png.
    static void SaveShot(QWidget& page, const QString& name);
    // Types a text into a cell through its editor, as the engineer does.
    static void TypeIntoCell(TableGrid& grid, int col, int row, const QString& text);
    // Types keys on a cell of the shown grid as the engineer does: the first
    // opens the cell's editor, the rest go to it, Return commits. The editor
    // open afterwards (a refused text comes back in one), or nothing.
    static QLineEdit* TypeKeysIntoCell(TableGrid& grid, int col, int row, const QString& keys);
    // Selects a block of cells as the mouse does.
    static void Select(TableGrid& grid, GridBlock block);

    ProjectState project;
    ExplorerNodes nodes;
    ShellProjectState shell;
    ScriptedMessageService messages;
    ScriptedFileChooser chooser;
    std::function<OpenDesign()> openDesign = [] { return OpenDesign{}; };
    std::unique_ptr<LoadTemplateDialog> templateDialog;
};

}  // namespace fundara::test
