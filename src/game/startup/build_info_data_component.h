#pragma once

#include <optional>
#include <string>

#include "framework/base/framework_component.h"

namespace kelvario {

// The version of this build and where to look for newer ones. Fields are named as their JSON keys.
struct BuildInfo {
    std::string GameVersion;
    int InternalGameVersion = 0;
    std::string CheckVersionUrl;  // {0} stands for the platform
    std::string WindowsAppUrl;
    std::string MacOSAppUrl;
    std::string IOSAppUrl;
    std::string AndroidAppUrl;
};

// What the build ships with for updating its resources. The three assets are named by their full names.
class BuildInfoDataComponent final : public FrameworkComponent {
public:
    std::string m_BuildInfoTextAsset = "Assets/Kelvario/Configs/BuildInfo.txt";
    std::string m_DefaultDictionaryTextAsset;
    std::string m_UpdateResourceFormTemplate = "Assets/Kelvario/Templates/Loading/UpdateResourceForm.template";

    // None until InitBuildInfo has read one.
    const std::optional<kelvario::BuildInfo>& BuildInfo() const { return m_BuildInfo; }
    const std::string& UpdateResourceFormTemplate() const { return m_UpdateResourceFormTemplate; }

    // A missing or empty text changes nothing.
    void InitBuildInfo();

private:
    std::optional<kelvario::BuildInfo> m_BuildInfo;
};

}  // namespace kelvario
