/*
 * Checks mixing sample by sample on generated ramps, then follows one source through fades, pauses
 * and stops in simulated time. The ramp clips are WAV data built in memory, and their heights show
 * which frame of the clip is heard at which moment.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "support/engine_test.h"

#include <cstdlib>
#include <vector>

namespace kelvario {
namespace {

using AudioTest = EngineTest;

// One step of a 16-bit sample. Being a power of two, it divides out without rounding, so the tests
// can compare floats for equality.
constexpr float kStep = 1.0F / 32768;

// A mono clip at the mixer's rate whose n-th sample is n steps high.
std::shared_ptr<const AudioClip> Ramp(int frames) {
    std::string wav;
    // Copies the lowest bytes of the int first, as WAV wants them; this relies on a little-endian
    // machine.
    const auto put = [&](int value, int byteCount) { wav.append(reinterpret_cast<const char*>(&value), byteCount); };
    wav += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the 44 header bytes count as 36, plus two
    // per sample.
    put(36 + 2 * frames, 4);
    wav += "WAVEfmt ";
    for (const auto& [value, byteCount] :
         {std::pair{16, 4}, {1, 2}, {1, 2}, {Mixer::kSampleRate, 4}, {2 * Mixer::kSampleRate, 4}, {2, 2}, {16, 2}}) {
        put(value, byteCount);
    }
    wav += "data";
    put(2 * frames, 4);
    for (int frame = 0; frame < frames; ++frame) {
        put(frame, 2);
    }
    return std::make_shared<AudioClip>(wav);
}

// The left channel of the next frames, in steps.
std::vector<float> Listen(Mixer& mixer, std::size_t frames) {
    std::vector<float> block(frames * Mixer::kChannels);
    mixer.Mix(block);
    std::vector<float> left;
    for (std::size_t i = 0; i < block.size(); i += Mixer::kChannels) {
        left.push_back(block[i] / kStep);
    }
    return left;
}

TEST_F(AudioTest, TheMixerLoopsWithoutASeamChangesPitchAndAddsVoices) {
    // At half pitch the mixer interpolates between samples. At pitch 2 the loop reads 0, 2, 0, 2,
    // which the left gain halves to 0, 1, 0, 1.
    const std::vector<std::pair<VoiceSettings, std::vector<float>>> cases{
        {{}, {0, 1, 2, 3, 0, 0, 0}},
        {{.loop = true}, {0, 1, 2, 3, 0, 1, 2}},
        {{.pitch = 0.5F}, {0, 0.5F, 1, 1.5F, 2, 2.5F, 3}},
        {{.leftGain = 0.5F, .pitch = 2, .loop = true}, {0, 1, 0, 1, 0, 1, 0}},
    };
    for (const auto& [settings, expected] : cases) {
        Mixer mixer;
        mixer.Start(Ramp(4), 0, settings);
        EXPECT_EQ(Listen(mixer, 7), expected);
    }

    Mixer mixer;
    const int first = mixer.Start(Ramp(4), 0, {.loop = true});
    mixer.Start(Ramp(4), 0, {.loop = true});
    EXPECT_EQ(Listen(mixer, 4), (std::vector<float>{0, 2, 4, 6}));
    mixer.Stop(first);
    // Four frames are one whole turn of the loop, so after this discarded block the remaining
    // voice starts at 0 again.
    Listen(mixer, 4);
    EXPECT_EQ(Listen(mixer, 4), (std::vector<float>{0, 1, 2, 3}));
}

TEST_F(AudioTest, ASourcePlaysFadesAndPausesWithoutASoundCard) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Audio::OpenDevice();
    Audio::CloseDevice();
    unsetenv("SDL_AUDIODRIVER");

    AudioSource source;
    // Half a second of sound at pitch 2 lasts 0.25 s: still playing at 0.2 s, over at 0.3 s.
    source.SetClip(Ramp(Mixer::kSampleRate / 2));
    source.SetPitch(2);
    source.Play();
    RunSeconds(0.2);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play(1);
    RunSeconds(0.5);
    EXPECT_NEAR(source.AudibleVolume(), 0.5, 0.02);
    source.Pause(1);
    // The fade down starts from half volume, so 0.6 s must be enough for it although a full fade
    // takes 1 s.
    RunSeconds(0.6);
    ASSERT_TRUE(source.IsPaused());
    const double pausedAt = source.Time();
    RunSeconds(0.1);
    source.Resume();
    EXPECT_EQ(source.Time(), pausedAt);
    EXPECT_EQ(source.AudibleVolume(), 1);

    source.Stop(0.5);
    RunSeconds(0.4);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THROW(AudioClip("no sound"), std::runtime_error);
}

}  // namespace
}  // namespace kelvario
