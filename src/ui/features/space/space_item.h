#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/features/space/i_space.h"

namespace kelvario {

class Button;
class Image;
class ParticleEffect;

// What the three kinds of room piece share: the preview overlay, the apply flash, the edit button and its marker.
// They differ only in how a level is drawn, which is the one thing each kind says.
class SpaceItem : public Component, public ISpace {
public:
    static constexpr const char* kFolder = "Space";
    // The walls fill the room; they never move it and keep the flash they have.
    static constexpr int kWallCategory = 1;

    // The rise that keeps a picture at local y `y`, `height` high, above the bar on a canvas `canvasHeight` high.
    static float OffsetAbove(float y, float height, float canvasHeight);

    int Id() const override { return _id; }
    float OffsetY() const override;
    SceneObject* TsfEdit() const override;

    void SetUI(int level) override;
    void Apply(int level, std::function<void()> complete) override;
    void ShowEditBtn(bool state) override;
    void Preview(int level) override;

    // Stops every motion and puts the overlay and the flash out, as when the editor closes halfway.
    void StopMotion();

    void Bind(Fields& fields) override;

protected:
    virtual void DrawLevel(int level) = 0;
    // The object whose place and height decide OffsetY.
    virtual const SceneObject* Drawn() const = 0;
    virtual bool HasApplySprite() const { return true; }
    virtual void OnPreviewStart() {}
    virtual void OnEditButtonPop() {}

    int _id = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void StartPreviewLoop();

    Handle<Image> _imgPreview;
    Handle<Image> _imgApply;
    Handle<Button> _btnEdit;
    Handle<ParticleEffect> _psApply;
    Handle<SceneObject> _editTip;

    TweenSlot _sqPreview;
    TweenSlot m_ApplyFlash;
    TweenSlot m_EditPop;
};

}  // namespace kelvario
