// The task box of the RewardTaskComponent.

#include <fmt/core.h>

#include <algorithm>

#include "data/constant.h"
#include "data/modules/data_task_box.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/math.h"
#include "engine/core/numbers.h"
#include "framework/event/event_component.h"
#include "framework/setting/setting_component.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "game/tasks/reward_task_component.h"
#include "ui/ui_extension.h"
#include "util/text/double_extension.h"

namespace kelvario {

void RewardTaskComponent::InitTaskBox() {
    const SettingComponent& store = *GameComponentCenter::Setting;
    _currentStage = store.GetInt(Constant::UserGameData::UserCurrentStage(), 1);
    _currentScore = store.GetInt(Constant::UserGameData::UserTaskHasStore(), 0);
    // The need is not saved but looked up by stage, so the stage must be read first.
    _realNeedScore = DataOf<DataTaskBox>().GetCurrentNeedCount(_currentStage);
}

void RewardTaskComponent::SaveTaskBox() const {
    SettingComponent& store = *GameComponentCenter::Setting;
    store.SetInt(Constant::UserGameData::UserCurrentStage(), _currentStage);
    store.SetInt(Constant::UserGameData::UserTaskHasStore(), _currentScore);
    store.Save();
}

void RewardTaskComponent::AddScore(int score) {
    if (!Player().IsCollectionUnlocked()) {
        return;
    }
    // Summed as a double, so that two large scores cannot overflow an int. The sum is not capped
    // at the need, because OpenTaskBox carries the rest over.
    _currentScore = Numbers::ToInt(static_cast<double>(_currentScore) + score);
    GameComponentCenter::Event->FireNow(this, TaskBoxProgressChangedEventArgs::Create(1));
    SaveTaskBox();
}

std::string RewardTaskComponent::GetProgressText() const {
    // The score may exceed the need: 12 of 10 reads "10/10".
    return fmt::format("{}/{}", std::min(_currentScore, _realNeedScore), _realNeedScore);
}

float RewardTaskComponent::GetProgressValue() const {
    // A need of zero gives 0 and avoids the division.
    return _realNeedScore > 0 ? Clamp01(static_cast<float>(_currentScore) / static_cast<float>(_realNeedScore)) : 0;
}

bool RewardTaskComponent::CanGetBox() const {
    return DoubleExtension::IsFull(GetProgressValue());
}

int RewardTaskComponent::GetCurrentBoxId() const {
    return DataOf<DataTaskBox>().GetCurrentBoxId(_currentStage);
}

void RewardTaskComponent::OpenTaskBox() {
    if (!CanGetBox()) {
        return;
    }
    // The box id depends on the stage, so the box is given before the stage moves on.
    const ChestQueue chests = Player().AddBox(static_cast<EnumBox>(GetCurrentBoxId()), 1, "task");
    UIExtension::OpenUIForm(EnumUIForm::OpenChestView, chests, false, false);
    _currentStage = Numbers::ToInt(_currentStage + 1.0);
    // Subtracts the old need, so this must come before the next line reads the new one. A score of
    // 12 with a need of 10 leaves 2 for the next box. If the rest already fills that one,
    // CanGetBox holds again and another call opens it.
    _currentScore -= _realNeedScore;
    _realNeedScore = DataOf<DataTaskBox>().GetCurrentNeedCount(_currentStage);
    GameComponentCenter::Event->Fire(this, TaskBoxProgressChangedEventArgs::Create(0));
    SaveTaskBox();
}

}  // namespace kelvario
