/*
 * Announces completed tasks on the main screen and counts what waits to be collected. TaskEntry
 * opens the task screen on a click; when a task completes, it shows the banner, raises a stored
 * counter and reports the task to tracking. TaskTip works apart from it and refreshes its badge
 * from the task component whenever one of its events arrives.
 */
#include "ui/features/task/task_entry.h"

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/setting/setting_component.h"
#include "game/game_events.h"
#include "game/tasks/reward_task_component.h"
#include "game/tasks/task_base.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/ui_extension.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

constexpr float kBannerHeight = 89;
constexpr float kBannerPadding = 150;
constexpr float kBannerHiddenX = -470;
// So much of the banner stays behind the button.
constexpr float kBannerTucked = 50;
constexpr float kBannerUnitsPerSecond = 350 / 0.16667f;
constexpr float kBannerSeconds = 3;

}  // namespace

KV_REGISTER_COMPONENT(TaskEntry);
KV_REGISTER_COMPONENT(TaskTip);

void TaskEntry::Bind(Fields& fields) {
    KV_FIELD(fields, clickBtn);
    KV_FIELD(fields, maskObj);
    KV_FIELD(fields, desTra);
    KV_FIELD(fields, desTxt);
}

void TaskEntry::OnCreate() {
    clickBtn->onClick.Connect(this, [] {
        UIExtension::OpenUIForm(Player().IsCollectionUnlocked() ? EnumUIForm::TaskViewBox : EnumUIForm::TaskView);
    });
}

void TaskEntry::Listen(EventSubscriber& events) {
    events.Subscribe(this, &TaskEntry::OnTaskComplete);
}

void TaskEntry::OnTaskComplete(const TaskCompleteEventArgs& event) {
    const auto task = GameComponentCenter::Task->FindTask(event.TaskUniqueId);
    // The event carries an id, and a task that is no longer found gets neither a banner nor a
    // count.
    if (!task) {
        return;
    }
    ShowBanner(task->GetTaskDes());
    const std::string key = Constant::UserGameData::UserTaskCompleteNumInMap();
    // A missing entry reads as 0, so the first completion is stored and reported as 1.
    const int completed = GameComponentCenter::Setting->GetInt(key, 0) + 1;
    GameComponentCenter::Setting->SetInt(key, completed);
    BehaviorTrackerUtil::TrackCompleteTaskEvent(task->RewardOfType(TaskRewardType::Cash),
                                                task->RewardOfType(TaskRewardType::Bullion), task->TaskId(), completed);
}

// The text comes first, since the widths follow from it. Text 300 wide makes a banner of 450,
// which slides from x -470 to -470 + 450 - 50 = -70. The three seconds run from the start of that
// slide, and the mask goes off only after the slide back has ended.
void TaskEntry::ShowBanner(const std::string& description) {
    desTxt->SetText(description);
    const float textWidth = desTxt->PreferredWidth();
    desTxt->Object().SetSize({textWidth, kBannerHeight});
    maskObj->SetActive(true);
    desTra->SetSize({textWidth + kBannerPadding, kBannerHeight});
    desTra->SetAnchoredPosition({kBannerHiddenX, 0});
    SlideBannerTo(kBannerHiddenX + desTra->Width() - kBannerTucked);

    const auto hide = [this] { SlideBannerTo(kBannerHiddenX).OnComplete([this] { maskObj->SetActive(false); }); };
    Timer::DelayAction(kBannerSeconds, hide, {}, false, this);
}

// The way out and the way back are equally long, the width less the tucked part, so a wider banner
// takes longer at the same speed: 400 units at about 2100 a second take 0.19 seconds. The banner's
// size must be set before this is called.
Tween TaskEntry::SlideBannerTo(float x) {
    const float seconds = (desTra->Width() - kBannerTucked) / kBannerUnitsPerSecond;
    Tween slide = Tweens::AnchoredMoveX(desTra, x, seconds).SetEase(Ease::Linear);
    m_Slide = slide;
    return slide;
}

void TaskTip::Bind(Fields& fields) {
    KV_FIELD(fields, tipObj);
    KV_FIELD(fields, countTxt);
}

void TaskTip::Listen(EventSubscriber& events) {
    events.Subscribe<TaskClaimEventArgs>(this, &TaskTip::SetUI);
    events.Subscribe<TaskCompleteEventArgs>(this, &TaskTip::SetUI);
    events.Subscribe<TaskBoxProgressChangedEventArgs>(this, &TaskTip::SetUI);
    events.Subscribe<MapChangedEventArgs>(this, &TaskTip::SetUI);
    // Fills the badge at once, as no event may come for a while.
    SetUI();
}

void TaskTip::SetUI() {
    const RewardTaskComponent& tasks = *GameComponentCenter::Task;
    // Two finished tasks and a full chest give 3. Counting afresh means that repeated events
    // cannot make the number drift.
    const auto count = std::ranges::count_if(tasks.TaskList(), &TaskBase::IsTaskComplete) + (tasks.CanGetBox() ? 1 : 0);
    countTxt->SetText(std::to_string(count));
    tipObj->SetActive(count > 0);
}

}  // namespace kelvario
