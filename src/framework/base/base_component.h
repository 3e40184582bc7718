#pragma once

#include "framework/base/framework_component.h"

namespace kelvario {

// Drives the framework from the scene: the module loop once a frame, and the shut-down when the scene ends.
class BaseComponent final : public FrameworkComponent {
public:
    // For work on the content: start-up skips the resource procedures, and tables are always read from the package.
    bool EditorResourceMode() const { return m_EditorResourceMode; }
    void SetEditorResourceMode(bool enabled) { m_EditorResourceMode = enabled; }

private:
    void Update() override;
    void OnDestroy() override;

    bool m_EditorResourceMode = false;
};

}  // namespace kelvario
