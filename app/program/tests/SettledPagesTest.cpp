// Run, Save and the reports take the design as the pages show it: a page
// with changes not yet applied asks its own question first; Yes applies them
// before the command, No leaves the design as it was stored, and a page that
// cannot apply them stops the command.

#include "ProgramTest.h"

#include "options/frmOption.h"
#include "project/ProjectFile.h"
#include "project/ProjectReset.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <fstream>
#include <iterator>

namespace fundara {
namespace {

namespace fs = std::filesystem;
using options::Box;
using options::Choice;

constexpr const char* kBellExample = "Shaft with bell ~ Imperial Units";
constexpr const char* kParametersQuestion =
    "The data on dialog Design Parameters has changed since the last save.\rTo save changes, click Yes. Save Changes?";
constexpr int kCanadianCode = 2;

std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SettledPagesTest : public testing::ProgramTest {
protected:
    void TypeConcreteStrength(options::frmOption& page, const char* text)
    {
        QLineEdit* line = page.BoxControl(Box::ConcStr)->lineEdit();
        line->selectAll();
        line->del();
        QTest::keyClicks(line, QString::fromLatin1(text));
    }
    // The bell example saved as a file of the test, the page of its design
    // parameters on screen.
    fs::path SavedBellExample()
    {
        const fs::path saved = Folder() / "bell.fdr";
        Choose({"Examples", kBellExample});
        projectChooser_.QueueFile(saved.string());
        Choose({"File", "Save As..."});
        return saved;
    }
    ShaftRecord FromFile(const fs::path& path)
    {
        ProjectState read = Project();
        InitProjectData(read, messages_);
        EXPECT_EQ(ReadProjectFile(read, path, messages_), 0);
        return read.udtShafts.udtShaft[1];
    }
};

TEST_F(SettledPagesTest, RunAsksAboutAnUnappliedCodeAndRunsTheCodeTheAnswerLeaves)
{
    const struct {
        MessageAnswer answer;
        int code;
        const char* status;
    } cases[] = {{MessageAnswer::No, 0, "  ACI-318 2002"}, {MessageAnswer::Yes, kCanadianCode, "  CSA-A23.3 1994"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        Choose({"Examples", kBellExample});
        options::frmOption* page = Parameters();
        ASSERT_NE(page, nullptr);
        page->ChoiceGroup(Choice::Code)->button(kCanadianCode)->click();
        messages_.Clear();
        messages_.QueueAnswer(c.answer);
        // The code applied asks about the combinations; No keeps the example's.
        if (c.answer == MessageAnswer::Yes)
            messages_.QueueAnswer(MessageAnswer::No);
        Choose({"Run"});
        std::vector<std::string> asked{kParametersQuestion};
        if (c.answer == MessageAnswer::Yes)
            asked.push_back("The design code is now CSA A23.3 - 94.\nReplace the factored load combinations by the "
                            "default combinations of CSA A23.3 - 94?\nNo keeps the factored load combinations as "
                            "they are.");
        EXPECT_EQ(Messages(), asked);
        EXPECT_EQ(Window().StatusText().toStdString(), c.status);
        EXPECT_TRUE(Window().RunStatusText().startsWith(QStringLiteral("Design run completed")));
        // The page shows again, with the code the run followed and nothing to ask.
        page = dynamic_cast<options::frmOption*>(Page());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->ChoiceGroup(Choice::Code)->checkedId(), c.code);
        EXPECT_FALSE(page->bDirty());
        // The next example replaces this one without the project's question.
        Project().flags.bProjectDirty = 0;
    }
}

TEST_F(SettledPagesTest, SaveAsksAboutAnUnappliedEditAndSavesWhatThePageShows)
{
    const fs::path saved = SavedBellExample();
    const float stored = FromFile(saved).udtDesignParams.rConcStrength;
    ASSERT_NE(stored, 5.0f);
    options::frmOption* page = Parameters();
    ASSERT_NE(page, nullptr);
    TypeConcreteStrength(*page, "5");
    messages_.Clear();
    messages_.QueueAnswer(MessageAnswer::Yes);
    QTest::keySequence(&Window(), QKeySequence::Save);
    EXPECT_EQ(Messages(), std::vector<std::string>{kParametersQuestion});
    EXPECT_EQ(FromFile(saved).udtDesignParams.rConcStrength, 5.0f);
    EXPECT_EQ(Project().flags.bProjectDirty, 0);
    page = dynamic_cast<options::frmOption*>(Page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->BoxControl(Box::ConcStr)->currentText(), QStringLiteral("5"));
    EXPECT_FALSE(page->bDirty());
}

// A value the page cannot apply keeps the page, with what was typed, and
// saves nothing.
TEST_F(SettledPagesTest, APageThatCannotApplyItsEditStopsTheSave)
{
    const fs::path saved = SavedBellExample();
    const std::string before = FileBytes(saved);
    options::frmOption* page = Parameters();
    ASSERT_NE(page, nullptr);
    TypeConcreteStrength(*page, "0");
    messages_.Clear();
    messages_.QueueAnswer(MessageAnswer::Yes);
    Choose({"File", "Save"});
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0], kParametersQuestion);
    EXPECT_EQ(Page(), page);
    EXPECT_EQ(page->BoxControl(Box::ConcStr)->currentText(), QStringLiteral("0"));
    EXPECT_EQ(FileBytes(saved), before);
}

}  // namespace
}  // namespace fundara
