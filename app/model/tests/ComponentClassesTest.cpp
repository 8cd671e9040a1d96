/*
 * Checks that registering the component classes lets the design interface be created by its
 * identifier.
 */
#include "model/ComponentClasses.h"

#include "interface/KorvanShaftInterface.h"
#include "model/ObjectFactory.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

TEST(ComponentClasses, TheDesignInterfaceIsCreatedByItsIdentifier)
{
    RegisterComponentClasses();
    // Starts nonzero, so the 0 below must come from the call.
    int16_t failed = -1;
    EXPECT_NE(CreateObjectWrapper<KorvanShaftInterface>(kShaftInterfaceIdentifier, failed), nullptr);
    EXPECT_EQ(failed, 0);
}

}  // namespace
}  // namespace fundara
