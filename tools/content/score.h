#pragma once

#include <vector>

#include "xml_source.h"

namespace kelvario {

// A voice made of sine partials and noise. Times are in seconds.
struct Instrument {
    struct Partial {
        float ratio = 1;
        float level = 1;
    };

    std::vector<Partial> partials;
    float noise = 0;  // level of a hiss centred on the note's pitch
    float attack = 0;
    float decay = 0;    // time in which the level falls to a third; 0 for a held tone
    float damping = 0;  // how much faster the higher partials die
    float release = 0;
    float bend = 0;  // semitones away from the pitch at which a note starts
    float bendTime = 0;
};

struct Note {
    Instrument instrument;
    double start = 0;
    double length = 0;
    double frequency = 0;
    float volume = 1;
    float pan = 0;
};

// A sound or a piece of music, read from its .score file.
struct Score {
    // `instruments` is the shared library of voices.
    static Score Parse(const XmlSource& source, const XmlSource& instruments);

    std::vector<Note> notes;
    double length = 0;
    bool isLoop = false;
    bool isMusic = false;
    float peak = 0;  // decibels below full scale
    float reverb = 0;
};

// Synthesised audio: interleaved stereo for music, mono for sounds.
struct Waveform {
    static constexpr int kSampleRate = 44100;

    int channels = 1;
    std::vector<float> samples;
};

// What rings past the end of a loop is laid over its start, so a loop has no seam.
Waveform Synthesise(const Score& score);

}  // namespace kelvario
