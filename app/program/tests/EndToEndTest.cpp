// The program as a user meets it, driven only through its menus.

#include "ProgramTest.h"

namespace fundara {
namespace {

namespace fs = std::filesystem;

using EndToEndTest = testing::ProgramTest;

// The first run's axial capacity is the reference: the project goes through a file and a second
// run, and must give the same figure.
TEST_F(EndToEndTest, OpenRunSaveCloseReopenAndRunAgain)
{
    Choose({"Examples", "Shaft with bell ~ Imperial Units"});
    ASSERT_TRUE(DesignWindowShown());
    Choose({"Run"});
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    // Copied by value, since the project it is read from is closed before the comparison.
    const float capacity = Project().udtAxialOut.rTotalAxialCapacity;
    EXPECT_GT(capacity, 0.0f);
    EXPECT_TRUE(Window().RunStatusText().startsWith(QStringLiteral("Design run completed")));

    const fs::path saved = Folder() / "bell.fdr";
    // The path must be queued before the menu choice that asks for it.
    projectChooser_.QueueFile(saved.string());
    Choose({"File", "Save As..."});
    ASSERT_TRUE(fs::exists(saved));

    Choose({"File", "Close"});
    EXPECT_FALSE(DesignWindowShown());
    EXPECT_EQ(Messages(), std::vector<std::string>{});  // saved: no question

    projectChooser_.QueueFile(saved.string());
    Choose({"File", "Open..."});
    ASSERT_TRUE(DesignWindowShown());
    SelectNode("Shaft/Bell Geometry");
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("EndToEndReopened")));

    Choose({"Run"});
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    // Exact equality, with no tolerance: an input that the file dropped or rounded, if the
    // capacity depends on it, would fail here.
    EXPECT_EQ(Project().udtAxialOut.rTotalAxialCapacity, capacity);
    EXPECT_EQ(Project().flags.bDesignRunDone, -1);
}

}  // namespace
}  // namespace fundara
