#include "options/HelpFile.h"

#include "model/ScriptedMessageService.h"
#include "settings/Installation.h"
#include "settings/ProgramPlaces.h"
#include "settings/SettingsKeys.h"

#include "SettingsTestFolder.h"

#include <gtest/gtest.h>

namespace fundara::options {
namespace {

namespace keys = settings;

class HelpFileTest : public fundara::testing::SettingsTestFolder {};

TEST_F(HelpFileTest, ServerInstallationsKeepHelpBesideTheProgram)
{
    Installation().sInstallType = std::string(keys::kInstallTypeServer);
    OptionDialogState state;
    ScriptedMessageService messages;
    EXPECT_EQ(DesignParametersHelpPath(state, messages),
              CurrentProgramPlaces().installFolder / "Help" / "FundaraDesParaHelp.chm");
}

TEST_F(HelpFileTest, AClientWithoutShareNameSaysSoAndAsksAgainNextTime)
{
    Installation().sInstallType = std::string(keys::kInstallTypeClient);
    SetMachineValue(std::string(keys::kSetupKey), std::string(keys::kServerMachineValue), "works");
    OptionDialogState state;
    ScriptedMessageService messages;
    EXPECT_FALSE(DesignParametersHelpPath(state, messages));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, kNoShareMessage);

    SetMachineValue(std::string(keys::kSetupKey), std::string(keys::kSharenameValue), "fundara");
    EXPECT_EQ(DesignParametersHelpPath(state, messages),
              std::filesystem::path("//works/fundara/Help/FundaraDesParaHelp.chm"));
}

}  // namespace
}  // namespace fundara::options
