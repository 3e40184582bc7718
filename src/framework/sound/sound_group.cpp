#include "framework/sound/sound_group.h"

#include <tuple>

#include "engine/audio/audio_source.h"

namespace kelvario {

struct SoundGroup::Agent {
    AudioSource source;
    PlaySoundParams params;
    int serialId = 0;
};

SoundGroup::SoundGroup(std::string name, bool avoidBeingReplacedBySamePriority, bool mute, float volume, int agentCount)
    : m_Name(std::move(name)),
      m_AvoidBeingReplacedBySamePriority(avoidBeingReplacedBySamePriority),
      m_Mute(mute),
      m_Volume(volume) {
    for (int index = 0; index < agentCount; ++index) {
        m_Agents.push_back(std::make_unique<Agent>());
    }
}

SoundGroup::~SoundGroup() = default;

void SoundGroup::SetMute(bool mute) {
    m_Mute = mute;
    ApplyLoudness();
}

void SoundGroup::SetVolume(float volume) {
    m_Volume = volume;
    ApplyLoudness();
}

bool SoundGroup::PlaySound(int serialId, std::shared_ptr<const AudioClip> clip, const PlaySoundParams& params) {
    Agent* agent = ChooseAgent(params.Priority);
    if (!agent) {
        return false;
    }
    agent->serialId = serialId;
    agent->params = params;
    agent->source.SetClip(std::move(clip));
    agent->source.SetTime(params.Time);
    agent->source.SetLoop(params.Loop);
    agent->source.SetPitch(params.Pitch);
    agent->source.SetPanStereo(params.PanStereo);
    ApplyLoudness();
    agent->source.Play(params.FadeInSeconds);
    return true;
}

bool SoundGroup::StopSound(int serialId, float fadeOutSeconds) {
    Agent* agent = FindAgent(serialId);
    if (agent) {
        agent->source.Stop(fadeOutSeconds);
    }
    return agent != nullptr;
}

void SoundGroup::StopAllSounds(float fadeOutSeconds) {
    for (const auto& agent : m_Agents) {
        agent->source.Stop(fadeOutSeconds);
    }
}

bool SoundGroup::IsPlaying(int serialId) const {
    return FindAgent(serialId) != nullptr;
}

SoundGroup::Agent* SoundGroup::ChooseAgent(int priority) const {
    const auto importance = [](const Agent& agent) { return std::tie(agent.params.Priority, agent.serialId); };
    Agent* weakest = nullptr;
    for (const auto& agent : m_Agents) {
        if (!agent->source.IsPlaying()) {
            return agent.get();
        }
        if (!weakest || importance(*agent) < importance(*weakest)) {
            weakest = agent.get();
        }
    }
    if (!weakest || weakest->params.Priority > priority) {
        return nullptr;
    }
    return weakest->params.Priority == priority && m_AvoidBeingReplacedBySamePriority ? nullptr : weakest;
}

SoundGroup::Agent* SoundGroup::FindAgent(int serialId) const {
    for (const auto& agent : m_Agents) {
        if (agent->serialId == serialId && agent->source.IsPlaying()) {
            return agent.get();
        }
    }
    return nullptr;
}

void SoundGroup::ApplyLoudness() {
    for (const auto& agent : m_Agents) {
        agent->source.SetMute(m_Mute || agent->params.MuteInSoundGroup);
        agent->source.SetVolume(m_Volume * agent->params.VolumeInSoundGroup);
    }
}

}  // namespace kelvario
