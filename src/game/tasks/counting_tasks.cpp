/*
 * Turns game events into progress towards a number. The constructors read the target from the row
 * or fix it, and each SubscribeTaskEvent picks the events that count, by one step, by an amount or
 * straight to the target. ShowTarget opens the screen where the player can do the task.
 */
#include "game/tasks/counting_tasks.h"

#include <cmath>
#include <stdexcept>

#include "data/modules/data_tools.h"
#include "data/player/user_game_data_component.h"
#include "game/boosters/ad_booster_component.h"
#include "game/game_component_center.h"
#include "ui/ui_extension.h"

namespace kelvario {
namespace {

// With more than this left of a doubling, the player would have no reason to watch for it.
constexpr int kMostBoosterMinutes = 60;

// Without a model it opens nothing.
void OpenBoosterScreen(const std::optional<AdBoosterDoubleIncomeRemoteModel>& model) {
    if (model) {
        UIExtension::OpenUIForm(EnumUIForm::AdBoosterIncomeView, *model);
    }
}

}  // namespace

CountingTask::CountingTask(const TaskSeed& seed) : TaskBase(seed) {
    _target = ReadInt(TargetConfig());
}

// A target of 1 gets no suffix, a target of 3 gets the one for "3 times".
std::string RepeatTask::GetTaskDes() const {
    return Describe(WholeText(_target), {}, _target < 2 ? "" : " {0} times");
}

void TaskWatchAnyAd::ShowTarget() const {
    OpenBoosterScreen(AdBoosterComponent::IdleModel());
}

template <EnumAdBooster Booster>
bool WatchBoosterAdTask<Booster>::IsTaskValid() const {
    const AdBoosterComponent& boosters = *GameComponentCenter::AdBooster;
    // The limit itself still passes: with 60 left the task is valid, with 61 it is not.
    return (kIsIdle ? boosters.GetDoubleIdleDuration() : boosters.GetDoubleTapDuration()) <= kMostBoosterMinutes;
}

template <EnumAdBooster Booster>
void WatchBoosterAdTask<Booster>::SubscribeTaskEvent() {
    On<AdBoosterStateChangedEventArgs>([this](const AdBoosterStateChangedEventArgs& event) {
        // Other state changes of the same booster raise this event too, so the kind alone is not
        // enough.
        if (event.type == Booster && event.IsAddTime) {
            Advance(1);
        }
    });
}

template <EnumAdBooster Booster>
void WatchBoosterAdTask<Booster>::ShowTarget() const {
    OpenBoosterScreen(kIsIdle ? AdBoosterComponent::IdleModel() : AdBoosterComponent::TapModel());
}

// The members are defined here and not in the header, so both kinds must be instantiated here or
// other files would not link.
template class WatchBoosterAdTask<EnumAdBooster::DoubleIdleIncome>;
template class WatchBoosterAdTask<EnumAdBooster::DoubleTapIncome>;

void TaskCollectBullion::SubscribeTaskEvent() {
    On<UserBullionChangedEventArgs>(
        [this](const UserBullionChangedEventArgs& event) { Advance(std::trunc(event.ChangeCount)); });
}

void TaskCollectBullion::ShowTarget() const {
    constexpr bool kScrollToBullion = true;
    UIExtension::OpenUIForm(EnumUIForm::ShopView, kScrollToBullion);
}

void TaskSpendBullion::SubscribeTaskEvent() {
    // The same event as for collecting, with the sign turned: a change of -5.8 is cut to -5 and
    // advances by 5.
    On<UserBullionChangedEventArgs>(
        [this](const UserBullionChangedEventArgs& event) { Advance(-std::trunc(event.ChangeCount)); });
}

void TaskSpendBullion::ShowTarget() const {
    UIExtension::OpenUIForm(EnumUIForm::BoosterView);
}

void TaskUseOutOfBattery::SubscribeTaskEvent() {
    CountEach<UseOutOfBatteryEventArgs>();
    // The drink sets the target outright, however few steps were counted before.
    On<UseOneToolEventArgs>([this](const UseOneToolEventArgs& event) {
        if (event.ToolType == EnumTools::EnergyDrink) {
            SetProgress(_target);
        }
    });
}

// Covers a drink that was taken before this task listened, for which no event would come any more.
void TaskUseOutOfBattery::CheckIfTaskHasAlreadyCompleted() {
    if (!IsTaskComplete() && Player().IsToolInUse(EnumTools::EnergyDrink)) {
        SetProgress(_target);
    }
}

TaskUseAnyOneTool::TaskUseAnyOneTool(const TaskSeed& seed) : TaskBase(seed) {
    // The row's number is not read here, which leaves it free to be a tool id in TaskUseOneTool.
    _target = 1;
}

void TaskUseAnyOneTool::ShowTarget() const {
    UIExtension::OpenUIForm(EnumUIForm::BoosterView);
}

TaskUseOneTool::TaskUseOneTool(const TaskSeed& seed)
    : TaskUseAnyOneTool(seed), _toolItem(DataOf<DataTools>().GetToolDataById(ReadInt(TargetConfig()))) {
    // Description, icon and event handler all use the row without a test, so a task without one
    // must not come into being.
    if (!_toolItem) {
        throw std::invalid_argument("there is no tool " + TargetConfig());
    }
}

void TaskUseOneTool::SubscribeTaskEvent() {
    On<UseOneToolEventArgs>([this](const UseOneToolEventArgs& event) {
        if (static_cast<int>(event.ToolType) == _toolItem->Id) {
            Advance(1);
        }
    });
}

}  // namespace kelvario
