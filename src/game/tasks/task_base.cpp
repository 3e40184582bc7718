/*
 * Carries a reward task from its seed to its claim and keeps the save in step with it. The
 * constructor takes the target config and the reward from the save first and falls back to the
 * map-task row, so what was settled for a new task survives a reload. Start then subscribes the
 * kind's events; SetProgress saves and reports a step and calls CompleteTask at the target;
 * ClaimTask pays and erases. Start has to come after construction, because it reaches the kind
 * through virtual methods.
 */
#include "game/tasks/task_base.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/collection_util.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/event/event_component.h"
#include "framework/guide/guide_component.h"
#include "framework/setting/setting_component.h"
#include "game/effects/animation_extension.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "ui/ui_extension.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"
#include "util/text/double_extension.h"
#include "util/time/time_utils.h"

namespace kelvario {
namespace {

constexpr int kRewardBurstLevel = 1;

SettingComponent& Store() {
    return *GameComponentCenter::Setting;
}

// Applied when an amount is shown or paid, and not when it is stored, so the saved count stays
// free of the bonus and it is not added twice.
double WithCardBonus(double cash) {
    return CollectionUtil::BuffValue(cash, TypeOfCollection::TaskCashRewardUp);
}

template <typename Number>
Number Read(std::string_view text) {
    const auto number = Numbers::Parse<Number>(text);
    if (!number || !std::isfinite(*number)) {
        throw std::invalid_argument(fmt::format("'{}' is not the number it should be", text));
    }
    return *number;
}

}  // namespace

TaskBase::TaskBase(const TaskSeed& seed) : TASK_UNIQUE_ID(seed.uniqueId), _taskData(seed.task) {
    if (seed.mapTask) {
        Store().SetInt(KeyOf(ParamTaskId), _taskData->Id);
    }
    ReadTargetConfig(seed.mapTask.get());
    ReadRewardTypeAndCount(seed.mapTask.get());
    // Saved progress is what tells a restored task from a new one. A new task writes "0" at once,
    // so that the next build from the same id counts as a restore even if nothing has been done
    // yet.
    m_IsNew = !CanRestore();
    if (m_IsNew) {
        SaveParam(ParamProgress, "0");
    } else {
        _progress = ReadDouble(GetTaskProgress());
    }
}

void TaskBase::ReadTargetConfig(const DRMapTask* mapTask) {
    if (Store().HasSetting(KeyOf(ParamTargetConfig))) {
        _taskTargetConfig = GetParam(ParamTargetConfig);
    } else if (mapTask) {
        _taskTargetConfig = mapTask->TargetCount;
        SaveParam(ParamTargetConfig, _taskTargetConfig);
    }
}

// For fixed cash the row gives seconds of income, turned into an amount here once: "0;600" at an
// idle income of 50 is saved as 30000 and stays so while the income grows. For the other types the
// count is kept as the row has it.
void TaskBase::ReadRewardTypeAndCount(const DRMapTask* mapTask) {
    if (Store().HasSetting(KeyOf(ParamRewardType))) {
        _rewardType = static_cast<TaskRewardType>(ReadInt(GetParam(ParamRewardType)));
        _rewardCount = ReadDouble(GetParam(ParamRewardCount, "0"));
    } else if (mapTask) {
        const auto parts = Strings::Split(mapTask->Reward, ';');
        _rewardType = static_cast<TaskRewardType>(ReadInt(parts.front()));
        _rewardCount = ReadInt(parts.size() > 1 ? parts[1] : "");
        if (_rewardType == TaskRewardType::Cash) {
            _rewardCount *= Player().CurrentIdleMoney();
        }
        Store().SetInt(KeyOf(ParamRewardType), static_cast<int>(_rewardType));
        Store().SetDouble(KeyOf(ParamRewardCount), _rewardCount);
    }
}

double TaskBase::RewardCount() const {
    return _rewardType == TaskRewardType::Cash ? WithCardBonus(_rewardCount) : _rewardCount;
}

std::string TaskBase::RewardText() const {
    switch (_rewardType) {
        case TaskRewardType::Cash:
        case TaskRewardType::Bullion:
            return DoubleExtension::MinifyFormat(RewardCount());
        case TaskRewardType::IncomeSeconds:
            return TimeUtils::GetTaskSingleDHMString(_rewardCount);
    }
    return "";
}

// The shown value is capped at the target, so 7 out of 5 reads "5/5".
std::string TaskBase::GetProgressStr() const {
    return WholeText(std::min(ShownProgress(), _target)) + "/" + WholeText(_target);
}

// A target of 0 is answered before the division. Otherwise 30 of 120 gives 0.25, and the clamp
// keeps overshoot and negative values within the bar. IsTaskComplete rests on this result, so a
// kind that overrides ShownProgress also changes when it completes.
double TaskBase::GetProgressBarProgress() const {
    return _target <= 0 ? 1 : std::clamp(ShownProgress() / _target, 0.0, 1.0);
}

void TaskBase::Start() {
    if (!IsTaskComplete()) {
        SubscribeTaskEvent();
    }
    // Runs for finished tasks too, since a kind may have met its target before any event could
    // arrive.
    CheckIfTaskHasAlreadyCompleted();
}

void TaskBase::Advance(double amount) {
    if (amount > 0) {
        SetProgress(_progress + amount);
    }
}

void TaskBase::SetProgress(double progress) {
    // The cap limits the counted steps, while completion is judged by ShownProgress, which may add
    // a starting value to them. The step is saved before it is reported, so listeners that read
    // the save find the new value.
    _progress = std::min(progress, _target);
    SaveTaskProgress();
    RaiseProgressEvent();
    if (IsTaskComplete()) {
        CompleteTask();
    }
}

// Names the task by its row id, whereas the completion event carries the unique id.
void TaskBase::RaiseProgressEvent() const {
    GameComponentCenter::Event->Fire(this, TaskProgressChangedEventArgs::Create(TaskId(), GetProgressBarProgress()));
}

void TaskBase::CompleteTask() {
    // Listening stops before the completion is announced, so a further event cannot advance the
    // task and complete it a second time.
    ReleaseTaskEvent();
    GameComponentCenter::Event->FireNow(this, TaskCompleteEventArgs::Create(TASK_UNIQUE_ID));
    SoundExtension::PlaySound(EnumSound::TaskComplete);
}

void TaskBase::GoToTarget() const {
    GameComponentCenter::Guide->CheckAllGuide(this);
    ShowTarget();
}

void TaskBase::ShowTarget() const {
    UIExtension::CloseUIForm(EnumUIForm::TaskView);
    UIExtension::CloseUIForm(EnumUIForm::TaskViewBox);
}

void TaskBase::ClaimTask(bool realClaim) {
    // First, or an unfinished task would count its own reward and write itself back into the save.
    ReleaseTaskEvent();
    if (realClaim) {
        PayReward();
    }
    RemoveSavedParams(TASK_UNIQUE_ID);
}

void TaskBase::PayReward() const {
    if (_rewardType == TaskRewardType::Bullion) {
        Player().ChangeBullion(true, _rewardCount, "task");
        AnimationExtension::GetBullionAnimation(_rewardCount, kRewardBurstLevel, EffectLayer::kForms);
        SoundExtension::PlaySound(EnumSound::GetGold);
        return;
    }
    // Fixed cash was multiplied by the income when the task was made, so only the other type is
    // multiplied now: 600 seconds at an income of 50 pay 30000 before the bonus.
    const bool isFixed = _rewardType == TaskRewardType::Cash;
    const double cash = WithCardBonus(isFixed ? _rewardCount : _rewardCount * Player().CurrentIdleMoney());
    Player().ChangeMoney(true, cash);
    AnimationExtension::GetCashAnimation(cash, kRewardBurstLevel, EffectLayer::kForms);
}

// Static, so that an id can be cleared without a task object. A kind that saves a further
// parameter needs it in this list, or the value stays behind under the id.
void TaskBase::RemoveSavedParams(const std::string& uniqueId) {
    for (const std::string_view param : {ParamTaskId, ParamProgress, ParamTargetConfig, ParamRewardType,
                                         ParamRewardCount, TARGET, ITEM_ID, ITEM_START_LEVEL, TYPE_ID}) {
        Store().RemoveSetting(uniqueId + std::string(param));
    }
}

void TaskBase::SaveParam(std::string_view param, std::string_view text) const {
    Store().SetString(KeyOf(param), text);
}

std::string TaskBase::GetParam(std::string_view param, std::string_view defaultText) const {
    return Store().GetString(KeyOf(param), defaultText);
}

std::string TaskBase::ProgressToText() const {
    return AmountText(_progress);
}

// The suffix is joined on first because it may hold a placeholder itself: "Upgrade {0}" with " {1}
// times", "Desk" and "3" becomes "Upgrade Desk 3 times".
std::string TaskBase::Describe(std::string_view first, std::string_view second, std::string_view suffix) const {
    const std::string format = _taskData->Des + std::string(suffix);
    return Strings::ReplaceAll(Strings::ReplaceAll(format, "{1}", second), "{0}", first);
}

int TaskBase::ReadInt(std::string_view text) {
    return Read<int>(text);
}

double TaskBase::ReadDouble(std::string_view text) {
    return Read<double>(text);
}

std::string TaskBase::WholeText(double number) {
    return fmt::format("{:.0f}", number);
}

std::string TaskBase::AmountText(double number) {
    return Numbers::General(number);
}

}  // namespace kelvario
