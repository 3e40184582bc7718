/*
 * Mixes voices that each decode, resample and fade their own clip. One mutex guards the map and
 * the settings in it, as the game thread and the sound card's thread both use them. Change and
 * Stop only leave a note in the voice; the next Mix acts on it and erases voices that are done.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_decoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace kelvario {
namespace {

constexpr std::size_t kDecodedSamples = 2048;

struct Frame {
    float left = 0;
    float right = 0;
};

}  // namespace

// One playing clip. It steps through the clip at its own rate and draws a straight line between
// two neighbouring frames for each output frame.
class Mixer::Voice {
public:
    Voice(std::shared_ptr<const AudioClip> clip, double startSeconds, const VoiceSettings& start)
        : settings(start),
          m_Clip(std::move(clip)),
          m_Decoder(m_Clip->Bytes()),
          m_Gain{start.leftGain, start.rightGain} {
        // Reading the first frames comes after the seek, and settings are already in place because
        // Refill looks at the loop flag.
        m_Decoder.Seek(std::llround(startSeconds * m_Decoder.SampleRate()));
        m_Current = NextFrame();
        m_Next = NextFrame();
    }

    VoiceSettings settings;
    bool isStopping = false;

    // False once the voice has nothing more to give.
    bool AddTo(std::span<float> block) {
        const bool isSilenced = isStopping || settings.isPaused;
        // A stopped or paused voice first gets one block in which its gain falls to 0. After that
        // a paused voice stays where it is in the clip, and a stopped one is given up.
        if (isSilenced && m_Gain.left == 0 && m_Gain.right == 0) {
            return !isStopping;
        }
        const Frame target = isSilenced ? Frame{} : Frame{settings.leftGain, settings.rightGain};
        // Clip frames per output frame: a 44100 Hz clip moves 0.91875 at pitch 1 and 1.8375 at
        // pitch 2.
        const double step = static_cast<double>(settings.pitch) * m_Decoder.SampleRate() / kSampleRate;
        for (std::size_t i = 0; i + 1 < block.size(); i += kChannels) {
            const float ramp = static_cast<float>(i) / static_cast<float>(block.size());
            const auto between = static_cast<float>(m_Between);
            block[i] += std::lerp(m_Current.left, m_Next.left, between) * std::lerp(m_Gain.left, target.left, ramp);
            block[i + 1] +=
                std::lerp(m_Current.right, m_Next.right, between) * std::lerp(m_Gain.right, target.right, ramp);
            // A step above 1 passes several clip frames for one output frame, and each has to be
            // read to stay in order.
            for (m_Between += step; m_Between >= 1; m_Between -= 1) {
                m_Current = std::exchange(m_Next, NextFrame());
            }
        }
        // The next block's ramp begins where this one was heading, which keeps the gain
        // continuous.
        m_Gain = target;
        return !m_HasEnded && !isStopping;
    }

private:
    Frame NextFrame() {
        // Past the end the voice yields silence, so the rest of the block can be filled as usual.
        if (m_Unread.empty() && !Refill()) {
            return {};
        }
        const auto channels = static_cast<std::size_t>(m_Decoder.Channels());
        // A mono clip has its only sample at index 0, which then serves both sides; in stereo the
        // right one is at index 1.
        const Frame frame{m_Unread[0], m_Unread[channels - 1]};
        m_Unread = m_Unread.subspan(channels);
        return frame;
    }

    bool Refill() {
        std::size_t count = m_HasEnded ? 0 : m_Decoder.Read(m_Decoded);
        // The second read also gives 0 for an empty sound, which ends the voice instead of looping
        // forever. Once ended, it stays so even if looping is switched on later.
        if (count == 0 && settings.loop && !m_HasEnded) {
            m_Decoder.Seek(0);
            count = m_Decoder.Read(m_Decoded);
        }
        m_Unread = std::span(m_Decoded).first(count);
        m_HasEnded = count == 0;
        return !m_HasEnded;
    }

    // Must be declared before m_Decoder, which reads the clip's bytes and is built after it and
    // destroyed before it.
    std::shared_ptr<const AudioClip> m_Clip;
    SoundDecoder m_Decoder;
    std::array<float, kDecodedSamples> m_Decoded{};
    std::span<const float> m_Unread;
    // The output lies m_Between of the way from one frame of the clip to the next.
    Frame m_Current;
    Frame m_Next;
    double m_Between = 0;
    Frame m_Gain;
    bool m_HasEnded = false;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

int Mixer::Start(std::shared_ptr<const AudioClip> clip, double startSeconds, const VoiceSettings& settings) {
    // Built before the lock is taken, so that opening and decoding the clip do not hold up the
    // sound card's thread.
    auto voice = std::make_unique<Voice>(std::move(clip), startSeconds, settings);
    const std::scoped_lock lock(m_Mutex);
    m_Voices.emplace(++m_LastVoiceId, std::move(voice));
    return m_LastVoiceId;
}

void Mixer::Change(int voiceId, const VoiceSettings& settings) {
    const std::scoped_lock lock(m_Mutex);
    // The voice may have ended and been erased by Mix while the game still held its id.
    if (const auto found = m_Voices.find(voiceId); found != m_Voices.end()) {
        found->second->settings = settings;
    }
}

void Mixer::Stop(int voiceId) {
    const std::scoped_lock lock(m_Mutex);
    if (const auto found = m_Voices.find(voiceId); found != m_Voices.end()) {
        found->second->isStopping = true;
    }
}

void Mixer::Mix(std::span<float> block) {
    // Voices add to what is in the block, so it has to start as silence.
    std::ranges::fill(block, 0.0F);
    const std::scoped_lock lock(m_Mutex);
    std::erase_if(m_Voices, [block](const auto& voice) { return !voice.second->AddTo(block); });
    for (float& sample : block) {
        // Voices can sum past full scale: two samples of 0.75 make 1.5, which becomes 1.
        sample = std::clamp(sample, -1.0F, 1.0F);
    }
}

}  // namespace kelvario
