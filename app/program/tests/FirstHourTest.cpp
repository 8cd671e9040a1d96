// What a new user meets in the first hour with the program: each case drives
// the real main window as the user did and checks what the user saw.

#include "ProgramTest.h"

#include "shell/DesignRunCommand.h"
#include "shell/ExplorerState.h"
#include "tables/TableGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTest>

namespace fundara {
namespace {

using FirstHourTest = testing::ProgramTest;

constexpr const char* kBellExample = "Shaft with bell ~ Imperial Units";

TEST_F(FirstHourTest, TheDesignWindowComesBackAfterEveryClose)
{
    for (int round = 1; round <= 3; ++round) {
        Choose({"Examples", kBellExample});
        ASSERT_TRUE(DesignWindowShown()) << "round " << round;
        Choose({"File", "Close"});
        EXPECT_FALSE(DesignWindowShown());
    }
    Choose({"File", "New"});
    EXPECT_TRUE(DesignWindowShown());
    Window().DocumentFrame("KV 1")->close();
    Choose({"View", "Current Design"});
    EXPECT_TRUE(DesignWindowShown());
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(FirstHourTest, ALoadTypedWhenTheCloseBoxIsClickedIsKept)
{
    Choose({"Examples", kBellExample});
    SelectNode("Load Cases");
    auto* grid = Page()->findChild<TableGrid*>();
    ASSERT_NE(grid, nullptr);
    grid->SetActiveCell(1, 1);
    QTest::keyClick(&grid->View(), Qt::Key_5);
    auto* editor = grid->View().findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("12"));  // still typing

    Window().DocumentFrame("KV 1")->close();
    EXPECT_EQ(Design().udtLoads[1].rAxialload, 512.0f);
    EXPECT_NE(Project().flags.bProjectDirty, 0);  // File > Close will ask
    Choose({"View", "Current Design"});
    ASSERT_TRUE(DesignWindowShown());
    SelectNode("Load Cases");
    EXPECT_EQ(Page()->findChild<TableGrid*>()->Text(1, 1), QStringLiteral("512.00"));
}

// The design parameters page reaches the program's settings and dialog
// states long after the pages were registered.
TEST_F(FirstHourTest, TheDesignParametersOpenAfterARun)
{
    Choose({"Examples", kBellExample});
    Choose({"Run"});
    SelectNode("Actual Rebar Design");
    SelectNode("Design Parameters");
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->windowTitle(), QStringLiteral("Design Options"));
}

TEST_F(FirstHourTest, RunWithoutAnOpenDesignSaysThereIsNothingToRun)
{
    Choose({"Examples", kBellExample});
    Choose({"File", "Close"});
    Choose({"Run"});
    EXPECT_EQ(Messages(), std::vector<std::string>{kNoDesignToRunMessage});
    EXPECT_TRUE(Window().RunStatusText().isEmpty());
}

TEST_F(FirstHourTest, TheStatusBarTellsWhetherTheRunCompleted)
{
    Choose({"Examples", kBellExample});
    Choose({"Run"});
    EXPECT_TRUE(Window().RunStatusText().startsWith(QStringLiteral("Design run completed ")))
        << Window().RunStatusText().toStdString();
    const ExplorerNodes& nodes = Window().CurrentDocument()->Nodes();
    EXPECT_EQ(nodes.Item(FindNodeIndex(nodes, "Results")).image, explorer_image::kResultsCurrent);
    EXPECT_EQ(nodes.Item(FindNodeIndex(nodes, "Axial Capacity")).image, explorer_image::kResultsAvailable);

    Design().rShaftDia = 0;
    Choose({"Run"});
    EXPECT_TRUE(Window().RunStatusText().startsWith(QStringLiteral("Design run failed ")));
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("StatusBarAfterFailedRun")));
}

}  // namespace
}  // namespace fundara
