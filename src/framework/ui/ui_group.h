#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace kelvario {

class UIForm;

// The scene side of a UI group: the forms of the group are children of its object.
class UIGroupHelperBase : public Component {
public:
    virtual void SetDepth(int /*depth*/) {}
};

// A stack of forms at one depth. The form opened last is on top and covers the others; one opened with the
// pause-covered flag also pauses them.
class UIGroup {
public:
    UIGroup(std::string name, int depth, UIGroupHelperBase& helper);

    const std::string& Name() const { return m_Name; }
    int Depth() const { return m_Depth; }
    void SetDepth(int depth);
    UIGroupHelperBase* Helper() const;

    int UIFormCount() const { return static_cast<int>(m_Forms.size()); }
    bool HasUIForm(std::string_view uiFormAssetName) const { return GetUIForm(uiFormAssetName) != nullptr; }
    UIForm* GetUIForm(std::string_view uiFormAssetName) const;
    UIForm* GetUIForm(int serialId) const;

    // The lowest first.
    std::vector<UIForm*> GetAllUIForms() const;

private:
    friend class UIComponent;

    void PutOnTop(UIForm& form);
    void Remove(UIForm& form);
    void Refresh();
    void Update(float elapseSeconds, float realElapseSeconds);
    static void SetCoverState(UIForm& form, bool covered, bool paused);

    std::string m_Name;
    int m_Depth;
    Handle<UIGroupHelperBase> m_Helper;
    std::vector<Handle<UIForm>> m_Forms;
    int m_Revision = 0;
};

}  // namespace kelvario
