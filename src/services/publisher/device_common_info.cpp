/*
 * Answers the device questions with the fixed facts of the editor class and stores the install
 * channel in the preferences.
 */
#include "services/publisher/device_common_info.h"

#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/platform/preferences.h"

namespace kelvario {

// Draws one of 36 characters per step, and gives an empty string for a length of zero or less.
std::string QuillonUserServiceDeviceCommonInfoEditor::GenerateRandomString(int length) {
    constexpr std::string_view kCharacters = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string text;
    for (int i = 0; i < length; ++i) {
        text += kCharacters[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kCharacters.size())))];
    }
    return text;
}

void QuillonUserServiceDeviceCommonInfoEditor::StartFetch(const QuillonUserServiceDeviceFetchResult& result) {
    // The facts are constants, so the callback runs before StartFetch returns; an empty one is
    // skipped.
    if (result) {
        result(true);
    }
}

IQuillonUserServiceDeviceCommonInfo& QuillonUserServiceDeviceCommonInfoFetcher::CommonInfo() {
    return RunState<QuillonUserServiceDeviceCommonInfoEditor>();
}

void QuillonUserServiceDeviceCommonInfoFetcher::SetChannel(const std::string& channel) {
    Preferences::SetString("Quillon.Channel", channel);
    Preferences::Save();
}

}  // namespace kelvario
