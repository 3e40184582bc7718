#include "framework/ui/ui_group.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "framework/ui/ui_form.h"

namespace kelvario {

UIGroup::UIGroup(std::string name, int depth, UIGroupHelperBase& helper)
    : m_Name(std::move(name)), m_Depth(depth), m_Helper(helper) {
    helper.SetDepth(depth);
}

void UIGroup::SetDepth(int depth) {
    m_Depth = depth;
    m_Helper->SetDepth(depth);
    Refresh();
}

UIGroupHelperBase* UIGroup::Helper() const {
    return m_Helper.Get();
}

UIForm* UIGroup::GetUIForm(std::string_view uiFormAssetName) const {
    for (const auto& form : m_Forms) {
        if (form && form->UIFormAssetName() == uiFormAssetName) {
            return form.Get();
        }
    }
    return nullptr;
}

UIForm* UIGroup::GetUIForm(int serialId) const {
    for (const auto& form : m_Forms) {
        if (form && form->SerialId() == serialId) {
            return form.Get();
        }
    }
    return nullptr;
}

std::vector<UIForm*> UIGroup::GetAllUIForms() const {
    std::vector<UIForm*> forms;
    for (const auto& form : m_Forms) {
        if (form) {
            forms.push_back(form.Get());
        }
    }
    return forms;
}

void UIGroup::PutOnTop(UIForm& form) {
    Remove(form);
    m_Forms.emplace_back(form);
    form.Object().SetAsLastSibling();
}

void UIGroup::Remove(UIForm& form) {
    std::erase_if(m_Forms, [&form](const Handle<UIForm>& listed) { return !listed || listed.Get() == &form; });
    ++m_Revision;
}

// Walks from the top down. When a hook changes the stack, the refresh made by that change has done the rest.
void UIGroup::Refresh() {
    const int revision = m_Revision;
    const std::vector<UIForm*> forms = GetAllUIForms();
    bool paused = false;
    for (std::size_t place = forms.size(); place > 0 && m_Revision == revision; --place) {
        UIForm& form = *forms[place - 1];
        form.m_DepthInUIGroup = static_cast<int>(place);
        form.Call("OnDepthChanged", &UIFormLogic::OnDepthChanged, m_Depth, form.m_DepthInUIGroup);
        if (m_Revision == revision) {
            SetCoverState(form, place < forms.size(), paused);
        }
        paused = paused || form.PauseCoveredUIForm();
    }
}

void UIGroup::Update(float elapseSeconds, float realElapseSeconds) {
    const std::vector<UIForm*> forms = GetAllUIForms();
    for (auto form = forms.rbegin(); form != forms.rend(); ++form) {
        if (!(*form)->m_IsPaused && GetUIForm((*form)->SerialId())) {
            (*form)->Call("OnUpdate", &UIFormLogic::OnUpdate, elapseSeconds, realElapseSeconds);
        }
    }
}

void UIGroup::SetCoverState(UIForm& form, bool covered, bool paused) {
    if (covered && !std::exchange(form.m_IsCovered, true)) {
        form.Call("OnCover", &UIFormLogic::OnCover);
    }
    if (std::exchange(form.m_IsPaused, paused) != paused) {
        paused ? form.Call("OnPause", &UIFormLogic::OnPause) : form.Call("OnResume", &UIFormLogic::OnResume);
    }
    if (!covered && std::exchange(form.m_IsCovered, false)) {
        form.Call("OnReveal", &UIFormLogic::OnReveal);
    }
}

}  // namespace kelvario
