#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace kelvario {

// What the framework throws when one of its modules is misused or given data it cannot read.
class FrameworkError : public std::runtime_error {
public:
    explicit FrameworkError(const std::string& message) : std::runtime_error(message) {}

    template <typename First, typename... Rest>
    FrameworkError(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

// What the pointer points to. Throws the message when it is null.
template <typename T>
T& NotNull(T* pointer, const char* message) {
    if (!pointer) {
        throw FrameworkError(message);
    }
    return *pointer;
}

}  // namespace kelvario
