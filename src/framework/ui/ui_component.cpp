#include "framework/ui/ui_component.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/object_template.h"
#include "framework/base/framework.h"
#include "framework/base/framework_error.h"
#include "framework/base/helper_factory.h"
#include "framework/event/event_component.h"
#include "framework/pool/object_pool_component.h"
#include "framework/resource/resource_component.h"

namespace kelvario {
namespace {

constexpr ObjectPool::Settings kInstancePoolSettings{.autoReleaseInterval = 60, .capacity = 16, .expireTime = 60};

class DefaultUIGroupHelper final : public UIGroupHelperBase {};

}  // namespace

KV_REGISTER_COMPONENT(DefaultUIGroupHelper);

bool UIComponent::AddUIGroup(const std::string& uiGroupName, int depth) {
    if (HasUIGroup(uiGroupName)) {
        return false;
    }
    const std::string typeName = m_UIGroupHelperTypeName.empty() ? "DefaultUIGroupHelper" : m_UIGroupHelperTypeName;
    SceneObject& root = m_InstanceRoot ? *m_InstanceRoot : Object();
    auto* helper = CreateHelper<UIGroupHelperBase>(typeName, "UI Group - " + uiGroupName, root);
    if (!helper) {
        Log::Error("Can not create the UI group helper '{}'.", typeName);
        return false;
    }
    m_UIGroups.push_back(std::make_unique<UIGroup>(uiGroupName, depth, *helper));
    return true;
}

UIGroup* UIComponent::GetUIGroup(std::string_view uiGroupName) const {
    const auto found = std::ranges::find(m_UIGroups, uiGroupName, &UIGroup::Name);
    return found == m_UIGroups.end() ? nullptr : found->get();
}

std::vector<UIGroup*> UIComponent::GetAllUIGroups() const {
    std::vector<UIGroup*> groups;
    for (const auto& group : m_UIGroups) {
        groups.push_back(group.get());
    }
    std::ranges::stable_sort(groups, {}, &UIGroup::Depth);
    return groups;
}

int UIComponent::OpenUIForm(const std::string& uiFormAssetName, std::string_view uiGroupName, int priority,
                            bool pauseCoveredUIForm, std::any userData) {
    if (uiFormAssetName.empty()) {
        throw FrameworkError("UI form asset name is invalid.");
    }
    UIGroup* group = GetUIGroup(uiGroupName);
    if (!group) {
        throw FrameworkError("There is no UI group '{}'.", uiGroupName);
    }
    const int serialId = ++m_Serial;
    const auto onLoaded = [this, serialId](const std::shared_ptr<const ObjectTemplate>& asset, float duration) {
        OnTemplateLoaded(serialId, asset, duration);
    };
    const auto onFailed = [this, serialId](LoadResourceStatus, const std::string& errorMessage) {
        if (const auto request = m_UIFormsBeingLoaded.extract(serialId)) {
            OnOpenFailed(serialId, request.mapped(), errorMessage);
        }
    };
    Framework::Require<ResourceComponent>().LoadAsset<ObjectTemplate>(this, uiFormAssetName, {onLoaded, onFailed},
                                                                      priority);
    m_UIFormsBeingLoaded[serialId] = {uiFormAssetName, group, pauseCoveredUIForm, std::move(userData)};
    return serialId;
}

void UIComponent::CloseUIForm(int serialId, const std::any& userData) {
    if (const auto request = m_UIFormsBeingLoaded.extract(serialId)) {
        ReportNotOpened(serialId, request.mapped(), "It was closed before it had loaded.");
    }
    if (UIForm* form = GetUIForm(serialId)) {
        CloseUIForm(*form, userData);
    }
}

void UIComponent::CloseUIForm(UIForm& uiForm, const std::any& userData) {
    if (GetUIForm(uiForm.SerialId()) != &uiForm) {
        return;
    }
    UIGroup& group = *uiForm.UIGroup();
    group.Remove(uiForm);
    uiForm.Call("OnClose", &UIFormLogic::OnClose, m_IsShutdown, userData);
    // Also when the hook failed before it reached its base, the screen must go.
    uiForm.Object().SetActive(false);
    group.Refresh();
    Framework::Require<EventComponent>().Fire(
        this, CloseUIFormCompleteEventArgs::Create(uiForm.SerialId(), uiForm.UIFormAssetName(), &group, userData));
    m_RecycleQueue.emplace_back(uiForm);
}

void UIComponent::CloseAllLoadedUIForms() {
    const std::vector<UIForm*> forms = GetAllLoadedUIForms();
    for (auto form = forms.rbegin(); form != forms.rend(); ++form) {
        CloseUIForm(**form);
    }
}

void UIComponent::CloseAllLoadingUIForms() {
    while (IsLoadingAnyUIForm()) {
        CloseUIForm(m_UIFormsBeingLoaded.begin()->first);
    }
}

void UIComponent::RefocusUIForm(UIForm& uiForm, const std::any& userData) {
    if (HasUIForm(uiForm.SerialId())) {
        uiForm.UIGroup()->PutOnTop(uiForm);
        uiForm.UIGroup()->Refresh();
        uiForm.Call("OnRefocus", &UIFormLogic::OnRefocus, userData);
    }
}

UIForm* UIComponent::GetUIForm(int serialId) const {
    for (const auto& group : m_UIGroups) {
        if (UIForm* form = group->GetUIForm(serialId)) {
            return form;
        }
    }
    return nullptr;
}

UIForm* UIComponent::GetUIForm(std::string_view uiFormAssetName) const {
    for (const auto& group : m_UIGroups) {
        if (UIForm* form = group->GetUIForm(uiFormAssetName)) {
            return form;
        }
    }
    return nullptr;
}

std::vector<UIForm*> UIComponent::GetAllLoadedUIForms() const {
    std::vector<UIForm*> forms;
    for (const UIGroup* group : GetAllUIGroups()) {
        std::ranges::copy(group->GetAllUIForms(), std::back_inserter(forms));
    }
    return forms;
}

bool UIComponent::IsLoadingUIForm(std::string_view uiFormAssetName) const {
    return std::ranges::any_of(m_UIFormsBeingLoaded,
                               [&](const auto& request) { return request.second.assetName == uiFormAssetName; });
}

void UIComponent::UpdateModule(float elapseSeconds, float realElapseSeconds) {
    RecycleClosedForms();
    for (std::size_t index = 0; index < m_UIGroups.size(); ++index) {
        m_UIGroups[index]->Update(elapseSeconds, realElapseSeconds);
    }
}

void UIComponent::Shutdown() {
    m_IsShutdown = true;
    CloseAllLoadedUIForms();
    CloseAllLoadingUIForms();
    m_RecycleQueue.clear();
}

void UIComponent::OnTemplateLoaded(int serialId, const std::shared_ptr<const ObjectTemplate>& asset, float duration) {
    const auto request = m_UIFormsBeingLoaded.find(serialId);
    if (request == m_UIFormsBeingLoaded.end()) {
        return;
    }
    // It counts as loading until it stands in its group, so that no hook on the way can open it a second time.
    const OpenUIFormInfo info = request->second;
    try {
        Open(TakeInstance(info, *asset), serialId, info, duration);
    } catch (const std::exception& error) {
        m_UIFormsBeingLoaded.erase(serialId);
        OnOpenFailed(serialId, info, error.what());
    }
}

void UIComponent::OnOpenFailed(int serialId, const OpenUIFormInfo& info, const std::string& errorMessage) {
    Log::Error("Can not open the form '{}': {}", info.assetName, errorMessage);
    ReportNotOpened(serialId, info, errorMessage);
}

void UIComponent::ReportNotOpened(int serialId, const OpenUIFormInfo& info, const std::string& errorMessage) {
    Framework::Require<EventComponent>().Fire(
        this,
        OpenUIFormFailureEventArgs::Create(serialId, info.assetName, info.group->Name(), errorMessage, info.userData));
}

UIForm& UIComponent::TakeInstance(const OpenUIFormInfo& info, const ObjectTemplate& asset) {
    RecycleClosedForms();
    SceneObject& parent = info.group->Helper()->Object();
    if (SceneObject* idle = InstancePool().Spawn(info.assetName)) {
        idle->SetParent(&parent);
        return *idle->GetComponent<UIForm>();
    }
    SceneObject& instance = Instantiate(asset, &parent);
    if (!instance.GetComponent<UIFormLogic>()) {
        instance.Destroy();
        throw FrameworkError("Its root has no form logic.");
    }
    InstancePool().Register(std::make_unique<ObjectBase>(info.assetName, instance), true);
    return instance.AddComponent<UIForm>();
}

void UIComponent::Open(UIForm& form, int serialId, const OpenUIFormInfo& info, float duration) {
    form.m_SerialId = serialId;
    form.m_UIFormAssetName = info.assetName;
    form.m_UIGroup = info.group;
    form.m_PauseCoveredUIForm = info.pauseCoveredUIForm;
    form.m_IsCovered = form.m_IsPaused = false;
    if (!form.m_Logic) {
        form.m_Logic = form.Object().GetComponent<UIFormLogic>();
        form.Call("OnInit", &UIFormLogic::OnInit, info.userData);
    }
    m_UIFormsBeingLoaded.erase(serialId);
    info.group->PutOnTop(form);
    // Fired before the hook, which may close the form again: the reports then still come in their true order.
    Framework::Require<EventComponent>().Fire(
        this, OpenUIFormSuccessEventArgs::Create(serialId, info.assetName, form, duration, info.userData));
    form.Call("OnOpen", &UIFormLogic::OnOpen, info.userData);
    info.group->Refresh();
}

void UIComponent::RecycleClosedForms() {
    for (const Handle<UIForm>& form : std::exchange(m_RecycleQueue, {})) {
        if (form) {
            form->Call("OnRecycle", &UIFormLogic::OnRecycle);
            form->m_SerialId = 0;
            form->m_DepthInUIGroup = 0;
            InstancePool().Unspawn(form->Object());
        }
    }
}

ObjectPool& UIComponent::InstancePool() {
    if (!m_InstancePool) {
        m_InstancePool = &Framework::Require<ObjectPoolComponent>().CreateSingleSpawnObjectPool("UI Instance Pool",
                                                                                                kInstancePoolSettings);
    }
    return *m_InstancePool;
}

}  // namespace kelvario
