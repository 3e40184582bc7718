#include "framework/config/launch_settings.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "framework/io/text_lines.h"

namespace kelvario::LaunchSettings {
namespace {

constexpr std::string_view kAssetName = "Assets/Kelvario/Configs/LaunchSettings.txt";

struct Values {
    // The file is looked for until it is found, because a value may be set or asked for before the content is mounted.
    void ReadFileOnce() {
        if (isRead || !Assets::Locate(kAssetName)) {
            return;
        }
        isRead = true;
        try {
            byName.merge(TextLines::ParseNamedValues(Assets::Read(kAssetName)));
        } catch (const std::exception& error) {
            Log::Error("{}: {}", kAssetName, error.what());
        }
    }

    std::map<std::string, std::string> byName;
    bool isRead = false;
};

}  // namespace

std::string Get(std::string_view name, std::string_view defaultValue) {
    Values& values = RunState<Values>();
    values.ReadFileOnce();
    const auto found = values.byName.find(std::string(name));
    return found == values.byName.end() ? std::string(defaultValue) : found->second;
}

void Set(std::string_view name, std::string_view value) {
    RunState<Values>().byName[std::string(name)] = value;
}

}  // namespace kelvario::LaunchSettings
