// The numbers the HTML report gives of the metric example's design read as
// an engineer would write them down: no error of a single's last bit.

#include "ProgramTest.h"

#include "core/Numbers.h"

#include <string>

namespace fundara {
namespace {

using ReportNumbersTest = testing::ProgramTest;

// The example's 1 m shaft is 1000 mm, not 999.9999; the provided ratio is
// the bars' area over the section's to six digits, not 0.007350001.
TEST_F(ReportNumbersTest, TheMetricExamplesConcreteDesignHasNoSinglePrecisionNoise)
{
    Choose({"Examples", "Shaft with constant soil modulus ~ Metric Units"});
    Choose({"Run"});
    ASSERT_TRUE(Window().RunStatusText().startsWith(QStringLiteral("Design run completed")));
    EXPECT_EQ(testing::HtmlDesignValue(Project(), "Shaft Diameter  (mm)"), "1000");
    const RebarDesignRecord& inUse = Project().udtRigidDesign.udtActualDesign;
    const std::string ratio = testing::HtmlDesignValue(Project(), "Provided Reinforcement Ratio");
    EXPECT_NEAR(ReadWholeNumber(ratio).value_or(0), inUse.rReinfRatio, 5e-6 * inUse.rReinfRatio) << ratio;
    EXPECT_LE(ratio.find_last_not_of('0') - ratio.find_first_not_of("0."), 5U) << ratio;
    const std::string spacing = testing::HtmlDesignValue(Project(), "Tie Spacing  (mm)");
    EXPECT_EQ(spacing.find("9999"), std::string::npos) << spacing;
}

}  // namespace
}  // namespace fundara
