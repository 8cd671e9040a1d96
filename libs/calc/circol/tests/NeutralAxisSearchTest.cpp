#include "circol/NeutralAxisSearch.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

// A section whose resultant lies at e(c) = 0.5 D * 0.37 D / c, on the load's
// line x = e at c = 0.37 D for e = 0.5 D: the search must land there within
// 1e-5 D whatever the size of the section.
class SearchOnAnyDiameter : public testing::TestWithParam<double> {};

TEST_P(SearchOnAnyDiameter, MeetsTheRelativeTolerance)
{
    const double diameter = GetParam();
    const double root = 0.37 * diameter;
    const double e = 0.5 * diameter;
    const auto section = [&](double c) { return TrialPoint{1.0, e * root / c}; };
    const SearchResult found = FindNeutralAxis(section, e, diameter);
    ASSERT_EQ(found.end, SearchEnd::Converged);
    EXPECT_NEAR(found.rDepth, root, 1e-5 * diameter);
}

INSTANTIATE_TEST_SUITE_P(Diameters, SearchOnAnyDiameter, testing::Values(0.3, 9.0, 40.0));

// A load close to the centre finds its neutral axis beyond the section: the
// search does not stop at the face or at the block resultant.
TEST(Search, NeutralAxisBeyondTheSection)
{
    const double diameter = 0.6;
    const double root = 2.5 * diameter;
    const double e = 0.01;
    const auto section = [&](double c) { return TrialPoint{1000.0, 1000.0 * e * root / c}; };
    const SearchResult found = FindNeutralAxis(section, e, diameter);
    ASSERT_EQ(found.end, SearchEnd::Converged);
    EXPECT_NEAR(found.rDepth, root, 1e-5 * diameter);
}

// A concentric load has no depth with the resultant on its line: the section
// is taken in uniform compression at the deepest axis.
TEST(Search, ConcentricLoadEndsInUniformCompression)
{
    const auto section = [](double c) { return TrialPoint{1000.0, 1.0 / c}; };
    const SearchResult found = FindNeutralAxis(section, 0.0, 0.6);
    EXPECT_EQ(found.end, SearchEnd::UniformCompression);
    EXPECT_DOUBLE_EQ(found.rDepth, kDeepestAxis * 0.6);
}

// A tension load (e < 0): the root lies where the axial force is a tension.
TEST(Search, TensionLoadFindsItsDepth)
{
    // P(c) = 1000 (c - 0.1) kN and M = 25 kN m: e = M / P = -0.5 m at c = 0.05 m.
    const auto section = [](double c) { return TrialPoint{1000.0 * (c - 0.1), 25.0}; };
    const SearchResult found = FindNeutralAxis(section, -0.5, 0.6);
    ASSERT_EQ(found.end, SearchEnd::Converged);
    EXPECT_NEAR(found.rDepth, 0.05, 1e-5 * 0.6);
}

// Searches of one section at many eccentricities that keep the trials at the
// fixed depths find the depths of fresh searches, with fewer trials.
TEST(Search, KeptTrialsGiveTheSameDepthsWithFewerTrials)
{
    const double diameter = 1.2;
    int trials = 0;
    const auto section = [&](double c) {
        ++trials;
        return TrialPoint{1000.0 * (c - 0.1), 300.0 + 50.0 * c};
    };
    SectionTrials kept;
    int freshTrials = 0;
    for (const double e : {0.05, 0.2, 0.6, 2.0, -0.4}) {
        trials = 0;
        const SearchResult fresh = FindNeutralAxis(section, e, diameter);
        freshTrials += trials;
        trials = 0;
        const SearchResult reading = FindNeutralAxis(section, e, diameter, {}, &kept);
        EXPECT_EQ(reading.end, fresh.end);
        EXPECT_EQ(reading.rDepth, fresh.rDepth);
        if (e != 0.05) {
            EXPECT_LT(trials, freshTrials) << e;  // the first search fills the kept trials
        }
        freshTrials = 0;
    }
}

}  // namespace
}  // namespace fundara
