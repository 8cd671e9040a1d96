#include "model/ScriptedMessageService.h"
#include "run/DesignRunMessages.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

struct MessageCase {
    int16_t code;
    const char* failedX;
    const char* failedZ;
    const char* text;
};

class DesignRunMessageTable : public ::testing::TestWithParam<MessageCase> {};

TEST_P(DesignRunMessageTable, GivesTheCodesText)
{
    const MessageCase& c = GetParam();
    EXPECT_EQ(DesignRunErrorText(c.code, c.failedX, c.failedZ), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DesignRunMessageTable,
    ::testing::Values(
        MessageCase{2012, " 1 3", "",
                    "For the given soil parameters and loads, the program is unable to calculate\n"
                    "the location of maximum moment along the shaft for load combinations  1 3\n"
                    "in the X direction and/or for load combinations (none) in the Z direction."},
        MessageCase{2028, "", " 2",
                    "For the given soil parameters and loads, the program is unable to calculate\n"
                    "the location of maximum moment along the shaft for ultimate load combinations (none)\n"
                    "in the X direction and/or for ultimate load combinations  2 in the Z direction."},
        MessageCase{2024, "", "",
                    "For the given soil parameters and loads, the location of maximum moment\n"
                    "along the shaft for load combinations (none) in the X direction\n"
                    "and/or for load combinations (none) in the Z direction occur beyond\n"
                    "the total shaft length. The location of maximum moment\n"
                    "is set to the total shaft length."},
        MessageCase{3004, "", "", "There was an error completing the finite element analysis.\nError Code: 3004"},
        MessageCase{3046, "", "", "There was an error completing the finite element analysis.\nError Code: 3046"},
        MessageCase{3033, " 1", " 1", "There was an error completing the finite element analysis."},
        MessageCase{-1001, "", "", "There was an error populating the results."},
        MessageCase{-1002, "", "", "There was an error populating the results."},
        MessageCase{2014, "", "",
                    "For the given soil parameters and loads, the program is unable to calculate\n"
                    "the value of the maximum moment along the shaft."},
        MessageCase{2039, "", "",
                    "The applied shear for one or more factored load combinations is greater than the total soil "
                    "resistance.\nIncreasing the length of the shaft below the neglected soil resistance zone may "
                    "help in resisting the applied shear."},
        MessageCase{2011, "", "",
                    "The cohesive and passive resistances of soil cannot both be zero.\n"
                    "Please choose the soil parameters in the Design Parameters dialog\n"
                    "so that either the cohesive or the passive resistance is non-zero."}),
    [](const ::testing::TestParamInfo<MessageCase>& info) {
        const int code = info.param.code;
        return (code < 0 ? "Minus" : "") + std::to_string(code < 0 ? -code : code);
    });

// Codes the analyses can return that used to show an empty box.
TEST(DesignRunMessages, EveryCodeTheChainCanReportHasAText)
{
    for (int16_t code : {2036, 2037, 3021, 3022, 3023, 3024, 3041, 3049, 9999}) {
        EXPECT_FALSE(DesignRunErrorText(code, "", "").empty()) << code;
    }
    EXPECT_NE(DesignRunErrorText(2036, "", "").find("tie bars"), std::string::npos);
    EXPECT_NE(DesignRunErrorText(2042, "", "").find("thickness"), std::string::npos);
    EXPECT_NE(DesignRunErrorText(2044, "", "").find("water table"), std::string::npos);
    EXPECT_NE(DesignRunErrorText(3043, "", "").find("subgrade"), std::string::npos);
}

TEST(DesignRunMessages, AreShownWithOkAndTheProgramsTitle)
{
    ScriptedMessageService messages;
    ShowDesignRunError(messages, 2001, "", "");
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Please enter at least one load case.");
    EXPECT_EQ(messages.Messages()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(messages.Messages()[0].icon, MessageIcon::None);
    EXPECT_EQ(messages.Messages()[0].title, settings::kApplicationName);
}

}  // namespace
}  // namespace fundara
