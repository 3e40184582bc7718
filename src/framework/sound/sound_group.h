#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kelvario {

class AudioClip;

// How one sound is to be played. The game is flat, so the last three have no effect on what is heard.
struct PlaySoundParams {
    float Time = 0;
    bool MuteInSoundGroup = false;
    bool Loop = false;
    int Priority = 0;
    float VolumeInSoundGroup = 1;
    float FadeInSeconds = 0;
    float Pitch = 1;
    float PanStereo = 0;
    float SpatialBlend = 0;
    float MaxDistance = 100;
    float DopplerLevel = 1;
};

// A fixed number of voices with one volume and one mute switch. When all are busy, a new sound takes the voice of the
// least important one, the oldest among equals, or is dropped.
class SoundGroup {
public:
    SoundGroup(std::string name, bool avoidBeingReplacedBySamePriority, bool mute, float volume, int agentCount);
    ~SoundGroup();

    const std::string& Name() const { return m_Name; }
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

    // False when no voice could be had.
    bool PlaySound(int serialId, std::shared_ptr<const AudioClip> clip, const PlaySoundParams& params);
    bool StopSound(int serialId, float fadeOutSeconds);
    void StopAllSounds(float fadeOutSeconds);
    bool IsPlaying(int serialId) const;

private:
    struct Agent;

    Agent* ChooseAgent(int priority) const;
    Agent* FindAgent(int serialId) const;
    void ApplyLoudness();

    std::string m_Name;
    bool m_AvoidBeingReplacedBySamePriority;
    bool m_Mute;
    float m_Volume;
    std::vector<std::unique_ptr<Agent>> m_Agents;
};

}  // namespace kelvario
