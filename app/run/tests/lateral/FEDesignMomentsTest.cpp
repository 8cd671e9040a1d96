// The finite-element design moments on synthetic results: node depths below
// grade and moments in kN-m, as the lateral run leaves them.

#include "model/ScriptedMessageService.h"
#include "run/lateral/FEDesignMoments.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace fundara::testing {
namespace {

FlexResults Result(const std::vector<float>& depthsBelowGrade, const std::vector<float>& moments)
{
    FlexResults result;
    const auto nodes = static_cast<int16_t>(depthsBelowGrade.size());
    result.iNumNodes = nodes;
    result.iNumElements = static_cast<int16_t>(nodes - 1);
    result.udtNode.Redim(nodes);
    result.udtOutResults.rBendingMoment.Redim(nodes);
    for (int16_t k = 1; k <= nodes; ++k) {
        result.udtNode[k].rDepth = depthsBelowGrade[static_cast<std::size_t>(k - 1)];
        result.udtOutResults.rBendingMoment[k] = moments[static_cast<std::size_t>(k - 1)];
    }
    return result;
}

// One factored combination, with `x` in the X list and `z` in the Z list, on
// a shaft 10 m long standing `above` m above grade.
ProjectState Project(const FlexResults& x, const FlexResults& z, float above = 0)
{
    ProjectState project;
    project.iCurrentShaft = 1;
    project.udtShaftsSI.udtShaft.Redim(1);
    ShaftRecord& design = project.udtShaftsSI.udtShaft[1];
    design.iNumUltLoadComb = 1;
    design.rTotalLength = 10;
    design.rHtAboveGrade = above;
    project.udtUltFlexResultsXSI.Redim(1);
    project.udtUltFlexResultsZSI.Redim(1);
    project.udtUltFlexResultsXSI[1] = x;
    project.udtUltFlexResultsZSI[1] = z;
    return project;
}

const std::vector<float> kDepths{0, 1, 2, 3, 4, 5};
const FlexResults kUnloaded = Result(kDepths, {0, 0, 0, 0, 0, 0});

struct Case {
    const char* what;
    std::vector<float> moments;  // X list, at kDepths
    float above;
    float largest;
    float location;  // below the top
    float cage;
};

TEST(FEDesignMoments, LargestMomentAndCageLength)
{
    const Case cases[] = {
        {"the deeper of two equal maxima", {0, 5, -7, 7, 2, 0.5f}, 0, 7, 3, 10},
        {"exact zeros never cross over", {0, 0, 4, 0, 0.05f, 0}, 0, 4, 2, 4},
        {"the shallowest small moment below the top", {0.01f, 3, 0.05f, 2, 0.08f, 0.02f}, 0, 3, 1, 2},
        {"a small moment at the top alone counts for nothing", {0.01f, 3, 2, 1, 0.5f, 0.2f}, 0, 3, 1, 10},
        {"no moment below the top: the total length", {5, 0, 0, 0, 0, 0}, 0, 5, 0, 10},
        {"depths from the top on a shaft above grade", {0, 1, 0.05f, 2, 0.5f, 0.2f}, 2, 2, 3, 2},
    };
    for (const Case& c : cases) {
        std::vector<float> depths = kDepths;
        for (float& depth : depths) depth -= c.above;
        const FlexResults loaded = Result(depths, c.moments);
        const FlexResults unloaded = Result(depths, {0, 0, 0, 0, 0, 0});
        ScriptedMessageService messages;
        FEDesignMoments moments;
        ASSERT_EQ(ComputeFEDesignMoments(Project(loaded, unloaded, c.above), moments, messages), 0) << c.what;
        EXPECT_FLOAT_EQ(moments.udtFEMaxMomentZ[1].rMoment, c.largest) << c.what;
        EXPECT_FLOAT_EQ(moments.udtFEMaxMomentZ[1].rLocation, c.location) << c.what;
        EXPECT_FLOAT_EQ(moments.rFECageLength, c.cage) << c.what;
        EXPECT_TRUE(messages.Messages().empty()) << c.what;
    }
}

TEST(FEDesignMoments, DesignMomentAddsBothDirections)
{
    const FlexResults x = Result(kDepths, {0, 4, 1, 0.05f, 0, 0});
    const FlexResults z = Result(kDepths, {0, -1, -3, -2, 0.07f, 0});
    ScriptedMessageService messages;
    FEDesignMoments moments;
    ASSERT_EQ(ComputeFEDesignMoments(Project(x, z), moments, messages), 0);
    ASSERT_EQ(moments.rFEDesignMoment.UBound(), 1);
    EXPECT_FLOAT_EQ(moments.udtFEMaxMomentZ[1].rMoment, 4);
    EXPECT_FLOAT_EQ(moments.udtFEMaxMomentX[1].rMoment, 3);
    EXPECT_FLOAT_EQ(moments.udtFEMaxMomentX[1].rLocation, 2);
    EXPECT_FLOAT_EQ(moments.rFEDesignMoment[1], 5);
    EXPECT_FLOAT_EQ(moments.rFECageLength, 4);  // the deeper cross-over, of Z
}

// One element of 1 m with k D = 100 kN/m² whose moment runs from 2 kN-m at
// the top to 1 kN-m at the bottom through two swings: the deeper reaches
// -2.0511 kN-m at 0.3125 m (sample 20 of 64), between points a sixteenth of
// the element either side where it stays below 1.93 kN-m, past the top.
TEST(FEDesignMoments, PeakInsideAnElementBetweenSmallerMoments)
{
    FlexResults x = Result({0, 1}, {2, 1});
    x.udtElement.Redim(1);
    x.udtElement[1].rLength = 1;
    x.udtElement[1].rShaftDiameter = 1;
    x.udtElement[1].rSoilSubgradeModulus = 100;
    x.rDisplacementVector.Redim(4);
    const float rotationAndDeflection[] = {0, 1, -2, -1};  // top, then bottom
    for (int32_t k = 1; k <= 4; ++k) x.rDisplacementVector[k] = rotationAndDeflection[k - 1];
    ScriptedMessageService messages;
    FEDesignMoments moments;
    ASSERT_EQ(ComputeFEDesignMoments(Project(x, kUnloaded), moments, messages), 0);
    EXPECT_NEAR(moments.udtFEMaxMomentZ[1].rMoment, 2.05111f, 1e-5f);
    EXPECT_FLOAT_EQ(moments.udtFEMaxMomentZ[1].rLocation, 0.3125f);
}

TEST(FEDesignMoments, FailuresShowTheirMessageAndNumber)
{
    const FlexResults broken = Result(kDepths, {0, 1, std::numeric_limits<float>::infinity(), 0, 0, 0});
    ProjectState shortList = Project(kUnloaded, kUnloaded);
    shortList.udtShaftsSI.udtShaft[1].iNumUltLoadComb = 2;
    const struct {
        const char* what;
        ProjectState project;
        int16_t code;
    } cases[] = {
        {"a moment that is no finite number", Project(broken, kUnloaded), 6},
        {"a result list shorter than the combinations", shortList, 9},
    };
    for (const auto& c : cases) {
        ScriptedMessageService messages;
        FEDesignMoments moments;
        EXPECT_EQ(ComputeFEDesignMoments(c.project, moments, messages), c.code) << c.what;
        ASSERT_EQ(messages.Messages().size(), 1u) << c.what;
        EXPECT_EQ(messages.Messages()[0].text, "There was an error obtaining maximum finite element analysis moments.");
    }
}

}  // namespace
}  // namespace fundara::testing
