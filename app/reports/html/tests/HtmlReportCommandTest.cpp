// The HTML report command with a scripted user: its guards, the Save dialog,
// the name written, the question before replacing a file, a folder that
// cannot be written and the viewer.

#include "ReportFixtures.h"
#include "model/ScriptedFileChooser.h"
#include "model/ScriptedMessageService.h"
#include "reports/html/HtmlReportCommand.h"
#include "reports/html/HtmlReportFile.h"
#include "settings/SaveFileChoice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace fundara::html::test {
namespace {

namespace fs = std::filesystem;

// Runs HtmlReportCommand from its guards to the finished file, with the user played by two queues:
// file choices in chooser and answers in messages. A test changes the fixture's state and queues
// what the user will do, then calls Command() and Run(), since a queued choice has to be there
// before the dialog asks for it. It then checks what Run returned, the files in a fresh temporary
// folder, the message texts and the paths handed to the viewer.
std::string ReadFile(const fs::path& path)
{
    // Binary mode keeps CR LF as written on every platform, which the check of the first line
    // needs. A file that cannot be opened gives an empty string, not an error.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class HtmlReportCommandTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The random number keeps test processes running at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("fundara-html-" + std::to_string(std::random_device()()));
        fs::create_directories(folder);
        // The results count as present at -1; with 0 the command stops at its first guard.
        project.flags.bDesignRunDone = -1;
    }
    void TearDown() override
    {
        // Deleting entries needs write permission on the folder itself, so the owner's rights are
        // added back before remove_all, which would otherwise throw. The add option leaves the
        // other permission bits alone.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    HtmlReportCommand Command()
    {
        // The shell's lambda reads resultsCurrent when the command asks, so a test can make the
        // results stale at any time before Run. Sketch and date are fixed, so no window or clock
        // is involved, and the viewer is replaced by a list of the paths it would have opened.
        return HtmlReportCommand({project, messages, reports, ReportShell{[this] { return resultsCurrent; }}, dialog,
                                  folder, [] { return std::optional(FixedSketchPng()); },
                                  [this](const fs::path& path) { shown.push_back(path); },
                                  [] { return std::string("12/17/2026"); }, 3, 0});
    }

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        // The loop variable hides the fixture's member of the same name; here it is a message, not
        // a path.
        for (const auto& shown : messages.Messages()) texts.push_back(shown.text);
        return texts;
    }

    fs::path folder;
    ProjectState project = SmallEnglishDesign();
    ScriptedMessageService messages;
    ScriptedFileChooser chooser;
    // Built from chooser, so it has to stay declared after it: members are initialised in the
    // order of declaration.
    CommonFileDialog dialog{chooser};
    ReportState reports;
    bool resultsCurrent = true;
    std::vector<fs::path> shown;
};

TEST_F(HtmlReportCommandTest, WritesTheReportUnderTheNameWithItsExtensionAndShowsIt)
{
    // The user types no extension, so the command adds it: "report" becomes report.html, and that
    // full name is what Run returns, ReportFilePath gives and the viewer gets.
    chooser.QueueFile((folder / "report").string());
    HtmlReportCommand command = Command();
    const std::optional<fs::path> written = command.Run();
    const fs::path expected = folder / "report.html";
    ASSERT_EQ(written, expected);
    EXPECT_EQ(command.ReportFilePath(), expected.string());
    EXPECT_EQ(shown, std::vector<fs::path>{expected});
    EXPECT_TRUE(MessageTexts().empty());
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_TRUE(chooser.requests[0].save);
    EXPECT_EQ(chooser.requests[0].filter, kHtmlReportFilter);
    const std::string bytes = ReadFile(expected);
    // Searching backwards from position 0 can match only at the very start, so this says that the
    // file begins with the doctype line and its CR LF.
    EXPECT_EQ(bytes.rfind("<!DOCTYPE html>\r\n", 0), 0u);
    EXPECT_NE(bytes.find("data:image/png;base64,"), std::string::npos);
}

// As the workbook's: beside the project file under its name, or in the
// documents folder (here the test's folder) for a project never saved.
TEST_F(HtmlReportCommandTest, TheDialogProposesTheReportUnderTheProjectsName)
{
    // A saved project gives the folder of its path and its name without .fdr, so "Pier 7.fdr"
    // proposes "Pier 7 Report.html". The piers folder is not created: the proposal is worked out
    // from the path alone.
    const struct {
        std::string project;
        fs::path folder;
        std::string name;
    } cases[] = {{(folder / "piers" / "Pier 7.fdr").string(), folder / "piers", "Pier 7 Report.html"},
                 {"", folder, "Fundara Report.html"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        project.udtFileHeader.sProjectPath = c.project;
        // Without this the second case would find two requests and look at the first case's.
        chooser.requests.clear();
        EXPECT_FALSE(Command().Run());  // the dialog is cancelled
        ASSERT_EQ(chooser.requests.size(), 1u);
        EXPECT_EQ(chooser.requests[0].initialFolder, c.folder.string());
        EXPECT_EQ(chooser.requests[0].fileName, c.name);
    }
}

TEST_F(HtmlReportCommandTest, ANameWithAPointIsKept)
{
    // Any extension the user typed counts, not just .html, so neither name gets a second one.
    for (const char* name : {"report.htm", "old.report"}) {
        chooser.QueueFile((folder / name).string());
        EXPECT_EQ(Command().Run(), folder / name);
    }
    // Only a point in the last part of the path makes an extension: the one in "a.b" does not
    // count, and "plan" still becomes plan.html.
    chooser.QueueFile((folder / "a.b" / "plan").string());
    fs::create_directories(folder / "a.b");
    EXPECT_EQ(Command().Run(), folder / "a.b" / "plan.html");
}

TEST_F(HtmlReportCommandTest, CancelWritesNothing)
{
    chooser.QueueFile(std::nullopt);
    HtmlReportCommand command = Command();
    EXPECT_EQ(command.Run(), std::nullopt);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(shown.empty());
    // The path of the report stays empty until a report has been written.
    EXPECT_EQ(command.ReportFilePath(), "");
}

TEST_F(HtmlReportCommandTest, NoReportWithoutResultsOrWithStaleResults)
{
    // Two separate guards: a run that was never done, then one whose results no longer fit the
    // project. Both stop before the dialog, which is why no request is recorded at the end.
    project.flags.bDesignRunDone = 0;
    EXPECT_EQ(Command().Run(), std::nullopt);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{std::string(kNoResultsForReport)});
    project.flags.bDesignRunDone = -1;
    resultsCurrent = false;
    EXPECT_EQ(Command().Run(), std::nullopt);
    EXPECT_TRUE(chooser.requests.empty());
    EXPECT_TRUE(shown.empty());
}

TEST_F(HtmlReportCommandTest, AReportBeingMadeIgnoresAnotherStart)
{
    // Holds the shared report state as busy until the end of the test. The command then returns at
    // once without a message, and the queued choice is left unused.
    ReportRunGuard other(reports);
    chooser.QueueFile((folder / "report").string());
    EXPECT_EQ(Command().Run(), std::nullopt);
    EXPECT_TRUE(chooser.requests.empty());
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(HtmlReportCommandTest, ReplacingAFileNamedWithoutItsExtensionIsAskedFirst)
{
    const fs::path existing = folder / "report.html";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // command looks for the file.
    std::ofstream(existing) << "old";
    chooser.QueueFile((folder / "report").string());
    // The choices are used in order: "report" becomes the existing report.html, the question is
    // answered No, the dialog opens again, and this second choice cancels it.
    chooser.QueueFile(std::nullopt);
    messages.QueueAnswer(MessageAnswer::No);
    HtmlReportCommand command = Command();
    EXPECT_EQ(command.Run(), std::nullopt);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{ReplaceQuestion(existing)});
    EXPECT_EQ(chooser.requests.size(), 2u);  // No brings the dialog back
    EXPECT_EQ(ReadFile(existing), "old");

    // Drops the first round's question, so the comparison below sees this round's alone.
    messages.Clear();
    chooser.QueueFile((folder / "report").string());
    messages.QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(Command().Run(), existing);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{ReplaceQuestion(existing)});
    EXPECT_NE(ReadFile(existing), "old");

    // The dialog itself asked about a name given in full.
    messages.Clear();
    chooser.QueueFile(existing.string());
    EXPECT_EQ(Command().Run(), existing);
    EXPECT_TRUE(MessageTexts().empty());
}

// A folder that refuses new files, whoever runs the tests.
class UnwritableFolder : public FileSystemSteps {
public:
    // Fails in place of a real write, because taking rights from a folder does not stop an
    // administrator's account. Replace still does its real work, so the failure comes from writing
    // alone.
    void WriteNewFile(const fs::path&, std::span<const uint8_t>, std::optional<fs::perms>) override
    {
        throw std::system_error(std::make_error_code(std::errc::permission_denied));
    }
    void Replace(const fs::path& from, const fs::path& to) override { SystemFileSteps().Replace(from, to); }
};

TEST_F(HtmlReportCommandTest, AnUnwritableFolderGivesTheMessageAndNoViewer)
{
    const fs::path existing = folder / "report.html";
    std::ofstream(existing) << "old";
    chooser.QueueFile(existing.string());
    UnwritableFolder unwritable;
    // The fields are given by position, so their order must follow the struct. The empty shell has
    // no check for stale results and the run still reaches the writing step; the last field puts
    // the failing file steps in place.
    HtmlReportServices services{project,
                                messages,
                                reports,
                                {},
                                dialog,
                                folder,
                                [] { return std::optional(FixedSketchPng()); },
                                [this](const fs::path& path) { shown.push_back(path); },
                                {},
                                3,
                                0,
                                unwritable};
    EXPECT_EQ(HtmlReportCommand(services).Run(), std::nullopt);
    ASSERT_EQ(messages.Messages().size(), 1u);
    // The expected text is built from the same error code that WriteNewFile throws, so it holds
    // whatever wording the platform gives that error.
    EXPECT_EQ(messages.Messages()[0].text, ReportWriteFailure(existing, std::make_error_code(std::errc::permission_denied).message()));
    EXPECT_TRUE(shown.empty());
    // A failed write must leave the earlier report as it was.
    EXPECT_EQ(ReadFile(existing), "old");
}

}  // namespace
}  // namespace fundara::html::test
