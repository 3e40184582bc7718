#pragma once

#include <string>
#include <string_view>

// The ad vocabulary of the publisher's SDK.
namespace kelvario::QuillonSdkBase {

enum class ConsentDialogState { UNKNOWN, APPLIES, DOES_NOT_APPLY };
enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
using BannerPosition = AdViewPosition;

struct AdInfo {
    std::string AdUnitIdentifier{};
    std::string NetworkName{};
    double Price = 0;
    std::string Currency{};

    std::string ToString() const;
};

struct Reward {
    std::string Label{};
    int Amount = 0;

    bool IsValid() const { return !Label.empty() && Amount > 0; }
    std::string ToString() const;
};

struct SdkConfiguration {
    QuillonSdkBase::ConsentDialogState ConsentDialogState = QuillonSdkBase::ConsentDialogState::UNKNOWN;
};

// Logs an error when the identifier is empty.
void ValidateAdUnitIdentifier(std::string_view adUnitIdentifier, std::string_view debugPurpose);

}  // namespace kelvario::QuillonSdkBase
