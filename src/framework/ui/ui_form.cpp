#include "framework/ui/ui_form.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace kelvario {

UIFormLogic* UIForm::Logic() const {
    return m_Logic.Get();
}

void UIForm::LogHookFailure(const char* hookName, const std::exception& error) const {
    Log::Error("{} of the form '{}' failed: {}", hookName, m_UIFormAssetName, error.what());
}

UIForm* UIFormLogic::UIForm() const {
    return Object().GetComponent<kelvario::UIForm>();
}

void UIFormLogic::SetVisible(bool visible) {
    if (m_Available && m_Visible != visible) {
        m_Visible = visible;
        InternalSetVisible(visible);
    }
}

void UIFormLogic::OnOpen(const std::any& /*userData*/) {
    m_Available = true;
    SetVisible(true);
}

void UIFormLogic::OnClose(bool /*isShutdown*/, const std::any& /*userData*/) {
    SetVisible(false);
    m_Available = false;
}

void UIFormLogic::OnPause() {
    SetVisible(false);
}

void UIFormLogic::OnResume() {
    SetVisible(true);
}

void UIFormLogic::InternalSetVisible(bool visible) {
    Object().SetActive(visible);
}

}  // namespace kelvario
