#pragma once

#include "engine/core/handle.h"
#include "engine/platform/json_fwd.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kelvario {

// The payload cipher for texts. A failure is logged and gives none.
namespace AESTool {
std::optional<std::string> EncryptString(std::string_view content, std::string_view key);
// An empty content gives "".
std::optional<std::string> DecryptString(std::string_view content, std::string_view key);
}  // namespace AESTool

// The game's own client of the user service, which the live events talk through. A request ends in exactly one of its
// two callbacks, in a later frame, unless its owner has gone. Nothing is retried.
namespace ClientHttp {

// The code of a request that got no readable reply.
inline constexpr int kTransferFailed = 0;

// Gets the reply's data as JSON text; "" when it had none.
using Success = std::function<void(const std::string& data)>;
using Failed = std::function<void(int code)>;

void HttpGet(Owner owner, std::string_view path, Success success, Failed failed);
void HttpPost(Owner owner, std::string_view path, const Json& body, Success success, Failed failed);

}  // namespace ClientHttp
}  // namespace kelvario
