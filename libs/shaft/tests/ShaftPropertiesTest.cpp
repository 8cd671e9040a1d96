#include "shaft/ShaftErrorCodes.h"
#include "shaft/cDrilledShaft.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace fundara {
namespace {

TEST(ShaftProperties, NewObjectIsEmpty)
{
    cDrilledShaft shaft;
    int16_t iErr = 0;
    EXPECT_EQ(shaft.ConcStrength(iErr), 0.0f);
    EXPECT_EQ(shaft.OutUnits(), 0.0f);
    EXPECT_EQ(shaft.ShaftDia(), 0.0f);
    EXPECT_EQ(shaft.InclAllEQSoilPressure(), 0);
    EXPECT_EQ(shaft.NumShafts(), 0);
    EXPECT_TRUE(shaft.CodeType().empty());
    EXPECT_TRUE(shaft.Key.empty());
}

TEST(ShaftProperties, ConcreteStrengthRejectsNonPositive)
{
    cDrilledShaft shaft;
    int16_t iErr = 0;
    shaft.SetConcStrength(iErr, 27580.0f);
    EXPECT_EQ(iErr, 0);
    for (float rejected : {0.0f, -1.0f}) {
        iErr = 0;
        shaft.SetConcStrength(iErr, rejected);
        EXPECT_EQ(iErr, ShaftError::ConcreteStrengthNotPositive);
        EXPECT_EQ(shaft.ConcStrength(iErr), 27580.0f);
    }
}

TEST(ShaftProperties, OutUnitsRoundsHalfToEven)
{
    cDrilledShaft shaft;
    const struct {
        float in;
        float out;
    } cases[] = {{1.5f, 2}, {2.5f, 2}, {2.6f, 3}, {0.5f, 0}};
    for (const auto& c : cases) {
        shaft.SetOutUnits(c.in);
        EXPECT_EQ(shaft.OutUnits(), c.out) << c.in;
    }
    EXPECT_THROW(shaft.SetOutUnits(40000.0f), std::overflow_error);
    EXPECT_EQ(shaft.OutUnits(), 0.0f);
}

}  // namespace
}  // namespace fundara
