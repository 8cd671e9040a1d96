// The designs tree and the hidden commands that add, remove and list designs.

#include "shell/MainWindow.h"

#include "ShellTestSupport.h"
#include "ShownMainWindow.h"
#include "model/ScriptedMessageService.h"
#include "shell/MainMenu.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace fundara {
namespace {

class DesignsTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::FreshApplicationAndSettings();
        window = testing::ShownMainWindow(messages, pages);
        window->RunCommand(menu_item::kDesignAdd);
        window->RunCommand(menu_item::kDesignAdd);
        messages.Clear();
    }

    QTreeWidgetItem* Root() { return window->DesignsTree()->topLevelItem(0); }

    ScriptedMessageService messages;
    DesignPages pages;
    std::unique_ptr<MainWindow> window;
};

TEST_F(DesignsTreeTest, AllDesignsShowsEveryDesignWithTheActiveOneMarked)
{
    EXPECT_TRUE(window->DesignsTree()->isHidden());
    window->RunCommand(menu_item::kViewAllDesigns);
    ASSERT_TRUE(window->DesignsTree()->isVisible());
    ASSERT_NE(Root(), nullptr);
    EXPECT_EQ(Root()->text(0), QStringLiteral("Drilled Shafts"));
    ASSERT_EQ(Root()->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QTreeWidgetItem* node = Root()->child(i);
        SCOPED_TRACE(node->text(0).toStdString());
        EXPECT_EQ(node->text(0), QStringLiteral("Drilled Shaft %1").arg(i + 1));
        const bool active = i == 2;  // the design added last
        EXPECT_EQ(node->font(0).bold(), active);
        EXPECT_EQ(node->foreground(0).color(), active ? QColor(Qt::yellow) : QColor(Qt::black));
    }
    EXPECT_TRUE(testing::SaveScreenshot(*window, QStringLiteral("DesignsTree")));

    window->RunCommand(menu_item::kViewAllDesigns);
    EXPECT_TRUE(window->DesignsTree()->isHidden());
}

TEST_F(DesignsTreeTest, RemoveWithTheTreeShownTakesTheSelectedDesign)
{
    window->RunCommand(menu_item::kViewAllDesigns);
    window->DesignsTree()->setCurrentItem(Root());
    window->RunCommand(menu_item::kDesignRemove);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, kSelectDesignToRemove);
    EXPECT_EQ(window->Designs().Count(), 3);

    messages.Clear();
    window->DesignsTree()->setCurrentItem(Root()->child(0));
    messages.QueueAnswer(MessageAnswer::Yes);
    window->RunCommand(menu_item::kDesignRemove);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Are you sure you want to remove \"Drilled Shaft 1\" design?");
    EXPECT_EQ(window->Designs().Count(), 2);
    EXPECT_EQ(window->Document("KV 1"), nullptr);
    ASSERT_EQ(Root()->childCount(), 2);
    EXPECT_EQ(Root()->child(0)->text(0), QStringLiteral("Drilled Shaft 2"));
}

TEST_F(DesignsTreeTest, CloseAllWindowsLeavesTheMainWindowOpen)
{
    window->RunCommand(menu_item::kCloseAllWindows);
    for (QMdiSubWindow* frame : window->DocumentArea()->subWindowList())
        EXPECT_FALSE(frame->isVisible()) << frame->windowTitle().toStdString();
    EXPECT_TRUE(window->isVisible());
    // With no document active, Remove has nothing to remove.
    window->RunCommand(menu_item::kDesignRemove);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(window->Designs().Count(), 3);
}

}  // namespace
}  // namespace fundara
