// The settings file of older builds, which the settings store takes over on its first run. A file that is not one may
// only throw; one that reads is written back byte for byte, or at least to the same entries.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

#include "framework/setting/default_setting_helper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kelvario::DefaultSettingSerializer::Deserialize;
    using kelvario::DefaultSettingSerializer::Serialize;

    std::optional<kelvario::DefaultSetting> settings;
    try {
        settings = Deserialize({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
        return 0;
    }
    if (Deserialize(Serialize(*settings)) != *settings) {
        std::terminate();
    }
    return 0;
}
