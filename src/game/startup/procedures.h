#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/config_component.h"
#include "framework/procedure/procedure_base.h"
#include "game/startup/asset_preload.h"
#include "util/event_subscriber.h"

// The game's start: splash, resources, preload, and then the main procedure for the rest of the run.
namespace kelvario {

class DataBase;

// Ends the game with a message and a failure code. For what it cannot start without.
void AbortStart(std::string_view reason);

// Picks the player's set of tables, and the way on by where the resources come from.
class ProcedureSplash final : public ProcedureBase {
protected:
    void OnInit() override;
    void OnEnter() override;
};

// Readies the packaged resources: the text settings, and the copy of the tables in the data folder.
class ProcedureInitResources final : public ProcedureBase {
protected:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void OnResourcesReady();

    bool initResourceComplete = false;
    bool copyDataTableComplete = false;
};

// Behind the loading view: reads the configuration and the tables, then the save, starts the SDKs, and loads what the
// first screen shows. What the game cannot do without ends it with a message, rather than leaving it loading.
class ProcedurePreload final : public ProcedureBase {
protected:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;

private:
    void StartLoading();
    void LoadConfig(const std::string& name);
    void OnLoadConfigSuccess(const LoadConfigSuccessEventArgs& event);
    void OnLoadConfigFailure(const LoadConfigFailureEventArgs& event);
    void OnGameSdkInitComplete() { _isGameSdkInitComplete = true; }
    bool IsMine(const std::any& userData) const;
    bool HasLoadedConfigAndTables() const;
    void Continue();

    EventSubscriber m_Events;
    std::vector<const DataBase*> _datas;
    std::map<std::string, bool> m_LoadedFlag;
    std::unique_ptr<AssetPreload> _assetPreload;
    bool _isGameSdkInitComplete = false;
};

// Play.
class ProcedureMain final : public ProcedureBase {
public:
    static constexpr std::string_view kIntroTemplate = "Video1/FirstEnterVideo";

    // Starts the boosters, the music and the income. On the very first start the intro calls it when it ends.
    static void OnShowMainView();

protected:
    void OnEnter() override;

private:
    void OpenMainView(std::any userData);
};

}  // namespace kelvario
