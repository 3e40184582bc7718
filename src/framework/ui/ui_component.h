#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/framework_component.h"
#include "framework/base/framework_module.h"
#include "framework/ui/ui_events.h"
#include "framework/ui/ui_form.h"
#include "framework/ui/ui_group.h"

namespace kelvario {

class ObjectPool;
class ObjectTemplate;

// Opens and closes the screens. A form always opens in a later frame than the call, also when an instance waits in the
// pool, and closes inside the call. Both are reported through queued events (ui_events.h).
class UIComponent final : public FrameworkComponent, public FrameworkModule {
public:
    // The registered name of the component on each group's object. Empty gives a helper that does nothing.
    std::string m_UIGroupHelperTypeName;

    // The object under which the groups stand. Without one they stand under this component's object.
    Handle<SceneObject> m_InstanceRoot;

    // False when the name is taken.
    bool AddUIGroup(const std::string& uiGroupName, int depth = 0);
    bool HasUIGroup(std::string_view uiGroupName) const { return GetUIGroup(uiGroupName) != nullptr; }
    UIGroup* GetUIGroup(std::string_view uiGroupName) const;
    std::vector<UIGroup*> GetAllUIGroups() const;

    // Answers the serial id of this opening. Throws for an empty asset name or an unknown group.
    int OpenUIForm(const std::string& uiFormAssetName, std::string_view uiGroupName, int priority = 0,
                   bool pauseCoveredUIForm = false, std::any userData = {});

    // Closing a form that is still loading reports its opening as failed. One that is not held is ignored.
    void CloseUIForm(int serialId, const std::any& userData = {});
    void CloseUIForm(UIForm& uiForm, const std::any& userData = {});
    void CloseAllLoadedUIForms();
    void CloseAllLoadingUIForms();

    // Brings an open form to the top of its group.
    void RefocusUIForm(UIForm& uiForm, const std::any& userData = {});

    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(std::string_view uiFormAssetName) const { return GetUIForm(uiFormAssetName) != nullptr; }
    UIForm* GetUIForm(int serialId) const;
    UIForm* GetUIForm(std::string_view uiFormAssetName) const;

    // By group depth and then by depth in the group, the lowest first.
    std::vector<UIForm*> GetAllLoadedUIForms() const;

    bool IsLoadingUIForm(int serialId) const { return m_UIFormsBeingLoaded.contains(serialId); }
    bool IsLoadingUIForm(std::string_view uiFormAssetName) const;
    bool IsLoadingAnyUIForm() const { return !m_UIFormsBeingLoaded.empty(); }

    void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    struct OpenUIFormInfo {
        std::string assetName;
        UIGroup* group;
        bool pauseCoveredUIForm;
        std::any userData;
    };

    void OnTemplateLoaded(int serialId, const std::shared_ptr<const ObjectTemplate>& asset, float duration);
    void OnOpenFailed(int serialId, const OpenUIFormInfo& info, const std::string& errorMessage);
    void ReportNotOpened(int serialId, const OpenUIFormInfo& info, const std::string& errorMessage);
    UIForm& TakeInstance(const OpenUIFormInfo& info, const ObjectTemplate& asset);
    void Open(UIForm& form, int serialId, const OpenUIFormInfo& info, float duration);
    void RecycleClosedForms();
    ObjectPool& InstancePool();

    std::vector<std::unique_ptr<UIGroup>> m_UIGroups;
    std::map<int, OpenUIFormInfo> m_UIFormsBeingLoaded;
    std::vector<Handle<UIForm>> m_RecycleQueue;
    ObjectPool* m_InstancePool = nullptr;
    int m_Serial = 0;
    bool m_IsShutdown = false;
};

}  // namespace kelvario
