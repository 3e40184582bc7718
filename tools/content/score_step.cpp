/*
 * Adds a build job for each score under Res/Sounds, which synthesises it and encodes it as Ogg
 * Vorbis for music or 16-bit WAV for other sounds. Scores are parsed while the jobs are being
 * added; only synthesis and encoding are left to the job. Encode has libsndfile write through the
 * callbacks of MemoryFile, and the collected bytes are the job's result.
 */
#include <fmt/core.h>
#include <sndfile.h>

#include <algorithm>

#include "content_build.h"
#include "score.h"
#include "steps.h"

namespace kelvario {
namespace {

// Part of every score's fingerprint: raise it when the same score should sound different.
constexpr std::string_view kScoreVersion = "score 1";
// Has the same extension as the scores, so it turns up among the sources and has to be skipped
// there.
constexpr const char* kInstruments = "Res/Sounds/_instruments.score";
// The Vorbis encoder works on the stack, so it is fed in pieces.
constexpr sf_count_t kSamplesPerWrite = 8192;

// A growing file in memory for the sound library to write to.
struct MemoryFile {
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }
    // The file is opened for writing only, so there is nothing to read back.
    static sf_count_t Read(void*, sf_count_t, void*) { return 0; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        // The last case is SEEK_END.
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        return Of(self).position = base + offset;
    }

    static sf_count_t Write(const void* data, sf_count_t count, void* self) {
        MemoryFile& file = Of(self);
        // The library may seek back to complete a header, so a write can land inside the file.
        // Taking the larger length keeps what follows: 4 bytes written at position 4 of 1000 leave
        // 1000.
        file.bytes.resize(std::max(Length(self), file.position + count));
        std::copy_n(static_cast<const char*>(data), count, file.bytes.begin() + file.position);
        file.position += count;
        return count;
    }

    std::string bytes;
    sf_count_t position = 0;
};

std::string Encode(const Waveform& waveform, int format) {
    // The callbacks are matched by position: length, seek, read, write, tell.
    SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, MemoryFile::Write, MemoryFile::Tell};
    SF_INFO info{};
    info.samplerate = Waveform::kSampleRate;
    info.channels = waveform.channels;
    info.format = format;
    MemoryFile memory;
    SNDFILE* file = sf_open_virtual(&access, SFM_WRITE, &info, &memory);
    if (file == nullptr) {
        throw std::runtime_error(fmt::format("cannot encode sound: {}", sf_strerror(nullptr)));
    }
    const sf_count_t total = std::ssize(waveform.samples);
    for (sf_count_t done = 0; done < total; done += kSamplesPerWrite) {
        // Counts single samples, not frames, and each call needs a multiple of the channel count;
        // the piece size suits both mono and stereo.
        sf_write_float(file, waveform.samples.data() + done, std::min(kSamplesPerWrite, total - done));
    }
    // Closing writes out what the encoder still holds, so the bytes are complete only after it.
    sf_close(file);
    return std::move(memory.bytes);
}

}  // namespace

void CompileScores(ContentBuild& build) {
    for (const std::string& path : build.Sources("Res/Sounds", ".score")) {
        if (path == kInstruments) {
            continue;
        }
        const std::string voices = build.Read(kInstruments);
        const std::string text = build.Read(path);
        const Score score = Score::Parse({{path, text}, "Score"}, {{kInstruments, voices}, "Instruments"});
        const int format = score.isMusic ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        const std::string output = path.substr(0, path.rfind('.')) + (score.isMusic ? ".ogg" : ".wav");
        // The text of all the voices is part of the fingerprint, so a change to any instrument
        // renews every score. The job holds its own copy of the score, as the loop's variables are
        // gone once it moves on.
        build.AddJob(output, fmt::format("{}{}{}", kScoreVersion, voices, text),
                     [score, format] { return Encode(Synthesise(score), format); });
    }
}

}  // namespace kelvario
