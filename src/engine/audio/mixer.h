#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>

namespace kelvario {

class AudioClip;

// How a voice sounds right now.
struct VoiceSettings {
    float leftGain = 1;
    float rightGain = 1;
    float pitch = 1;
    bool loop = false;
    bool isPaused = false;
};

// Adds the playing clips up to one stereo stream. The game sets voices from the main thread, and the sound card's
// thread calls Mix. A change of loudness is spread over a block, so that none clicks.
class Mixer {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    Mixer();
    ~Mixer();

    // Gives the voice's id, which is never 0. The voice ends by itself when its clip does.
    int Start(std::shared_ptr<const AudioClip> clip, double startSeconds, const VoiceSettings& settings);
    void Change(int voiceId, const VoiceSettings& settings);
    void Stop(int voiceId);

    // Left and right interleaved.
    void Mix(std::span<float> block);

private:
    class Voice;

    std::mutex m_Mutex;
    std::map<int, std::unique_ptr<Voice>> m_Voices;
    int m_LastVoiceId = 0;
};

}  // namespace kelvario
