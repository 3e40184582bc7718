#include "framework/data_table/data_table_component.h"
#include "framework/resource/resource_component.h"
#include "game/game_component_center.h"
#include "game/startup/procedures.h"
#include "util/text/text_settings_helper.h"

namespace kelvario {

void ProcedureInitResources::OnEnter() {
    initResourceComplete = false;
    GameComponentCenter::Resource->InitResources(this, [this] { OnResourcesReady(); });
}

void ProcedureInitResources::OnResourcesReady() {
    // Without its settings, text is drawn with the defaults. That is no reason to wait.
    TextSettingsHelper::LoadRuntimeSettings([this](bool /*isInstalled*/) { initResourceComplete = true; }, this);
    try {
        GameComponentCenter::DataTable->CopyAllLocalDataTable([this] { copyDataTableComplete = true; });
    } catch (const std::exception& error) {
        AbortStart(error.what());
    }
}

void ProcedureInitResources::OnUpdate(float, float) {
    if (initResourceComplete && copyDataTableComplete) {
        ChangeState<ProcedurePreload>();
    }
}

}  // namespace kelvario
