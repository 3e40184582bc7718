#pragma once

#include <any>
#include <string>

#include "engine/core/handle.h"
#include "framework/event/game_event_args.h"

// The reports of the UI module. All are queued, so a form may have closed again by the time its opening is heard of.

namespace kelvario {

class UIForm;
class UIGroup;

struct OpenUIFormSuccessEventArgs : GameEvent<OpenUIFormSuccessEventArgs> {
    int SerialId{};
    std::string UIFormAssetName{};
    Handle<kelvario::UIForm> UIForm{};
    float Duration{};
    std::any UserData{};
};

struct OpenUIFormFailureEventArgs : GameEvent<OpenUIFormFailureEventArgs> {
    int SerialId{};
    std::string UIFormAssetName{};
    std::string UIGroupName{};
    std::string ErrorMessage{};
    std::any UserData{};
};

struct CloseUIFormCompleteEventArgs : GameEvent<CloseUIFormCompleteEventArgs> {
    int SerialId{};
    std::string UIFormAssetName{};
    kelvario::UIGroup* UIGroup{};
    std::any UserData{};
};

}  // namespace kelvario
