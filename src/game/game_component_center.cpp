/*
 * Fills and empties the shared pointers to the game's components, and starts the crash reporter
 * and the event logger. Two lists of references name the pointers, and both the look-up and the
 * clearing run over them. OnCreate needs none of these pointers; OnStart fills them, so they are
 * of use only after it.
 */
#include "game/game_component_center.h"

#include <tuple>

#include "data/player/user_game_data_component.h"
#include "engine/core/product.h"
#include "engine/platform/json.h"
#include "engine/ui/pointer.h"
#include "framework/animation/animation_component.h"
#include "framework/base/base_component.h"
#include "framework/base/framework.h"
#include "framework/config/config_component.h"
#include "framework/config/launch_settings.h"
#include "framework/data/data_component.h"
#include "framework/data_node/data_node_component.h"
#include "framework/data_table/data_table_component.h"
#include "framework/debugger/debugger_component.h"
#include "framework/event/event_component.h"
#include "framework/fsm/fsm_component.h"
#include "framework/guide/guide_component.h"
#include "framework/io/file_system_component.h"
#include "framework/pool/object_pool_component.h"
#include "framework/procedure/procedure_component.h"
#include "framework/resource/resource_component.h"
#include "framework/scene/scene_component.h"
#include "framework/setting/setting_component.h"
#include "framework/sound/sound_component.h"
#include "framework/ui/ui_component.h"
#include "framework/web/download_component.h"
#include "framework/web/network_component.h"
#include "framework/web/web_request_component.h"
#include "game/boosters/ad_booster_component.h"
#include "game/startup/build_info_data_component.h"
#include "game/tasks/reward_task_component.h"
#include "game/user_log_data_component.h"
#include "services/ads/ads_show_component.h"
#include "services/offers/iap_component.h"
#include "services/publisher/qn_logger_sdk.h"
#include "services/sdk/game_sdk_init_component.h"
#include "services/sdk/reporting_sdks.h"
#include "services/sdk/sdk_platforms.h"

namespace kelvario {
namespace {

using Center = GameComponentCenter;

// std::tie keeps references to the static pointers themselves, so assigning to the tuple writes to
// them. A pointer added to a list is both looked up and cleared.
auto BuiltinEntries() {
    return std::tie(Center::Base, Center::Config, Center::DataNode, Center::DataTable, Center::Debugger,
                    Center::Download, Center::Event, Center::FileSystem, Center::Fsm, Center::Network,
                    Center::ObjectPool, Center::Procedure, Center::Resource, Center::Scene, Center::Setting,
                    Center::Sound, Center::UI, Center::WebRequest);
}

auto CustomEntries() {
    return std::tie(Center::Data, Center::UserGameData, Center::Task, Center::AdBooster, Center::IAP, Center::Anim,
                    Center::Guide, Center::Log, Center::AdsShow, Center::GameSdk, Center::BuildInfoData);
}

template <typename... Components>
void LookUp(std::tuple<Components*&...> entries) {
    // The component types are deduced from the pointer types, so each pointer gets the component
    // of its own class. The calls are arguments of one constructor and may run in any order, so no
    // look-up may count on another.
    entries = std::tuple(Framework::GetComponent<Components>()...);
}

template <typename... Components>
void Empty(std::tuple<Components*&...> entries) {
    // A value-initialised tuple holds null pointers.
    entries = std::tuple<Components*...>();
}

void LogSettingEvent(const std::string& eventName, const SettingComponent::EventParameters& parameters) {
    // Starts as an object, so that an event without parameters still has one to send.
    Json object = Json::object();
    for (const auto& [name, value] : parameters) {
        object[name] = value;
    }
    QNLoggerSDK::Instance().LogEvent(eventName, object);
}

}  // namespace

GameComponentCenter::~GameComponentCenter() {
    // The pointers are static and outlive this object, so they must not be left pointing to
    // components.
    Empty(BuiltinEntries());
    Empty(CustomEntries());
}

void GameComponentCenter::InitBuiltinComponents() {
    LookUp(BuiltinEntries());
}

void GameComponentCenter::InitCustomComponents() {
    LookUp(CustomEntries());
}

void GameComponentCenter::OnCreate() {
    Pointer::SetMultiTouchEnabled(false);
    // Ahead of the logger, so that the exception handler is already in place while the logger is
    // set up.
    InitCrashReporter();
    InitQNLogger();
}

void GameComponentCenter::OnStart() {
    InitBuiltinComponents();
    InitCustomComponents();
}

void GameComponentCenter::InitCrashReporter() {
    // Where there is no crash reporter this is null, and the game goes without.
    if (const auto& reporter = Sdks().CrashReporter) {
        reporter->SetDebugMode(Product::kIsDebugBuild);
        reporter->Init(LaunchSettings::Get("CrashReporterAppId"));
        reporter->EnableExceptionHandler();
    }
}

void GameComponentCenter::InitQNLogger() {
    QNLoggerSDK& logger = QNLoggerSDK::Instance();
    logger.SetBaseUrlString(LaunchSettings::Get("QNLoggerBaseUrl"));
    logger.SetAdMediation(LoggerMediationProvider::max);
    logger.SetIsDebugMode(Product::kIsDebugBuild);
    logger.SetVerboseLogging(Product::kIsDebugBuild);
    logger.SetAppsflyerDeviceId(Sdks().Attribution ? Sdks().Attribution->DeviceId() : "");
    logger.InitializeSDK();
    // Hooked up after InitializeSDK, so that setting events come to the logger only once it has
    // been started. The call is static and does not need the Setting pointer that OnStart fills.
    SettingComponent::SetEventLogger(LogSettingEvent);
}

}  // namespace kelvario
