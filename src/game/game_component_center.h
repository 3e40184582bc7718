/*
 * Gives the game static pointers to its components, so that code can reach one without searching
 * the scene. The pointers belong to the class and not to the object, which is there to take part
 * in the start and end of the scene. Code that reads them has to run between those two points or
 * test for null first. The component types are only forward declared here, so a caller must also
 * include the header of the component it calls.
 */
#pragma once

#include "engine/scene/component.h"

namespace kelvario {

class AdBoosterComponent;
class AdsShowComponent;
class AnimationComponent;
class BaseComponent;
class BuildInfoDataComponent;
class ConfigComponent;
class DataComponent;
class DataNodeComponent;
class DataTableComponent;
class DebuggerComponent;
class DownloadComponent;
class EventComponent;
class FileSystemComponent;
class FsmComponent;
class GameSdkInitComponent;
class GuideComponent;
class IAPComponent;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class ResourceComponent;
class RewardTaskComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
class UserGameDataComponent;
class UserLogDataComponent;
class WebRequestComponent;

// The one place where the game finds its components: GameComponentCenter::Event->Fire(...). It stands first on the
// entry object, so the pointers are filled before any other start hook runs, and they are emptied when the scene ends.
// A component that is missing from the scene leaves its pointer null.
class GameComponentCenter final : public Component {
public:
    ~GameComponentCenter() override;

    // Null is a constant initialiser, so even code that runs during static initialisation reads
    // null and not garbage. The pointers are raw and keep no component alive, and being static
    // they outlive this object, so they would dangle if they were not emptied.
    static inline BaseComponent* Base = nullptr;
    static inline ConfigComponent* Config = nullptr;
    static inline DataNodeComponent* DataNode = nullptr;
    static inline DataTableComponent* DataTable = nullptr;
    static inline DebuggerComponent* Debugger = nullptr;
    static inline DownloadComponent* Download = nullptr;
    static inline EventComponent* Event = nullptr;
    static inline FileSystemComponent* FileSystem = nullptr;
    static inline FsmComponent* Fsm = nullptr;
    static inline NetworkComponent* Network = nullptr;
    static inline ObjectPoolComponent* ObjectPool = nullptr;
    static inline ProcedureComponent* Procedure = nullptr;
    static inline ResourceComponent* Resource = nullptr;
    static inline SceneComponent* Scene = nullptr;
    static inline SettingComponent* Setting = nullptr;
    static inline SoundComponent* Sound = nullptr;
    static inline UIComponent* UI = nullptr;
    static inline WebRequestComponent* WebRequest = nullptr;

    // GuideItemBase uses Anim and GiftGuide uses AdBooster without a test, so both must be in the
    // scene before a guide runs.
    static inline DataComponent* Data = nullptr;
    static inline UserGameDataComponent* UserGameData = nullptr;
    static inline RewardTaskComponent* Task = nullptr;
    static inline AdBoosterComponent* AdBooster = nullptr;
    static inline IAPComponent* IAP = nullptr;
    static inline AnimationComponent* Anim = nullptr;
    static inline GuideComponent* Guide = nullptr;
    static inline UserLogDataComponent* Log = nullptr;
    static inline AdsShowComponent* AdsShow = nullptr;
    static inline GameSdkInitComponent* GameSdk = nullptr;
    static inline BuildInfoDataComponent* BuildInfoData = nullptr;

    // Static, so a call needs no instance.
    static void InitBuiltinComponents();
    static void InitCustomComponents();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static void InitCrashReporter();
    static void InitQNLogger();
};

}  // namespace kelvario
