#include "data/player/user_game_data_component.h"
#include "engine/core/log.h"
#include "engine/core/product.h"
#include "engine/engine.h"
#include "framework/base/base_component.h"
#include "framework/resource/resource_component.h"
#include "game/game_component_center.h"
#include "game/startup/build_info_data_component.h"
#include "game/startup/procedures.h"
#include "game/startup/update_procedures.h"
#include "services/publisher/quillon_sdk.h"

namespace kelvario {

void AbortStart(std::string_view reason) {
    if (Engine::RequestedQuit()) {
        return;
    }
    const std::string message =
        fmt::format("{} cannot start: {} Please install it again; your progress is kept.", Product::kName, reason);
    Log::Fatal("{}", message);
    Engine::RequestQuit(1, message);
}

void ProcedureSplash::OnInit() {
    Player().InitUserGroup();
}

void ProcedureSplash::OnEnter() {
    GameComponentCenter::BuildInfoData->InitBuildInfo();
    if (GameComponentCenter::Base->EditorResourceMode()) {
        ChangeState<ProcedurePreload>();
    } else if (GameComponentCenter::Resource->ResourceMode() == ResourceMode::Package) {
        ChangeState<ProcedureInitResources>();
    } else {
        ChangeState<ProcedureCheckVersion>();
    }
    QuillonSdk::Instance().ShowIDFAView(Product::kName);
}

}  // namespace kelvario
