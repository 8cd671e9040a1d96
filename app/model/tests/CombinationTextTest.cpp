/*
 * Checks the text made for a load combination from the names of the load cases and their factors.
 * A helper copies plain vectors into one-based arrays and passes the case count separately, so the
 * last test can offer fewer factors than cases.
 */
#include "model/CombinationText.h"

#include <gtest/gtest.h>

#include <vector>

namespace fundara {
namespace {

std::string TextOf(const std::vector<std::string>& names, const std::vector<float>& factorList)
{
    BoundedArray<LoadCaseRecord> loads(0, static_cast<int32_t>(names.size()));
    BoundedArray<float> factors(0, static_cast<int32_t>(factorList.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        loads[static_cast<int32_t>(i) + 1].sCase = names[i];
        factors[static_cast<int32_t>(i) + 1] = factorList[i];
    }
    return CombinationText(loads, factors, static_cast<int16_t>(names.size()));
}

TEST(CombinationText, TermsFromTheNonzeroFactors)
{
    struct Case { std::vector<std::string> names; std::vector<float> factors; const char* expected; };
    // A zero factor drops its term, a factor of 1 drops only its number while -1 keeps it, and no
    // terms give an empty text.
    const Case cases[] = {
        {{"Dead", "Live"}, {1.4f, 1.7f}, "1.4Dead  +  1.7Live"},
        {{"Dead", "Live", "Wind"}, {1.0f, 0.0f, 1.0f}, "Dead  +  Wind"},
        {{"Dead", "Live"}, {1.0f, 1.7f}, "Dead  +  1.7Live"},
        {{"Dead", "Live"}, {0.0f, 1.01f}, "1.01Live"},
        {{"Dead", "Wind"}, {0.9f, -1.3f}, "0.9Dead  +  -1.3Wind"},
        {{"Dead", "Wind"}, {-1.0f, 0.75f}, "-1Dead  +  0.75Wind"},
        {{"Dead", "Live"}, {0.0f, 0.0f}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextOf(c.names, c.factors), c.expected);
    }
}

TEST(CombinationText, MissingFactorIsASubscriptError)
{
    BoundedArray<LoadCaseRecord> loads(0, 2);
    BoundedArray<float> factors(0, 1);
    factors[1] = 1.0f;
    // The count of 2 asks for factors[2], past the bound of 1.
    EXPECT_THROW(CombinationText(loads, factors, 2), SubscriptOutOfRange);
}

}  // namespace
}  // namespace fundara
