/*
 * Checks the registry functions and the folders derived from them, inside the fixture's temporary
 * folder. The first tests cover reading, creating and writing values, where -1 means success and 0
 * failure. The others put an install path into the machine-wide hive, set the installation type
 * and call GetClientInstallPath or GetBackupFolder. Those functions can remember their result, so
 * the order of calls within a test matters, and the tests change the stored value between calls to
 * show what is remembered.
 */
#include "SettingsTestFolder.h"

#include "model/ScriptedMessageService.h"
#include "settings/Installation.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

namespace fundara {
namespace {

using RegistryTest = testing::SettingsTestFolder;

// A per-user key that does not exist when a test starts, so the tests can show what happens before
// and after it is created.
constexpr const char* kTemplatesCost = "Software\\Veltrane\\Applications\\Fundara\\Templates\\CostTable";

// The machine-wide hive can be read, but writing a value and creating a key there both fail.
// SetMachineValue puts the value in by writing the file directly, past the registry functions.
TEST_F(RegistryTest, MachineValuesAreReadAndNeverWritten)
{
    SetMachineValue(std::string(settings::kSetupKey), "Install Type", "kvClient");
    std::string text = "old";
    EXPECT_EQ(RegReadValue(kHkeyLocalMachine, settings::kSetupKey, "Install Type", text, kReadAccess), -1);
    EXPECT_EQ(text, "kvClient");
    EXPECT_EQ(RegWriteString(kHkeyLocalMachine, settings::kSetupKey, "Install Type", "kvServer"), 0);
    EXPECT_FALSE(RegCreateKey(kHkeyLocalMachine, "Software\\Other"));

    // The text still holds "kvClient" from the read above, so the empty result shows that a failed
    // read clears it and leaves no old value behind.
    EXPECT_EQ(RegReadValue(kHkeyLocalMachine, settings::kSetupKey, "Sharename", text, kReadAccess), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(RegReadValue(kHkeyLocalMachine, settings::kSetupKey, "Install Type", text, "2"), 0)
        << "an access without the right to query values reads nothing";
}

// The same write fails before RegCreateKey and succeeds after it. The read in between shows that
// the failed write left nothing behind.
TEST_F(RegistryTest, AWriteNeedsAnExistingKeyAndCreatesNone)
{
    std::string text;
    EXPECT_EQ(RegWriteString(kHkeyCurrentUser, kTemplatesCost, "Default Directory", "/t"), 0);
    EXPECT_EQ(RegReadValue(kHkeyCurrentUser, kTemplatesCost, "Default Directory", text, kReadAccess), 0);

    ASSERT_TRUE(RegCreateKey(kHkeyCurrentUser, kTemplatesCost));
    EXPECT_EQ(RegWriteString(kHkeyCurrentUser, kTemplatesCost, "Default Directory", "/t"), -1);
    EXPECT_EQ(RegReadValue(kHkeyCurrentUser, kTemplatesCost, "Default Directory", text, kReadAccess), -1);
    EXPECT_EQ(text, "/t");
}

// The longest text that can be read has 1023 characters. One of 1024 is not cut short: the read
// fails and gives an empty text.
TEST_F(RegistryTest, AValueFillingTheReadBufferIsReadOneLongerIsNot)
{
    ASSERT_TRUE(RegCreateKey(kHkeyCurrentUser, kTemplatesCost));
    std::string text;
    RegWriteString(kHkeyCurrentUser, kTemplatesCost, "Fits", std::string(1023, 'a'));
    RegWriteString(kHkeyCurrentUser, kTemplatesCost, "TooLong", std::string(1024, 'a'));
    EXPECT_EQ(RegReadValue(kHkeyCurrentUser, kTemplatesCost, "Fits", text, kReadAccess), -1);
    EXPECT_EQ(text.size(), 1023u);
    EXPECT_EQ(RegReadValue(kHkeyCurrentUser, kTemplatesCost, "TooLong", text, kReadAccess), 0);
    EXPECT_EQ(text, "");
}

class ClientInstallPathTest : public RegistryTest {
protected:
    ScriptedMessageService messages_;
};

// The install path is present in the registry, so the empty result comes from the installation
// type alone, and it is no error worth a message.
TEST_F(ClientInstallPathTest, AServerInstallationHasNone)
{
    SetMachineValue(std::string(settings::kSetupKey), "InstallPath", "/srv/fundara");
    Installation().sInstallType = "kvServer";
    EXPECT_EQ(GetClientInstallPath(messages_), "");
    EXPECT_TRUE(messages_.Messages().empty());
}

// Trimming the blanks leaves "/home/eng/fundara//", and removing one separator leaves
// "/home/eng/fundara/". The second call gives the same path although the registry has changed,
// because the first result is remembered.
TEST_F(ClientInstallPathTest, TheFolderLosesBlanksAndOneTrailingSeparatorAndIsKept)
{
    SetMachineValue(std::string(settings::kSetupKey), "InstallPath", "  /home/eng/fundara//  ");
    Installation().sInstallType = "kvClient";
    EXPECT_EQ(GetClientInstallPath(messages_), "/home/eng/fundara/");
    SetMachineValue(std::string(settings::kSetupKey), "InstallPath", "/elsewhere");
    EXPECT_EQ(GetClientInstallPath(messages_), "/home/eng/fundara/");
}

// A value that does not exist is treated differently from an empty one: the temporary folder is
// used silently, and it stays in use even when a path is stored later.
TEST_F(ClientInstallPathTest, AMissingValueGivesTheTemporaryFolderWithoutAMessage)
{
    Installation().sInstallType = "kvClient";
    EXPECT_EQ(GetClientInstallPath(messages_), tempFolder_.string());
    EXPECT_TRUE(messages_.Messages().empty());
    SetMachineValue(std::string(settings::kSetupKey), "InstallPath", "/later");
    EXPECT_EQ(GetClientInstallPath(messages_), tempFolder_.string());
}

// An empty value gives one message and an empty path. That result is not remembered, so the path
// stored afterwards is found by the next call.
TEST_F(ClientInstallPathTest, AnEmptyValueIsReportedAndReadAgainNextTime)
{
    SetMachineValue(std::string(settings::kSetupKey), "InstallPath", "");
    Installation().sInstallType = "kvClient";
    EXPECT_EQ(GetClientInstallPath(messages_), "");
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, "There was an error accessing the client install path from the registry.");
    EXPECT_EQ(messages_.Messages()[0].title, "Veltrane Fundara");

    SetMachineValue(std::string(settings::kSetupKey), "InstallPath", "/opt/client");
    EXPECT_EQ(GetClientInstallPath(messages_), "/opt/client");
}

// Runs four installations through GetBackupFolder. A server uses the user's data folder without
// comment, a client uses its trimmed install path, and a client whose path is empty or relative
// falls back to the data folder and says why.
TEST_F(ClientInstallPathTest, TheBackupCopyGoesIntoTheClientInstallFolderOrTheUsersOwn)
{
    const std::string userData = userDataFolder_.string();
    const std::string told = std::string(kNoClientInstallPathMessage) + "\nCreating default files under " + userData +
                             " folder.\nPlease create " + userData + " directory if one does not exist.";
    const struct {
        const char* installType;
        const char* installPath;
        std::string folder;
        bool toldWhy;
    } cases[] = {{"kvServer", "/srv/fundara", userData, false},
                 {"kvClient", "  /opt/client/  ", "/opt/client", false},
                 {"kvClient", "", userData, true},
                 {"kvClient", "client", userData, true}};  // relative: it would follow the working folder
    for (const auto& c : cases) {
        // Clears what the previous case left remembered; otherwise the later client cases could
        // get the folder of an earlier one.
        Installation() = {};
        Installation().sInstallType = c.installType;
        SetMachineValue(std::string(settings::kSetupKey), "InstallPath", c.installPath);
        messages_.Clear();
        EXPECT_EQ(GetBackupFolder(messages_), c.folder) << c.installPath;
        EXPECT_EQ(messages_.Messages().size(), c.toldWhy ? 1u : 0u) << c.installPath;
        // A failed size check does not end the test, so the list must be known not to be empty
        // before its first message is read.
        if (c.toldWhy && !messages_.Messages().empty()) {
            EXPECT_EQ(messages_.Messages()[0].text, told);
        }
    }
}

// With the value missing, the backup goes to the user's data folder, not to the temporary folder
// that GetClientInstallPath gives. The second call neither repeats the message nor takes up the
// path stored meanwhile.
TEST_F(ClientInstallPathTest, AMissingInstallPathIsToldOnceAndTheFolderKept)
{
    Installation().sInstallType = "kvClient";
    EXPECT_EQ(GetBackupFolder(messages_), userDataFolder_);
    SetMachineValue(std::string(settings::kSetupKey), "InstallPath", "/opt/client");
    EXPECT_EQ(GetBackupFolder(messages_), userDataFolder_);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_TRUE(messages_.Messages()[0].text.starts_with(kNoClientInstallPathMessage));
}

}  // namespace
}  // namespace fundara
