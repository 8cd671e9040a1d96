#include "model/ScriptedMessageService.h"
#include "tables/CostRows.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

using Cells = std::array<std::string, kCostColumns>;

CostGridTexts Grid(std::initializer_list<Cells> rows)
{
    CostGridTexts grid(rows);
    grid.resize(kMaxCostRows);
    return grid;
}

TEST(CostRows, TheTableEndsAtTheFirstEmptyDesignation)
{
    EXPECT_EQ(CountCostRows(Grid({{"A1"}, {"B1"}, {}, {"C1"}})), 2);
    EXPECT_EQ(CountCostRows(Grid({{"", "no designation"}, {"B1"}})), 0);
    CostGridTexts full(kMaxCostRows, Cells{"X"});
    EXPECT_EQ(CountCostRows(full), kMaxCostRows);
}

TEST(CostRows, EqualDesignationsAreRefusedOnAnEditAndTheTableStaysAsItWas)
{
    ScriptedMessageService messages;
    CostOptionsRecord costs;
    ASSERT_TRUE(ReadCostGridChange(Grid({{"A1", "Conc", "30", "Y", "Soil", "", "120"}, {"a1"}}), 0, costs, messages));
    EXPECT_EQ(costs.iNumCostRows, 2);
    EXPECT_EQ(costs.udtCostRows[1].sUnit, "LF");  // English input units
    EXPECT_EQ(costs.udtCostRows[1].bCasing, -1);
    EXPECT_FLOAT_EQ(costs.udtCostRows[1].rUnitCost, 120.0f);
    const CostOptionsRecord before = costs;

    EXPECT_FALSE(ReadCostGridChange(Grid({{"B1"}, {"A1"}, {"C1"}, {"D1"}, {"A1"}}), 1, costs, messages));
    EXPECT_EQ(costs, before);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "The shaft designation in row 2 is the same as that in row 5.\r"
                                           "Please give a unique designation to each shaft cost row.");
}

TEST(CostRows, AnEditKeepsAFieldWhoseCellWasEmptiedUntilApply)
{
    ScriptedMessageService messages;
    CostOptionsRecord costs;
    ASSERT_TRUE(ReadCostGridChange(Grid({{"A1", "Old", "30", "N", "", "LM", "100"}}), 2, costs, messages));
    ASSERT_TRUE(ReadCostGridChange(Grid({{"A1", "", "", "N", "", "", ""}}), 2, costs, messages));
    EXPECT_EQ(costs.udtCostRows[1].sDescription, "Old");
    EXPECT_FLOAT_EQ(costs.udtCostRows[1].rCostDiameter, 30.0f);
    EXPECT_EQ(costs.udtCostRows[1].sUnit, "LM");

    ASSERT_TRUE(StoreCostGrid(Grid({{"A1", "", "", "y", "", "", ""}}), {"Dia", "Cost"}, costs, messages));
    EXPECT_EQ(costs.udtCostRows[1].sDescription, "");
    EXPECT_EQ(costs.udtCostRows[1].sUnit, "");
    EXPECT_EQ(costs.udtCostRows[1].bCasing, 0);  // only an upper-case Y includes the casing
    EXPECT_EQ(costs.bUnitCostsEntered, -1);
}

TEST(CostRows, ApplyRefusesEqualDesignationsAndCellsThatHoldNoValueNamingTheCell)
{
    const CostNumberCaptions captions{"Shaft Dia  (in)", "Unit Cost"};
    struct Case {
        CostGridTexts grid;
        const char* message;
    };
    const Case cases[] = {
        {Grid({{"A1"}, {"A1"}}), "The shaft designation in row 1 is the same as that in row 2.\r"
                                 "Please give a unique designation to each shaft cost row."},
        {Grid({{"A1", "", "12A"}}), "Row 1, Shaft Dia (in):\nThe value entered is not a number.\nPlease enter a valid value."},
        {Grid({{"A1", "", "30", "", "", "", "120"}, {"B1", "", "36", "", "", "", "-5"}}),
         "Row 2, Unit Cost:\nThe value cannot be negative.\nPlease enter a value of 0 or more."},
    };
    for (const Case& c : cases) {
        ScriptedMessageService messages;
        CostOptionsRecord costs;
        EXPECT_FALSE(StoreCostGrid(c.grid, captions, costs, messages));
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].text, c.message);
        EXPECT_EQ(costs, CostOptionsRecord{});
    }
}

TEST(CostRows, ACountOutsideTheGridIsAFault)
{
    EXPECT_FALSE(CostRowCountFault(0));
    EXPECT_FALSE(CostRowCountFault(499));
    EXPECT_TRUE(CostRowCountFault(500));
    EXPECT_TRUE(CostRowCountFault(-1));
}

}  // namespace
}  // namespace fundara
