// The lines that show how the run set the program's cage, for the current
// basis, in the output length unit.

#include "model/CageLengthRule.h"

#include "model/ProjectState.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

ProjectState RunProject(int16_t outputUnits, int16_t basis, const CageLengthRule& rule)
{
    ProjectState project;
    project.iCurrentShaft = 1;
    project.udtShafts.udtShaft.Redim(1);
    project.udtShafts.udtShaft[1].udtDesignParams.iOutUnits = outputUnits;
    project.udtShafts.udtShaft[1].udtDesignParams.iDecimalDisplay = 2;
    project.iAnalysisBasis = basis;
    project.cageRule = rule;
    return project;
}

std::vector<std::string> Values(const ProjectState& project)
{
    std::vector<std::string> values;
    for (const CageRuleLine& line : CageRuleLines(project)) values.push_back(line.value);
    return values;
}

// A 10 m shaft: cross-over 4.4 m, development length 1.78 m, so the rigid
// basis asks 6.18 m; the finite-element cage, the shear or the rigid rule
// sets the cage, as the numbers fall. In feet: 4 m is 13.12 ft, 1.5748 m
// (62 in) 5.17 ft, 8.0772 m (26.5 ft) the whole shaft.
TEST(CageLengthRule, EachRuleAndTheOneThatSetTheCage)
{
    const CageLengthRule rigid{true, 1.78f, 4.4f, 6.18f, 5.0f, false, 10};
    const CageLengthRule longerFE{true, 1.78f, 4.4f, 6.18f, 10.0f, false, 10};
    const CageLengthRule shear{true, 1.78f, 4.4f, 6.18f, 5.0f, true, 10};
    const CageLengthRule english{true, 1.5748f, 4.0f, 5.5748f, 8.0772f, false, 8.0772f};
    struct Case {
        const char* name;
        int16_t units, basis;
        CageLengthRule rule;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {"rigid", 2, 0, rigid, {"1.78 m", "4.40 m", "6.18 m", "5.00 m", "rigid basis (the longer cage), 6.18 m"}},
        {"FE longer", 2, 0, longerFE,
         {"1.78 m", "4.40 m", "6.18 m", "10.00 m", "finite element basis (the longer cage), 10.00 m"}},
        {"FE basis", 2, 1, rigid, {"1.78 m", "4.40 m", "6.18 m", "5.00 m", "finite element basis, 5.00 m"}},
        {"shear", 2, 0, shear, {"1.78 m", "4.40 m", "6.18 m", "5.00 m", "shear ties along the whole shaft, 10.00 m"}},
        {"English", 0, 0, english,
         {"5.17 ft", "13.12 ft", "18.29 ft", "26.50 ft", "finite element basis (the longer cage), 26.50 ft"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Values(RunProject(c.units, c.basis, c.rule)), c.values);
    }
    EXPECT_EQ(CageRuleLines(RunProject(2, 0, rigid))[0].caption, "Development Length");
}

TEST(CageLengthRule, NoRuleBeforeARunAndNoLengthWhereTheCodeGivesNone)
{
    EXPECT_TRUE(CageRuleLines(RunProject(2, 0, {})).empty());
    const CageLengthRule noLength{true, std::nullopt, 0, 10, 10, false, 10};
    const std::vector<std::string> values = Values(RunProject(2, 0, noLength));
    ASSERT_EQ(values.size(), 5u);
    EXPECT_EQ(values[0], "none by the code (cage to the tip)");
    EXPECT_EQ(values[1], "no sign change (whole shaft)");
    EXPECT_EQ(values[4], "both bases (equal cages), 10.00 m");
}

}  // namespace
}  // namespace fundara
