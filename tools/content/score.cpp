/*
 * Turns a score's XML into a flat list of notes with start times in seconds and pitches in hertz.
 * Score::Parse reads the settings, looks up each track's instrument by name in the shared
 * document, and hands ParseTrack a template note that it copies for every pitch it reads. Tracks
 * are timed independently from zero, so they sound together, and the notes are listed track by
 * track rather than by time. The code relies on XmlSource::Fail not returning, since it goes on to
 * use the values it has just checked.
 */
#include "score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>

namespace kelvario {
namespace {

constexpr float kLongestSeconds = 300;
constexpr double kConcertPitch = 440;

// "C4", "F#5" or "Bb2" in hertz.
std::optional<double> Frequency(std::string_view name) {
    // A letter's position is its distance from C in semitones: C is 0, E is 4, F is 5 and B is 11.
    // The spaces stand for the black keys; they can't be matched by a name, because ParseTrack
    // splits its text at whitespace.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kSemitones = 12;
    // A4, the key that sounds at concert pitch: 57 semitones above C0.
    constexpr int kConcertKey = 4 * kSemitones + 9;
    const bool hasAccidental = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    // The length is tested first, so an empty name, as in "C4++E4", is refused before its
    // characters are read.
    if ((name.size() != 2 && !hasAccidental) || kScale.find(name[0]) == kScale.npos || !std::isdigit(name.back())) {
        return std::nullopt;
    }
    // "Bb2" gives 2 * 12 + 11 = 35, less 1 for the flat. That is 23 semitones below A4, or about
    // 116.5 Hz.
    int key = (name.back() - '0') * kSemitones + static_cast<int>(kScale.find(name[0]));
    if (hasAccidental) {
        key += name[1] == '#' ? 1 : -1;
    }
    return kConcertPitch * std::exp2(static_cast<double>(key - kConcertKey) / kSemitones);
}

Instrument ParseInstrument(const XmlSource& source, pugi::xml_node node) {
    Instrument instrument;
    const std::vector<float> partials = source.Numbers(node, "partials");
    if (partials.size() % 2 != 0) {
        source.Fail(node, "partials come in pairs of ratio and level");
    }
    for (std::size_t index = 0; index < partials.size(); index += 2) {
        instrument.partials.push_back({partials[index], partials[index + 1]});
    }
    instrument.noise = source.Number(node, "noise", 0, 0, 10);
    instrument.attack = source.Number(node, "attack", 0.004f, 0.001f, 10);
    instrument.decay = source.Number(node, "decay", 0, 0, 10);
    instrument.damping = source.Number(node, "damping", 0, 0, 10);
    instrument.release = source.Number(node, "release", 0.05f, 0.001f, 10);
    instrument.bend = source.Number(node, "bend", 0, -48, 48);
    instrument.bendTime = source.Number(node, "bend-time", 0.03f, 0.001f, 10);
    return instrument;
}

// Adds a track's notes, and returns the time at which it ends.
double ParseTrack(const XmlSource& source, pugi::xml_node track, Note note, double beat, std::vector<Note>& notes) {
    // At tempo 120 a beat lasts 0.5 seconds, so a step of 0.5 lasts 0.25 seconds.
    const double step = beat * source.Number(track, "step", 1, 0.01f, 16);
    const int repeats = static_cast<int>(source.Number(track, "repeat", 1, 1, 256));
    // The template's start doubles as the track's clock: it moves on by a step with each word, and
    // its final value is the end of the track.
    note.start = beat * source.Number(track, "at", 0, 0, 1000);
    note.length = step;
    note.volume = source.Number(track, "volume", 1, 0, 4);
    note.pan = source.Number(track, "pan", 0, -1, 1);
    // Index of the first note of the latest chord; everything from there on is lengthened by "-".
    // It is an index because the vector may reallocate. It lives outside the repeat loop, so a "-"
    // that opens a repeat holds the last chord of the round before.
    std::size_t sounding = notes.size();
    for (int repeat = 0; repeat < repeats; ++repeat) {
        std::istringstream words(track.text().get());
        for (std::string word; words >> word;) {
            // A bar line takes no time, so it must skip the advance at the end of the loop.
            if (word == "|") {
                continue;
            }
            if (word == "-") {
                std::for_each(notes.begin() + sounding, notes.end(), [&](Note& held) { held.length += step; });
            } else {
                sounding = notes.size();
                // A rest adds no notes but has already moved `sounding` to the end, so a "-" after
                // it prolongs the silence. With steps of 0.25 seconds, "C4+E4 - . G4" sounds C4
                // and E4 from 0 for 0.5 seconds, and G4 from 0.75.
                std::istringstream chord(word == "." ? "" : word);
                for (std::string name; std::getline(chord, name, '+');) {
                    const std::optional<double> frequency = Frequency(name);
                    if (!frequency) {
                        source.Fail(track, fmt::format("\"{}\" is not a note", name));
                    }
                    notes.emplace_back(note).frequency = *frequency;
                }
            }
            note.start += step;
        }
    }
    return note.start;
}

}  // namespace

Score Score::Parse(const XmlSource& source, const XmlSource& instruments) {
    constexpr double kSecondsPerMinute = 60;
    const pugi::xml_node root = source.Root();
    const double beat = kSecondsPerMinute / source.Number(root, "tempo", 120, 20, 1000);
    Score score;
    score.isLoop = root.attribute("loop").as_bool();
    score.isMusic = root.attribute("music").as_bool();
    score.peak = source.Number(root, "peak", -9, -60, -1);
    score.reverb = source.Number(root, "reverb", 0, 0, 1);
    for (const pugi::xml_node track : root.children("Track")) {
        const char* name = track.attribute("instrument").value();
        const pugi::xml_node voice = instruments.Root().find_child_by_attribute("Instrument", "name", name);
        if (!voice) {
            source.Fail(track, fmt::format("there is no instrument \"{}\"", name));
        }
        Note note;
        note.instrument = ParseInstrument(instruments, voice);
        // The longest track decides. Rests at its end count, but an instrument's release after the
        // last step doesn't.
        score.length = std::max(score.length, ParseTrack(source, track, note, beat, score.notes));
    }
    // A score of rests alone has a length but no notes, so both are tested.
    if (score.notes.empty() || score.length > kLongestSeconds) {
        source.Fail(root, fmt::format("a score needs notes, and may last {} seconds at most", kLongestSeconds));
    }
    return score;
}

}  // namespace kelvario
