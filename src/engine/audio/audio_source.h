#pragma once

#include "engine/core/handle.h"

#include <memory>

namespace kelvario {

class AudioClip;
class AudioSystem;

// Plays one clip at a time. Its state follows the game's unscaled time and not the sound card, so the game behaves
// the same with and without one.
class AudioSource {
public:
    AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    // Stops what is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return m_Clip; }

    // Starts at Time(), which is 0 unless it was set after the last stop.
    void Play(float fadeInSeconds = 0);
    void Stop(float fadeOutSeconds = 0);
    void Pause(float fadeOutSeconds = 0);
    void Resume(float fadeInSeconds = 0);
    // True while fading out, false while paused.
    bool IsPlaying() const { return m_State == State::Playing; }
    bool IsPaused() const { return m_State == State::Paused; }

    // The position in the clip and the clip's length, in seconds.
    double Time() const { return m_Time; }
    void SetTime(double seconds);
    double Length() const;

    bool Mute() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    // 0 to 1.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = volume; }
    // 1 is the recorded speed; 2 is an octave higher.
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    // -1 (left) to 1 (right).
    float PanStereo() const { return m_PanStereo; }
    void SetPanStereo(float pan) { m_PanStereo = pan; }

    // What reaches the speakers: the volume with muting and fading applied.
    float AudibleVolume() const;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };

    void FadeTo(State state, float seconds);
    void Enter(State state);
    void Advance(double seconds);

    Handle<AudioSystem> m_System;
    std::shared_ptr<const AudioClip> m_Clip;
    State m_State = State::Stopped;
    State m_StateAfterFade = State::Stopped;
    double m_Time = 0;
    float m_Fade = 1;
    float m_FadeSeconds = 0;
    bool m_Mute = false;
    bool m_Loop = false;
    float m_Volume = 1;
    float m_Pitch = 1;
    float m_PanStereo = 0;
    // The mixer's voice that follows this source; 0 for none.
    int m_VoiceId = 0;
    // Set when the voice has to start again from m_Time.
    bool m_HasJumped = false;
};

}  // namespace kelvario
