/*
 * Runs tasks whose target is an amount worked out when the task is created, often from the
 * player's income or fans at that moment. The constructor applies a rule to the row's text and
 * saves the result, and a restored task reads that back without running the rule again. After
 * that, events add to the progress or set it. The fan and hold tasks keep fractions in the
 * progress but show whole numbers.
 */
#include "game/tasks/target_tasks.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "data/collection_util.h"
#include "data/modules/data_unlock_fans_reward.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "framework/event/event_component.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "game/tasks/task_events.h"
#include "util/text/double_extension.h"

namespace kelvario {
namespace {

double Discounted(double price) {
    return CollectionUtil::BuffValue(price, TypeOfCollection::UpgradePriceDown);
}

}  // namespace

TaskTargetBase::TaskTargetBase(const TaskSeed& seed, TargetRule rule) : TaskBase(seed) {
    if (IsNew()) {
        SaveParam(TARGET, AmountText(rule(TargetConfig())));
    }
    // Also a new task takes the target as it is saved, so that a restart cannot move it by a rounding.
    _target = ReadDouble(GetParam(TARGET));
}

double TaskTargetBase::SecondsOfIncome(std::string_view targetConfig) {
    // A row of 60 with an income of 50 gives 3000.
    return ReadInt(targetConfig) * Player().CurrentIdleMoney();
}

std::string TaskTargetBase::GetTaskDes() const {
    return Describe(DoubleExtension::MinifyFormat(_target));
}

std::string TaskTargetBase::GetProgressStr() const {
    // Capped for display, so progress beyond the target reads as the target.
    return DoubleExtension::MinifyFormat(std::min(ShownProgress(), _target)) + "/" +
           DoubleExtension::MinifyFormat(_target);
}

void TaskCollectMoney::SubscribeTaskEvent() {
    On<UserMoneyChangedEventArgs>([this](const UserMoneyChangedEventArgs& event) { Advance(event.ChangeCount); });
}

double TaskSpendMoney::DiscountedIncome(std::string_view targetConfig) {
    // If the collection buff turns an income of 100 into 90, a row of 60 gives 5400.
    return Discounted(Player().CurrentIdleMoney()) * ReadInt(targetConfig);
}

double TaskSpendFixedMoney::DiscountedAmount(std::string_view targetConfig) {
    return Discounted(ReadDouble(targetConfig));
}

bool TaskSpendMoney::IsTaskValid() const {
    // The upgrades still to be bought must cost more than the target, or buying them all could not
    // get beyond it. Equal is not enough.
    return _target < Player().GetAllUpgradeItemToMaxLevelMoney();
}

void TaskSpendMoney::SubscribeTaskEvent() {
    // Spending arrives as a negative change, so -500 advances by 500.
    On<UserMoneyChangedEventArgs>([this](const UserMoneyChangedEventArgs& event) { Advance(-event.ChangeCount); });
}

void TaskSpendMoney::ShowTarget() const {
    GameComponentCenter::Event->Fire(this, TaskUpgradeAnyOneItemEventArgs::Create());
}

void TaskIdleMoneyReach::SubscribeTaskEvent() {
    // Income is a level and not a sum, so each event measures it afresh and sets the progress.
    const auto measure = [this] { SetProgress(Player().CurrentIdleMoney()); };
    On<IdleMoneyChangedEventArgs>(measure);
    On<DoUpgradeEventArgs>(measure);
}

double TaskGetFans::FansToStage(std::string_view targetConfig) {
    // Whole, so that the whole part of the progress can reach it.
    const double milestone = std::ceil(DataOf<DataUnlockFansReward>().CalculateFansNumber(ReadInt(targetConfig)));
    // A milestone of 1000.2 becomes 1001, and 400.7 fans count as 400, which makes a target of
    // 601.
    return milestone - std::floor(Player().CurrentFansCount());
}

void TaskGetFans::SubscribeTaskEvent() {
    On<UserFansChangedEventArgs>([this](const UserFansChangedEventArgs& event) { Advance(event.ChangeCount); });
}

double TaskGetFans::ShownProgress() const {
    return std::floor(_progress);
}

void TaskGetFans::RaiseProgressEvent() const {
    GameComponentCenter::Event->FireNow(this, TaskProgressChangedEventArgs::Create(TaskId(), GetProgressBarProgress()));
}

double TaskHoldScreen::DrawSeconds(std::string_view targetConfig) {
    const auto parts = Strings::Split(targetConfig, ';');
    // Anything but two parts is read as a single number.
    if (parts.size() != 2) {
        return ReadInt(targetConfig);
    }
    // One is added to the upper end, so "5;10" calls Range(5, 11). The addition is done as a
    // double, where the largest int cannot overflow. The draw happens once, since the constructor
    // saves its result.
    return Random::Range(ReadInt(parts[0]), Numbers::ToInt(ReadInt(parts[1]) + 1.0));
}

void TaskHoldScreen::SubscribeTaskEvent() {
    // Summed as floats, like the hold times themselves: 0.3 and 0.7 seconds must make a whole one.
    On<HoldScreenEventArgs>(
        [this](const HoldScreenEventArgs& event) { SetProgress(static_cast<float>(_progress) + event.HoldTime); });
}

// Held seconds read as whole ones, not as the targets' shortened decimals.
std::string TaskHoldScreen::GetProgressStr() const {
    return TaskBase::GetProgressStr();  // NOLINT(bugprone-parent-virtual-call)
}

double TaskHoldScreen::ShownProgress() const {
    // 4.9 held seconds show as 4, while the progress itself keeps the fraction.
    return std::floor(_progress);
}

std::string TaskHoldScreen::ProgressToText() const {
    // Written as a float to stay short: 0.3 held as a float and printed as a double would read
    // 0.30000001192092896.
    return fmt::format("{}", static_cast<float>(_progress));
}

}  // namespace kelvario
