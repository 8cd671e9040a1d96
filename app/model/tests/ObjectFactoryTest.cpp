#include "model/ObjectFactory.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

struct Greeter {
    virtual ~Greeter() = default;
    virtual std::string Hello() const { return "hello"; }
};

TEST(ObjectFactoryTest, ARegisteredIdentifierGivesItsTypedObject)
{
    ObjectFactory factory;
    RegisterCreatable<Greeter>("Test.Greeter", factory);
    EXPECT_EQ(factory.Create<Greeter>("Test.Greeter")->Hello(), "hello");
}

void ExpectCreationError(const std::function<void()>& create, const std::string& identifier)
{
    try {
        create();
        ADD_FAILURE() << "no error for " << identifier;
    } catch (const ObjectCreationError& error) {
        EXPECT_EQ(error.Number(), 429);
        EXPECT_EQ(error.Source(), "CreateObject Wrapper");
        const std::string ending = ": '" + identifier + "'";
        EXPECT_TRUE(error.Description().ends_with(ending)) << error.Description();
    }
}

TEST(ObjectFactoryTest, AnUnknownIdentifierRaisesTheCreationError)
{
    int16_t failed = 5;
    ExpectCreationError([&] { CreateObjectWrapper<Greeter>("KV_Missing.Nothing", failed); }, "KV_Missing.Nothing");
    EXPECT_EQ(failed, 0);
}

TEST(ObjectFactoryTest, AskingForAnotherTypeOrAFailingCreatorRaisesTheCreationError)
{
    ObjectFactory factory;
    factory.Register<Greeter>("Test.Greeter", [] { return std::make_unique<Greeter>(); });
    factory.Register<Greeter>("Test.Broken", []() -> std::unique_ptr<Greeter> { throw std::runtime_error("no disk"); });
    ExpectCreationError([&] { factory.Create<std::string>("Test.Greeter"); }, "Test.Greeter");
    ExpectCreationError([&] { factory.Create<Greeter>("Test.Broken"); }, "Test.Broken");
}

}  // namespace
}  // namespace fundara
