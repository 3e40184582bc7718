#include "services/publisher/quillon_sdk_base.h"

#include "engine/core/log.h"

namespace kelvario::QuillonSdkBase {

std::string AdInfo::ToString() const {
    return fmt::format("[AdInfo adUnitIdentifier: {}, networkName: {}, Price : {}]", AdUnitIdentifier, NetworkName,
                       Price);
}

std::string Reward::ToString() const {
    return fmt::format("Reward: {} {}", Amount, Label);
}

void ValidateAdUnitIdentifier(std::string_view adUnitIdentifier, std::string_view debugPurpose) {
    if (adUnitIdentifier.empty()) {
        Log::Error("The ad-mediation SDK was given no ad unit for: {}", debugPurpose);
    }
}

}  // namespace kelvario::QuillonSdkBase
