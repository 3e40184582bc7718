#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct sf_private_tag;

namespace kelvario {

// Reads the samples of a sound file that lies in memory. The bytes must outlive it.
class SoundDecoder {
public:
    // Throws std::runtime_error when the bytes are no mono or stereo sound.
    explicit SoundDecoder(std::string_view bytes);
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;
    ~SoundDecoder();

    int Channels() const { return m_Channels; }
    int SampleRate() const { return m_SampleRate; }
    std::int64_t FrameCount() const { return m_FrameCount; }

    void Seek(std::int64_t frame);
    // Fills as many whole frames as fit, channels interleaved, and gives the number of samples; 0 at the end.
    std::size_t Read(std::span<float> samples);

private:
    std::string_view m_Bytes;
    std::int64_t m_Position = 0;
    sf_private_tag* m_File = nullptr;
    int m_Channels = 0;
    int m_SampleRate = 0;
    std::int64_t m_FrameCount = 0;
};

}  // namespace kelvario
