/*
 * Reads a sound file whole and opens a decoder on it once to learn its length. The decoder sees
 * only bytes, so Load adds the path to its error.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_decoder.h"
#include "engine/core/assets.h"

#include <fmt/core.h>

namespace kelvario {

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    std::string bytes = Assets::Read(path);
    try {
        return std::make_shared<AudioClip>(std::move(bytes));
    } catch (const std::runtime_error& error) {
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
}

AudioClip::AudioClip(std::string bytes) : m_Bytes(std::move(bytes)) {
    const SoundDecoder decoder(m_Bytes);
    // Frames count once for both channels: 96000 frames at 48000 Hz last 2 seconds, mono or
    // stereo.
    m_Length = static_cast<double>(decoder.FrameCount()) / decoder.SampleRate();
}

}  // namespace kelvario
