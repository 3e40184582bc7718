#pragma once

#include "engine/platform/http.h"

#include <optional>

namespace kelvario {

// A request to the user service with its headers and, for a POST, the envelope around the encrypted payload.
// The publisher's client also says which version of its SDK it is.
HttpRequest MakeServiceRequest(std::string_view path, const std::optional<std::string>& payload,
                               std::string_view sdkVersion = {});

// An address as it may appear in the log. The user id is the only credential that a player has.
std::string WithoutUserId(std::string url, const std::string& userId);

}  // namespace kelvario
