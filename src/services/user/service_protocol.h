#pragma once

#include "engine/platform/json_fwd.h"

#include <string>
#include <string_view>

// The wire format of the user service, for both of its clients and for the server: a payload is JSON, encrypted with
// AES and written as Base64, inside the envelope {"data": ...}; a digest in the headers ties a request together.
namespace kelvario::ServiceProtocol {

inline constexpr int kSuccessCode = 200;
inline constexpr std::string_view kPlatform = "android";

// Both throw CodecError.
std::string Encrypt(std::string_view text, std::string_view key);
std::string Decrypt(std::string_view payload, std::string_view key);

std::string Envelope(std::string_view payload);

struct RequestFacts {
    std::string_view platform;
    std::string_view bundleId;
    std::string_view clientVersion;
    std::string_view timestamp;
    // Empty for a GET.
    std::string_view payload;
};

// The value of the header "Request-Id".
std::string RequestId(const RequestFacts& facts);

}  // namespace kelvario::ServiceProtocol
