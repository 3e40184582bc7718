/*
 * Runs a state machine of stopped, playing and paused on the seconds handed to Advance. Play,
 * Stop, Pause and Resume go through FadeTo, which enters the target state at once when there is no
 * fade and otherwise leaves that to Advance. m_HasJumped tells the audio system that the voice no
 * longer matches m_Time.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/run_state.h"

#include <algorithm>
#include <cmath>

namespace kelvario {
namespace {

constexpr float kHighestPitch = 3;

}  // namespace

AudioSource::AudioSource() : m_System(&RunState<AudioSystem>()) {
    m_System->Add(*this);
}

AudioSource::~AudioSource() {
    if (m_System) {
        m_System->Remove(*this);
    }
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Stopping also rewinds and marks a jump, which makes the audio system drop the voice of the
    // old clip.
    Enter(State::Stopped);
    m_Clip = std::move(clip);
}

void AudioSource::Play(float fadeInSeconds) {
    if (m_Clip) {
        m_HasJumped = true;
        // The state is Playing from the start of the fade, because Advance moves neither time nor
        // fade in another state.
        m_State = State::Playing;
        m_Fade = 0;
        FadeTo(State::Playing, fadeInSeconds);
    }
}

void AudioSource::Stop(float fadeOutSeconds) {
    // A paused source would never finish a fade, so it stops at once.
    FadeTo(State::Stopped, IsPlaying() ? fadeOutSeconds : 0);
}

void AudioSource::Pause(float fadeOutSeconds) {
    if (IsPlaying()) {
        FadeTo(State::Paused, fadeOutSeconds);
    }
}

void AudioSource::Resume(float fadeInSeconds) {
    // Also true while still fading out towards the pause. The new fade then starts from the
    // loudness reached: from 0.5, a fade of 2 seconds takes 1.
    if (m_StateAfterFade == State::Paused) {
        m_State = State::Playing;
        FadeTo(State::Playing, fadeInSeconds);
    }
}

void AudioSource::SetTime(double seconds) {
    m_Time = std::clamp(seconds, 0.0, Length());
    m_HasJumped = true;
}

double AudioSource::Length() const {
    return m_Clip ? m_Clip->Length() : 0;
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = std::clamp(pitch, 0.0F, kHighestPitch);
}

float AudioSource::AudibleVolume() const {
    return m_Mute ? 0 : std::clamp(m_Volume, 0.0F, 1.0F) * m_Fade;
}

void AudioSource::FadeTo(State state, float seconds) {
    m_StateAfterFade = state;
    m_FadeSeconds = seconds;
    if (seconds <= 0) {
        Enter(state);
    }
}

void AudioSource::Enter(State state) {
    m_State = state;
    m_StateAfterFade = state;
    m_Fade = state == State::Playing ? 1 : 0;
    m_FadeSeconds = 0;
    if (state == State::Stopped) {
        SetTime(0);
    }
}

void AudioSource::Advance(double seconds) {
    if (!IsPlaying()) {
        return;
    }
    m_Time += seconds * m_Pitch;
    // A clip without length stops even when looping, since fmod by 0 below would make the time
    // NaN.
    if (m_Time >= Length() && (!m_Loop || Length() <= 0)) {
        Enter(State::Stopped);
        // The voice is left to reach its own end.
        m_HasJumped = false;
        return;
    }
    // Keeps the overshoot of a loop: 2.5 seconds into a clip of 2 becomes 0.5.
    m_Time = std::fmod(m_Time, Length());

    if (m_FadeSeconds > 0) {
        // Fades run on unpitched seconds: 0.1 of a fade of 0.5 moves m_Fade by 0.2.
        const float step = static_cast<float>(seconds) / m_FadeSeconds;
        m_Fade += m_StateAfterFade == State::Playing ? step : -step;
        if (m_StateAfterFade == State::Playing ? m_Fade >= 1 : m_Fade <= 0) {
            Enter(m_StateAfterFade);
        }
    }
}

}  // namespace kelvario
