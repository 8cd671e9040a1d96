// An engineer's afternoon with the program: an example opened and run, its
// units switched, the project closed and another opened. Each case checks
// what the engineer saw on the way.

#include "ProgramTest.h"

#include "options/frmOption.h"
#include "shell/DesignCodeText.h"
#include "shell/DocumentTree.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>

#include <functional>
#include <utility>

namespace fundara {
namespace {

namespace fs = std::filesystem;

using WorkflowTest = testing::ProgramTest;

constexpr const char* kBellExample = "Shaft with bell ~ Imperial Units";

// The status bar's design code and run outcome are those of the project on
// screen, never of one closed or replaced since.
TEST_F(WorkflowTest, TheRunOutcomeGoesWithItsProject)
{
    const fs::path saved = Folder() / "bell.fdr";
    const std::vector<std::pair<const char*, std::function<void()>>> leaves{
        {"Close", [this] { Choose({"File", "Close"}); }},
        {"New", [this] { Choose({"File", "New"}); }},
        {"Open", [&] {
             projectChooser_.QueueFile(saved.string());
             Choose({"File", "Open..."});
         }},
        {"Example", [this] { Choose({"Examples", "Shaft without bell ~ SI Units"}); }},
    };
    for (const auto& [name, leave] : leaves) {
        Choose({"Examples", kBellExample});
        // Another code than the examples' and the defaults' one.
        Design().udtDesignParams.sCodeType = "British";
        Design().udtDesignParams.sCodeVersion = "BSI 8110 - 1985";
        Choose({"Run"});
        ASSERT_EQ(Window().StatusText(), QStringLiteral("  BSI-8110 1985"));
        ASSERT_TRUE(Window().RunStatusText().startsWith(QStringLiteral("Design run completed"))) << name;
        projectChooser_.QueueFile(saved.string());
        Choose({"File", "Save As..."});
        leave();
        EXPECT_EQ(Window().RunStatusText(), QString()) << name;
        // After Close no project is open, so no code is named.
        const std::string code = name == std::string("Close") ? "" : DesignCodeStatusText(Design().udtDesignParams);
        EXPECT_EQ(Window().StatusText().toStdString(), code) << name;
        EXPECT_EQ(Messages(), std::vector<std::string>{}) << name;
    }
}

// A result node chosen before the run shows its page once the run is done,
// without another click in the tree; an input page shows again.
TEST_F(WorkflowTest, TheSelectedResultShowsTheNewRun)
{
    Choose({"Examples", kBellExample});
    SelectNode("Axial Capacity");
    ASSERT_EQ(Window().CurrentDocument()->HostedPageKind(), DesignPage::None);  // the stale-results message
    messages_.Clear();
    Choose({"Run"});
    EXPECT_EQ(Window().CurrentDocument()->HostedPageKind(), DesignPage::BearingCapacity);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("WorkflowResultAfterRun")));

    SelectNode("Shaft/Bell Geometry");
    ASSERT_NE(Page(), nullptr);
    Choose({"Run"});
    EXPECT_EQ(Window().CurrentDocument()->HostedPageKind(), DesignPage::ShaftGeometry);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// Output units switched and applied: the page has nothing left to ask when
// the engineer moves on, then or after a run.
TEST_F(WorkflowTest, AnAppliedUnitSwitchIsNotAskedAboutAgain)
{
    Choose({"Examples", kBellExample});
    for (const int output : {2, 1}) {
        SelectNode("Design Parameters");
        auto* parameters = dynamic_cast<options::frmOption*>(Page());
        ASSERT_NE(parameters, nullptr);
        messages_.QueueAnswer(MessageAnswer::Yes);  // change the output units?
        parameters->ChoiceGroup(options::Choice::OutUnits)->button(output)->click();
        ASSERT_TRUE(parameters->Apply());
        messages_.Clear();
        SelectNode("Soil Profile");
        EXPECT_EQ(Messages(), std::vector<std::string>{}) << output;
        Choose({"Run"});
        SelectNode("Design Parameters");
        SelectNode("Soil Profile");
        EXPECT_EQ(Messages(), std::vector<std::string>{}) << output;
    }
}

}  // namespace
}  // namespace fundara
