#include "shell/MainWindow.h"

#include "ShellTestSupport.h"
#include "ShownMainWindow.h"
#include "model/ScriptedMessageService.h"
#include "settings/SettingsStore.h"
#include "shell/ExplorerState.h"
#include "shell/ProgramVersion.h"
#include "shell/QtMessageService.h"
#include "shell/RunShellServices.h"
#include "shell/Splash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace fundara {
namespace {

namespace n = node_text;

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { testing::FreshApplicationAndSettings(); }

    std::unique_ptr<MainWindow> Open()
    {
        auto window = testing::ShownMainWindow(messages, pages);
        return window;
    }

    ScriptedMessageService messages;
    DesignPages pages;
};

// A document taller than the area (a large scaling): the wheel turned over it
// at the end of its page leaves the area where it is, title bar in sight.
TEST_F(MainWindowTest, TheWheelOverADocumentDoesNotScrollTheArea)
{
    const auto window = Open();
    QMdiArea* area = window->DocumentArea();
    QMdiSubWindow* frame = area->subWindowList().front();
    frame->showNormal();
    frame->setGeometry(0, 0, area->viewport()->width(), 3 * area->viewport()->height());
    QCoreApplication::processEvents();
    ASSERT_GT(area->verticalScrollBar()->maximum(), 0);
    const int before = area->verticalScrollBar()->value();

    // The wheel as the document passes it on, over the document, to the area.
    QWidget* viewport = area->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    ASSERT_TRUE(frame->geometry().contains(at.toPoint()));
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_EQ(area->verticalScrollBar()->value(), before);
}

TEST_F(MainWindowTest, OpensWithTheFirstDesignAndItsExplorer)
{
    pages.Register(DesignPage::ProjectInformation, [](const DesignPageContext&) {
        return new QLabel(QStringLiteral("Project information of the design"));
    });
    const auto window = Open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Veltrane Fundara"));
    ASSERT_EQ(messages.Messages().size(), 1u);  // no setup key on a test machine
    EXPECT_EQ(messages.Messages()[0].text, kInstallTypeFailure);

    const QList<QMdiSubWindow*> frames = window->DocumentArea()->subWindowList();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0]->windowTitle(), QStringLiteral("Drilled Shaft 1"));
    DocumentWindow* document = window->CurrentDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->Nodes().Count(), 43);
    EXPECT_EQ(window->Project().iCurrentShaft, 1);

    QStringList menus;
    for (QAction* menu : window->menuBar()->actions())
        if (menu->isVisible())
            menus << menu->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&View", "&Run", "Re&ports", "E&xamples", "&Window", "&Help"}));
    // Each menu of the bar has an Alt letter of its own.
    QSet<QChar> letters;
    for (const QString& menu : menus) {
        const qsizetype mark = menu.indexOf(u'&');
        ASSERT_GE(mark, 0) << menu.toStdString();
        EXPECT_FALSE(letters.contains(menu.at(mark + 1).toLower())) << menu.toStdString();
        letters.insert(menu.at(mark + 1).toLower());
    }

    document->SelectNode(2);
    EXPECT_TRUE(testing::SaveScreenshot(*window, QStringLiteral("MainWindow")));
    EXPECT_TRUE(testing::SaveScreenshot(*document, QStringLiteral("DocumentWindow")));
}

TEST_F(MainWindowTest, ClosedDesignComesBackWithAFreshTree)
{
    const auto window = Open();
    DocumentWindow* document = window->CurrentDocument();
    document->Nodes().Item(12).image = explorer_image::kResultsAvailable;
    window->DocumentFrame("KV 1")->close();
    EXPECT_FALSE(window->DocumentFrame("KV 1")->isVisible());

    window->Project().udtFileHeader.sProjectPath = "/projects/pier.fdr";
    window->ShowCurrentDesign();
    EXPECT_TRUE(window->DocumentFrame("KV 1")->isVisible());
    EXPECT_EQ(document->Nodes().Item(12).image, 0);
    EXPECT_EQ(document->Nodes().Item(7).image, explorer_image::kInputEntered);  // the input branch of an open project
    EXPECT_EQ(document->Nodes().Selected(), 0);
}

TEST_F(MainWindowTest, DesignsTreeClickShowsAClosedDesignAtTheTopLeft)
{
    const auto window = Open();
    window->AddDesign();
    QMdiSubWindow* second = window->DocumentFrame("KV 2");
    second->move(120, 80);
    window->Document("KV 2")->SelectNode(5);
    second->close();
    window->ShowDesign("KV 2");
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->pos(), QPoint(0, 0));
    EXPECT_EQ(window->Document("KV 2")->Nodes().Selected(), 0);
    EXPECT_EQ(window->Designs().CurrentKey(), "KV 2");
}

TEST_F(MainWindowTest, DesignsAddedAndRemovedKeepTheirWindows)
{
    const auto window = Open();
    EXPECT_EQ(window->AddDesign(), "KV 2");
    EXPECT_EQ(window->AddDesign(), "KV 3");
    window->DocumentArea()->setActiveSubWindow(window->DocumentFrame("KV 2"));
    EXPECT_EQ(window->Designs().CurrentKey(), "KV 2");
    ASSERT_TRUE(window->RemoveCurrentDesign());
    EXPECT_EQ(window->DocumentFrame("KV 2"), nullptr);
    EXPECT_EQ(window->DocumentArea()->subWindowList().size(), 2);
    EXPECT_EQ(window->AddDesign(), "KV 2");
    EXPECT_EQ(window->Designs().IndexOf("KV 2"), 3);
    EXPECT_EQ(window->DocumentFrame("KV 2")->windowTitle(), QStringLiteral("Drilled Shaft 2"));
}

// A page that, as the design pages do, stores into the current design as it closes.
class StoringPage : public QLabel {
public:
    explicit StoringPage(const DesignPageContext& c) : project_(c.project), text_("page of " + c.designKey) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        project_.udtShafts.udtShaft[project_.iCurrentShaft].udtProjectInfo.sProjName = text_;
        QLabel::closeEvent(event);
    }

private:
    ProjectState& project_;
    std::string text_;
};

TEST_F(MainWindowTest, EachPageSettlesIntoItsOwnDesign)
{
    pages.Register(DesignPage::ProjectInformation, [](const DesignPageContext& c) { return new StoringPage(c); });
    const auto window = Open();
    ASSERT_EQ(window->AddDesign(), "KV 2");
    ASSERT_EQ(window->AddDesign(), "KV 3");
    for (const char* key : {"KV 1", "KV 2", "KV 3"}) {
        window->DocumentArea()->setActiveSubWindow(window->DocumentFrame(key));
        DocumentWindow* document = window->Document(key);
        document->SelectNode(FindNodeIndex(document->Nodes(), n::kProjectInformation));
    }
    const auto& designs = window->Project().udtShafts.udtShaft;

    const std::string current = window->Designs().CurrentKey();
    ASSERT_TRUE(window->SettleDocuments());
    EXPECT_EQ(designs[1].udtProjectInfo.sProjName, "page of KV 1");
    EXPECT_EQ(designs[2].udtProjectInfo.sProjName, "page of KV 2");
    EXPECT_EQ(designs[3].udtProjectInfo.sProjName, "page of KV 3");
    EXPECT_EQ(window->Designs().CurrentKey(), current);
}

TEST_F(MainWindowTest, DocumentPlacementIsSavedAndRestored)
{
    {
        const auto window = Open();
        QMdiSubWindow* frame = window->DocumentFrame("KV 1");
        frame->showNormal();
        frame->setGeometry(20, 30, 400, 300);
        frame->close();
        SettingsStore store;
        EXPECT_EQ(store.GetSetting(settings::ChildWindowState), "0");
        EXPECT_EQ(store.GetSetting(settings::ChildLeft), "300");
        EXPECT_EQ(store.GetSetting(settings::ChildWidth), "6000");
    }
    {
        const auto window = Open();
        EXPECT_EQ(window->DocumentFrame("KV 1")->geometry(), QRect(20, 30, 400, 300));
        window->DocumentFrame("KV 1")->showMaximized();
        window->DocumentFrame("KV 1")->close();
    }
    const auto window = Open();
    EXPECT_TRUE(window->DocumentFrame("KV 1")->isMaximized());
}

TEST_F(MainWindowTest, ShutdownAsksAboutUnsavedChanges)
{
    const auto window = Open();
    int saves = 0;
    window->SetSaveCommand([&saves] {
        ++saves;
        return int16_t{0};
    });
    window->Project().flags.bProjectDirty = -1;
    messages.Clear();
    messages.QueueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->DocumentFrame("KV 1")->isVisible());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, kUnsavedChangesQuestion);
    EXPECT_EQ(messages.Messages()[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(messages.Messages()[0].title, "Veltrane Fundara");

    messages.QueueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(window->Project().flags.bProjectDirty, 0);
    SettingsStore store;
    EXPECT_FALSE(store.GetSetting(settings::MainWidth).empty());
}

TEST_F(MainWindowTest, RunServicesMarkTheCurrentExplorerAndShowTheCode)
{
    const auto window = Open();
    ShaftRecord& design = window->Project().udtShafts.udtShaft[1];
    design.udtDesignParams.sCodeType = "American";
    design.udtDesignParams.sCodeVersion = "ACI 318 - 2002";
    RunShellServices run(*window);
    run.ShowDesignCodeInStatusBar();
    EXPECT_EQ(window->StatusText(), QStringLiteral("  ACI-318 2002"));

    run.MarkResultNodes(explorer_image::kResultsAvailable);
    run.SetNodeImage(run.FindNodeIndex(std::string(n::kResults)), explorer_image::kResultsCurrent);
    const ExplorerNodes& nodes = window->CurrentDocument()->Nodes();
    EXPECT_EQ(nodes.Item(10).image, explorer_image::kResultsCurrent);
    EXPECT_EQ(nodes.Item(41).image, explorer_image::kResultsAvailable);
    run.UpdateInputDataNodeCheck();
    EXPECT_FALSE(nodes.Item(run.FindNodeIndex(std::string(n::kInputData))).checked);
    QTreeWidget* tree = window->CurrentDocument()->Explorer().Tree();
    EXPECT_FALSE(tree->topLevelItem(0)->child(1)->icon(0).isNull());
}

TEST_F(MainWindowTest, ViewTogglesAndWindowArrangements)
{
    const auto window = Open();
    QAction* toolbar = nullptr;
    for (QAction* menu : window->menuBar()->actions())
        if (menu->menu())
            for (QAction* item : menu->menu()->actions())
                if (item->text() == QStringLiteral("&Toolbar"))
                    toolbar = item;
    ASSERT_NE(toolbar, nullptr);
    toolbar->trigger();
    EXPECT_FALSE(toolbar->isChecked());
    EXPECT_TRUE(window->ToolBar()->isHidden());
    toolbar->trigger();
    EXPECT_TRUE(toolbar->isChecked());
    EXPECT_FALSE(window->ToolBar()->isHidden());

    window->AddDesign();
    const QSize space = window->DocumentArea()->viewport()->size();
    window->TileDocumentsHorizontally();
    EXPECT_EQ(window->DocumentFrame("KV 1")->geometry(), QRect(0, 0, space.width(), space.height() / 2));
    EXPECT_EQ(window->DocumentFrame("KV 2")->geometry().top(), space.height() / 2);
    window->TileDocumentsVertically();
    EXPECT_EQ(window->DocumentFrame("KV 2")->geometry(), QRect(space.width() / 2, 0, space.width() / 2, space.height()));
}

TEST(Splash, ShowsTheProgramAndItsVersion)
{
    testing::FreshApplicationAndSettings();
    const auto splash = ShowSplash([]() -> QWidget* { return nullptr; });
    EXPECT_EQ(VersionText(), "Version 3.0.0");
    EXPECT_TRUE(testing::SaveScreenshot(*splash, QStringLiteral("Splash")));
}

TEST(QtMessageService, CarriageReturnsBreakTheLine)
{
    EXPECT_EQ(MessageTextForDisplay("one\rtwo\r\nthree"), "one\ntwo\nthree");
}

}  // namespace
}  // namespace fundara
