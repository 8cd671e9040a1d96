// What the lateral charts plot, on the hand-written fixture: the list a node
// and tab name, the quantities, the envelope, the depths as the grid shows
// them, and lists too short for their combinations.

#include "results/LateralPlotData.h"

#include "model/StiffnessTable.h"

#include "LateralFixture.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

using testing::LateralFixture;

const LateralQuantity& QuantityNamed(std::string_view parent)
{
    const LateralQuantity* quantity = LateralQuantityOfParent(parent);
    EXPECT_NE(quantity, nullptr) << parent;
    return *quantity;
}

TEST(LateralPlotData, NodeAndTabChooseTheListAndTheTotalsOfItsDirection)
{
    const ProjectState project = LateralFixture();
    const LateralList z = LateralListOf(project, CombinationListOfNode("Unfactored Combinations"), 1);
    EXPECT_EQ(z.count, 3);
    EXPECT_EQ(z.results, &project.udtAllFlexResultsZ);
    // Z pairs shear Z with moment X.
    const CombinationTotals totals = *CombinationTotalsOf(project, z, 2);
    EXPECT_EQ(totals.text, "Dead + Wind 2");
    EXPECT_FLOAT_EQ(totals.shear, 40);
    EXPECT_FLOAT_EQ(totals.moment, 60);

    // Any tab other than 1 is X, which pairs shear X with moment Z.
    for (int tab : {0, 2, -1}) {
        const LateralList x = LateralListOf(project, CombinationList::Ultimate, tab);
        EXPECT_EQ(x.results, &project.udtUltFlexResultsX) << tab;
        EXPECT_EQ(x.count, 2);
    }
    const LateralList x = LateralListOf(project, CombinationList::Allowable, 0);
    EXPECT_FLOAT_EQ(CombinationTotalsOf(project, x, 3)->moment, 120);
    EXPECT_EQ(CombinationListOfNode("Soil Pressures"), CombinationList::None);
}

TEST(LateralPlotData, UnitCaptionsOfEachOutputSystem)
{
    EXPECT_EQ(LateralUnitCaptionsFor(0).pressure, "Ksf");
    EXPECT_EQ(LateralUnitCaptionsFor(0).deflection, "Ft");
    EXPECT_EQ(LateralUnitCaptionsFor(1).moment, "kg-m");
    EXPECT_EQ(LateralUnitCaptionsFor(2).force, "kN");
    EXPECT_EQ(LateralUnitCaptionsFor(3).length, " ");
    EXPECT_EQ(QuantityNamed("Lateral Deflections").Unit(LateralUnitCaptionsFor(2)), "m");
}

TEST(LateralPlotData, EveryQuantityAtTheNodesTheShearsAsTheStiffnessTableGivesThem)
{
    const ProjectState project = LateralFixture();
    const LateralList list = LateralListOf(project, CombinationList::Allowable, 0);

    // Depths as the grid shows them, the head and the tip included.
    EXPECT_EQ(*PlotDepths(list, 2), (std::vector<double>{0, 1.234, 2.5, 3.751}));

    const std::vector<double> shears = *PlotValues(list, QuantityNamed("Shear Forces"), 2);
    const FlexResults& results = project.udtAllFlexResultsX[2];
    ASSERT_EQ(shears.size(), 4u);
    for (int node = 1; node <= 4; ++node)
        EXPECT_FLOAT_EQ(shears[node - 1], StiffnessNodeRowOf(results, node)->shearForce) << node;
    EXPECT_TRUE(QuantityNamed("Soil Pressures").straightLines());
    EXPECT_FALSE(QuantityNamed("Lateral Deflections").straightLines());
}

TEST(LateralPlotData, EnvelopeOverEveryCombinationByHand)
{
    const ProjectState project = LateralFixture();
    const LateralList list = LateralListOf(project, CombinationList::Allowable, 0);
    // Moments 0, 40, 25, −5 scaled by 1, −2 and 0.5.
    const LateralEnvelope envelope = *EnvelopeOf(list, QuantityNamed("Bending Moments"));
    EXPECT_EQ(envelope.maximum, (std::vector<double>{0, 40, 25, 10}));
    EXPECT_EQ(envelope.minimum, (std::vector<double>{0, -80, -50, -5}));
}

TEST(LateralPlotData, ShortListsGiveNoCurve)
{
    ProjectState project = LateralFixture();
    project.udtAllFlexResultsX.RedimPreserve(2);  // three combinations, two results
    const LateralList list = LateralListOf(project, CombinationList::Allowable, 0);
    const LateralQuantity& moments = QuantityNamed("Bending Moments");
    EXPECT_TRUE(PlotValues(list, moments, 2));
    EXPECT_FALSE(PlotValues(list, moments, 3));
    EXPECT_FALSE(PlotValues(list, moments, 4));
    EXPECT_FALSE(EnvelopeOf(list, moments));

    project.udtAllFlexResultsX[2].udtOutResults.rBendingMoment.Redim(0, 2);  // four nodes, two moments
    EXPECT_FALSE(PlotValues(LateralListOf(project, CombinationList::Allowable, 0), moments, 2));
}

TEST(LateralPlotData, CombinationColours)
{
    EXPECT_EQ(*CombinationColour(1), (Rgb{15, 10, 125}));
    EXPECT_EQ(*CombinationColour(2), (Rgb{255, 0, 255}));
    EXPECT_EQ(*CombinationColour(7), (Rgb{0, 0, 255}));
    EXPECT_FALSE(CombinationColour(8));
}

}  // namespace
}  // namespace fundara
