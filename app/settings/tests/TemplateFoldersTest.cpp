#include "SettingsTestFolder.h"

#include "model/ScriptedMessageService.h"
#include "settings/Installation.h"
#include "settings/Registry.h"
#include "settings/SaveFileChoice.h"
#include "settings/SettingsKeys.h"
#include "settings/TemplateFolders.h"

#include <deque>
#include <fstream>
#include <vector>

namespace fundara {
namespace {

// Answers the dialog from a script and remembers what it was asked.
class ScriptedChooser : public FileChooser {
public:
    std::deque<FileDialogAnswer> answers;
    std::vector<FileDialogRequest> requests;

    FileDialogAnswer Choose(const FileDialogRequest& request) override
    {
        requests.push_back(request);
        FileDialogAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class TemplateFoldersTest : public testing::SettingsTestFolder {
protected:
    std::string StoredFolder(const std::string& kind)
    {
        std::string folder;
        RegReadValue(kHkeyCurrentUser, std::string(settings::kTemplatesKeyPrefix) + kind,
                     settings::kDefaultDirectoryValue, folder, kReadAccess);
        return folder;
    }

    ScriptedChooser chooser_;
    CommonFileDialog dialog_{chooser_};
    ScriptedMessageService messages_;
};

TEST_F(TemplateFoldersTest, FirstUseMakesAFolderPerKindUnderTheUserDataFolder)
{
    const std::string costFolder = (userDataFolder_ / "Templates" / "CostTable").string();
    chooser_.answers.push_back({costFolder + "/steel.kvxml", costFolder});

    EXPECT_EQ(TemplateFileDialog(-1, "CostTable", dialog_, messages_), 0);
    EXPECT_TRUE(std::filesystem::is_directory(costFolder));
    EXPECT_EQ(StoredFolder("CostTable"), costFolder);
    ASSERT_EQ(chooser_.requests.size(), 1u);
    EXPECT_TRUE(chooser_.requests[0].save);
    EXPECT_EQ(chooser_.requests[0].initialFolder, costFolder);
    EXPECT_EQ(chooser_.requests[0].filter, "KV Template Files (*.kvxml)|*.kvxml|All Files(*.*)|*.*");
    EXPECT_EQ(dialog_.FileName, costFolder + "/steel.kvxml");

    // Opening a load template shows no dialog: its caller browses the folder itself.
    EXPECT_EQ(TemplateFileDialog(0, "Load Cases", dialog_, messages_), 0);
    EXPECT_TRUE(std::filesystem::is_directory(userDataFolder_ / "Templates" / "Load Cases"));
    EXPECT_EQ(chooser_.requests.size(), 1u);
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(TemplateFoldersTest, ATemplateSavedWithoutAnExtensionGetsTheOneItsOpenDialogLists)
{
    const std::string folder = (userDataFolder_ / "Templates" / "CostTable").string();
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {{"my loads SI", "my loads SI.kvxml"}, {"steel.kvxml", "steel.kvxml"}, {"old.xml", "old.xml"}};
    for (const auto& c : cases) {
        chooser_.answers.push_back({folder + "/" + c.typed, folder});
        EXPECT_EQ(TemplateFileDialog(-1, "CostTable", dialog_, messages_), 0) << c.typed;
        EXPECT_EQ(dialog_.FileName, folder + "/" + c.saved);
    }
    EXPECT_TRUE(messages_.Messages().empty());
}

// The dialog asked about "steel", not about the "steel.kvxml" it would replace.
TEST_F(TemplateFoldersTest, ATemplateReplacedUnderTheAddedExtensionIsAskedAbout)
{
    const std::filesystem::path folder = userDataFolder_ / "Templates" / "CostTable";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "steel.kvxml") << "<kept/>";
    chooser_.answers.push_back({(folder / "steel").string(), folder.string()});
    chooser_.answers.push_back({std::nullopt, folder.string()});
    messages_.QueueAnswer(MessageAnswer::No);

    EXPECT_EQ(TemplateFileDialog(-1, "CostTable", dialog_, messages_), kTemplateDialogCancelled);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, ReplaceQuestion(folder / "steel.kvxml"));
    EXPECT_EQ(chooser_.requests.size(), 2u);  // No brings the dialog back
    EXPECT_EQ(dialog_.FileName, "");
}

TEST_F(TemplateFoldersTest, CancelGivesItsCodeAnEmptyFileNameAndKeepsTheFolderTheUserEndedIn)
{
    const std::filesystem::path elsewhere = root_ / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    chooser_.answers.push_back({std::nullopt, elsewhere.string()});

    EXPECT_EQ(TemplateFileDialog(0, "CostTable", dialog_, messages_), kTemplateDialogCancelled);
    EXPECT_EQ(kTemplateDialogCancelled, 32755);
    EXPECT_EQ(dialog_.FileName, "");
    EXPECT_EQ(StoredFolder("CostTable"), elsewhere.string());
}

TEST_F(TemplateFoldersTest, AClientInstallationKeepsItsTemplatesInItsInstallFolder)
{
    const std::filesystem::path client = root_ / "client";
    SetMachineValue(std::string(settings::kSetupKey), "InstallPath", client.string() + "/");
    Installation().sInstallType = "kvClient";
    const std::string folder = (client / "Templates" / "CostTable").string();
    chooser_.answers.push_back({folder + "/a.kvxml", folder});

    EXPECT_EQ(TemplateFileDialog(0, "CostTable", dialog_, messages_), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(StoredFolder("CostTable"), folder);
}

TEST_F(TemplateFoldersTest, AStoredFolderThatIsGoneIsNeitherMadeNorShown)
{
    const std::string gone = (root_ / "gone").string();
    RegCreateKey(kHkeyCurrentUser, std::string(settings::kTemplatesKeyPrefix) + "CostTable");
    RegWriteString(kHkeyCurrentUser, std::string(settings::kTemplatesKeyPrefix) + "CostTable",
                   settings::kDefaultDirectoryValue, gone);
    dialog_.InitDir = root_.string();
    chooser_.answers.push_back({std::nullopt, root_.string()});

    TemplateFileDialog(0, "CostTable", dialog_, messages_);
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_EQ(chooser_.requests[0].initialFolder, root_.string());
    EXPECT_EQ(StoredFolder("CostTable"), root_.string());
}

}  // namespace
}  // namespace fundara
