#include "model/ObjectFactory.h"

namespace fundara {

void ObjectFactory::RaiseCreationFailure(const std::string& identifier, const std::string& description)
{
    throw ObjectCreationError(kCannotCreateObject, "CreateObject Wrapper", description + ": '" + identifier + "'");
}

ObjectFactory& ProgramObjects()
{
    static ObjectFactory factory;
    return factory;
}

}  // namespace fundara
