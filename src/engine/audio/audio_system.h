#pragma once

#include "engine/audio/mixer.h"
#include "engine/core/handle.h"

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace kelvario {

class AudioSource;

// Moves every audio source along once a frame and, when there is a sound card, has the mixer follow them.
// Internal to the audio code.
class AudioSystem : public Tracked {
public:
    AudioSystem();
    ~AudioSystem();

    void Add(AudioSource& source) { m_Sources.push_back(&source); }
    void Remove(AudioSource& source);

    void OpenDevice();
    void CloseDevice();
    void SetSuspended(bool isSuspended);

private:
    void Update();
    void Follow(AudioSource& source);
    void OpenDeviceAndWait();

    std::vector<AudioSource*> m_Sources;
    Mixer m_Mixer;
    std::thread m_Opener;
    // 0 while there is none.
    std::atomic<std::uint32_t> m_Device = 0;
    std::atomic<bool> m_IsSuspended = false;
};

}  // namespace kelvario
