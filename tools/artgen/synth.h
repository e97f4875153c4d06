// A small synthesiser: a handful of instruments (plucked strings, pads,
// leads, bells, bass, brass, organ, drums) with envelopes, rendered note by
// note into a mono buffer, and a little room reverb.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "ogg_writer.h"

namespace artgen {

enum class Instrument {
    Harp,     // plucked, bright attack, long decay
    Lute,     // plucked, warmer and shorter
    Pad,      // slow detuned saws behind a soft filter
    Strings,  // bowed ensemble, slow attack
    Flute,    // soft sine lead with breath and vibrato
    Oboe,     // reedy pulse lead
    Brass,    // bright saw with a filter swell
    Organ,    // drawbar sines
    Bell,     // FM bell
    Bass,     // round plucked bass
    Choir,    // vowel-ish formant pad
    Kick,
    Snare,
    HiHat,
    Timpani,
};

struct Note {
    double start = 0;   // seconds
    double length = 0;  // seconds the key is held
    float pitch = 60;   // MIDI note number (fractions allowed)
    float volume = 1;
    Instrument instrument = Instrument::Harp;
    std::uint32_t variant = 0;  // picks one of several takes of noisy instruments
};

inline float midiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// Adds one note into `out` (which grows as needed). When `wrap` is greater
// than 0, whatever would sound past sample `wrap` is folded back to the start,
// so that a looping piece hears the tails of its last notes at its beginning.
void renderNote(std::vector<float>& out, const Note& note, size_t wrap = 0);

// Renders each distinct note (instrument, pitch, length, take) once and mixes
// copies of it: a piece repeats its notes many times over.
class NoteCache {
public:
    // Like renderNote.
    void add(std::vector<float>& out, const Note& note, size_t wrap = 0);

private:
    using Key = std::tuple<int, float, double, std::uint32_t>;
    std::map<Key, std::vector<float>> cache;
};

// A Schroeder-style room: returns the wet signal for `dry`. With `loop` the
// input is treated as endlessly repeating (the room is warmed up on one pass
// first), so the reverberation joins cleanly at the loop point.
std::vector<float> roomReverb(const std::vector<float>& dry, float size, bool loop);

// Scales the buffer so that its loudest sample reaches `peak`.
void normalise(std::vector<float>& samples, float peak);

}  // namespace artgen
