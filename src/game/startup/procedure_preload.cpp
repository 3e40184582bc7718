#include <algorithm>
#include <exception>

#include "data/constant.h"
#include "data/modules/data_sound.h"
#include "data/modules/data_ui.h"
#include "data/player/user_game_data_component.h"
#include "data/remote/remote_config_cache.h"
#include "engine/core/log.h"
#include "engine/core/product.h"
#include "engine/engine.h"
#include "framework/base/framework_error.h"
#include "framework/data/data_component.h"
#include "framework/data_table/data_table_component.h"
#include "framework/setting/setting_component.h"
#include "framework/sound/sound_component.h"
#include "framework/ui/ui_component.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "game/startup/procedures.h"
#include "services/sdk/game_sdk_init_component.h"
#include "util/loading/asset_utility.h"
#include "util/loading/awaitable_extension.h"
#include "util/sound/sound_extension.h"
#include "util/text/double_extension.h"

namespace kelvario {
namespace {

std::vector<const DataBase*> AllDataModules() {
    std::vector<const DataBase*> modules;
    for (const auto* data : GameComponentCenter::Data->GetAllData()) {
        modules.push_back(dynamic_cast<const DataBase*>(data));
        if (!modules.back()) {
            throw FrameworkError("Data {0} is not derive form DataBase", data->Name());
        }
    }
    return modules;
}

// A new version of the game goes back to the configuration that it ships with, until the next login.
void RefreshRemoteConfig() {
    SettingComponent& store = *GameComponentCenter::Setting;
    if (store.GetString(Constant::Setting::AppVersionCode) != Product::kVersion) {
        RemoteConfigCache::Instance().ForceUpdateLocalConfig();
        store.SetString(Constant::Setting::AppVersionCode, Product::kVersion);
    }
}

void AddSoundGroup(const SoundGroupData& group) {
    GameComponentCenter::Sound->AddSoundGroup(group.Name, group.AvoidBeingReplacedBySamePriority, group.Mute,
                                              group.Volume, group.SoundAgentCount);
    const std::string key = fmt::format(Constant::Setting::SoundGroupVolume, group.Name);
    SoundExtension::SetVolume(group.Name, GameComponentCenter::Setting->GetFloat(key, 1));
}

void SetUpComponents() {
    GameComponentCenter::Data->LoadAllData();
    for (const auto& group : DataOf<DataUI>().GetAllUIGroupData()) {
        GameComponentCenter::UI->AddUIGroup(group->Name, group->Depth);
    }
    for (const auto& group : DataOf<DataSound>().GetAllSoundGroupData()) {
        AddSoundGroup(*group);
    }
    Player().InitUserGameData();
    GameComponentCenter::GameSdk->StartInit();
}

}  // namespace

void ProcedurePreload::OnEnter() {
    try {
        StartLoading();
    } catch (const std::exception& error) {
        AbortStart(error.what());
    }
}

void ProcedurePreload::StartLoading() {
    GameComponentCenter::GameSdk->ShowLoading();
    GameComponentCenter::DataTable->FetchServerVersion();
    m_Events.Subscribe(this, &ProcedurePreload::OnLoadConfigSuccess);
    m_Events.Subscribe(this, &ProcedurePreload::OnLoadConfigFailure);
    m_Events.Subscribe<GameSdkInitCompleteEventArgs>(this, &ProcedurePreload::OnGameSdkInitComplete);
    _datas = AllDataModules();

    DoubleExtension::InitSuffixes();
    AwaitableExtension::Init();
    LoadConfig("DefaultConfig");
    RefreshRemoteConfig();
    GameComponentCenter::Data->PreLoadAllData();
}

void ProcedurePreload::LoadConfig(const std::string& name) {
    const std::string assetName = AssetUtility::GetConfigAsset(name, false);
    m_LoadedFlag[assetName] = false;
    GameComponentCenter::Config->ReadData(assetName, Constant::AssetPriority::ConfigAsset, this);
}

bool ProcedurePreload::IsMine(const std::any& userData) const {
    const auto* asker = std::any_cast<ProcedurePreload*>(&userData);
    return asker && *asker == this;
}

void ProcedurePreload::OnLoadConfigSuccess(const LoadConfigSuccessEventArgs& event) {
    if (IsMine(event.UserData)) {
        m_LoadedFlag[event.ConfigAssetName] = true;
    }
}

void ProcedurePreload::OnLoadConfigFailure(const LoadConfigFailureEventArgs& event) {
    if (IsMine(event.UserData)) {
        Log::Error("Can not load config '{0}' from '{1}' with error message '{2}'.", event.ConfigAssetName,
                   event.ConfigAssetName, event.ErrorMessage);
        AbortStart(fmt::format("its configuration '{}' is missing or damaged.", event.ConfigAssetName));
    }
}

void ProcedurePreload::OnUpdate(float, float) {
    if (Engine::RequestedQuit()) {
        return;
    }
    try {
        Continue();
    } catch (const std::exception& error) {
        AbortStart(error.what());
    }
}

void ProcedurePreload::Continue() {
    if (const auto failed = std::ranges::find_if(_datas, &DataBase::HasPreloadFailed); failed != _datas.end()) {
        AbortStart(fmt::format("a table of {} is missing or damaged.", (*failed)->Name()));
        return;
    }
    if (!HasLoadedConfigAndTables()) {
        return;
    }
    if (!_assetPreload) {
        SetUpComponents();
        _assetPreload = std::make_unique<AssetPreload>();
        _assetPreload->Preload();
    } else if (_assetPreload->IsFinishAll() && _isGameSdkInitComplete) {
        ChangeState<ProcedureMain>();
    }
}

bool ProcedurePreload::HasLoadedConfigAndTables() const {
    return std::ranges::all_of(m_LoadedFlag, [](const auto& entry) { return entry.second; }) &&
           std::ranges::all_of(_datas, &DataBase::IsPreloadReady);
}

void ProcedurePreload::OnLeave(bool) {
    m_Events.UnSubscribeAll();
    _assetPreload.reset();
}

}  // namespace kelvario
