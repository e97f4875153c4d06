#include "sound_effects.h"

#include <cmath>
#include <stdexcept>

#include "noise.h"
#include "synth.h"

namespace artgen {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// A buffer of `seconds` and small tools to paint sound into it.
struct Sketch {
    std::vector<float> s;
    size_t wanted;
    explicit Sketch(float seconds) : s(size_t(seconds * kSampleRate), 0.0f), wanted(s.size()) {}

    // A tone gliding from f0 to f1 Hz; wave 0 sine, 1 square, 2 saw, 3 triangle.
    void tone(float at, float length, float f0, float f1, int wave, float volume, float attack = 0.005f,
              float decay = 0) {
        double phase = 0;
        size_t first = size_t(at * kSampleRate), n = size_t(length * kSampleRate);
        for (size_t i = 0; i < n && first + i < s.size(); ++i) {
            float t = float(i) / kSampleRate, k = float(i) / n;
            float f = f0 * std::pow(f1 / f0, k);
            phase += f / kSampleRate;
            float p = float(phase - std::floor(phase));
            float v = wave == 0   ? std::sin(kTwoPi * p)
                      : wave == 1 ? (p < 0.5f ? 0.6f : -0.6f)
                      : wave == 2 ? (2 * p - 1) * 0.6f
                                  : (4 * std::fabs(p - 0.5f) - 1);
            float env = std::min(1.0f, t / attack) * std::min(1.0f, (length - t) / 0.01f);
            if (decay > 0) env *= std::exp(-t * decay);
            s[first + i] += v * env * volume;
        }
    }
    // Noise through a one-pole filter whose cut-off glides from c0 to c1 (0..1).
    void noise(float at, float length, float c0, float c1, float volume, float decay, bool highpass,
               std::uint32_t seed) {
        size_t first = size_t(at * kSampleRate), n = size_t(length * kSampleRate);
        float low = 0;
        std::uint32_t state = seed;
        for (size_t i = 0; i < n && first + i < s.size(); ++i) {
            float t = float(i) / kSampleRate, k = float(i) / n;
            state = hash32(state + 0x9e3779b9U);
            float w = (state & 0xffff) / 32768.0f - 1;
            low += (w - low) * (c0 + (c1 - c0) * k);
            float v = highpass ? w - low : low;
            float env = std::exp(-t * decay) * std::min(1.0f, t / 0.003f) * std::min(1.0f, (length - t) / 0.01f);
            s[first + i] += v * env * volume;
        }
    }
    void note(float at, float length, float pitch, float volume, Instrument i) {
        renderNote(s, {at, length, pitch, volume, i});
    }
    std::vector<float> done(float peak, float room = 0) {
        if (room > 0) {
            std::vector<float> wet = roomReverb(s, 0.8f, false);
            for (size_t i = 0; i < s.size(); ++i) s[i] += wet[i] * room;
        }
        // Notes may ring past the sketch's length; keep only what was asked
        // for, fading the cut so it does not click.
        s.resize(wanted);
        normalise(s, peak);
        const size_t fade = kSampleRate / 20;
        for (size_t i = 0; i < fade && i < s.size(); ++i) s[s.size() - 1 - i] *= float(i) / fade;
        return s;
    }
};

}  // namespace

std::vector<float> renderSoundEffect(int number) {
    switch (number) {
        case 1: {  // cursor: a short soft tick
            Sketch k(0.06f);
            k.tone(0, 0.05f, 1500, 1400, 3, 0.6f, 0.001f, 60);
            return k.done(0.45f);
        }
        case 2: {  // cancel: two falling notes
            Sketch k(0.2f);
            k.tone(0, 0.07f, 784, 784, 3, 0.6f, 0.002f, 20);
            k.tone(0.07f, 0.12f, 523, 523, 3, 0.6f, 0.002f, 20);
            return k.done(0.5f);
        }
        case 3: {  // decision: a bright rising pair
            Sketch k(0.35f);
            k.tone(0, 0.08f, 988, 988, 3, 0.6f, 0.002f, 15);
            k.tone(0.06f, 0.28f, 1319, 1319, 3, 0.7f, 0.002f, 12);
            k.tone(0.06f, 0.28f, 2638, 2638, 0, 0.15f, 0.002f, 20);
            return k.done(0.55f, 0.2f);
        }
        case 4: {  // completed: a quick rising chord on the harp
            Sketch k(0.9f);
            const float steps[] = {72, 76, 79, 84};
            for (int i = 0; i < 4; ++i) k.note(i * 0.06f, 0.3f, steps[i], 0.6f, Instrument::Harp);
            k.note(0.24f, 0.4f, 96, 0.2f, Instrument::Bell);
            return k.done(0.6f, 0.3f);
        }
        case 5: {  // wall bump: a dull thud
            Sketch k(0.22f);
            k.tone(0, 0.2f, 120, 50, 0, 1.0f, 0.002f, 18);
            k.noise(0, 0.08f, 0.1f, 0.03f, 0.6f, 40, false, 5);
            return k.done(0.7f);
        }
        case 6: {  // door: a creak and the latch
            Sketch k(0.6f);
            for (int i = 0; i < 14; ++i)
                k.tone(0.02f + i * 0.025f, 0.02f, 240 + 60 * std::sin(i * 0.9f), 260 + 60 * std::sin(i * 0.9f), 2,
                       0.35f, 0.003f, 0);
            k.noise(0.42f, 0.12f, 0.2f, 0.05f, 0.8f, 30, false, 6);
            k.tone(0.42f, 0.15f, 160, 90, 0, 0.8f, 0.001f, 25);
            return k.done(0.6f, 0.25f);
        }
        case 7: {  // spinner: a swirling whoosh
            Sketch k(0.5f);
            k.noise(0, 0.5f, 0.02f, 0.3f, 1.0f, 3, false, 7);
            k.tone(0, 0.5f, 300, 900, 0, 0.25f, 0.05f, 4);
            return k.done(0.55f, 0.2f);
        }
        case 8: {  // map: paper unfolding and a soft chime
            Sketch k(0.6f);
            for (int i = 0; i < 5; ++i) k.noise(i * 0.05f, 0.05f, 0.5f, 0.3f, 0.6f, 50, true, 80 + i);
            k.note(0.22f, 0.3f, 86, 0.4f, Instrument::Bell);
            return k.done(0.5f, 0.2f);
        }
        case 9: {  // treasure chest: the lid creaks, then a sparkle of notes
            Sketch k(1.1f);
            k.tone(0, 0.2f, 180, 260, 2, 0.3f, 0.01f, 0);
            k.noise(0, 0.2f, 0.1f, 0.2f, 0.3f, 5, false, 9);
            const float steps[] = {79, 83, 86, 91, 95};
            for (int i = 0; i < 5; ++i) k.note(0.22f + i * 0.07f, 0.25f, steps[i], 0.5f, Instrument::Bell);
            return k.done(0.6f, 0.35f);
        }
        case 10: {  // recovery: a rising shimmer
            Sketch k(1.0f);
            for (int i = 0; i < 8; ++i) k.note(i * 0.06f, 0.3f, 67 + i * 2.5f, 0.4f, Instrument::Harp);
            k.note(0.2f, 0.6f, 91, 0.2f, Instrument::Bell);
            return k.done(0.6f, 0.4f);
        }
        case 11: {  // return / moved by magic: a swirling rise with a tremble
            Sketch k(1.0f);
            for (int i = 0; i < 3; ++i)
                k.tone(i * 0.04f, 0.85f, 300 * (1 + i * 0.5f), 1400 * (1 + i * 0.5f), 0, 0.3f, 0.1f, 2);
            k.noise(0, 0.9f, 0.05f, 0.4f, 0.3f, 2, true, 11);
            return k.done(0.55f, 0.4f);
        }
        case 12: {  // encounter: a sharp alarm of brass over a drum roll, about 1.2 s
            Sketch k(1.25f);
            for (int i = 0; i < 8; ++i) k.note(i * 0.05f, 0.05f, 45, 0.35f + i * 0.04f, Instrument::Timpani);
            const float stab[] = {64, 67, 70, 73};
            for (int i = 0; i < 3; ++i)
                for (float p : {stab[i], stab[i] + 12}) k.note(i * 0.12f, 0.09f, p, 0.4f, Instrument::Brass);
            for (float p : {52.0f, 64.0f, 67.0f, 70.0f, 73.0f}) k.note(0.4f, 0.6f, p, 0.45f, Instrument::Brass);
            k.note(0.4f, 0.3f, 40, 1.0f, Instrument::Timpani);
            k.note(0.4f, 0.1f, 40, 0.8f, Instrument::Kick);
            return k.done(0.75f, 0.3f);
        }
        case 13: {  // spell cast: a glittering upward sweep
            Sketch k(0.7f);
            for (int i = 0; i < 6; ++i) k.note(i * 0.05f, 0.2f, 84 + i * 3, 0.35f, Instrument::Bell);
            k.tone(0, 0.6f, 600, 2400, 0, 0.2f, 0.05f, 3);
            k.noise(0, 0.6f, 0.6f, 0.8f, 0.12f, 4, true, 13);
            return k.done(0.55f, 0.4f);
        }
        case 14: {  // heavy thud: a door that will not move, a trap
            Sketch k(0.8f);
            k.tone(0, 0.7f, 90, 35, 0, 1.0f, 0.002f, 6);
            k.noise(0, 0.4f, 0.08f, 0.02f, 0.8f, 10, false, 14);
            return k.done(0.8f, 0.3f);
        }
        case 15: {  // hit: a crack and a thump
            Sketch k(0.25f);
            k.noise(0, 0.12f, 0.6f, 0.2f, 1.0f, 30, false, 15);
            k.tone(0, 0.2f, 180, 60, 0, 0.9f, 0.001f, 20);
            return k.done(0.8f);
        }
        case 16: {  // miss: a swish through the air
            Sketch k(0.25f);
            k.noise(0, 0.22f, 0.05f, 0.4f, 1.0f, 8, true, 16);
            return k.done(0.5f);
        }
        case 17: {  // boost: three rising steps
            Sketch k(0.5f);
            for (int i = 0; i < 3; ++i)
                k.tone(i * 0.09f, 0.12f, 523.0f * std::pow(1.26f, float(i)), 560.0f * std::pow(1.26f, float(i)), 1,
                       0.4f, 0.003f, 6);
            return k.done(0.5f, 0.2f);
        }
        case 18: {  // weakening, sleep, seal: a sinking wobble
            Sketch k(0.7f);
            k.tone(0, 0.65f, 700, 180, 0, 0.6f, 0.02f, 1);
            k.tone(0, 0.65f, 720, 175, 0, 0.5f, 0.02f, 1);
            return k.done(0.55f, 0.3f);
        }
        case 19: {  // flee: quick running steps
            Sketch k(0.6f);
            for (int i = 0; i < 6; ++i) {
                k.noise(i * 0.09f, 0.05f, 0.3f, 0.1f, 0.7f, 60, false, 190 + i);
                k.tone(i * 0.09f, 0.05f, 140, 100, 0, 0.5f, 0.001f, 50);
            }
            return k.done(0.55f);
        }
        case 20: {  // refusal: a low double buzz
            Sketch k(0.32f);
            k.tone(0, 0.12f, 140, 140, 1, 0.5f, 0.002f, 0);
            k.tone(0.16f, 0.14f, 140, 140, 1, 0.5f, 0.002f, 0);
            return k.done(0.5f);
        }
        case 21: {  // falling: a long whistle down, then the landing
            Sketch k(1.3f);
            k.tone(0, 1.0f, 1400, 150, 0, 0.5f, 0.01f, 0.5f);
            k.noise(0, 1.0f, 0.05f, 0.15f, 0.25f, 0.5f, true, 21);
            k.tone(1.0f, 0.3f, 100, 40, 0, 1.0f, 0.001f, 10);
            k.noise(1.0f, 0.2f, 0.1f, 0.03f, 0.7f, 15, false, 22);
            return k.done(0.7f, 0.2f);
        }
    }
    throw std::runtime_error("no sound effect " + std::to_string(number));
}

}  // namespace artgen
