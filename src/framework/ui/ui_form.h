#pragma once

#include <any>
#include <string>

#include "engine/scene/component.h"

namespace kelvario {

class UIFormLogic;
class UIGroup;

// The UI module's record on the root of a form instance: which opening it serves and where it stands. While the
// instance waits in the pool its serial id is 0.
class UIForm final : public Component {
public:
    int SerialId() const { return m_SerialId; }
    const std::string& UIFormAssetName() const { return m_UIFormAssetName; }
    kelvario::UIGroup* UIGroup() const { return m_UIGroup; }
    int DepthInUIGroup() const { return m_DepthInUIGroup; }
    bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }
    UIFormLogic* Logic() const;

private:
    friend class UIComponent;
    friend class kelvario::UIGroup;

    // Calls a hook of the logic. What a screen throws is logged, so that it cannot leave the module half way.
    template <typename... Parameters, typename... Arguments>
    void Call(const char* hookName, void (UIFormLogic::*hook)(Parameters...), const Arguments&... arguments) {
        try {
            if (UIFormLogic* logic = Logic()) {
                (logic->*hook)(arguments...);
            }
        } catch (const std::exception& error) {
            LogHookFailure(hookName, error);
        }
    }
    void LogHookFailure(const char* hookName, const std::exception& error) const;

    int m_SerialId = 0;
    std::string m_UIFormAssetName;
    kelvario::UIGroup* m_UIGroup = nullptr;
    int m_DepthInUIGroup = 0;
    bool m_PauseCoveredUIForm = false;
    bool m_IsPaused = false;
    bool m_IsCovered = false;
    Handle<UIFormLogic> m_Logic;
};

// The code of a screen, on the root of its template. The UI module calls the hooks; an override calls the base first.
// OnInit runs once for an instance and OnOpen for every opening, both before the engine's start hook.
class UIFormLogic : public Component {
public:
    kelvario::UIForm* UIForm() const;

    // True from the opening to the close.
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Available && m_Visible; }
    void SetVisible(bool visible);

protected:
    virtual void OnInit(const std::any& /*userData*/) {}
    virtual void OnRecycle() {}
    virtual void OnOpen(const std::any& userData);
    virtual void OnClose(bool isShutdown, const std::any& userData);
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const std::any& /*userData*/) {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}
    virtual void InternalSetVisible(bool visible);

private:
    friend class UIComponent;
    friend class kelvario::UIGroup;

    bool m_Available = false;
    bool m_Visible = false;
};

}  // namespace kelvario
