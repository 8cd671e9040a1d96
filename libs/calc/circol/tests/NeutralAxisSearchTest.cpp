#include "circol/NeutralAxisSearch.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

class SearchOnAnyDiameter : public testing::TestWithParam<double> {};

// A section whose resultant reaches the load's line at c = 0.37 D: the search
// must land there within 1e-5 D whatever the size of the section.
TEST_P(SearchOnAnyDiameter, MeetsTheRelativeTolerance)
{
    const double diameter = GetParam();
    const double root = 0.37 * diameter;
    const double e = 0.5;
    const auto section = [&](double c) { return TrialPoint{1.0, e * c / root, 0.0}; };
    const SearchResult found = FindNeutralAxis(section, LoadMode::TensionControlled, e, 0.6 * diameter, diameter);
    ASSERT_EQ(found.end, SearchEnd::Converged);
    EXPECT_NEAR(found.rDepth, root, 1e-5 * diameter);
}

INSTANTIATE_TEST_SUITE_P(Diameters, SearchOnAnyDiameter, testing::Values(0.3, 9.0, 40.0));

// At the balanced eccentricity the root is the upper end of the bracket itself;
// the search must close on it rather than discard that half.
TEST(Search, RootOnTheUpperEndIsKept)
{
    const double e = 0.2;
    const double balancedDepth = 0.3;
    const auto section = [&](double c) { return TrialPoint{1000.0, 1000.0 * e * c / balancedDepth, 0.0}; };
    const SearchResult found = FindNeutralAxis(section, LoadMode::TensionControlled, e, balancedDepth, 0.6);
    ASSERT_EQ(found.end, SearchEnd::Converged);
    EXPECT_NEAR(found.rDepth, balancedDepth, 1e-5 * 0.6);
}

TEST(Search, LoadWithinTheBlockResultantStopsAtTheDiameter)
{
    const auto section = [](double) { return TrialPoint{1000.0, 1.0, 0.05}; };
    const SearchResult found = FindNeutralAxis(section, LoadMode::CompressionControlled, 0.0001, 0.3, 0.6);
    EXPECT_EQ(found.end, SearchEnd::LoadInsideBlock);
    EXPECT_DOUBLE_EQ(found.rDepth, 0.6);
}

}  // namespace
}  // namespace fundara
