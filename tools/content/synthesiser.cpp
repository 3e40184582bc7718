/*
 * Turns a score into samples. Synthesise plays each note into a tone of its own, mixes the tones
 * into one or two channels, adds reverb, and interleaves the channels into a waveform. A loop has
 * its tail folded back onto its start, while any other sound has its silent end cut off. The
 * channels are sized once, before mixing, so that every note and the reverb fit.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

#include "score.h"

namespace kelvario {
namespace {

using Channel = std::vector<float>;

constexpr double kRate = Waveform::kSampleRate;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestPartial = 14000;
constexpr double kReverbSeconds = 2.5;
// Serves both as the lowest peak that Normalise assumes and as the level below which TrimSilence
// cuts.
constexpr float kSilence = 0.002f;
// Pitch bends are followed in steps of this many samples.
constexpr std::size_t kControlBlock = 16;

std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kRate));
}

// The bend is in semitones and fades exponentially. A bend of 12 starts an octave high, and after
// `bendTime` seconds about 4.4 semitones are left.
double FrequencyAt(const Note& note, std::size_t frame) {
    const double bend = note.instrument.bend * std::exp(-(frame / kRate) / note.instrument.bendTime);
    return note.frequency * std::exp2(bend / 12);
}

// The factor by which the level shrinks each frame. Higher partials die faster: with damping 0.5,
// a ratio of 3 gives speed 2, so the partial fades twice as fast as the fundamental. A decay of
// zero means no fading.
double DecayPerFrame(const Instrument& instrument, double ratio) {
    const double speed = 1 + instrument.damping * std::max(0.0, ratio - 1);
    return instrument.decay > 0 ? std::exp(-speed / (instrument.decay * kRate)) : 1;
}

// A sine as a point that turns and shrinks, which is far cheaper than calling sin for every sample.
void AddPartial(const Note& note, Instrument::Partial partial, Channel& tone) {
    const double decay = DecayPerFrame(note.instrument, partial.ratio);
    double x = partial.level;
    double y = 0;
    double cosine = 0;
    double sine = 0;
    for (std::size_t frame = 0; frame < tone.size(); ++frame) {
        // An unbent note needs its rotation only once. The decay is part of the rotation, so one
        // step both turns and shrinks the point.
        if (frame == 0 || (note.instrument.bend != 0 && frame % kControlBlock == 0)) {
            const double angle = kTurn * FrequencyAt(note, frame) * partial.ratio / kRate;
            cosine = decay * std::cos(angle);
            sine = decay * std::sin(angle);
        }
        // y starts at 0, so the partial begins without a click.
        tone[frame] += static_cast<float>(y);
        // x must keep its old value until y has been worked out.
        const double turnedX = x * cosine - y * sine;
        y = x * sine + y * cosine;
        x = turnedX;
    }
}

// White noise through a band-pass filter.
void AddNoise(const Note& note, Channel& tone) {
    constexpr double kHighestCentre = 6000;
    // The seed comes from the start frame, so the same score gives the same noise on every run,
    // while notes that start at different frames differ.
    std::minstd_rand random(static_cast<unsigned>(Frames(note.start) + 1));
    const double decay = DecayPerFrame(note.instrument, 1);
    double level = note.instrument.noise;
    double low = 0;
    double band = 0;
    for (std::size_t frame = 0; frame < tone.size(); ++frame) {
        // The filter becomes unstable when its tuning grows too large, so the centre is capped.
        const double tuning = kTurn * std::min(FrequencyAt(note, frame), kHighestCentre) / kRate;
        const double white = 2.0 * random() / std::minstd_rand::max() - 1;
        // `band` uses the `low` just updated; the order is part of the filter.
        low += tuning * band;
        band += tuning * (white - low - band);
        tone[frame] += static_cast<float>(band * level);
        level *= decay;
    }
}

Channel Play(const Note& note) {
    const Instrument& instrument = note.instrument;
    Channel tone(Frames(note.length + instrument.release));
    for (const Instrument::Partial partial : instrument.partials) {
        // The limit is tested against the unbent pitch.
        if (note.frequency * partial.ratio < kHighestPartial) {
            AddPartial(note, partial, tone);
        }
    }
    if (instrument.noise > 0) {
        AddNoise(note, tone);
    }
    for (std::size_t frame = 0; frame < tone.size(); ++frame) {
        // The attack rises in a straight line. The release covers the last `release` seconds and
        // is squared: halfway through it, `fall` is 0.5 and the level 0.25.
        const double rise = std::min(1.0, frame / (instrument.attack * kRate));
        const double fall = std::min(1.0, (tone.size() - frame) / (instrument.release * kRate));
        tone[frame] *= static_cast<float>(rise * fall * fall * note.volume);
    }
    return tone;
}

// A small room: damped echoes side by side, then smeared. `detune` makes the two ears differ.
void AddReverb(Channel& channel, float amount, std::size_t detune) {
    constexpr std::array<std::size_t, 5> kEchoes{1301, 1543, 1789, 1997, 2251};
    constexpr std::array<std::size_t, 2> kSmears{241, 557};
    constexpr float kFeedback = 0.76f;
    constexpr float kBrightness = 0.45f;
    constexpr float kSmear = 0.5f;
    Channel wet(channel.size());
    for (const std::size_t delay : kEchoes) {
        Channel line(delay + detune);
        float damped = 0;
        for (std::size_t frame = 0; frame < channel.size(); ++frame) {
            // The line is a ring: the slot holds what was written one delay ago, and is read
            // before it is overwritten. `damped` smooths the echo, so each round loses treble, and
            // a feedback below 1 makes it die out.
            float& echo = line[frame % line.size()];
            wet[frame] += echo / kEchoes.size();
            damped += kBrightness * (echo - damped);
            echo = channel[frame] + damped * kFeedback;
        }
    }
    for (const std::size_t delay : kSmears) {
        Channel line(delay + detune);
        for (std::size_t frame = 0; frame < wet.size(); ++frame) {
            float& echo = line[frame % line.size()];
            const float output = echo - kSmear * wet[frame];
            // Stores the old input plus part of the output. This makes an all-pass filter, which
            // spreads echoes in time without favouring any frequency.
            echo = std::exchange(wet[frame], output) + kSmear * output;
        }
    }
    for (std::size_t frame = 0; frame < channel.size(); ++frame) {
        channel[frame] += amount * wet[frame];
    }
}

// The channels must reach past the note's end, because nothing is checked here. Pan runs from -1
// to 1 and keeps the power constant: 0 gives both sides about 0.71, and 1 gives the first channel
// 0 and the second 1.
void Mix(const Note& note, std::vector<Channel>& channels) {
    const Channel tone = Play(note);
    const std::size_t start = Frames(note.start);
    for (std::size_t index = 0; index < channels.size(); ++index) {
        const float side = index == 0 ? -note.pan : note.pan;
        const float gain = channels.size() == 1 ? 1 : std::sqrt((1 + side) / 2);
        for (std::size_t frame = 0; frame < tone.size(); ++frame) {
            channels[index][start + frame] += gain * tone[frame];
        }
    }
}

// Adds what lies beyond the loop point to the start, where it sounds on the next pass. With a
// length of 100, frame 250 lands on frame 50. The length must be above zero.
void FoldTail(Channel& channel, std::size_t length) {
    for (std::size_t frame = length; frame < channel.size(); ++frame) {
        channel[frame % length] += channel[frame];
    }
    channel.resize(length);
}

void Normalise(Waveform& waveform, float decibels) {
    // Starting from kSilence avoids a division by zero and keeps near-silence from being blown up.
    float peak = kSilence;
    for (const float sample : waveform.samples) {
        peak = std::max(peak, std::abs(sample));
    }
    const float gain = std::pow(10.0f, decibels / 20) / peak;
    for (float& sample : waveform.samples) {
        sample *= gain;
    }
}

void TrimSilence(Waveform& waveform) {
    const auto last = std::find_if(waveform.samples.rbegin(), waveform.samples.rend(),
                                   [](float sample) { return std::abs(sample) > kSilence; });
    // Counts the samples up to the last audible one, or 0 if there is none. With two channels an
    // odd count is rounded up, 7 to 8, so that no frame is split.
    const auto kept = static_cast<std::size_t>(waveform.samples.rend() - last);
    waveform.samples.resize(kept + kept % waveform.channels);
}

}  // namespace

Waveform Synthesise(const Score& score) {
    constexpr std::size_t kEarDetune = 37;
    // Starting from the score's length ensures that a loop is never shorter than its fold point.
    double end = score.length;
    for (const Note& note : score.notes) {
        end = std::max(end, note.start + note.length + note.instrument.release);
    }
    std::vector<Channel> channels(score.isMusic ? 2 : 1, Channel(Frames(end + kReverbSeconds)));
    for (const Note& note : score.notes) {
        Mix(note, channels);
    }
    for (std::size_t index = 0; index < channels.size(); ++index) {
        AddReverb(channels[index], score.reverb, index * kEarDetune);
        // The fold comes after the reverb, so that the echoes wrap around too.
        if (score.isLoop) {
            FoldTail(channels[index], Frames(score.length));
        }
    }
    Waveform waveform;
    waveform.channels = static_cast<int>(channels.size());
    for (std::size_t frame = 0; frame < channels.front().size(); ++frame) {
        for (const Channel& channel : channels) {
            waveform.samples.push_back(channel[frame]);
        }
    }
    Normalise(waveform, score.peak);
    // Trimming would change the length of a loop and break its rhythm.
    if (!score.isLoop) {
        TrimSilence(waveform);
    }
    return waveform;
}

}  // namespace kelvario
