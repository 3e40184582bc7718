/*
 * Runs the life cycle of a data module and keeps track of the assets it asked for. Preload
 * subscribes to the load events and lets the module request tables and configs; each request puts
 * a false flag in m_LoadedFlag, and the matching success event turns it true. Once every flag is
 * true, Load can hand over to the module's OnLoad. Unload clears the flags, so that the module can
 * be preloaded again.
 */
#include "data/modules/data_base.h"

#include <algorithm>

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "data/rows/data_table_extension.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "framework/base/framework_error.h"
#include "framework/config/config_component.h"
#include "framework/event/event_component.h"
#include "util/loading/asset_utility.h"

namespace kelvario {

namespace {

// The three kinds of asset report alike but for the name of one field.
template <class Event>
std::pair<std::string_view, std::string> KindAndAssetOf(const Event& event) {
    // The branch is chosen at compile time by the field the event has. An event type with none of
    // the three fields does not compile.
    if constexpr (requires { event.ConfigAssetName; }) {
        return {"config", event.ConfigAssetName};
    } else if constexpr (requires { event.DataTableAssetName; }) {
        return {"data table", event.DataTableAssetName};
    } else {
        return {"dictionary", event.DictionaryAssetName};
    }
}

}  // namespace

void DataBase::Preload() {
    // A repeated Preload with no Load in between keeps the existing subscriptions. They are made
    // before OnPreload, so that no result of its requests is missed.
    if (!m_LoadSubscriber) {
        m_LoadSubscriber.emplace();
        ListenFor<LoadConfigSuccessEventArgs, LoadConfigFailureEventArgs>();
        ListenFor<LoadDataTableSuccessEventArgs, LoadDataTableFailureEventArgs>();
        ListenFor<LoadDictionarySuccessEventArgs, LoadDictionaryFailureEventArgs>();
    }
    OnPreload();
}

void DataBase::Load() {
    m_LoadSubscriber.reset();
    try {
        OnLoad();
    } catch (const std::exception&) {
        // The flags still hold the asset names here, and DiscardCopies needs them to find the
        // files.
        DiscardCopies();
        throw;
    }
}

void DataBase::Unload() {
    m_EventSubscriber.UnSubscribeAll();
    OnUnload();
    // Expect throws on a name that is still listed, so without this the next Preload could not ask
    // for the same assets.
    m_LoadedFlag.clear();
    m_HasPreloadFailed = false;
}

void DataBase::Shutdown() {
    m_LoadSubscriber.reset();
    OnShutdown();
}

bool DataBase::IsPreloadReady() const {
    // A module that asked for nothing is ready at once, since all_of is true for an empty map. A
    // failed asset keeps its false flag, so it holds this at false until Unload.
    return std::ranges::all_of(m_LoadedFlag, [](const auto& entry) { return entry.second; });
}

void DataBase::LoadDataTable(const std::string& dataTableName) {
    // The flag is entered before the read starts. If the result came during the call, a later
    // Expect would find the name taken and throw.
    Expect(AssetUtility::GetDataTableAsset(dataTableName, Player().UserGroup()));
    DataTableExtension::LoadDataTable(*GameComponentCenter::DataTable, dataTableName, this);
}

void DataBase::LoadConfig(const std::string& configName) {
    const std::string assetName = AssetUtility::GetConfigAsset(configName, false);
    Expect(assetName);
    GameComponentCenter::Config->ReadData(assetName, Constant::AssetPriority::ConfigAsset, this);
}

std::string DataBase::PerWorld(std::string_view table) {
    return fmt::format("{}{}", table, Player().IsInEvent() ? "_Event" : "");
}

std::string DataBase::PerEventMap(std::string_view table) {
    return Player().IsInEvent() ? PerMap(table) : std::string(table);
}

std::string DataBase::PerMap(std::string_view table) {
    return fmt::format("{}_{}", table, Player().CurrentMapId());
}

void DataBase::ThrowMissingTable(std::string_view name) {
    throw FrameworkError("Can not get data table {}", name);
}

void DataBase::Expect(const std::string& assetName) {
    if (!m_LoadedFlag.emplace(assetName, false).second) {
        throw FrameworkError("{} has asked for '{}' already.", Name(), assetName);
    }
}

// Downloaded tables that contradict each other would otherwise fail every later start too.
void DataBase::DiscardCopies() const {
    // Goes by where the file lies, not by its flag: whatever was requested from inside the data
    // folder is removed, and assets from elsewhere stay.
    for (const auto& [assetName, isLoaded] : m_LoadedFlag) {
        if (DataFolder::IsOpen() && Files::IsInside(assetName, DataFolder::Path())) {
            Files::Remove(assetName);
        }
    }
}

bool DataBase::IsMine(const std::any& userData) const {
    // The pointer form of any_cast gives null for another type instead of throwing. It needs the
    // exact type, DataBase*, which is what `this` is in LoadDataTable and LoadConfig.
    const auto* module = std::any_cast<DataBase*>(&userData);
    return module != nullptr && *module == this;
}

template <class Success, class Failure>
void DataBase::ListenFor() {
    m_LoadSubscriber->Subscribe(this, &DataBase::OnLoadSuccess<Success>);
    m_LoadSubscriber->Subscribe(this, &DataBase::OnLoadFailure<Failure>);
}

template <class Event>
void DataBase::OnLoadSuccess(const Event& event) {
    if (IsMine(event.UserData)) {
        m_LoadedFlag[KindAndAssetOf(event).second] = true;
    }
}

template <class Event>
void DataBase::OnLoadFailure(const Event& event) {
    if (IsMine(event.UserData)) {
        const auto [kind, asset] = KindAndAssetOf(event);
        Log::Error("Can not load {0} '{1}' from '{1}' with error message '{2}'.", kind, asset, event.ErrorMessage);
        m_HasPreloadFailed = true;
    }
}

}  // namespace kelvario
