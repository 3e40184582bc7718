#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kelvario {

// A sound file (WAV or Ogg), kept as it is stored and decoded while it plays.
class AudioClip {
public:
    static constexpr std::string_view kFolder = "Res/Sounds/";
    static constexpr std::string_view kExtension = ".wav";

    static std::shared_ptr<const AudioClip> Load(const std::string& path);

    // Throws std::runtime_error when the bytes are no sound.
    explicit AudioClip(std::string bytes);

    const std::string& Bytes() const { return m_Bytes; }
    // In seconds.
    double Length() const { return m_Length; }

private:
    std::string m_Bytes;
    double m_Length = 0;
};

}  // namespace kelvario
