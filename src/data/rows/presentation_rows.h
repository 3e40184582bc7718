#pragma once

#include "data/rows/data_row.h"

namespace kelvario {

// A tutorial guide.
struct DRGuideItem : DataRow<DRGuideItem> {
    int Id = 0;
    std::string GuideClassName;
    int Priority = 0;
    int LimitAppearCount = 0;
    bool GuideSwitch = false;

    KV_ROW_COLUMNS(GuideItem, Id, GuideClassName, Priority, LimitAppearCount, GuideSwitch)
};

// A sound or a piece of music.
struct DRSound : DataRow<DRSound> {
    int Id = 0;
    std::string Name;
    int SoundGroupId = 0;
    int SoundPlayParamId = 0;

    KV_ROW_COLUMNS(Sound, Id, Name, SoundGroupId, SoundPlayParamId)
};

// Sounds that share voices and a volume.
struct DRSoundGroup : DataRow<DRSoundGroup> {
    int Id = 0;
    std::string Name;
    int SoundAgentCount = 0;
    bool AvoidBeingReplacedBySamePriority = false;
    bool Mute = false;
    float Volume = 0;

    KV_ROW_COLUMNS(SoundGroup, Id, Name, SoundAgentCount, AvoidBeingReplacedBySamePriority, Mute, Volume)
};

// A way to play a sound.
struct DRSoundPlayParam : DataRow<DRSoundPlayParam> {
    int Id = 0;
    float Time = 0;
    bool Mute = false;
    bool Loop = false;
    int Priority = 0;
    float Volume = 0;
    float FadeInSeconds = 0;
    float Pitch = 0;
    float PanStereo = 0;
    float SpatialBlend = 0;
    float MaxDistance = 0;
    float DopplerLevel = 0;

    KV_ROW_COLUMNS(SoundPlayParam, Id, Time, Mute, Loop, Priority, Volume, FadeInSeconds, Pitch, PanStereo,
                   SpatialBlend, MaxDistance, DopplerLevel)
};

// A form that can be opened by id.
struct DRUIForm : DataRow<DRUIForm> {
    int Id = 0;
    std::string Name;
    int UIGroupId = 0;
    int AssetId = 0;
    bool AllowMultiInstance = false;
    bool PauseCoveredUIForm = false;

    KV_ROW_COLUMNS(UIForm, Id, Name, UIGroupId, AssetId, AllowMultiInstance, PauseCoveredUIForm)
};

// A layer of forms.
struct DRUIGroup : DataRow<DRUIGroup> {
    int Id = 0;
    std::string Name;
    int Depth = 0;

    KV_ROW_COLUMNS(UIGroup, Id, Name, Depth)
};

}  // namespace kelvario
