#include "interface/KorvanShaftInterface.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

TEST(VersionProperties, EmptyUntilSetThenKeepTheKindGiven)
{
    KorvanShaftInterface object;
    EXPECT_TRUE(std::holds_alternative<std::monostate>(object.SchemaVersionNo()));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(object.FromAppVersionNo()));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(object.ToAppVersionNo()));

    object.SetToAppVersionNo(2.3);
    object.SetFromAppVersionNo(2.3f);
    object.SetSchemaVersionNo(std::string("1.0"));
    EXPECT_EQ(object.ToAppVersionNo(), VersionValue{2.3});
    EXPECT_EQ(object.FromAppVersionNo(), VersionValue{2.3f});
    EXPECT_EQ(object.SchemaVersionNo(), VersionValue{std::string("1.0")});
}

}  // namespace
}  // namespace fundara
