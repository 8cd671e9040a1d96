/*
 * Registers KorvanShaftInterface with the object factory under its identifier, so it can be
 * created by it.
 */
#include "model/ComponentClasses.h"

#include "interface/KorvanShaftInterface.h"
#include "model/ObjectFactory.h"

namespace fundara {

void RegisterComponentClasses()
{
    RegisterCreatable<KorvanShaftInterface>(kShaftInterfaceIdentifier);
}

}  // namespace fundara
