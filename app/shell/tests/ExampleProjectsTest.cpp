#include "ProjectTestSupport.h"
#include "ShellTestSupport.h"

#include "shell/ExampleProjects.h"

namespace fundara {
namespace {

namespace fs = std::filesystem;

// Every example shipped with the program opens from the Examples menu and
// runs through the whole design run without a message.
class ExampleProjectsTest : public testing::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        testing::InstallExamples(folder / "install");
        Start();
    }
};

TEST_F(ExampleProjectsTest, EveryExampleOpensAndRunsWithoutAMessage)
{
    for (std::size_t i = 0; i < kExampleProjects.size(); ++i) {
        const std::string name(kExampleProjects[i].fileName);
        messages.Clear();
        program->files->OpenExample(static_cast<int>(i));
        EXPECT_EQ(fs::path(Project().udtFileHeader.sProjectPath).filename(), name);
        EXPECT_EQ(Project().flags.bDesignRunDone, 0);
        program->run->Run();
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{}) << name;
        EXPECT_EQ(Project().flags.bDesignRunDone, -1) << name;
        if (i == 0) {
            program->window->CurrentDocument()->SelectNode(2);
            EXPECT_TRUE(testing::SaveScreenshot(*program->window, QStringLiteral("MainWindowWithExample")));
        }
    }

    // A new project starts without the run's moments and FHWA values of the last one.
    RunState& state = program->run->State();
    EXPECT_EQ(state.feMoments.rFEDesignMoment.UBound(), 4);  // one per factored combination
    program->files->New();
    EXPECT_EQ(state.feMoments.rFEDesignMoment.UBound(), 0);
    EXPECT_EQ(state.feMoments.rFECageLength, 0);
    EXPECT_EQ(state.fhwa.BaseSoilType(), 5);
    EXPECT_EQ(Project().flags.bDesignRunDone, 0);
}

}  // namespace
}  // namespace fundara
