/*
 * Builds the task list and, where the template has a chest, keeps its bar, icon, hint and effects
 * in step with the task component. RefreshUi derives the state of the list, including
 * _needShowTaskComplete, which the chest methods read later. A progress event with points first
 * sends an icon flying and moves the bar when it lands; one without points moves the bar at once.
 * RefreshBoxProgress is where these paths meet.
 */
#include "ui/features/task/task_view.h"

#include <fmt/core.h>

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/game_events.h"
#include "game/tasks/reward_task_component.h"
#include "ui/features/task/task_view_item_content.h"
#include "ui/widgets/progress_animation.h"
#include "ui/widgets/screen_fitting.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {
namespace {

constexpr int kFullList = 3;
constexpr Vec2 kListSize{887, 1100};
constexpr float kRowPitch = 360;
constexpr float kBarSeconds = 0.5f;
constexpr std::string_view kChestBounce = "bx_tiaodong";
constexpr std::string_view kHintFilling = "Claim tasks to unlock the chest";
constexpr std::string_view kHintFull = "The chest is full: tap it to open!";
// In the event world, once it has no tasks left to give.
constexpr std::string_view kHintAllDone = "Every task is done!";

// A task's points pop up, swing back, and dart to the start of the chest's bar.
constexpr Vec2 kScoreStart{14, -99};
constexpr Vec2 kScoreSwing{-57, -213};
constexpr Vec2 kScoreEnd{-348, 345.3f};
constexpr float kScoreStartScale = 0.1f;
constexpr float kScoreOvershoot = 1.2f;
constexpr float kScoreGrowSeconds = 7.0f / 60;
constexpr float kScoreSettleSeconds = 2.0f / 15;
constexpr float kScoreSwingSeconds = 0.5f;
constexpr float kScoreDartSeconds = 0.3f;

RewardTaskComponent& Tasks() {
    return *GameComponentCenter::Task;
}

}  // namespace

KV_REGISTER_COMPONENT(TaskView);

void TaskView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, closeBtn);
    KV_FIELD(fields, itemContent);
    KV_FIELD(fields, content);
    KV_FIELD(fields, maskTra);
    KV_FIELD(fields, tipObj);
    // HasChest() tests this handle, so it has to be bound before the question below. The other
    // chest fields are asked for only if the template has the button.
    fields.Optional("_btnClaimBox", _btnClaimBox);
    if (HasChest()) {
        KV_FIELD(fields, animBox);
        KV_FIELD(fields, psBox);
        KV_FIELD(fields, psScore);
        KV_FIELD(fields, _rtfScoreIcon);
        KV_FIELD(fields, progressBox);
        KV_FIELD(fields, progressTxt);
        KV_FIELD(fields, _txtHint);
        KV_FIELD(fields, _imgBoxIcon);
    }
}

void TaskView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    closeBtn->onClick.Connect(this, [this] { Close(); });
    if (HasChest()) {
        _btnClaimBox->onClick.Connect(this, [this] {
            Tasks().OpenTaskBox();
            RefreshBoxProgress(false);
        });
    }
}

void TaskView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    PlayOpenSound();
    FitScreen::FitView(Object());
    // The list comes before the chest, because RefreshUi at its end sets _needShowTaskComplete,
    // which decides the chest's text, bar and hint.
    SetList();
    if (HasChest()) {
        RefreshBoxProgress(false);
        Subscribe(this, &TaskView::OnBoxProgressChanged);
    }
}

void TaskView::SetList() {
    content->DestroyChildren();
    for (const auto& task : Tasks().TaskList()) {
        auto* holder = Instantiate(*itemContent, content.Get()).GetComponent<TaskViewItemContent>();
        holder->Init(task, [this] { RefreshUi(); });
    }
    // Called once after the loop, when the rows are in place; the rows also get it as their
    // callback.
    RefreshUi();
}

void TaskView::RefreshUi() {
    const auto taskCount = std::ssize(Tasks().TaskList());
    const bool isEmpty = taskCount == 0;
    tipObj->SetActive(isEmpty);
    // True only when the list is empty, the player is in the event and the tutorial tasks are
    // done; an empty list alone is not enough.
    _needShowTaskComplete = isEmpty && Player().IsInEvent() && Tasks().IsAllTutorialTaskCompleted();
    maskTra->SetActive(HasChest() ? isEmpty : taskCount < kFullList);
    if (!HasChest()) {
        // Without a chest, the mask covers what the rows leave free: two tasks leave 1100 - 2 *
        // 360 = 380, none leave the full 1100. From three tasks on it is hidden, so the small or
        // negative height does not show.
        maskTra->SetSize({kListSize.x, kListSize.y - static_cast<float>(taskCount) * kRowPitch});
    }
}

void TaskView::OnBoxProgressChanged(const TaskBoxProgressChangedEventArgs& event) {
    if (event.Score > 0) {
        FlyScore();
    } else {
        RefreshBoxProgress(true);
    }
}

// The icon and text change at once in both cases, while the bar either jumps or runs for half a
// second. The chest's animation and hint follow the bar, so with animation they wait for its end.
void TaskView::RefreshBoxProgress(bool withAnim) {
    SetBoxIcon();
    progressTxt->SetText(_needShowTaskComplete ? "Complete" : Tasks().GetProgressText());
    if (!withAnim) {
        // A bar still running would go on writing its own values over the one set here.
        m_BarTween.Kill();
        progressBox->Set(_needShowTaskComplete ? 1 : Tasks().GetProgressValue(), true, true);
        RefreshChestAnim();
        return;
    }
    const auto show = [this](double share) { progressBox->Set(share, true, true); };
    // Starts from the share on show, not from the last target, so a change that comes while the
    // bar is moving continues without a jump.
    m_BarTween = Tweens::Value(this, progressBox->GetPercentage(), Tasks().GetProgressValue(), kBarSeconds, show)
                     .OnComplete([this] {
                         RefreshChestAnim();
                         // The bar has run to the real progress; with no tasks left and no chest
                         // to open, it is now set to full. The call without animation starts no
                         // new tween, so this does not repeat.
                         if (_needShowTaskComplete && !Tasks().CanGetBox()) {
                             RefreshBoxProgress(false);
                         }
                     });
}

void TaskView::SetBoxIcon() {
    // In the event the picture depends on both the chest and the map: chest 2 on map 5 uses
    // Target_Chest_2_5.
    const std::string name = Player().IsInEvent()
                                 ? fmt::format("Target_Chest_{}_{}", Tasks().GetCurrentBoxId(), Player().CurrentMapId())
                                 : "Target_Chest";
    SpriteLoader::SetSprite(_imgBoxIcon, Constant::Atlas::Task, name, true);
}

void TaskView::RefreshChestAnim() {
    const bool isFull = Tasks().CanGetBox();
    animBox->Play(kChestBounce);
    // Speed 0 holds the chest still in the bounce clip, so one clip serves for both states.
    animBox->SetSpeed(isFull ? 1 : 0);
    if (isFull) {
        psBox->Play();
    } else {
        psBox->Stop();
    }
    ShowHint(isFull);
}

void TaskView::ShowHint(bool isFull) {
    // A full chest wins over the all-done hint, since it can still be opened.
    if (isFull) {
        _txtHint->SetText(kHintFull);
    } else {
        _txtHint->SetText(_needShowTaskComplete ? kHintAllDone : kHintFilling);
    }
}

void TaskView::FlyScore() {
    // Each flight has its own copy beside the original, so several can be under way at once. The
    // copy is shrunk and placed before it is switched on.
    const Handle<SceneObject> icon = Instantiate(*_rtfScoreIcon, _rtfScoreIcon->Parent());
    icon->SetLocalScale(kScoreStartScale);
    icon->SetAnchoredPosition(kScoreStart);
    icon->SetActive(true);
    // The steps take about 1.05 seconds in all: 0.12 to grow, 0.13 to settle, 0.5 to swing and 0.3
    // to dart. In the swing x starts slowly and y starts fast, which bends the path into an arc.
    Sequence(this)
        .Append(Tweens::Scale(icon, kScoreOvershoot, kScoreGrowSeconds))
        .Append(Tweens::Scale(icon, 1, kScoreSettleSeconds))
        .Append(Tweens::AnchoredMoveX(icon, kScoreSwing.x, kScoreSwingSeconds).SetEase(Ease::InCirc))
        .Join(Tweens::AnchoredMoveY(icon, kScoreSwing.y, kScoreSwingSeconds).SetEase(Ease::OutCirc))
        .Append(Tweens::AnchoredMove(icon, kScoreEnd, kScoreDartSeconds).SetEase(Ease::InOutSine))
        .OnComplete([this, icon] {
            icon->Destroy();
            // The copy is removed in any case, but the bar and the effect are touched only while
            // the form is available, as it may have closed during the flight.
            if (Available()) {
                RefreshBoxProgress(true);
                psScore->Play();
            }
        });
}

}  // namespace kelvario
