#pragma once

#include <optional>
#include <span>

namespace kelvario {

// A random index, each as likely as its weight says. None if no weight is above 0.
std::optional<std::size_t> DrawWeighted(std::span<const int> weights);

}  // namespace kelvario
