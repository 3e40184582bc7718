#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvario {

// A configuration can differ by the version that a player first installed. A member named like
// "__install_version__[1.2.0,1.5.0)" holds overrides for its enclosing object, which apply inside that range.
// Gives the compact document with every such block applied or dropped; none when anything in it cannot be read.
std::optional<std::string> ResolveVersionBlocks(std::string_view json, std::string_view installVersion);

}  // namespace kelvario
