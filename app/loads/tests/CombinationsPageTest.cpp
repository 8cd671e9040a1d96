#include "loads/CombinationsPage.h"

#include "LoadPageFixture.h"
#include "loads/LoadCaseEdits.h"
#include "loads/LoadTexts.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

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

TEST_F(CombinationsPageTest, AnEditionWithoutASetKeepsTheCombinationsAndSaysWhy)
{
    auto page = Open(CombinationKind::Unfactored);
    const int16_t count = Design().iNumAllLoadComb;
    ASSERT_GT(count, 0);
    const auto combinations = Design().udtAllLoadCombs;
    Design().udtDesignParams.sCodeVersion = "ACI 318 - 1995";
    messages.QueueAnswer(MessageAnswer::Yes);
    page->AskForDefaultCombinations();

    EXPECT_EQ(messages.Messages().back().text, "Override saved load combinations with default load combinations?");
    EXPECT_EQ(Design().iNumAllLoadComb, count);
    EXPECT_EQ(Design().udtAllLoadCombs, combinations);
    EXPECT_EQ(page->Grid().MaxRows(), count);
    EXPECT_TRUE(page->BuildStatus().isVisibleTo(page.get()));
    EXPECT_TRUE(page->BuildStatus().text().contains(QStringLiteral("ACI 318 - 1995")));
}

TEST_F(CombinationsPageTest, ACaseWithoutANameIsNamedAndTheCombinationsStay)
{
    Design().udtDesignParams.sCodeType = "Indian";
    auto page = Open(CombinationKind::Factored);
    const auto combinations = Design().udtUltLoadCombs;
    const int16_t count = Design().iNumUltLoadComb;
    Design().udtLoads[2].sCase = "";
    messages.QueueAnswer(MessageAnswer::Yes);
    page->AskForDefaultCombinations();

    EXPECT_TRUE(messages.Prompts().empty());  // nothing asked of a case without a name
    EXPECT_EQ(Design().iNumUltLoadComb, count);
    EXPECT_EQ(Design().udtUltLoadCombs, combinations);
    EXPECT_EQ(page->BuildStatus().text().toStdString(), load_texts::UnnamedLoadCaseText(2));
}

// The kind of a case whose name says none is asked once, before the first
// defaults, and kept with the case for both kinds of combination.
TEST_F(CombinationsPageTest, TheKindOfACaseTheNamesDoNotTellIsAskedOnceForBothKinds)
{
    Design().udtLoads[3].sCase = "Wind X";
    Design().udtLoads[4].sCase = "Snow";
    messages.QueueInput(std::string("L"));  // the page opens on the defaults
    auto factored = Open(CombinationKind::Factored);
    EXPECT_EQ(messages.Prompts(), std::vector<std::string>{load_texts::LoadCaseKindPrompt("Snow")});
    // ACI 318-02 (9-2): the snow taken as a live load joins the live load, and
    // the wind takes (9-4) and (9-6) with the dead load.
    const ShaftRecord& design = Design();
    std::vector<std::string> texts;
    for (int32_t i = 1; i <= design.iNumUltLoadComb; ++i) texts.push_back(design.udtUltLoadCombs[i].sComb);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1.2Dead  +  1.6Live  +  1.6Snow"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1.2Dead  +  Live  +  1.6Wind X  +  Snow"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "0.9Dead  +  1.6Wind X"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Snow"), texts.end());

    messages.QueueAnswer(MessageAnswer::Yes);  // override with the defaults
    factored->AskForDefaultCombinations();
    factored.reset();
    auto unfactored = Open(CombinationKind::Unfactored);
    EXPECT_GT(Design().iNumAllLoadComb, 0);
    EXPECT_EQ(messages.Prompts().size(), 1u);  // neither asked again
}

// Cancel makes no defaults, and the page says so where the grid stays empty.
TEST_F(CombinationsPageTest, CancellingTheKindQuestionSaysWhatItDid)
{
    Design().udtLoads[4].sCase = "Snow";
    messages.QueueInput(std::nullopt);
    auto page = Open(CombinationKind::Factored);
    EXPECT_EQ(Design().iNumUltLoadComb, 0);
    EXPECT_TRUE(page->BuildStatus().isVisibleTo(page.get()));
    EXPECT_EQ(page->BuildStatus().text().toStdString(), load_texts::KindNotGivenText("Snow"));
    SaveShot(*page, QStringLiteral("combinations_kind_not_given"));

    messages.QueueAnswer(MessageAnswer::Yes);
    messages.QueueInput(std::string("o"));  // its own: alone at 1.0
    page->AskForDefaultCombinations();
    ASSERT_GT(Design().iNumUltLoadComb, 0);
    EXPECT_EQ(Design().udtUltLoadCombs[Design().iNumUltLoadComb].sComb, "Snow");
    EXPECT_FALSE(page->BuildStatus().isVisibleTo(page.get()));
}

TEST_F(CombinationsPageTest, ThePictureFollowsThePastedAndTheAddedRow)
{
    auto page = Open(CombinationKind::Factored);
    TableGrid& grid = page->Grid();
    Select(grid, {1, 2, 4, 2});
    page->CopyLoadComb();
    Select(grid, {1, 4, 4, 4});
    page->PasteLoadComb();
    EXPECT_EQ(page->PictureRow(), 4);
    EXPECT_EQ(Design().udtUltLoadCombs[4].sComb, Design().udtUltLoadCombs[2].sComb);
    EXPECT_FLOAT_EQ(Design().udtUltLoadCombs[4].rAxialload, Design().udtUltLoadCombs[2].rAxialload);

    for (int16_t left = Design().iNumUltLoadComb; left > 0; --left) {
        messages.QueueAnswer(MessageAnswer::Yes);
        grid.SetActiveCell(1, 1);
        page->DetermineLCombAction(1);
    }
    ASSERT_EQ(Design().iNumUltLoadComb, 0);
    EXPECT_EQ(page->PictureRow(), 0);
    grid.SetActiveCell(0, 0);
    page->DetermineLCombAction(0);
    ASSERT_EQ(Design().iNumUltLoadComb, 1);
    EXPECT_EQ(page->PictureRow(), 1);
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
