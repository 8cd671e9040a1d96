// The pier elevation on the recorder: the dimensions, the zone marks and
// labels, and the closer upper ties around anchor bolts.

#include "detailing/PierElevation.h"

#include "DetailingFixture.h"
#include "drawing/ImageSurface.h"

#include <algorithm>

namespace fundara {
namespace {

using Type = DrawnPrimitive::Type;
using B = TieBox;

class PierElevationTest : public ::testing::Test {
protected:
    // No shear tie requirement: every layout typed here is stored, and the
    // elevation draws what is stored.
    PierElevationTest() : run(testing::TieProject()) { run.project.udtRigidDesign.udtActualDesign.rReqTieArea = 0; }

    TieLayoutEditor& Fill()
    {
        layout.Fill();
        return layout;
    }
    RecordingSurface Draw()
    {
        RecordingSurface s(kSide, kSide);
        DrawPierElevation(s, layout, run.project);
        return s;
    }
    // The ties: horizontal lines across the pier, as depths below its top in real inches.
    static std::vector<double> TieDepths(const RecordingSurface& s, double totalInches)
    {
        const double scale = 0.8 * kSide / totalInches;
        std::vector<double> depths;
        for (const DrawnPrimitive& p : s.Primitives())
            if (p.type == Type::Line && p.a.y() == p.b.y() && std::abs(p.a.x() - (0.5 * kSide + 0.05)) < 1e-9)
                depths.push_back((p.a.y() - 0.1 * kSide) / scale);
        std::sort(depths.begin(), depths.end());
        return depths;
    }
    // The zone ticks left of the pier.
    static int Ticks(const RecordingSurface& s)
    {
        return static_cast<int>(std::count_if(s.Primitives().begin(), s.Primitives().end(), [](const DrawnPrimitive& p) {
            return p.type == Type::Line && std::abs(p.a.x() - (0.5 * kSide - 0.1)) < 1e-9;
        }));
    }

    static constexpr double kSide = 5;  // 480 pixels
    testing::PageHarness run;
    TieLayoutEditor layout{run.project, run.messages};
};

// 40 ft of shaft, 30 ft of cage: 480 in beside the pier, 360 in halfway
// down the cage line (0.1 H + 0.6 H / 2).
TEST_F(PierElevationTest, TheTotalAndTheCageDimensions)
{
    Fill();
    RecordingSurface s = Draw();
    ASSERT_NE(s.FindText("480 "), nullptr);
    EXPECT_NEAR(s.FindText("480 ")->a.y(), 0.5 * kSide, 1e-9);
    const DrawnPrimitive* cage = s.FindText("360 ");
    ASSERT_NE(cage, nullptr);
    EXPECT_NEAR(cage->a.x(), 0.15 * kSide, 1e-9);
    EXPECT_NEAR(cage->a.y(), 0.4 * kSide, 1e-6);
    EXPECT_NE(s.FindText("30 #4 "), nullptr);  // one #4 at 2 in above: (360 - 2 - 6) / 12 + 1 = 30.3
}

TEST_F(PierElevationTest, ACageAsLongAsTheShaftHasNoCageDimension)
{
    run.project.udtRigidDesign.udtActualDesign.rCageLength = 40;
    Fill();
    RecordingSurface s = Draw();
    int dimensions = 0;
    for (const DrawnPrimitive& p : s.Texts()) dimensions += p.text == "480 ";
    EXPECT_EQ(dimensions, 1);
}

TEST_F(PierElevationTest, ZoneLabelsAndMarksOnlyForAZone)
{
    Fill();
    EXPECT_EQ(Ticks(Draw()), 2);
    EXPECT_NE(Draw().FindText("@ 12"), nullptr);

    layout.SetText(B::RemainSpacing, "0");  // one remaining tie: no zone
    RecordingSurface none = Draw();
    EXPECT_EQ(Ticks(none), 0);
    for (const DrawnPrimitive& p : none.Texts()) EXPECT_FALSE(p.text.startsWith("@")) << p.text.toStdString();

    layout.SetText(B::RemainSpacing, "150");  // (360 - 2 - 6) / 150 + 1 = 3.3: 4 ties in all
    ASSERT_EQ(layout.Text(B::Total), "4");
    for (const DrawnPrimitive& p : Draw().Texts()) EXPECT_FALSE(p.text.contains("#")) << p.text.toStdString();
}

// ACI 318-05 7.10.5.6: ties around anchor bolts, at least two #4 or three
// #3 within 5 in of the top of the pier. The top tie stands at half the
// end allowance, 3 in.
TEST_F(PierElevationTest, TheCloserUpperTiesHoldTheAnchorBolts)
{
    struct Case {
        int16_t row;  // of the bar table: #3 or #4
        int within;
    };
    for (const Case c : {Case{1, 3}, Case{2, 2}}) {
        DesignResultRecord& rigid = run.project.udtRigidDesign;
        rigid.udtOptions[1].udtTieBar = run.project.udtRebarTables.udtEngBars[c.row];
        // The program layout of that tie, as the run lays it out.
        ties::LayOutProgramTies(rigid.udtOptions[1], testing::DesignSI(run.project).udtDesignParams,
                                rigid.udtOptions[1]);
        rigid.udtActualDesign = rigid.udtOptions[1];
        Fill();
        const std::vector<double> depths = TieDepths(Draw(), 480);
        ASSERT_FALSE(depths.empty());
        EXPECT_NEAR(depths.front(), 3, 1e-6);
        const auto within = std::count_if(depths.begin(), depths.end(), [](double d) { return d <= 5 + 1e-6; });
        EXPECT_EQ(within, c.within) << c.row;
    }
}

TEST_F(PierElevationTest, NoZoneDrawsMoreTiesThanTheCageHolds)
{
    Fill();
    layout.SetText(B::RemainSpacing, "0.1");  // 3521 remaining ties on 360 in
    EXPECT_LE(TieDepths(Draw(), 480).size(), static_cast<std::size_t>(layout.MaxTies() + 2));

    testing::DesignSI(run.project).rTotalLength = 0;
    RecordingSurface s = Draw();
    for (const DrawnPrimitive& p : s.Primitives()) EXPECT_EQ(p.type, Type::Clear);
}

// A lone remaining tie (no remaining spacing): the closer lower ties follow
// the closer upper one, inside the 360 in cage, where they stood below the
// cage's end. Closer zones the cage cannot hold (200 + 200 in of 354 in),
// typed and refused on leaving, are never drawn: the picture keeps the
// stored layout.
TEST_F(PierElevationTest, TheLowerTiesStayInTheCage)
{
    Fill();
    layout.SetText(B::LowerCount, "4");
    layout.SetText(B::LowerSpacing, "3");
    layout.SetText(B::RemainSpacing, "0");
    const std::vector<double> expected{3, 5, 8, 11, 14, 17};
    const std::vector<double> depths = TieDepths(Draw(), 480);
    ASSERT_EQ(depths.size(), expected.size());
    for (std::size_t k = 0; k < depths.size(); ++k) EXPECT_NEAR(depths[k], expected[k], 1e-5);

    layout.SetText(B::UpperCount, "100");
    layout.SetText(B::LowerCount, "50");
    layout.SetText(B::LowerSpacing, "4");
    EXPECT_FALSE(layout.LeaveBox(B::LowerSpacing));
    EXPECT_EQ(TieDepths(Draw(), 480), depths);
}

// A layout the store refuses, with its message on screen, is not drawn: ties
// at 24 in provide less than the run's required tie area, which the stored
// layout (30 #4 at 12 in) just meets. The picture keeps the stored layout
// and its label.
TEST_F(PierElevationTest, ALayoutShortOfTheRequiredTieAreaIsNotDrawn)
{
    RebarDesignRecord& stored = run.project.udtRigidDesign.udtActualDesign;
    stored.rReqTieArea = stored.iNumTies * stored.udtTieBar.rArea;
    Fill();
    const RecordingSurface before = Draw();
    const std::vector<double> depths = TieDepths(before, 480);
    ASSERT_NE(before.FindText("30 #4 "), nullptr);

    run.messages.Clear();
    layout.SetText(B::RemainSpacing, "24");
    ASSERT_EQ(run.messages.Messages().size(), 1U);  // the refusal
    EXPECT_NE(layout.Text(B::Total), std::to_string(stored.iNumTies));  // the boxes show the refused layout
    const RecordingSurface during = Draw();
    EXPECT_EQ(TieDepths(during, 480), depths);
    EXPECT_NE(during.FindText("30 #4 "), nullptr);
    EXPECT_NE(during.FindText("@ 12"), nullptr);
    EXPECT_EQ(during.FindText("@ 24"), nullptr);
}

TEST_F(PierElevationTest, MetricTextsInMillimetres)
{
    run.project = testing::TieProject(true);
    Fill();
    RecordingSurface s = Draw();
    EXPECT_NE(s.FindText("12000 "), nullptr);
    EXPECT_NE(s.FindText("9000 "), nullptr);
    EXPECT_NE(s.FindText("30 -10 mm"), nullptr);  // (9000 - 50 - 150) / 300 + 1 = 30.3
    EXPECT_NE(s.FindText("@ 300"), nullptr);
}

}  // namespace
}  // namespace fundara
