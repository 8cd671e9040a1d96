// A save that fails at any step leaves the previous file as it was.

#include "FilledProject.h"
#include "model/ScriptedMessageService.h"
#include "project/ProjectFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace fundara {
namespace {

namespace fs = std::filesystem;

// Real steps, with one of them made to fail the way a full disk or a
// read-only folder fails.
class FailingSteps : public FileSystemSteps {
public:
    enum class Fail { DiskFullHalfWay, Rename, FolderReadOnlyBeforeRename };
    explicit FailingSteps(Fail fail) : fail_(fail) {}

    void WriteNewFile(const fs::path& path, std::span<const uint8_t> bytes, std::optional<fs::perms> mode) override
    {
        if (fail_ == Fail::DiskFullHalfWay) {
            SystemFileSteps().WriteNewFile(path, bytes.first(bytes.size() / 2), mode);
            throw std::system_error(ENOSPC, std::generic_category(), "write");
        }
        SystemFileSteps().WriteNewFile(path, bytes, mode);
        if (fail_ == Fail::FolderReadOnlyBeforeRename) ::chmod(path.parent_path().c_str(), 0555);
    }
    void Replace(const fs::path& from, const fs::path& to) override
    {
        if (fail_ == Fail::Rename) throw std::system_error(EACCES, std::generic_category(), "rename");
        SystemFileSteps().Replace(from, to);
    }

private:
    Fail fail_;
};

std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
    return files;
}

struct SavedFolder {
    fs::path folder;
    fs::path path;
    std::vector<uint8_t> previous;
};

SavedFolder FolderWithASavedProject(const std::string& name)
{
    SavedFolder saved{test::FreshFolder(name), {}, {}};
    saved.path = saved.folder / "project.fdr";
    ProjectState earlier = test::StartedProject();
    earlier.udtShafts.udtShaft[1].sShaftName = "earlier";
    ScriptedMessageService messages;
    EXPECT_EQ(SaveProjectFile(earlier, saved.path, messages), 0);
    saved.previous = test::ReadFileBytes(saved.path);
    return saved;
}

TEST(SafeSave, AFailedSaveLeavesThePreviousFileByteForByte)
{
    for (const auto fail : {FailingSteps::Fail::DiskFullHalfWay, FailingSteps::Fail::Rename}) {
        const SavedFolder saved = FolderWithASavedProject("failing");
        ProjectState project = test::FilledProject();
        project.flags.bProjectDirty = 0;
        ScriptedMessageService messages;
        FailingSteps steps(fail);
        EXPECT_EQ(SaveProjectFile(project, saved.path, messages, steps), -1);
        EXPECT_EQ(test::ReadFileBytes(saved.path), saved.previous);
        EXPECT_EQ(FilesIn(saved.folder), std::vector<fs::path>{"project.fdr"});  // no temporary file left
        EXPECT_EQ(project.flags.bProjectDirty, -1);
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(messages.Messages()[0].title, "Veltrane Fundara");
        const std::string reason = fail == FailingSteps::Fail::Rename ? "Permission denied" : "No space left on device";
        EXPECT_NE(messages.Messages()[0].text.find(reason), std::string::npos) << messages.Messages()[0].text;
    }
}

TEST(SafeSave, FolderMadeReadOnlyBeforeTheRename)
{
    if (::geteuid() == 0) GTEST_SKIP() << "the super-user may rename in a read-only folder";
    const SavedFolder saved = FolderWithASavedProject("read-only-folder");
    ProjectState project = test::FilledProject();
    ScriptedMessageService messages;
    FailingSteps steps(FailingSteps::Fail::FolderReadOnlyBeforeRename);
    EXPECT_EQ(SaveProjectFile(project, saved.path, messages, steps), -1);
    ::chmod(saved.folder.c_str(), 0755);
    EXPECT_EQ(test::ReadFileBytes(saved.path), saved.previous);
}

TEST(SafeSave, AReadOnlyFileIsNotOverwritten)
{
    const SavedFolder saved = FolderWithASavedProject("read-only-file");
    fs::permissions(saved.path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ProjectState project = test::FilledProject();
    ScriptedMessageService messages;
    EXPECT_EQ(SaveProjectFile(project, saved.path, messages), -1);
    EXPECT_EQ(test::ReadFileBytes(saved.path), saved.previous);
}

TEST(SafeSave, ASuccessfulSaveReplacesTheFileAndKeepsItsPermissions)
{
    const SavedFolder saved = FolderWithASavedProject("replace");
    fs::permissions(saved.path, fs::perms::owner_read | fs::perms::owner_write);
    ProjectState project = test::StartedProject();
    project.flags.bProjectDirty = -1;
    project.flags.bDesignRunDone = 0;
    ScriptedMessageService messages;
    ASSERT_EQ(SaveProjectFile(project, saved.path, messages), 0);
    EXPECT_NE(test::ReadFileBytes(saved.path), saved.previous);
    EXPECT_EQ(fs::status(saved.path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FilesIn(saved.folder), std::vector<fs::path>{"project.fdr"});
    EXPECT_EQ(project.flags.bProjectDirty, 0);
    EXPECT_EQ(project.flags.bDesignRunDone, 0);  // a save says nothing about results
    EXPECT_EQ(project.udtFileHeader.sProjectPath, saved.path.string());
}

// The id of a process that has ended.
pid_t EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0) std::_Exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(SafeSave, TheNextSaveRemovesTheTemporaryFilesOfEndedSaves)
{
    const SavedFolder saved = FolderWithASavedProject("stale");
    const fs::path ended = saved.folder / (".project.fdr.saving-" + std::to_string(EndedProcess()) + "-3");
    const fs::path running = saved.folder / (".project.fdr.saving-" + std::to_string(::getpid()) + "-99");
    const fs::path otherFile = saved.folder / (".other.fdr.saving-" + std::to_string(EndedProcess()) + "-0");
    for (const fs::path& path : {ended, running, otherFile}) test::WriteFileBytes(path, {1, 2, 3});

    ProjectState project = test::StartedProject();
    ScriptedMessageService messages;
    ASSERT_EQ(SaveProjectFile(project, saved.path, messages), 0);
    EXPECT_FALSE(fs::exists(ended));
    EXPECT_TRUE(fs::exists(running));    // a save in progress
    EXPECT_TRUE(fs::exists(otherFile));  // another file's business
}

TEST(SafeSave, ASaveThroughALinkReplacesTheLinkedFile)
{
    const SavedFolder saved = FolderWithASavedProject("link");
    const fs::path linkFolder = test::FreshFolder("link-elsewhere");
    const fs::path link = linkFolder / "shortcut.fdr";
    fs::create_symlink(fs::relative(saved.path, linkFolder), link);

    ProjectState project = test::StartedProject();
    project.udtShafts.udtShaft[1].sShaftName = "through the link";
    ScriptedMessageService messages;
    ASSERT_EQ(SaveProjectFile(project, link, messages), 0);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(FilesIn(linkFolder), std::vector<fs::path>{"shortcut.fdr"});
    ProjectState read = test::StartedProject();
    ASSERT_EQ(ReadProjectFile(read, saved.path, messages), 0);
    EXPECT_EQ(read.udtShafts.udtShaft[1].sShaftName, "through the link");
}

TEST(SafeSave, TheBackupCopyLeavesTheProjectAsItWas)
{
    const fs::path folder = test::FreshFolder("backup");
    ProjectState project = test::StartedProject();
    project.flags.sLastSavedPath = (folder / "bridge.fdr").string();
    project.udtFileHeader.sProjectPath = project.flags.sLastSavedPath;
    project.flags.bProjectDirty = -1;
    const ProjectState before = project;
    EXPECT_EQ(WriteBackupCopy(project, folder / "Shaft1.fdr"), "");
    EXPECT_EQ(project.udtFileHeader, before.udtFileHeader);
    EXPECT_EQ(project.flags.bProjectDirty, -1);

    ProjectState read = test::StartedProject();
    ASSERT_EQ(DecodeProjectFile(test::ReadFileBytes(folder / "Shaft1.fdr"), read), DecodeResult::Read);
    EXPECT_EQ(read.udtFileHeader.sProjectPath, (folder / "Shaft1.fdr").string());
    EXPECT_EQ(read.udtShafts, project.udtShafts);
}

TEST(SafeSave, AFileNamedLikeTheBackupIsAnOrdinarySave)
{
    const fs::path folder = test::FreshFolder("backup-name");
    ProjectState project = test::StartedProject();
    project.flags.bProjectDirty = -1;
    ScriptedMessageService messages;
    ASSERT_EQ(SaveProjectFile(project, folder / "Shaft1.fdr", messages), 0);
    EXPECT_EQ(project.udtFileHeader.sProjectPath, (folder / "Shaft1.fdr").string());
    EXPECT_EQ(project.flags.bProjectDirty, 0);
}

TEST(SafeSave, AFailedBackupSaysWhyAndChangesNothing)
{
    const fs::path folder = test::FreshFolder("backup-fails");
    ProjectState project = test::StartedProject();
    const ProjectState before = project;
    EXPECT_NE(WriteBackupCopy(project, folder / "missing" / "Shaft1.fdr"), "");
    EXPECT_EQ(project.udtFileHeader, before.udtFileHeader);
    EXPECT_EQ(project.flags.bProjectDirty, before.flags.bProjectDirty);
}

// The question about such texts comes before the write, from the caller
// (UnstorableTextsTest); the writer itself says nothing more afterwards.
TEST(SafeSave, CharactersOutsideTheCodePageAreSavedAsQuestionMarks)
{
    const fs::path folder = test::FreshFolder("code-page");
    ProjectState project = test::StartedProject();
    project.udtShafts.udtShaft[1].sShaftName = "桥墩 P1";
    project.udtShafts.udtShaft[1].udtProjectInfo.sCoName = "Brücke & Co";
    ScriptedMessageService messages;
    ASSERT_EQ(SaveProjectFile(project, folder / "unicode.fdr", messages), 0);
    EXPECT_TRUE(messages.Messages().empty());

    ProjectState read = test::StartedProject();
    ASSERT_EQ(ReadProjectFile(read, folder / "unicode.fdr", messages), 0);
    EXPECT_EQ(read.udtShafts.udtShaft[1].sShaftName, "?? P1");
    EXPECT_EQ(read.udtShafts.udtShaft[1].udtProjectInfo.sCoName, "Brücke & Co");
}

}  // namespace
}  // namespace fundara
