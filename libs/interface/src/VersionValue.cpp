#include "interface/VersionValue.h"

#include "PointNumber.h"
#include "core/Numbers.h"

#include <type_traits>

namespace fundara {

std::optional<float> VersionAsSingle(const VersionValue& value)
{
    return std::visit(
        [](const auto& held) -> std::optional<float> {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return 0.0f;
            } else if constexpr (std::is_same_v<Held, bool>) {
                return held ? -1.0f : 0.0f;
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return ReadPointNumber(held);
            } else {
                return ToSingle(static_cast<double>(held));
            }
        },
        value);
}

}  // namespace fundara
