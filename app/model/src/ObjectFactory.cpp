#include "model/ObjectFactory.h"

namespace fundara {

void ObjectFactory::RaiseCreationFailure(const std::string& identifier, int32_t number,
                                         const std::string& description)
{
    throw ObjectCreationError(number, "CreateObject Wrapper", description + ": '" + identifier + "'");
}

ObjectFactory& ProgramObjects()
{
    static ObjectFactory factory;
    return factory;
}

}  // namespace fundara
