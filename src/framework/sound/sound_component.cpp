/*
 * Loads a sound's asset and then hands the clip to the group it was meant for. The set of ids
 * being loaded links the two steps: stopping a sound takes its id out, and a clip that arrives
 * without its id is dropped. Once a sound has started, its group answers for it.
 */
#include "framework/sound/sound_component.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "framework/base/framework.h"
#include "framework/resource/resource_component.h"

namespace kelvario {

bool SoundComponent::AddSoundGroup(const std::string& soundGroupName, bool avoidBeingReplacedBySamePriority, bool mute,
                                   float volume, int agentCount) {
    if (HasSoundGroup(soundGroupName)) {
        return false;
    }
    // Each group is held by pointer, so one found earlier stays where it is when the vector grows,
    // as the load callback in PlaySound needs.
    m_SoundGroups.push_back(
        std::make_unique<SoundGroup>(soundGroupName, avoidBeingReplacedBySamePriority, mute, volume, agentCount));
    return true;
}

SoundGroup* SoundComponent::GetSoundGroup(std::string_view soundGroupName) const {
    const auto found = std::ranges::find(m_SoundGroups, soundGroupName, &SoundGroup::Name);
    return found == m_SoundGroups.end() ? nullptr : found->get();
}

int SoundComponent::PlaySound(const std::string& soundAssetName, std::string_view soundGroupName, int priority,
                              const PlaySoundParams& params) {
    const int serialId = ++m_Serial;
    SoundGroup* group = GetSoundGroup(soundGroupName);
    if (!group) {
        Log::Error("Can not play '{}': there is no sound group '{}'.", soundAssetName, soundGroupName);
        // The id is used up all the same, and it is neither loading nor playing.
        return serialId;
    }
    const auto onLoaded = [this, serialId, group, params](std::shared_ptr<const AudioClip> clip, float) {
        if (m_SoundsBeingLoaded.erase(serialId) > 0) {
            group->PlaySound(serialId, std::move(clip), params);
        }
    };
    const auto onFailed = [this, serialId](LoadResourceStatus, const std::string& errorMessage) {
        m_SoundsBeingLoaded.erase(serialId);
        Log::Error("Can not play a sound: {}", errorMessage);
    };
    Framework::Require<ResourceComponent>().LoadAsset<AudioClip>(this, soundAssetName, {onLoaded, onFailed}, priority);
    m_SoundsBeingLoaded.insert(serialId);
    return serialId;
}

bool SoundComponent::StopSound(int serialId, float fadeOutSeconds) {
    // A sound still loading is dealt with by the erase alone; otherwise the groups are asked in
    // turn until one has stopped it.
    return m_SoundsBeingLoaded.erase(serialId) > 0 || std::ranges::any_of(m_SoundGroups, [&](const auto& group) {
               return group->StopSound(serialId, fadeOutSeconds);
           });
}

void SoundComponent::StopAllSounds(float fadeOutSeconds) {
    // Clips still on their way now arrive without an id and start nothing.
    m_SoundsBeingLoaded.clear();
    for (const auto& group : m_SoundGroups) {
        group->StopAllSounds(fadeOutSeconds);
    }
}

bool SoundComponent::IsPlayingSound(int serialId) const {
    return std::ranges::any_of(m_SoundGroups, [serialId](const auto& group) { return group->IsPlaying(serialId); });
}

}  // namespace kelvario
