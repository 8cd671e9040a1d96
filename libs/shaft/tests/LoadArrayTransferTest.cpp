#include "shaft/ShaftErrorCodes.h"
#include "shaft/cDrilledShaft.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

BoundedArray<float> Values(std::initializer_list<float> fromOne)
{
    BoundedArray<float> values(0, static_cast<int32_t>(fromOne.size()));
    int32_t k = 1;
    for (float v : fromOne) {
        values[k++] = v;
    }
    return values;
}

BoundedArray<std::string> Names(std::initializer_list<const char*> fromOne)
{
    BoundedArray<std::string> names(0, static_cast<int32_t>(fromOne.size()));
    int32_t k = 1;
    for (const char* n : fromOne) {
        names[k++] = n;
    }
    return names;
}

TEST(LoadArrayTransfer, EmptyCountsGiveTheirCodes)
{
    cDrilledShaft shaft;
    EXPECT_EQ(shaft.RedimLoadCases(), -1);
    EXPECT_EQ(shaft.PopulateLoadCases({}, {}, {}, {}, {}, {}), ShaftError::NoLoadCases);
    EXPECT_EQ(shaft.RedimAllLoadCombs(), ShaftError::NoLoadCases);
    EXPECT_EQ(shaft.RedimUltLoadCombs(), ShaftError::NoLoadCases);
    shaft.SetNumLoadCase(2);
    EXPECT_EQ(shaft.RedimAllLoadCombs(), ShaftError::NoAllowableCombinations);
    EXPECT_EQ(shaft.RedimUltLoadCombs(), ShaftError::NoFactoredCombinations);
    EXPECT_EQ(shaft.PopulateAllLoadCombs(1, Names({"a"}), Values({1, 1})), ShaftError::NoAllowableCombinations);
    EXPECT_EQ(shaft.PopulateUltLoadCombs(1, Names({"a"}), Values({1, 1})), ShaftError::NoFactoredCombinations);
}

TEST(LoadArrayTransfer, LoadCasesRoundTrip)
{
    cDrilledShaft shaft;
    shaft.SetNumLoadCase(2);
    ASSERT_EQ(shaft.PopulateLoadCases(Names({"Dead", "Wind"}), Values({100, 0}), Values({0, 5}), Values({0, 7}),
                                      Values({0, 6}), Values({0, 8})),
              0);
    std::string name;
    float axial = 0, shearX = 0, momZ = 0, shearZ = 0, momX = 0;
    shaft.GetLoadCases(2, name, axial, shearX, momZ, shearZ, momX);
    EXPECT_EQ(name, "Wind");
    EXPECT_EQ(shearX, 5);
    EXPECT_EQ(momZ, 7);
    EXPECT_EQ(shearZ, 6);
    EXPECT_EQ(momX, 8);
    EXPECT_THROW(shaft.GetLoadCases(3, name, axial, shearX, momZ, shearZ, momX), SubscriptOutOfRange);
}

TEST(LoadArrayTransfer, ShortArgumentFailsAfterFillingWhatItCould)
{
    cDrilledShaft shaft;
    shaft.SetNumLoadCase(2);
    EXPECT_EQ(shaft.PopulateLoadCases(Names({"Dead", "Wind"}), Values({1, 2}), Values({1, 2}), Values({1}),
                                      Values({1, 2}), Values({1, 2})),
              -1);
    std::string name;
    float axial = 0, shearX = 0, momZ = 0, shearZ = 0, momX = 0;
    shaft.GetLoadCases(1, name, axial, shearX, momZ, shearZ, momX);
    EXPECT_EQ(name, "Dead");
}

TEST(LoadArrayTransfer, CombinationTakesItsOwnNameAndFactors)
{
    cDrilledShaft shaft;
    shaft.SetNumLoadCase(2);
    shaft.SetNumAllLoadComb(2);
    const auto names = Names({"1.0Dead", "1.0Dead  +  1.0Wind"});
    EXPECT_EQ(shaft.PopulateAllLoadCombs(2, names, Values({1, 1})), -1) << "before the lists exist";
    ASSERT_EQ(shaft.RedimAllLoadCombs(), 0);
    ASSERT_EQ(shaft.PopulateAllLoadCombs(2, names, Values({1.0f, 0.75f})), 0);
    std::string name;
    BoundedArray<float> factors;
    shaft.GetAllLoadCombs(2, name, factors);
    EXPECT_EQ(name, "1.0Dead  +  1.0Wind");
    EXPECT_EQ(factors.LBound(), 0);
    EXPECT_EQ(factors.UBound(), 2);
    EXPECT_EQ(factors[0], 0);
    EXPECT_EQ(factors[2], 0.75f);
    EXPECT_EQ(shaft.PopulateAllLoadCombs(3, names, Values({1, 1})), -1);
}

}  // namespace
}  // namespace fundara
