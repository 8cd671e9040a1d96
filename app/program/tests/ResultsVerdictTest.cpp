// The Results node says whether the design in use carries its loads, and
// follows that design between runs: a capacity check of edited bars, the
// selected option put into use and a project read from its file each mark it
// at once, as the pages, the sketch and the reports read it.

#include "ProgramTest.h"

#include "detailing/frmUltCapacity.h"
#include "model/DesignFailures.h"
#include "options/DesignCodes.h"
#include "options/frmOption.h"
#include "shell/ExplorerState.h"
#include "shell/FailedResultsImage.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>

namespace fundara {
namespace {

namespace fs = std::filesystem;
using options::Choice;

class ResultsVerdictTest : public testing::ProgramTest {
protected:
    int16_t ResultsMark()
    {
        const ExplorerNodes& nodes = Window().CurrentDocument()->Nodes();
        return nodes.Item(FindNodeIndex(nodes, "Results")).image;
    }
    frmUltCapacity* ActualRebarDesign()
    {
        SelectNode("Actual Rebar Design");
        return dynamic_cast<frmUltCapacity*>(Page());
    }
};

TEST_F(ResultsVerdictTest, TheNodeFollowsTheDesignInUseWithoutARun)
{
    Choose({"Examples", "Shaft with constant soil modulus ~ Metric Units"});
    options::frmOption* parameters = Parameters();
    ASSERT_NE(parameters, nullptr);
    parameters->ChoiceGroup(Choice::Code)->button(2)->click();  // Canadian
    messages_.QueueAnswer(MessageAnswer::No);                    // keep the combinations
    ClickApply(*parameters);
    RunToCompletion();
    ASSERT_FALSE(CurrentDesignFails(Project()));
    EXPECT_EQ(ResultsMark(), explorer_image::kResultsCurrent);

    // Four bars: below the minimum ratio (Yes goes on).
    frmUltCapacity* actual = ActualRebarDesign();
    ASSERT_NE(actual, nullptr);
    actual->LongNumBarsBox()->setText("4");
    actual->CalcCapacityButton()->click();
    ASSERT_EQ(Project().iAnalysisBasis == 1 ? Project().udtFEDesign.udtActualDesign.iNumLongBars
                                            : Project().udtRigidDesign.udtActualDesign.iNumLongBars,
              4);
    ASSERT_TRUE(CurrentDesignFails(Project()));
    EXPECT_EQ(ResultsMark(), explorer_image::kResultsFailed);

    actual->UseSelectedButton()->click();
    EXPECT_FALSE(CurrentDesignFails(Project()));
    EXPECT_EQ(ResultsMark(), explorer_image::kResultsCurrent);

    // A failing design saved and read again says so before any run: four
    // 10 mm bars, short of the wind combinations.
    actual->LongBarSizeBox()->setText("10");
    actual->LongNumBarsBox()->setText("4");
    actual->CalcCapacityButton()->click();
    ASSERT_EQ(ResultsMark(), explorer_image::kResultsFailed);
    const fs::path saved = Folder() / "four bars.fdr";
    projectChooser_.QueueFile(saved.string());
    Choose({"File", "Save As..."});
    Choose({"File", "Close"});
    projectChooser_.QueueFile(saved.string());
    Choose({"File", "Open..."});
    ASSERT_TRUE(DesignWindowShown());
    EXPECT_EQ(ResultsMark(), explorer_image::kResultsFailed);
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("ResultsVerdict-reopened-failing")));

    // One that passes waits for the run that vouches for it.
    actual = ActualRebarDesign();
    ASSERT_NE(actual, nullptr);
    actual->UseSelectedButton()->click();
    EXPECT_EQ(ResultsMark(), explorer_image::kResultsCurrent);
    projectChooser_.QueueFile(saved.string());
    Choose({"File", "Save As..."});
    Choose({"File", "Close"});
    projectChooser_.QueueFile(saved.string());
    Choose({"File", "Open..."});
    EXPECT_EQ(ResultsMark(), explorer_image::kNoMark);
}

}  // namespace
}  // namespace fundara
