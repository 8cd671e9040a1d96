// Every field of every evaluation of the grid equals, bit for bit, the
// reference computed by the plain bisection that evaluated each of its
// trial depths: the bracketed search and the plain-array trials change
// how fast the capacity point is found, never which one.

#include "CapacityGrid.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace fundara {
namespace {

std::vector<std::string> ReferenceLines()
{
    std::ifstream file(std::string(CIRCOL_FIXTURES) + "/capacity_grid.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

TEST(CapacityGrid, EveryEvaluationEqualsTheReference)
{
    const std::vector<std::string> expected = ReferenceLines();
    const std::vector<std::string> actual = grid::EvaluateGrid();
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "code, arrangement, eccentricity, digest, phiPn, phiMn";
    }
}

}  // namespace
}  // namespace fundara
