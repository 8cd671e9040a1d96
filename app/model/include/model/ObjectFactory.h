#pragma once
// Creation of outside objects by their programmatic identifier: one map from
// identifier to creator for the whole program. A library's object is
// registered by the code that links the library; a caller asks for the type
// it will use and gets that type or the creation error.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace fundara {

// The error a failed creation raises: the failure's number, the source
// "CreateObject Wrapper" and the failure's description followed by
// ": '" + identifier + "'".
class ObjectCreationError : public std::runtime_error {
public:
    ObjectCreationError(int32_t number, std::string source, const std::string& description)
        : std::runtime_error(description), number_(number), source_(std::move(source)) {}
    int32_t Number() const { return number_; }
    const std::string& Source() const { return source_; }
    std::string Description() const { return what(); }

private:
    int32_t number_;
    std::string source_;
};

inline constexpr int32_t kCannotCreateObject = 429;

// The design interface object, created for an import or an export.
inline constexpr const char* kShaftInterfaceIdentifier = "KV_ShaftInterface.KorvanShaftInterface";

class ObjectFactory {
public:
    template <class T>
    using Creator = std::function<std::unique_ptr<T>()>;

    template <class T>
    void Register(const std::string& identifier, Creator<T> creator)
    {
        creators_[identifier] = std::move(creator);
    }

    // Throws ObjectCreationError when nothing of type T is registered under
    // the identifier or its creator fails.
    template <class T>
    std::unique_ptr<T> Create(const std::string& identifier) const
    {
        const auto found = creators_.find(identifier);
        const auto* creator = found == creators_.end() ? nullptr : std::any_cast<Creator<T>>(&found->second);
        if (creator == nullptr)
            RaiseCreationFailure(identifier, "Cannot create object");
        try {
            if (auto object = (*creator)())
                return object;
        } catch (const std::exception& failure) {
            RaiseCreationFailure(identifier, failure.what());
        }
        RaiseCreationFailure(identifier, "Cannot create object");
    }

private:
    // Every failure carries kCannotCreateObject.
    [[noreturn]] static void RaiseCreationFailure(const std::string& identifier, const std::string& description);

    std::map<std::string, std::any> creators_;
};

// The program's one map.
ObjectFactory& ProgramObjects();

// Registers a class that is made by its default constructor.
template <class T>
void RegisterCreatable(const std::string& identifier, ObjectFactory& factory = ProgramObjects())
{
    factory.Register<T>(identifier, [] { return std::make_unique<T>(); });
}

// Creates the object registered under the identifier in the program's map.
// `failed` is set to 0; a failure is reported only by the error it raises.
template <class T>
std::unique_ptr<T> CreateObjectWrapper(const std::string& identifier, int16_t& failed)
{
    failed = 0;
    return ProgramObjects().Create<T>(identifier);
}

}  // namespace fundara
