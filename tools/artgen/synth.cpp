/*
 * Synthesises notes sample by sample and mixes them into float buffers. renderNote builds a note
 * from sine or harmonic tables, an envelope and small filters, while NoteCache::add keeps finished
 * notes and mixes scaled copies of them. Both add to what the buffer holds, and a nonzero `wrap`
 * folds tails back to the start for looping music. roomReverb returns the echo alone for the
 * caller to mix in, and normalise sets the final peak, so it belongs after all mixing.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace artgen {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// A sine table: the synthesiser spends its time in sines, and the table makes
// a minute of music take a fraction of a second.
constexpr int kTableSize = 8192;
// Built on the first call. Initialising a function's static is thread-safe in C++, so threads
// rendering at once share one table.
const std::vector<float>& sineTable() {
    static const std::vector<float> table = [] {
        // The extra entry repeats the first, so interpolation in the last slot needs no special
        // case.
        std::vector<float> t(kTableSize + 1);
        for (int i = 0; i <= kTableSize; ++i) t[i] = float(std::sin(i * 6.283185307179586 / kTableSize));
        return t;
    }();
    return table;
}
inline float fastSin(float phase) {
    static const std::vector<float>& table = sineTable();
    float pos = phase * (kTableSize / kTwoPi);
    // Folds the phase into one cycle. Using floor makes negative phases work too: -2048 becomes
    // 6144.
    pos -= kTableSize * std::floor(pos / kTableSize);
    int i = int(pos);
    float f = pos - i;
    return table[i] + (table[i + 1] - table[i]) * f;
}
inline float fastCos(float phase) { return fastSin(phase + kTwoPi / 4); }

// Attack, decay to a sustain level, release after the key is let go.
float adsr(float t, float held, float attack, float decay, float sustain, float release) {
    // `held` is how long the key is down and all times are in seconds. A zero attack or decay is
    // never divided by, since its branch cannot be taken.
    float level;
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1 - (1 - sustain) * (t - attack) / decay;
    else
        level = sustain;
    if (t > held) {
        // Release starts from the level reached when the key was let go, so short notes do not
        // jump. With attack 0.06 and held 0.03 it starts at 0.5.
        float atRelease = held < attack           ? held / attack
                          : held < attack + decay ? 1 - (1 - sustain) * (held - attack) / decay
                                                  : sustain;
        float r = (t - held) / release;
        // The squared fall drops quickly and then eases out: halfway through the release a quarter
        // of the level is left.
        level = r >= 1 ? 0 : atRelease * (1 - r) * (1 - r);
    }
    return level;
}

// Band-limited-enough sawtooth and pulse waves, summed once from a few
// harmonics into one-cycle tables (no aliasing at the pitches we play).
struct WaveTable {
    // One cycle in kTableSize steps, plus a repeat of the first entry for interpolation.
    std::vector<float> t;
    float at(float phase) const {
        float pos = phase * (kTableSize / kTwoPi);
        pos -= kTableSize * std::floor(pos / kTableSize);
        int i = int(pos);
        return t[i] + (t[i + 1] - t[i]) * (pos - i);
    }
};
// Adds up a Fourier series. `width` is the pulse's share of the cycle and has no effect on the
// saw. The constant term is left out, so the pulse is centred on zero.
WaveTable makeTable(int harmonics, float width, bool pulse) {
    WaveTable w;
    w.t.resize(kTableSize + 1);
    for (int i = 0; i <= kTableSize; ++i) {
        double x = i * 6.283185307179586 / kTableSize, v = 0;
        for (int k = 1; k <= harmonics; ++k)
            v += pulse ? std::sin(k * 3.14159265 * width) * std::cos(x * k) / k : std::sin(x * k) / k;
        // The factors bring both waves to roughly unit level.
        w.t[i] = float(v * (pulse ? 0.9 : 0.6));
    }
    return w;
}
float saw(float phase, int harmonics) {
    static const WaveTable tables[] = {makeTable(6, 0, false), makeTable(8, 0, false), makeTable(10, 0, false),
                                       makeTable(12, 0, false), makeTable(14, 0, false)};
    // Picks the smallest table with at least the wanted harmonics; 7 uses the table of 8, and
    // anything above 12 gets 14. A new size needs an entry in both the table list and this chain.
    int which = harmonics <= 6 ? 0 : harmonics <= 8 ? 1 : harmonics <= 10 ? 2 : harmonics <= 12 ? 3 : 4;
    return tables[which].at(phase);
}
float square(float phase, int, float) {
    // One fixed reed wave, nine harmonics at width 0.3, serves each call; its tone is set here.
    static const WaveTable reed = makeTable(9, 0.3f, true);
    return reed.at(phase);
}

// A straight rise over 0.3 s that brings vibrato in gradually.
float smoothStepRamp(float t) { return std::min(1.0f, t / 0.3f); }

// Seconds rendered after the key is let go. Each value must outlast the release time given to adsr
// for that instrument, with at least 1/8 s to spare for the closing fade in renderNote.
float tailOf(Instrument i) {
    switch (i) {
        case Instrument::Harp: return 1.4f;
        case Instrument::Lute: return 0.9f;
        case Instrument::Pad: return 1.2f;
        case Instrument::Strings: return 0.8f;
        case Instrument::Choir: return 1.0f;
        case Instrument::Bell: return 2.0f;
        case Instrument::Timpani: return 1.2f;
        case Instrument::Bass: return 0.4f;
        default: return 0.3f;
    }
}

}  // namespace

// Adds the note to `out` without clearing it. With `wrap` set, the buffer is not grown and must
// already hold at least `wrap` samples; without it, the buffer grows to fit the tail. The start
// must not be negative.
void renderNote(std::vector<float>& out, const Note& note, size_t wrap) {
    const float hz = midiToHz(note.pitch);
    const float held = float(note.length);
    const float total = held + tailOf(note.instrument);
    const size_t first = size_t(note.start * kSampleRate);
    const size_t count = size_t(total * kSampleRate);
    if (!wrap && out.size() < first + count) out.resize(first + count, 0.0f);
    // The seed depends on variant and pitch alone, so a note's noise is the same at every place it
    // is played, as the cache requires.
    std::uint32_t noiseState = hash32(note.variant * 31 + std::uint32_t(note.pitch * 7));
    auto noise = [&] {
        noiseState = hash32(noiseState + 0x9e3779b9U);
        // The low 16 bits map to -1 up to just under 1.
        return (noiseState & 0xffff) / 32768.0f - 1.0f;
    };
    // Filter memory carried from sample to sample. Filter factors below are per sample, so their
    // cut-offs move with kSampleRate.
    float lowpass = 0, lowpass2 = 0;
    const float dt = 1.0f / kSampleRate;
    // Vibrato: depth and rate of the instruments that sing.
    float vibDepth = 0, vibRate = 5;
    switch (note.instrument) {
        case Instrument::Strings:
            vibDepth = 0.004f;
            vibRate = 5.5f;
            break;
        case Instrument::Flute: vibDepth = 0.006f; break;
        case Instrument::Oboe:
            vibDepth = 0.005f;
            vibRate = 5.5f;
            break;
        case Instrument::Choir:
            vibDepth = 0.005f;
            vibRate = 4.8f;
            break;
        default: break;
    }
    // Up to three exponential decays per instrument (rates per second),
    // stepped once per sample instead of computed.
    float rate1 = 0, rate2 = 0, rate3 = 0;
    // An instrument that sets no rate keeps its fade at 1 for the whole note.
    switch (note.instrument) {
        case Instrument::Harp:
            rate1 = 2.2f;
            rate2 = 8;
            break;
        case Instrument::Lute:
            rate1 = 4.5f;
            rate2 = 10;
            break;
        case Instrument::Bell:
            rate1 = 1.6f;
            rate2 = 3;
            break;
        case Instrument::Bass: rate1 = 6; break;
        case Instrument::Kick:
            rate1 = 30;
            rate2 = 9;
            break;
        case Instrument::Snare:
            rate1 = 25;
            rate2 = 16;
            break;
        case Instrument::HiHat: rate1 = 60; break;
        case Instrument::Timpani:
            rate1 = 2.5f;
            rate2 = 4;
            rate3 = 30;
            break;
        default: break;
    }
    float fade1 = 1, fade2 = 1, fade3 = 1;
    // A rate of 60 falls to about 37 per cent in 1/60 s.
    const float step1 = std::exp(-rate1 / kSampleRate), step2 = std::exp(-rate2 / kSampleRate),
                step3 = std::exp(-rate3 / kSampleRate);
    // Cycles are accumulated rather than computed from t, so vibrato bends the pitch without phase
    // jumps. Double precision keeps long notes in tune.
    double cycles = 0;
    for (size_t i = 0; i < count; ++i) {
        float t = i * dt;
        float vib = vibDepth > 0 ? 1 + vibDepth * fastSin(kTwoPi * vibRate * t) * smoothStepRamp(t) : 1.0f;
        cycles += double(hz) * vib * dt;
        // The phase of a partial at `ratio` times the pitch, kept small.
        auto ph = [&](double ratio) {
            // Scale first, then take the fraction. Multiplying the wrapped phase works for whole
            // ratios only; at 0.5 it would jump once per cycle.
            double c = cycles * ratio;
            return float(kTwoPi * (c - std::floor(c)));
        };
        const float phase = ph(1);
        float v = 0;
        switch (note.instrument) {
            case Instrument::Harp: {
                // The length held plays no part in this envelope: the string rings on until the
                // tail ends. The 2.5 ms rise avoids a click.
                float env = fade1 * std::min(1.0f, t * 400);
                // Overtones die faster than the fundamental, so the tone mellows as it rings.
                float bright = fade2;
                v = (fastSin(phase) + 0.5f * bright * fastSin(phase * 2) + 0.25f * bright * fastSin(phase * 3)) * env;
                break;
            }
            case Instrument::Lute: {
                float env = fade1 * std::min(1.0f, t * 300) * adsr(t, held, 0.001f, 0.05f, 1, 0.3f);
                v = saw(phase, 6) * env;
                // The filter closes from 0.6 towards 0.1 as the pluck fades, which dulls the
                // string.
                lowpass += (v - lowpass) * (0.10f + 0.5f * fade2);
                v = lowpass * 1.6f;
                break;
            }
            case Instrument::Pad: {
                float env = adsr(t, held, 0.5f, 0.3f, 0.8f, 1.0f);
                // Two saws 0.3 per cent either side of the pitch beat slowly, about 2.6 times a
                // second at 440 Hz, and a third an octave below adds body.
                v = (saw(ph(1.003), 8) + saw(ph(0.997), 8) + 0.5f * saw(ph(0.5), 6)) * env * 0.45f;
                lowpass += (v - lowpass) * 0.08f;
                v = lowpass * 1.5f;
                break;
            }
            case Instrument::Strings: {
                float env = adsr(t, held, 0.18f, 0.2f, 0.85f, 0.5f);
                v = (saw(ph(1.002), 10) + saw(ph(0.998), 10)) * env * 0.5f;
                lowpass += (v - lowpass) * 0.18f;
                // A second filter in series cuts the highs more steeply than one could.
                lowpass2 += (lowpass - lowpass2) * 0.3f;
                v = lowpass2 * 1.4f;
                break;
            }
            case Instrument::Flute: {
                float env = adsr(t, held, 0.06f, 0.1f, 0.85f, 0.15f);
                // The breath noise sits inside the envelope, so it starts and stops with the tone.
                v = (fastSin(phase) + 0.15f * fastSin(phase * 2) + 0.04f * noise()) * env;
                break;
            }
            case Instrument::Oboe: {
                float env = adsr(t, held, 0.04f, 0.1f, 0.8f, 0.12f);
                v = square(phase, 9, 0.3f) * env * 0.6f;
                lowpass += (v - lowpass) * 0.3f;
                v = lowpass;
                break;
            }
            case Instrument::Brass: {
                float env = adsr(t, held, 0.05f, 0.2f, 0.75f, 0.15f);
                // The filter follows loudness, so louder moments are brighter: it starts at 0.06
                // and settles at 0.285 on the sustain level.
                float open = 0.06f + 0.3f * std::min(1.0f, t * 8) * env;
                v = saw(phase, 12) * env;
                lowpass += (v - lowpass) * open;
                v = lowpass * 1.3f;
                break;
            }
            case Instrument::Organ: {
                float env = adsr(t, held, 0.02f, 0.05f, 1.0f, 0.15f);
                // The weights add up to 2.3, which 0.45 brings back to about 1.
                v = (fastSin(phase) + 0.6f * fastSin(phase * 2) + 0.35f * fastSin(phase * 3) +
                     0.2f * fastSin(phase * 4) + 0.15f * fastSin(ph(0.5))) *
                    env * 0.45f;
                break;
            }
            case Instrument::Bell: {
                float env = fade1 * std::min(1.0f, t * 500);
                // Phase modulation at 3.5 times the pitch gives partials off the harmonic series,
                // which sound metallic. The depth fades with the note, leaving a nearly pure sine.
                float mod = fastSin(ph(3.5)) * 2.2f * fade2;
                v = fastSin(phase + mod) * env;
                break;
            }
            case Instrument::Bass: {
                float env = adsr(t, held, 0.005f, 0.3f, 0.6f, 0.08f);
                // The octave fades at rate 6 while the fundamental follows the envelope, so the
                // start has more bite.
                v = (fastSin(phase) + 0.3f * fastSin(phase * 2) * fade1) * env;
                break;
            }
            case Instrument::Choir: {
                float env = adsr(t, held, 0.35f, 0.2f, 0.85f, 0.8f);
                float s = saw(phase, 14) + saw(ph(1.004), 14);
                // Two resonances give it an "ah".
                lowpass += (s - lowpass) * 0.22f;
                // Taking away part of the smoother signal thins the lows and leaves a middle band.
                // The envelope comes after the filters here.
                lowpass2 += (lowpass - lowpass2) * 0.12f;
                v = (lowpass - lowpass2 * 0.7f) * env * 0.8f;
                break;
            }
            case Instrument::Kick: {
                float f = 45 + 90 * fade1;
                // `lowpass` serves as the phase in radians here, as the frequency slides from 135
                // Hz down towards 45. The note's pitch is not used.
                lowpass += kTwoPi * f * dt;
                v = fastSin(lowpass) * fade2 * (t < 0.3f ? 1 : 0);
                break;
            }
            case Instrument::Snare: {
                float body = fastSin(kTwoPi * 190 * t) * fade1;
                float n = noise();
                lowpass += (n - lowpass) * 0.5f;
                // Subtracting the low-passed noise leaves its hiss, which is laid over a fixed 190
                // Hz body.
                v = (body * 0.6f + (n - lowpass) * 0.9f * fade2) * (t < 0.3f ? 1 : 0);
                break;
            }
            case Instrument::HiHat: {
                float n = noise();
                lowpass += (n - lowpass) * 0.6f;
                v = (n - lowpass) * fade1 * (t < 0.12f ? 1 : 0);
                break;
            }
            case Instrument::Timpani: {
                float env = fade1 * std::min(1.0f, t * 300);
                // The noise is the stick's stroke: at rate 30 it is gone long before the drum
                // tone.
                v = (fastSin(phase) + 0.4f * fastSin(ph(1.5)) * fade2 + 0.2f * noise() * fade3) * env;
                break;
            }
        }
        // The last moments of the tail fade to silence: no click where it stops.
        v *= std::min(1.0f, (total - t) * 8);
        size_t at = first + i;
        // A tail that runs past the loop's end lands at its beginning: with wrap 1000, sample 1010
        // goes to 10.
        if (wrap) at %= wrap;
        out[at] += v * note.volume;
        // Stepped after use, so the first sample sees every fade at 1.
        fade1 *= step1;
        fade2 *= step2;
        fade3 *= step3;
    }
}

// Four parallel combs make the echoes and two all-pass stages in series thicken them. The result
// is as long as `dry`, so echoes past its end are cut unless `loop` is set.
std::vector<float> roomReverb(const std::vector<float>& dry, float size, bool loop) {
    const int combLengths[4] = {1116, 1188, 1277, 1356};
    const int allpassLengths[2] = {225, 341};
    std::vector<std::vector<float>> combs, allpasses;
    // Delay lengths are given for 44100 Hz and rescaled; at that rate, size 0.8 turns 1116 into
    // 892. `size` must leave each comb at least one sample, since its length is used as a divisor.
    // The all-passes ignore it.
    for (int l : combLengths) combs.emplace_back(size_t(l * kSampleRate / 44100.0f * size), 0.0f);
    for (int l : allpassLengths) allpasses.emplace_back(size_t(l * kSampleRate / 44100.0f), 0.0f);
    std::vector<size_t> combAt(4, 0), allAt(2, 0);
    std::vector<float> damp(4, 0.0f);
    // Feedback has to stay below 1 or the echoes would build up instead of dying away.
    const float feedback = 0.78f, damping = 0.3f;
    std::vector<float> wet(dry.size(), 0.0f);
    // A loop is run twice and only the second run is kept. The first fills the delay lines, so the
    // start already carries the echoes of the end.
    for (int pass = loop ? 0 : 1; pass < 2; ++pass)
        for (size_t i = 0; i < dry.size(); ++i) {
            float in = dry[i] * 0.2f, sum = 0;
            for (int c = 0; c < 4; ++c) {
                float out = combs[c][combAt[c]];
                // Smoothing inside the feedback path makes each repeat duller than the last.
                damp[c] = out * (1 - damping) + damp[c] * damping;
                combs[c][combAt[c]] = in + damp[c] * feedback;
                combAt[c] = (combAt[c] + 1) % combs[c].size();
                sum += out;
            }
            for (int a = 0; a < 2; ++a) {
                float buffered = allpasses[a][allAt[a]];
                // Each stage stores its input plus half of what comes out of the delay, then
                // passes on the delayed value minus the input.
                allpasses[a][allAt[a]] = sum + buffered * 0.5f;
                allAt[a] = (allAt[a] + 1) % allpasses[a].size();
                sum = buffered - sum;
            }
            if (pass == 1) wet[i] = sum;
        }
    return wet;
}

void NoteCache::add(std::vector<float>& out, const Note& note, size_t wrap) {
    // Start and volume are left out of the key because they are applied while mixing, so repeats
    // at other times or loudness share one rendering. Any new Note field that changes the sound
    // must join the key.
    Key key{int(note.instrument), note.pitch, note.length, note.variant};
    auto found = cache.find(key);
    if (found == cache.end()) {
        Note alone = note;
        // Rendered from time zero at unit volume, so index 0 is the note's first sample and
        // scaling it later gives the right level.
        alone.start = 0;
        alone.volume = 1;
        std::vector<float> samples;
        renderNote(samples, alone);
        found = cache.emplace(key, std::move(samples)).first;
    }
    const std::vector<float>& samples = found->second;
    const size_t first = size_t(note.start * kSampleRate);
    if (!wrap && out.size() < first + samples.size()) out.resize(first + samples.size(), 0.0f);
    for (size_t i = 0; i < samples.size(); ++i) {
        size_t at = first + i;
        // The stored note is never wrapped itself; folding happens only during mixing, so one
        // entry fits any loop length.
        if (wrap) at %= wrap;
        out[at] += samples[i] * note.volume;
    }
}

void normalise(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // Silence stays as it is, since there is no peak to divide by.
    if (loudest <= 0) return;
    // Scales up as well as down: a loudest sample of 0.25 with peak 0.5 doubles everything.
    float k = peak / loudest;
    for (float& s : samples) s *= k;
}

}  // namespace artgen
