#include "loads/CombinationsPage.h"

#include "LoadPageFixture.h"
#include "loads/LoadCaseEdits.h"

#include <QLabel>
#include <QLineEdit>

namespace fundara {
namespace {

class CombinationsPageTest : public test::LoadPageFixture {
protected:
    void SetUp() override
    {
        LoadPageFixture::SetUp();
        SetDefaultLoadCases(Design());
        Design().udtLoads[1].rAxialload = 100.0f;
        Design().udtLoads[2].rAxialload = 40.0f;
        Design().udtLoads[3].rShearX = 8.0f;
        Design().udtLoads[3].rMomZ = 60.0f;
    }
    std::unique_ptr<CombinationsPage> Open(CombinationKind kind)
    {
        const DesignPage page = kind == CombinationKind::Unfactored ? DesignPage::UnfactoredLoadCombinations
                                                                    : DesignPage::FactoredLoadCombinations;
        return std::make_unique<CombinationsPage>(kind, Context(page));
    }
};

TEST_F(CombinationsPageTest, ANewDesignGetsTheCodeCombinationsWithTextsAndTotals)
{
    auto page = Open(CombinationKind::Factored);
    ASSERT_GT(Design().iNumUltLoadComb, 2);
    EXPECT_EQ(page->Grid().MaxRows(), Design().iNumUltLoadComb);
    EXPECT_EQ(page->Grid().Text(1, 2), "1.2000");
    EXPECT_EQ(page->Grid().Text(2, 1), "");  // zero factors are empty cells
    EXPECT_EQ(Design().udtUltLoadCombs[2].sComb, "1.2Dead  +  1.6Live");
    EXPECT_FLOAT_EQ(Design().udtUltLoadCombs[2].rAxialload, 1.2f * 100 + 1.6f * 40);
    EXPECT_FALSE(page->BuildStatus().isVisibleTo(page.get()));
}

TEST_F(CombinationsPageTest, AFactorThatIsNoNumberIsRefusedNamingCombinationAndCaseAndAMinusIsKept)
{
    auto page = Open(CombinationKind::Factored);
    TableGrid& grid = page->Grid();
    const float before = Design().udtUltLoadCombs[2].rAxialload;
    TypeIntoCell(grid, 2, 2, QStringLiteral("1.6.1"));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "Combination 2, Live:\nThe value entered is not a number.\nPlease enter a valid value.");
    EXPECT_EQ(grid.Text(2, 2), "1.6000");
    EXPECT_FLOAT_EQ(Design().udtUltLoadCombs[2].rAxialload, before);

    TypeIntoCell(grid, 3, 1, QStringLiteral("-1"));  // a reversed wind
    EXPECT_EQ(messages.Messages().size(), 1u);
    EXPECT_FLOAT_EQ(Design().udtUltLoadCombs[1].rAllFactors[3], -1.0f);
}

// A factor typed with a decimal comma is refused, never read as 13 for 1,3.
TEST_F(CombinationsPageTest, AFactorTypedWithADecimalCommaIsRefusedAndKeptToBeCorrected)
{
    auto page = Open(CombinationKind::Factored);
    page->show();
    const float before = Design().udtUltLoadCombs[2].rAllFactors[1];
    QLineEdit* editor = TypeKeysIntoCell(page->Grid(), 1, 2, QStringLiteral("1,3"));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "Combination 2, Dead:\nThe value entered is not a number.\nPlease enter a valid value.");
    EXPECT_EQ(Design().udtUltLoadCombs[2].rAllFactors[1], before);
    EXPECT_EQ(Design().udtUltLoadCombs[2].sComb, "1.2Dead  +  1.6Live");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "1,3");
}

TEST_F(CombinationsPageTest, AddAtRowThreeOfFiveRenumbersAndShifts)
{
    Design().iNumAllLoadComb = 5;
    Design().udtAllLoadCombs.Redim(5);
    for (int32_t i = 1; i <= 5; ++i) {
        Design().udtAllLoadCombs[i].rAllFactors.Redim(4);
        Design().udtAllLoadCombs[i].rAllFactors[1] = static_cast<float>(i);
    }
    auto page = Open(CombinationKind::Unfactored);
    page->Grid().SetActiveCell(1, 3);
    page->DetermineLCombAction(0);

    TableGrid& grid = page->Grid();
    ASSERT_EQ(Design().iNumAllLoadComb, 6);
    ASSERT_EQ(grid.MaxRows(), 6);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(grid.Text(0, i), QString::number(i));
    EXPECT_EQ(grid.Text(1, 3), "");
    EXPECT_EQ(grid.Text(1, 4), "3.0000");
    EXPECT_EQ(Design().udtAllLoadCombs[3].sComb, "");
    EXPECT_EQ(Design().udtAllLoadCombs[6].sComb, "5Dead");
    EXPECT_FLOAT_EQ(Design().udtAllLoadCombs[6].rAxialload, 500.0f);
    EXPECT_NE(project.flags.bProjectDirty, 0);
    EXPECT_EQ(Node("Results").image, 4);

    messages.QueueAnswer(MessageAnswer::Yes);
    page->Grid().SetActiveCell(1, 3);
    page->DetermineLCombAction(1);
    EXPECT_EQ(messages.Messages().back().text, "Are you sure you want to delete load combination 3?");
    EXPECT_EQ(Design().iNumAllLoadComb, 5);
    EXPECT_EQ(Design().udtAllLoadCombs[3].sComb, "3Dead");
}

TEST_F(CombinationsPageTest, FactorsAreReadWithAPoint)
{
    auto page = Open(CombinationKind::Unfactored);
    TableGrid& grid = page->Grid();
    grid.SetText(3, 1, QStringLiteral("1,6"));  // a decimal comma is no number here
    grid.SetText(2, 1, QStringLiteral("0.75"));
    emit grid.cellChanged(2, 1);
    EXPECT_EQ(Design().udtAllLoadCombs[1].sComb, "Dead  +  0.75Live");
}

TEST_F(CombinationsPageTest, AnEditionWithoutASetEmptiesTheGridAndSaysWhy)
{
    auto page = Open(CombinationKind::Unfactored);
    ASSERT_GT(page->Grid().MaxRows(), 0);
    Design().udtDesignParams.sCodeVersion = "ACI 318 - 1995";
    messages.QueueAnswer(MessageAnswer::Yes);
    page->AskForDefaultCombinations();

    EXPECT_EQ(messages.Messages().back().text, "Override saved load combinations with default load combinations?");
    EXPECT_EQ(Design().iNumAllLoadComb, 0);
    EXPECT_EQ(page->Grid().MaxRows(), 0);
    EXPECT_TRUE(page->BuildStatus().isVisibleTo(page.get()));
    EXPECT_TRUE(page->BuildStatus().text().contains(QStringLiteral("ACI 318 - 1995")));

    page->Grid().SetActiveCell(0, 0);
    page->DetermineLCombAction(0);  // the first combination of an empty list
    EXPECT_EQ(Design().iNumAllLoadComb, 1);
    EXPECT_EQ(page->Grid().MaxRows(), 1);
}

TEST_F(CombinationsPageTest, ClosingWithAnAllZeroCombinationNamesIt)
{
    auto page = Open(CombinationKind::Factored);
    page->Grid().SetActiveCell(1, 2);
    page->DetermineLCombAction(0);
    messages.Clear();
    page->close();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "Enter at least one non-zero load combination factor for factored or ultimate load combination 2\r"
              "in the Factored Load Combinations dialog.");
    EXPECT_EQ(Node("Factored Load Combinations").image, 3);
}

TEST_F(CombinationsPageTest, CutEmptiesTheCellsAndDropsTheTerms)
{
    auto page = Open(CombinationKind::Factored);
    Select(page->Grid(), {1, 2, 2, 2});
    page->CutLoadComb();
    EXPECT_EQ(Design().udtUltLoadCombs[2].sComb, "");
    EXPECT_EQ(Design().udtUltLoadCombs[2].rAllFactors[1], 0.0f);
}

TEST_F(CombinationsPageTest, Screenshots)
{
    auto unfactored = Open(CombinationKind::Unfactored);
    SaveShot(*unfactored, QStringLiteral("unfactored_combinations_page"));
    auto factored = Open(CombinationKind::Factored);
    emit factored->Grid().cellClicked(1, 5);
    SaveShot(*factored, QStringLiteral("factored_combinations_page"));

    Design().iNumUltLoadComb = 0;
    Design().udtDesignParams.sCodeVersion = "ACI 318 - 1995";
    auto withoutDefaults = Open(CombinationKind::Factored);
    SaveShot(*withoutDefaults, QStringLiteral("combinations_without_defaults"));
}

}  // namespace
}  // namespace fundara
