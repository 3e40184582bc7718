/*
 * Mirrors each audio source into a mixer voice once a frame and then moves the source along. The
 * device is opened on a thread of its own, and a nonzero m_Device is the sign that voices are
 * wanted. From then on SDL's audio thread pulls blocks out of the mixer through FillBlock, so the
 * mixer is what the two sides share, and the device has to be closed before the mixer is
 * destroyed.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clocks.h"
#include "engine/core/frame_loop.h"
#include "engine/core/run_state.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace kelvario {
namespace {

// About 20 ms.
constexpr int kFramesPerBlock = 1024;

// SDL counts in bytes: 1024 stereo frames of floats are 8192 bytes, or 2048 samples.
void FillBlock(void* mixer, Uint8* stream, int byteCount) {
    static_cast<Mixer*>(mixer)->Mix(
        {reinterpret_cast<float*>(stream), static_cast<std::size_t>(byteCount) / sizeof(float)});
}

VoiceSettings SettingsOf(const AudioSource& source) {
    const float pan = std::clamp(source.PanStereo(), -1.0F, 1.0F);
    return {
        .leftGain = source.AudibleVolume() * std::min(1.0F, 1 - pan),
        .rightGain = source.AudibleVolume() * std::min(1.0F, 1 + pan),
        .pitch = source.Pitch(),
        .loop = source.Loop(),
        .isPaused = source.IsPaused(),
    };
}

}  // namespace

AudioSystem::AudioSystem() {
    FrameLoop::Add(FramePhase::End, [this] { Update(); });
}

AudioSystem::~AudioSystem() {
    CloseDevice();
}

void AudioSystem::Remove(AudioSource& source) {
    // An id of 0 matches no voice, so a source without one needs no test.
    m_Mixer.Stop(source.m_VoiceId);
    std::erase(m_Sources, &source);
}

void AudioSystem::Update() {
    for (AudioSource* source : m_Sources) {
        // Following comes before advancing, so a new voice starts at the time that was set and not
        // a frame later. A source already playing when the device appears gets its voice here, at
        // its current position.
        if (m_Device != 0) {
            Follow(*source);
        }
        source->Advance(Time::RealDelta());
    }
}

// A source that has simply run out leaves its voice to ring out, since the sound card is a little behind the game.
void AudioSystem::Follow(AudioSource& source) {
    if (std::exchange(source.m_HasJumped, false)) {
        // Clearing the id lets the code below start a new voice at the new time.
        m_Mixer.Stop(std::exchange(source.m_VoiceId, 0));
    }
    if (!source.IsPlaying() && !source.IsPaused()) {
        source.m_VoiceId = 0;
    } else if (source.m_VoiceId != 0) {
        m_Mixer.Change(source.m_VoiceId, SettingsOf(source));
    } else {
        // The clip is set here: Play does nothing without one, and SetClip stops the source first.
        source.m_VoiceId = m_Mixer.Start(source.Clip(), source.Time(), SettingsOf(source));
    }
}

// A sound server can take a good part of a second to answer, which the start does not wait for.
void AudioSystem::OpenDevice() {
    // The thread stays joinable until CloseDevice, so a second call does nothing, even after a
    // failed attempt.
    if (!m_Opener.joinable()) {
        m_Opener = std::thread([this] { OpenDeviceAndWait(); });
    }
}

void AudioSystem::OpenDeviceAndWait() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    SDL_AudioSpec format{};
    format.freq = Mixer::kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = Mixer::kChannels;
    format.samples = kFramesPerBlock;
    format.callback = FillBlock;
    format.userdata = &m_Mixer;
    m_Device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // SDL opens a device paused. This sets it going, unless the game was suspended in the
    // meantime.
    SetSuspended(m_IsSuspended);
}

void AudioSystem::CloseDevice() {
    if (!m_Opener.joinable()) {
        return;
    }
    // Only after the join is m_Device settled; before it, the thread could still open a device
    // that nobody would close.
    m_Opener.join();
    if (m_Device != 0) {
        SDL_CloseAudioDevice(m_Device.exchange(0));
    }
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioSystem::SetSuspended(bool isSuspended) {
    m_IsSuspended = isSuspended;
    if (m_Device != 0) {
        SDL_PauseAudioDevice(m_Device, isSuspended ? 1 : 0);
    }
}

void Audio::OpenDevice() {
    RunState<AudioSystem>().OpenDevice();
}

void Audio::CloseDevice() {
    RunState<AudioSystem>().CloseDevice();
}

void Audio::SetSuspended(bool isSuspended) {
    RunState<AudioSystem>().SetSuspended(isSuspended);
}

}  // namespace kelvario
