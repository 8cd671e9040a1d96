#include "LoadPageFixture.h"

#include "GridTyping.h"

#include "core/NumericLocale.h"
#include "loads/templates/LoadTemplateTextCheck.h"
#include "shell/ExplorerState.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

namespace fundara::test {

void EnsureWidgetApplication()
{
    static int argc = 1;
    static char name[] = "fundara_loads_widgets_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's input devices must outlive it at exit.
    static auto* application = new QApplication(argc, argv);
    KeepNumbersLocaleIndependent();  // as main() does
    (void)application;
}

void LoadPageFixture::SetUp()
{
    SettingsTestFolder::SetUp();
    EnsureWidgetApplication();
    project.udtShafts.iNumShafts = 1;
    project.udtShafts.udtShaft.Redim(1);
    project.iCurrentShaft = 1;
    Design().udtDesignParams.sCodeType = "American";
    Design().udtDesignParams.sCodeVersion = "ACI 318 - 2002";
    Design().udtDesignParams.iDecimalDisplay = 2;
    // The design was run: an edit puts its results out of date.
    project.flags.bDesignRunDone = -1;
    BuildDocumentTree(nodes);
}

DesignPageContext LoadPageFixture::Context(DesignPage page)
{
    return DesignPageContext{page, "KV 1", 1, 0, nodes, project, shell, messages};
}

void LoadPageFixture::TearDown()
{
    templateDialog.reset();
    SettingsTestFolder::TearDown();
}

LoadTemplateTools LoadPageFixture::Templates()
{
    if (!templateDialog)
        templateDialog = std::make_unique<LoadTemplateDialog>(
            CurrentDesignHost([this] { return openDesign(); }), CheckLoadTemplateTexts, messages);
    return {*templateDialog, chooser};
}

const ExplorerNode& LoadPageFixture::Node(std::string_view text) { return nodes.Item(FindNodeIndex(nodes, text)); }

void LoadPageFixture::SaveShot(QWidget& page, const QString& name)
{
    QDir().mkpath(QStringLiteral(FUNDARA_SCREENSHOT_DIR));
    page.resize(1000, 540);
    page.show();
    QApplication::processEvents();
    EXPECT_TRUE(page.grab().save(QStringLiteral(FUNDARA_SCREENSHOT_DIR "/") + name + QStringLiteral(".png")));
}

void LoadPageFixture::TypeIntoCell(TableGrid& grid, int col, int row, const QString& text)
{
    QTableWidget& view = grid.View();
    const QModelIndex index = view.model()->index(row - 1, col - 1);
    view.setCurrentIndex(index);
    view.openPersistentEditor(view.item(row - 1, col - 1));
    auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(index));
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    view.itemDelegate()->setModelData(editor, view.model(), index);
    view.closePersistentEditor(view.item(row - 1, col - 1));
}

QLineEdit* LoadPageFixture::TypeKeysIntoCell(TableGrid& grid, int col, int row, const QString& keys)
{
    return test::TypeKeysIntoCell(grid, col, row, keys);
}

void LoadPageFixture::Select(TableGrid& grid, GridBlock block)
{
    grid.SetActiveCell(block.col1 > 0 ? block.col1 : 1, block.row1 > 0 ? block.row1 : 1);
    grid.SelectBlock(block);
}

}  // namespace fundara::test
