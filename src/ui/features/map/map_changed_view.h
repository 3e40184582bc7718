#pragma once

#include "engine/tween/tween.h"
#include "ui/game_form_ex.h"

namespace kelvario {

class Animator;
class Image;

// The iris that hides a change of map or world. It closes, waits until the new tables and the new studio are in, and
// opens again, which restarts the income. Its clips call the four steps.
class MapChangedView final : public GameFormEx {
public:
    // True for as long as the transition shows.
    static bool IsMask();

    void ShowMask();
    void CheckAsset();
    void HideMask();
    void CloseView() { Close(); }

    void Bind(Fields& fields) override;

private:
    enum class Stage { Closing, Waiting, Opening };

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void LoadMapAssetFinished();
    void MoveIris(float from, float to);

    Handle<Image> m_Iris;
    Handle<Animator> _animator;

    Stage m_Stage = Stage::Closing;
    TweenSlot m_IrisTween;
};

}  // namespace kelvario
