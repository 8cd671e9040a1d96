#include "BarTables.h"
#include "LongitudinalDesigns.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

using testing::AstmBarTable;

TEST(FindBarIndex, FirstOfTwoEqualRows)
{
    BoundedArray<RebarData> table(3);
    table[1] = {1, 4, 0.5f, 0.2f, 0};
    table[2] = {2, 5, 0.625f, 0.31f, 0};
    table[3] = {3, 5, 0.625f, 0.31f, 0};
    EXPECT_EQ(FindBarIndex(table, 5), 2);
    EXPECT_EQ(FindBarIndex(table, 4), 1);
    EXPECT_EQ(FindBarIndex(table, 9), 0);
}

TEST(FindBarIndex, TableWithoutRowOne)
{
    EXPECT_EQ(FindBarIndex(BoundedArray<RebarData>(0), 0), 0);
    EXPECT_EQ(FindBarIndex(BoundedArray<RebarData>(), 3), 0);
}

TEST(LongitudinalBarTables, EnglishRowsInMetresWithTheTieFromTheBars)
{
    ProjectState project = testing::EnglishShaftDesign(36, {});
    const DesignParameterRecord& params = testing::DesignSI(project).udtDesignParams;
    const longitudinal::BarTables tables = longitudinal::PrepareBarTables(project, params, UnitSystem::English);
    EXPECT_EQ(tables.source, AstmBarTable());
    EXPECT_FLOAT_EQ(tables.working[7].rDiameter, 1.128f * 0.0254f);
    EXPECT_FLOAT_EQ(tables.working[7].rArea, 0.00064516f);
    EXPECT_FLOAT_EQ(tables.ties[2].rDiameter, 0.0127f);  // #4
    EXPECT_EQ(tables.iLongMaxSize, 9);
}

TEST(LongitudinalBarTables, AnchorsServeAsBarsButTheTieStaysABar)
{
    ProjectState project = testing::EnglishShaftDesign(36, {});
    DesignParameterRecord params = testing::DesignSI(project).udtDesignParams;
    params.iLongMaxMetRebarSize = 24;
    params.iTieMinMetRebarSize = 10;
    project.udtRebarTables.udtMetBars.Redim(1);
    project.udtRebarTables.udtMetBars[1] = {1, 10, 11.3f, 100, 0.785f};
    project.udtAnchorTables.bUseAnchorsAsRebars = -1;
    project.udtAnchorTables.udtMetAnchors.Redim(1);
    project.udtAnchorTables.udtMetAnchors[1] = {1, 24, 24, 353, 3.55f};

    const longitudinal::BarTables tables = longitudinal::PrepareBarTables(project, params, UnitSystem::SI);
    EXPECT_EQ(tables.source[1].iSize, 24);
    EXPECT_FLOAT_EQ(tables.working[1].rDiameter, 0.024f);
    EXPECT_FLOAT_EQ(tables.working[1].rArea, 0.000353f);
    EXPECT_FLOAT_EQ(tables.ties[1].rDiameter, 0.0113f);
    EXPECT_EQ(tables.iLongMaxSize, 24);
}

}  // namespace
}  // namespace fundara
