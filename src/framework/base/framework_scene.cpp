/*
 * Fills one host object with the framework's built-in components, from a type list fixed at
 * compile time. The list expands into one AddComponent call per type, so a new built-in component
 * needs its header and its name in that list.
 */
#include "framework/base/framework_scene.h"

#include "engine/scene/scene_object.h"
#include "framework/base/base_component.h"
#include "framework/config/config_component.h"
#include "framework/data_node/data_node_component.h"
#include "framework/data_table/data_table_component.h"
#include "framework/debugger/debugger_component.h"
#include "framework/event/event_component.h"
#include "framework/fsm/fsm_component.h"
#include "framework/io/file_system_component.h"
#include "framework/pool/object_pool_component.h"
#include "framework/procedure/procedure_component.h"
#include "framework/resource/resource_component.h"
#include "framework/resource/resource_updater.h"
#include "framework/scene/scene_component.h"
#include "framework/setting/setting_component.h"
#include "framework/sound/sound_component.h"
#include "framework/ui/ui_component.h"
#include "framework/web/download_component.h"
#include "framework/web/network_component.h"
#include "framework/web/web_request_component.h"

namespace kelvario {
namespace {

// A fold over the comma operator runs strictly left to right, so the order of the type arguments
// is the order of creation.
template <typename... Components>
void AddAll(SceneObject& host) {
    (host.AddComponent<Components>(), ...);
}

}  // namespace

// The base component comes first: when the scene ends, its hook shuts the modules down while all of them still stand.
void AddFrameworkComponents(SceneObject& host) {
    // The place in this list does not decide which of two modules with different priorities
    // updates first; ModulePriority does.
    AddAll<BaseComponent, ConfigComponent, DataNodeComponent, DataTableComponent, DebuggerComponent, DownloadComponent,
           EventComponent, FileSystemComponent, FsmComponent, NetworkComponent, ObjectPoolComponent, ProcedureComponent,
           ResourceComponent, ResourceUpdater, SceneComponent, SettingComponent, SoundComponent, UIComponent,
           WebRequestComponent>(host);
}

}  // namespace kelvario
