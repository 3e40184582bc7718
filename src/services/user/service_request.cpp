/*
 * Assembles requests to the user service from the origin, the product's constants and the current
 * time, and masks user ids in addresses.
 */
#include "services/user/service_request.h"

#include "engine/core/clocks.h"
#include "engine/core/product.h"
#include "engine/platform/codecs.h"
#include "services/service_settings.h"
#include "services/user/service_protocol.h"

namespace kelvario {

HttpRequest MakeServiceRequest(std::string_view path, const std::optional<std::string>& payload,
                               std::string_view sdkVersion) {
    const std::string platform(ServiceProtocol::kPlatform);
    const std::string bundleId(Product::kIdentifier);
    const std::string version(Product::kVersion);
    // Read once, because the header and the digest in "Request-Id" must carry the same value.
    const std::string timestamp = std::to_string(WallClock::UnixMilliseconds());

    // The presence of a payload, not its length, decides on POST.
    HttpRequest request{.url = ServiceSettings::Origin() + std::string(path), .method = payload ? "POST" : "GET"};
    request.headers = {
        {"Platform", platform}, {"Bundle-Id", bundleId}, {"Client-Version", version}, {"Timestamp", timestamp}};
    request.headers.emplace_back("App-Name", Product::kName);
    if (!sdkVersion.empty()) {
        request.headers.emplace_back("Sdk-Version", sdkVersion);
    }
    // RequestFacts holds only views. The temporary string from value_or lives until this statement
    // ends, long enough for RequestId to use it.
    request.headers.emplace_back(
        "Request-Id", ServiceProtocol::RequestId({platform, bundleId, version, timestamp, payload.value_or("")}));
    request.headers.emplace_back("Content-Type", "application/json");
    if (payload) {
        request.body = ServiceProtocol::Envelope(*payload);
    }
    return request;
}

std::string WithoutUserId(std::string url, const std::string& userId) {
    const std::string escaped = Url::Escape(userId);
    // An empty id is left out because rfind would match it at the end of the address. Only the
    // last match is replaced: with id "42", "h42/user/42" becomes "h42/user/{user_id}".
    const std::size_t place = escaped.empty() ? std::string::npos : url.rfind(escaped);
    return place == std::string::npos ? url : url.replace(place, escaped.size(), "{user_id}");
}

}  // namespace kelvario
