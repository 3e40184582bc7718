#pragma once

#include <any>
#include <string_view>

#include "engine/core/routine.h"
#include "framework/ui/ui_form.h"

namespace kelvario {

class Canvas;
class CanvasGroup;
enum class EnumSound : int;

// What all screens have in common: they fill the canvas, sort by their group and their place in it, and can fade out.
// Screens derive from GameFormEx.
class GameForm : public UIFormLogic {
public:
    // Sorting orders for each step of depth.
    static constexpr int DepthFactor = 100;
    static constexpr float FadeTime = 0.3F;

    // Closes at once; does nothing if the form has closed already.
    void Close();
    // With `ignoreFade` false the form stays open while it fades, and a resume calls the close off.
    void Close(bool ignoreFade);

    void PlayUISound(EnumSound uiSoundId);

    // Notes the name and loads the typeface ahead of the first label. The engine has only the one typeface.
    static void SetMainFont(std::string_view font);

    // The sorting order that the template gave the form, and the one it has now.
    int OriginalDepth() const { return m_OriginalDepth; }
    void SetOriginalDepth(int depth) { m_OriginalDepth = depth; }
    int Depth() const;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnResume() override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

private:
    void ShowFully();
    Routine FadeAndClose();

    Handle<Canvas> m_CachedCanvas;
    Handle<CanvasGroup> m_CanvasGroup;
    int m_OriginalDepth = 0;
};

}  // namespace kelvario
