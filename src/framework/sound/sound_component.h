#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/framework_component.h"
#include "framework/base/framework_module.h"
#include "framework/sound/sound_group.h"

namespace kelvario {

// Plays sound assets in named groups. A sound starts once its asset has loaded, and can be stopped before that.
// The game goes through SoundExtension, which knows the sound table.
class SoundComponent final : public FrameworkComponent, public FrameworkModule {
public:
    // False when the name is taken.
    bool AddSoundGroup(const std::string& soundGroupName, bool avoidBeingReplacedBySamePriority, bool mute,
                       float volume, int agentCount);
    bool HasSoundGroup(std::string_view soundGroupName) const { return GetSoundGroup(soundGroupName) != nullptr; }
    SoundGroup* GetSoundGroup(std::string_view soundGroupName) const;

    // Answers the sound's serial id. An unknown group or a failed load is logged.
    int PlaySound(const std::string& soundAssetName, std::string_view soundGroupName, int priority = 0,
                  const PlaySoundParams& params = {});

    // False when that sound is neither loading nor playing.
    bool StopSound(int serialId, float fadeOutSeconds = 0);
    void StopAllSounds(float fadeOutSeconds = 0);

    bool IsLoadingSound(int serialId) const { return m_SoundsBeingLoaded.contains(serialId); }
    bool IsPlayingSound(int serialId) const;

    void Shutdown() override { StopAllSounds(); }

private:
    std::vector<std::unique_ptr<SoundGroup>> m_SoundGroups;
    std::set<int> m_SoundsBeingLoaded;
    int m_Serial = 0;
};

}  // namespace kelvario
