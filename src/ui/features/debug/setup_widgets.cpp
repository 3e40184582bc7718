/*
 * Shows and changes settings under which the game runs, from the user group to the pause. Most of
 * the widgets read the live value in OnEnable, so what they show is current whenever the panel
 * comes up. A new base income applies as soon as the edit ends, while a new group waits for its
 * button. After new tables or base incomes the player's cached values are refreshed, since they
 * would otherwise still rest on the old ones.
 */
#include "ui/features/debug/setup_widgets.h"

#include <fmt/core.h>

#include "data/player/user_game_data_component.h"
#include "data/remote/remote_config_cache.h"
#include "engine/core/files.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/toggle.h"
#include "framework/config/config_component.h"
#include "framework/data/data_component.h"
#include "game/screen_links.h"
#include "ui/widgets/file_browser.h"

namespace kelvario {
namespace {

std::string RangeText(const std::optional<IntRangeConfig>& range) {
    // A range from 3 to 7 reads "3,7"; a range that is not configured leaves the field empty.
    return range ? fmt::format("{0},{1}", range->min, range->max) : "";
}

void OpenDataFolder() {
    const std::string tables = DataFolder::PathOf("Data");
    // Falls back to the enclosing data folder as long as there is no folder of tables in it.
    FileBrowser::Open(Files::IsFolder(tables) ? tables : DataFolder::Path());
}

}  // namespace

KV_REGISTER_COMPONENT(ChangeGroup);
KV_REGISTER_COMPONENT(DataRefresh);
KV_REGISTER_COMPONENT(FlyMoneyConfig);
KV_REGISTER_COMPONENT(IdleBaseConfig);
KV_REGISTER_COMPONENT(PauseGame);
KV_REGISTER_COMPONENT(TaskComplete);

void ChangeGroup::Bind(Fields& fields) {
    KV_FIELD(fields, _inputMapId);
    KV_FIELD(fields, _btnOk);
}

void ChangeGroup::OnEnable() {
    _groupId = Player().UserGroup();
    _inputMapId->SetText(std::to_string(_groupId));
    OnNumber<int>(_inputMapId, [this](int group) { _groupId = group; });
    OnTap(_btnOk, [this] {
        // A group that has not changed is ignored, because the change ends the game.
        if (_groupId != Player().UserGroup()) {
            Player().ChangeUserGroup(_groupId);
        }
    });
}

void DataRefresh::Bind(Fields& fields) {
    KV_FIELD(fields, _btnOpenDir);
    KV_FIELD(fields, _btnRefresh);
}

void DataRefresh::OnEnable() {
    OnTap(_btnOpenDir, OpenDataFolder);
    // The cached values are renewed in the callback rather than after the call, so that they are
    // worked out from the tables just read.
    OnTap(_btnRefresh, [] { GameComponentCenter::Data->RefreshAllData([] { Player().RefreshCacheValue(); }); });
}

void FlyMoneyConfig::Bind(Fields& fields) {
    KV_FIELD(fields, _inputTime);
    KV_FIELD(fields, _inputInstantTime);
}

void FlyMoneyConfig::OnEnable() {
    const auto& config = RemoteConfigCache::Instance().Config()->game_config;
    // These fields are filled but not listened to: an edit changes nothing.
    _inputTime->SetText(RangeText(config.fly_money_time_config));
    _inputInstantTime->SetText(RangeText(config.fly_money_instant_time_config));
}

void IdleBaseConfig::Bind(Fields& fields) {
    KV_FIELD(fields, _inputIdleBase);
    KV_FIELD(fields, _inputTapBase);
}

void IdleBaseConfig::OnEnable() {
    Edit(_inputIdleBase, "MoneyPerSecondBase");
    Edit(_inputTapBase, "TapPerSecondBase");
}

void IdleBaseConfig::Edit(const Handle<TextField>& input, const std::string& configName) const {
    input->SetText(std::to_string(GameComponentCenter::Config->GetInt(configName, 0)));
    // The name is captured by value, because the handler outlives this call.
    OnNumber<int>(input, [configName](int value) {
        // The old entry goes before the new one is added, so that the name stands for one value.
        // The refresh comes last, to pick that value up.
        GameComponentCenter::Config->RemoveConfig(configName);
        GameComponentCenter::Config->AddConfig(configName, true, value, 0, "");
        Player().RefreshCacheValue();
    });
}

void PauseGame::Bind(Fields& fields) {
    KV_FIELD(fields, _btnPause);
    KV_FIELD(fields, _textPause);
}

void PauseGame::OnEnable() {
    ShowState();
    OnTap(_btnPause, [this] {
        Player().IsPause = !Player().IsPause;
        ShowState();
    });
}

void PauseGame::ShowState() const {
    // The label names what the next tap will do, not the present state: "Continue" while the game
    // is paused.
    _textPause->SetText(Player().IsPause ? "Continue" : "Pause");
}

void TaskComplete::Bind(Fields& fields) {
    KV_FIELD(fields, _tog);
    KV_FIELD(fields, _txtTog);
}

void TaskComplete::OnEnable() {
    _tog->onValueChanged.Connect(WhileShown(), [this](bool isOn) {
        // The flag lives outside the widget, so it keeps its value after the panel is hidden.
        Screens().taskFastComplete = isOn;
        _txtTog->SetText(isOn ? "Task Fast Complete" : "Task Normal Complete");
    });
}

}  // namespace kelvario
