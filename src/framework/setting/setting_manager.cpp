/*
 * Holds the one helper in use and checks, before a call is passed on to it, that it exists and,
 * where a name is given, that the name is not empty.
 */
#include "framework/setting/setting_manager.h"

#include "framework/base/framework_error.h"

namespace kelvario {

// The helper held before is destroyed, along with entries it has not saved.
void SettingManager::SetSettingHelper(std::unique_ptr<SettingHelperBase> helper) {
    if (!helper) {
        throw FrameworkError("Setting helper is invalid.");
    }
    m_SettingHelper = std::move(helper);
}

SettingHelperBase& SettingManager::Helper() const {
    if (!m_SettingHelper) {
        throw FrameworkError("Setting helper is invalid.");
    }
    return *m_SettingHelper;
}

SettingHelperBase& SettingManager::HelperFor(std::string_view name) const {
    SettingHelperBase& helper = Helper();
    CheckName(name);
    return helper;
}

void SettingManager::CheckName(std::string_view name) {
    if (name.empty()) {
        throw FrameworkError("Setting name is invalid.");
    }
}

}  // namespace kelvario
