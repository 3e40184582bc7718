#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace kelvario {

class Image;
class MainView;
class ParticleEffect;

// The finger on the studio. While a press lasts the player earns at the tap rate, and cash streams from the finger, or
// from a gun if a booster or the golden gun doubles it. The earning itself and the battery are the player state's.
class TapHandler final : public Component, public PressHandler, public DragHandler {
public:
    void Init(MainView& mainView);
    bool OnTouching() const { return m_OnTouching; }

    // The stream of cash and its sound.
    void Play();
    void Stop();
    void PlaySounds();

    // Offers the golden gun if that is due, and answers whether it did. During a press it is due only after a long
    // hold.
    bool CheckGoldGunPopup() const;

    void Bind(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Update() override;
    void FixedUpdate() override;

    ParticleEffect& TapEffect() const;
    // In whole seconds of the clock. Without a press it is the clock itself, and so longer than any limit.
    std::int64_t HoldTime() const;
    void MoveTo(Vec2 canvasPoint);
    void DressGun();
    void DressGoldenGun(float facing);

    Handle<ParticleEffect> normalEffect;
    Handle<ParticleEffect> normalDoubleEffect;
    Handle<ParticleEffect> specialEffect;
    Handle<Image> gunImg;
    Handle<Image> _imgGoldenGunTxt;
    Handle<Image> _imgGoldenGun;
    Handle<Image> _imgGoldenGunMask;
    Handle<SceneObject> gunObj;
    Handle<SceneObject> _tsfGoldenGun;
    Handle<SceneObject> tapEffectTra;
    Handle<SceneObject> contentTra;
    Handle<SceneObject> specialTra;
    // For the normal world and then for each event map; the last serves those that follow.
    std::vector<Vec2> _maskPos;
    std::vector<Vec2> _effectPos;

    Handle<MainView> _mainView;
    Handle<ParticleEffect> m_PlayingEffect;
    Handle<ParticleEffect> m_DressedFor;
    bool m_OnTouching = false;
    std::int64_t _pointDownTime = 0;
    float _touchEventCheckRemainTime = 0;
    bool _oneTimeLogTouchEvent = false;
    bool _isOneHold = false;
    std::optional<int> _soundActionId;
    bool _directionLeft = false;  // the gun aims at the middle, so to the left when the finger is on the right
};

}  // namespace kelvario
