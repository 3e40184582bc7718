// The settings file of older builds, which the settings store takes over on its first run. A file that is not one may
// only throw; one that reads is written back to the same entries, and after the store's first run each of its entries
// reads back as it stood, and as any number, without a throw.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/scene_object.h"
#include "framework/setting/default_setting_helper.h"
#include "framework/setting/setting_component.h"
#include "play/temporary_folder.h"

namespace {

using namespace kelvario;

// The first run of a store on a data folder that holds only this file.
void Migrate(std::string_view file, const DefaultSetting& settings) {
    const TemporaryFolder folder;
    folder.Write(std::string(DefaultSettingHelper::kFileName), file);
    const Engine engine;
    Log::SetConsoleLevel(Log::Level::Fatal);
    DataFolder::Open(folder.Path());
    SettingComponent& store = SceneObject::Create("Game").AddComponent<SettingComponent>();
    for (const auto& [name, value] : settings) {
        if (!name.empty() && !value.empty() && store.GetString(name, "") != value) {
            std::terminate();
        }
        store.GetBool(name, false);
        store.GetInt(name, 0);
        store.GetLong(name, 0);
        store.GetFloat(name, 0);
        store.GetDouble(name, 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    std::optional<DefaultSetting> settings;
    try {
        settings = DefaultSettingSerializer::Deserialize(file);
    } catch (const std::exception&) {
        // The store then starts afresh, which its own tests show.
        return 0;
    }
    if (DefaultSettingSerializer::Deserialize(DefaultSettingSerializer::Serialize(*settings)) != *settings) {
        std::terminate();
    }
    Migrate(file, *settings);
    return 0;
}
