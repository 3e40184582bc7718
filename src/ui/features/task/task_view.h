#pragma once

#include "engine/tween/tween.h"
#include "ui/game_form_ex.h"

namespace kelvario {

class Animator;
class Button;
class Image;
class ObjectTemplate;
class ParticleEffect;
class ProgressAnimation;
class Text;
struct TaskBoxProgressChangedEventArgs;

// The task screen, with a row for each live task. Once cards are unlocked a second template takes over, which also has
// the task chest and the points that claimed tasks put into it.
class TaskView final : public GameFormEx {
public:
    void SetList();
    void RefreshUi();
    void RefreshBoxProgress(bool withAnim);
    void SetBoxIcon();
    void RefreshChestAnim();
    void FlyScore();

    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnBoxProgressChanged(const TaskBoxProgressChangedEventArgs& event);
    bool HasChest() const { return static_cast<bool>(_btnClaimBox); }
    void ShowHint(bool isFull);

    Handle<Button> closeBtn;
    std::shared_ptr<const ObjectTemplate> itemContent;
    Handle<SceneObject> content;
    Handle<SceneObject> maskTra;  // fills the room that missing rows leave
    Handle<SceneObject> tipObj;

    // Only with the chest.
    Handle<Button> _btnClaimBox;
    Handle<Animator> animBox;
    Handle<ParticleEffect> psBox;
    Handle<ParticleEffect> psScore;
    Handle<SceneObject> _rtfScoreIcon;
    Handle<ProgressAnimation> progressBox;
    Handle<Text> progressTxt;
    Handle<Text> _txtHint;  // what the chest waits for, or that it is ready
    Handle<Image> _imgBoxIcon;

    bool _needShowTaskComplete = false;  // the event has no tasks left to give
    TweenSlot m_BarTween;
};

}  // namespace kelvario
