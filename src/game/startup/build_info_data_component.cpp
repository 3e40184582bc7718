#include "game/startup/build_info_data_component.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/json.h"

namespace kelvario {

KV_REGISTER_COMPONENT(BuildInfoDataComponent);

void BuildInfoDataComponent::InitBuildInfo() {
    const std::string text = Assets::Locate(m_BuildInfoTextAsset) ? Assets::Read(m_BuildInfoTextAsset) : "";
    if (Strings::Trim(text).empty()) {
        return;
    }
    const auto json = JsonUtility::ParseObject(text);
    if (!json) {
        Log::Error("The build info '{}' is not a JSON object.", m_BuildInfoTextAsset);
        return;
    }
    m_BuildInfo = {.GameVersion = JsonUtility::GetString(*json, "GameVersion"),
                   .InternalGameVersion = JsonUtility::GetInt(*json, "InternalGameVersion"),
                   .CheckVersionUrl = JsonUtility::GetString(*json, "CheckVersionUrl"),
                   .WindowsAppUrl = JsonUtility::GetString(*json, "WindowsAppUrl"),
                   .MacOSAppUrl = JsonUtility::GetString(*json, "MacOSAppUrl"),
                   .IOSAppUrl = JsonUtility::GetString(*json, "IOSAppUrl"),
                   .AndroidAppUrl = JsonUtility::GetString(*json, "AndroidAppUrl")};
}

}  // namespace kelvario
