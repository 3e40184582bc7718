/*
 * Builds and reads the texts of the wire format: the payload cipher in both directions, the
 * envelope and the request digest.
 */
#include "services/user/service_protocol.h"

#include "engine/platform/codecs.h"
#include "engine/platform/json.h"

#include <fmt/core.h>

namespace kelvario::ServiceProtocol {

std::string Encrypt(std::string_view text, std::string_view key) {
    // The cipher's output is binary, and Base64 makes it fit a JSON string. Decrypt undoes the two
    // steps in reverse order.
    return Base64::Encode(Cipher::EncryptAes(text, key));
}

std::string Decrypt(std::string_view payload, std::string_view key) {
    return Cipher::DecryptAes(Base64::Decode(payload), key);
}

std::string Envelope(std::string_view payload) {
    return JsonUtility::Write({{"data", payload}});
}

std::string RequestId(const RequestFacts& facts) {
    // Base64 is applied to the digest's 32 hex characters, not its 16 bytes, giving 44 characters.
    return Base64::Encode(Digest::Md5Hex(fmt::format("request_{}_{}_{}_{}_{}", facts.platform, facts.bundleId,
                                                     facts.clientVersion, facts.timestamp, facts.payload)));
}

}  // namespace kelvario::ServiceProtocol
