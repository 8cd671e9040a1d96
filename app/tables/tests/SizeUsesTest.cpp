#include "model/DesignList.h"
#include "tables/SizeUses.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

// One design, "Pier A", in SI output units: its actual reinforcement is
// 8 anchors no. 5 (anchor bolts as longitudinal bars) with 10 mm ties, and
// its largest longitudinal anchor is no. 5 in both tables.
ProjectState PierWithAnchorBars()
{
    ProjectState project;
    ResizeShaftArray(project.udtShafts, 1);
    project.iCurrentShaft = 1;
    ShaftRecord& pier = project.udtShafts.udtShaft[1];
    pier.sShaftName = "Pier A";
    pier.udtDesignParams.iOutUnits = 2;
    pier.udtDesignParams.iLongMaxMetRebarSize = 5;
    pier.udtDesignParams.iLongMaxEngRebarSize = 5;
    project.udtAnchorTables.bUseAnchorsAsRebars = -1;
    project.udtFEDesign.udtActualDesign.udtLongBar.iSize = 5;
    project.udtFEDesign.udtActualDesign.udtTieBar.iSize = 10;
    return project;
}

TEST(SizeUsesTest, EachUseBelongsToItsKindOfSizeAndItsTable)
{
    const ProjectState project = PierWithAnchorBars();
    struct Case {
        TableSize entry;
        std::vector<std::string> uses;
    } cases[] = {
        // The actual design's bars are of its output units: Metric here.
        {{ShownTable::Metric, true, 5},
         {"Design \"Pier A\": longitudinal bar (Actual Rebar Design), Max. Pier Long Anchor Size"}},
        {{ShownTable::English, true, 5}, {"Design \"Pier A\": Max. Pier Long Anchor Size"}},
        // A bar of the anchors' number is no longitudinal bar while anchors
        // serve as bars; the tie is always a bar.
        {{ShownTable::Metric, false, 5}, {}},
        {{ShownTable::Metric, false, 10}, {"Design \"Pier A\": tie bar (Tie Bar Design)"}},
        {{ShownTable::Metric, true, 10}, {}},
        {{ShownTable::Metric, false, 0}, {}},  // a row not yet filled in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry.size) + (c.entry.anchor ? " anchor" : " bar"));
        EXPECT_EQ(UsesOfSize(project, c.entry), c.uses);
    }
}

}  // namespace
}  // namespace fundara
