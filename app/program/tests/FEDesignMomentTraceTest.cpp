// The finite-element design moment that Actual Rebar Design checks can be
// read on the factored Bending Moments page of the metric example: for every
// factored combination the page's line gives the moment the capacity table
// applies, the largest along the shaft, which may lie between two nodes and
// exceed every node moment of the grid.

#include "ProgramTest.h"

#include "results/FlexResultsPage.h"
#include "shell/DocumentWindow.h"
#include "shell/ExplorerState.h"
#include "widgets/TableGrid.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace fundara {
namespace {

using FEDesignMomentTraceTest = testing::ProgramTest;

TEST_F(FEDesignMomentTraceTest, TheFactoredMomentPageGivesTheMomentTheCapacityTableApplies)
{
    Choose({"Examples", "Shaft with constant soil modulus ~ Metric Units"});
    Choose({"Run"});
    ASSERT_EQ(Project().flags.bDesignRunDone, -1);
    const RebarDesignRecord& inUse = Project().udtFEDesign.udtActualDesign;

    DocumentWindow* document = Window().CurrentDocument();
    ASSERT_NE(document, nullptr);
    int16_t parent = 0;
    const int16_t node = FindChildNodeIndex(document->Nodes(), "Bending Moments", "Factored Combinations", parent);
    ASSERT_GT(node, 0);
    document->SelectNode(node);
    QApplication::processEvents();
    auto* page = dynamic_cast<FlexResultsPage*>(Page());
    ASSERT_NE(page, nullptr);

    bool withinElement = false;
    for (int k = 1; k <= Design().iNumUltLoadComb; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(inUse.udtUltCapacity.Contains(k));
        page->ClickCombinationCell(2, k);
        const QString line = page->DesignMomentLabel().text();
        ASSERT_FALSE(page->DesignMomentLabel().isHidden());
        // One direction loaded: the line opens with the design moment.
        ASSERT_TRUE(line.startsWith(QStringLiteral("Design moment ("))) << line.toStdString();
        const double shown = line.section(QStringLiteral("): "), 1).section(QLatin1Char(' '), 0, 0).toDouble();
        EXPECT_NEAR(shown, inUse.udtUltCapacity[k].rAppliedMoment, 0.006) << line.toStdString();
        double largestNode = 0;
        for (int row = 1; row <= page->ValueGrid().MaxRows(); ++row)
            largestNode = std::max(largestNode, std::fabs(page->ValueGrid().Text(2, row).toDouble()));
        EXPECT_GE(shown, largestNode);
        withinElement = withinElement || line.contains(QStringLiteral("peak within an element"));
    }
    EXPECT_TRUE(withinElement);
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("fe_design_moment")));
}

}  // namespace
}  // namespace fundara
