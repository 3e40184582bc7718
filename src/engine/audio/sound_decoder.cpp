/*
 * Lets libsndfile read a sound from memory by giving it callbacks that act as a file over m_Bytes,
 * with m_Position as the file pointer. The callbacks receive this object's address, so it must
 * stay in place while the file is open. Positions for Seek are in frames, while Read counts single
 * samples.
 */
#include "engine/audio/sound_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace kelvario {
namespace {

constexpr int kMostChannels = 2;

SoundDecoder& Self(void* decoder) {
    return *static_cast<SoundDecoder*>(decoder);
}

}  // namespace

SoundDecoder::SoundDecoder(std::string_view bytes) : m_Bytes(bytes) {
    SF_VIRTUAL_IO memory{};
    memory.get_filelen = [](void* decoder) -> sf_count_t { return std::ssize(Self(decoder).m_Bytes); };
    memory.tell = [](void* decoder) -> sf_count_t { return Self(decoder).m_Position; };
    memory.seek = [](sf_count_t offset, int whence, void* decoder) -> sf_count_t {
        SoundDecoder& self = Self(decoder);
        const sf_count_t size = std::ssize(self.m_Bytes);
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.m_Position : size;
        // With 1000 bytes, an offset of -100 from the end gives 900. The clamp also matters to the
        // read callback, as string_view::copy throws when it starts beyond the end.
        return self.m_Position = std::clamp<sf_count_t>(origin + offset, 0, size);
    };
    memory.read = [](void* target, sf_count_t count, void* decoder) -> sf_count_t {
        SoundDecoder& self = Self(decoder);
        const auto copied = static_cast<sf_count_t>(self.m_Bytes.copy(
            static_cast<char*>(target), static_cast<std::size_t>(count), static_cast<std::size_t>(self.m_Position)));
        self.m_Position += copied;
        return copied;
    };

    SF_INFO info{};
    m_File = sf_open_virtual(&memory, SFM_READ, &info, this);
    if (m_File == nullptr) {
        // With no file to ask, a null handle gives the error of the failed open.
        throw std::runtime_error(sf_strerror(nullptr));
    }
    if (info.channels > kMostChannels) {
        // A constructor that throws gets no destructor call, so the file is closed here.
        sf_close(m_File);
        throw std::runtime_error("A sound must be mono or stereo.");
    }
    m_Channels = info.channels;
    m_SampleRate = info.samplerate;
    m_FrameCount = info.frames;
}

SoundDecoder::~SoundDecoder() {
    sf_close(m_File);
}

void SoundDecoder::Seek(std::int64_t frame) {
    sf_seek(m_File, std::clamp<std::int64_t>(frame, 0, m_FrameCount), SEEK_SET);
}

std::size_t SoundDecoder::Read(std::span<float> samples) {
    // libsndfile counts frames here: room for 2048 samples is 1024 stereo frames, and the result
    // is turned back into samples.
    return static_cast<std::size_t>(sf_readf_float(m_File, samples.data(), std::ssize(samples) / m_Channels) *
                                    m_Channels);
}

}  // namespace kelvario
