/*
 * Composes the game's music from a table of pieces and renders it to sound samples. A music number
 * selects a Piece; Composer turns that into timed notes for an intro and a body, and renderMusic
 * mixes those into one buffer with reverb and a loop that closes on itself. The catalogue works
 * out the loop points from the same table, and a check compares a listing file with them. Random
 * choices come from dice seeded by the piece, so an added, removed or moved draw changes what is
 * composed after it.
 */
#include "music.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "noise.h"
#include "synth.h"

namespace artgen {

namespace {

// ---- harmony ---------------------------------------------------------------------

using Scale = std::vector<int>;
// The scales hold semitones above the tonic. Each must have exactly seven entries, because pitchOf
// and the tune code count seven steps to the octave.
const Scale kMajor{0, 2, 4, 5, 7, 9, 11};
const Scale kMinor{0, 2, 3, 5, 7, 8, 10};
const Scale kHarmonic{0, 2, 3, 5, 7, 8, 11};
const Scale kDorian{0, 2, 3, 5, 7, 9, 10};
const Scale kLydian{0, 2, 4, 6, 7, 9, 11};

// Rounds down where C++ division would round towards zero; b must be positive. For -1 and 7 it
// gives -1, while plain division gives 0 and would leave pitchOf with a negative index.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The pitch of scale step `degree` (0 = the tonic, 7 = an octave up).
float pitchOf(const Scale& scale, int root, int degree) {
    // The octave is split off first so that the index stays between 0 and 6. In minor on root 62,
    // degree 9 becomes octave 1 and index 2, so 62 + 3 + 12 = 77; degree -1 becomes octave -1 and
    // index 6, so 62 + 10 - 12 = 60.
    int octave = floorDiv(degree, 7);
    return float(root + scale[degree - octave * 7] + 12 * octave);
}

// The tune moves between these scale steps above the tonic: high enough to
// sing over the harp, low enough not to shrill.
constexpr int kTuneLow = 3, kTuneHigh = 12;

enum class Accompaniment { Arpeggio, Pad, March, Waltz, Drive, Hymn };
enum class Drums { None, Soft, March, Battle, Heavy };

// The table in pieceFor fills these fields by position, so a field that is added or moved must be
// changed in each entry there too.
struct Piece {
    float bpm;
    int beatsPerBar;
    int root;  // MIDI note of the tonic (melody register)
    Scale scale;
    std::vector<int> introChords;  // one chord per intro bar (scale degrees)
    std::vector<int> chordsA;      // one chord per bar
    std::vector<int> chordsB;      // the contrasting half (may be empty)
    Accompaniment accompaniment;
    // The melody instrument carries the tune, harmony holds the long chords, and broken plays the
    // short or moving chord notes.
    Instrument melody, harmony, broken;
    Drums drums;
    // Raises the chance of a rhythm from the busy set. Bars of three beats have one set of their
    // own and ignore it.
    float melodyBusy;  // 0 calm .. 1 busy
    std::uint32_t seed;
    // The renderer multiplies this by 3 before mixing in the reverb, so it is a relative amount
    // and not a plain fraction of the output.
    float reverb;       // wet share
    bool once = false;  // a jingle: no loop, a final chord
};

// Intro and body each count time from their own zero. The seconds cover whole bars only; notes may
// ring on beyond them, and the renderer decides what becomes of that sound.
struct Score {
    std::vector<Note> intro, body;
    double introSeconds = 0, bodySeconds = 0;
};

class Composer {
public:
    // The beat is in seconds: at 80 bpm it is 0.75, so a bar of four lasts 3 seconds.
    explicit Composer(const Piece& p) : piece(p), beat(60.0 / p.bpm), dice(p.seed) {}

    Score compose() {
        Score s;
        double t = 0;
        for (int chord : piece.introChords) {
            // Intro bars have accompaniment but no tune. They draw nothing from the dice, so
            // adding an intro leaves the tunes as they were.
            accompany(s.intro, t, chord, true);
            t += bar();
        }
        s.introSeconds = t;
        t = 0;
        // A A' B A'': the main tune twice, a contrast, the tune once more.
        std::vector<float> tuneA = inventTune(piece.chordsA, 0);
        // With no contrasting chords the main ones serve again, but a separate tune is invented
        // over them, so the middle section still differs.
        std::vector<int> chordsB = piece.chordsB.empty() ? piece.chordsA : piece.chordsB;
        // Both tunes are drawn before the first body bar is accompanied, since the Drive style
        // takes draws of its own. Composing them later would tie the tune to the accompaniment.
        std::vector<float> tuneB = inventTune(chordsB, 1);
        // Writes one run through the chords and moves t on to its end, so successive calls line up
        // one after another. With cadence set, the last bar drops its part of the tune for a fixed
        // closing figure.
        auto section = [&](const std::vector<int>& chords, const std::vector<float>& tune, bool cadence, float volume) {
            for (size_t b = 0; b < chords.size(); ++b) {
                bool last = cadence && b + 1 == chords.size();
                accompany(s.body, t + b * bar(), chords[b], false);
                if (!last)
                    playTune(s.body, t + b * bar(), tune, b, volume);
                else
                    playCadence(s.body, t + b * bar(), chords[b], volume);
            }
            // Moved on once, after the loop, because the bars inside count from the section's
            // start.
            t += chords.size() * bar();
        };
        if (piece.once) {
            section(piece.chordsA, tuneA, true, 1.0f);
        } else {
            // Slow pieces leave out the last return of the tune: a minute or so
            // is enough before the loop brings it back.
            section(piece.chordsA, tuneA, false, 0.9f);
            section(piece.chordsA, tuneA, true, 1.0f);
            section(chordsB, tuneB, false, 0.9f);
            // The march at 104 with four beats gives 104 and gets the fourth section; the waltz at
            // 104 with three gives 78 and ends on the contrast. With eight chords a section that
            // is 32 bars against 24.
            if (piece.bpm * piece.beatsPerBar / 4 >= 100) section(piece.chordsA, tuneA, true, 1.0f);
        }
        s.bodySeconds = t;
        return s;
    }

private:
    // Held by reference, so the Piece must outlive the Composer; a temporary would be gone before
    // compose runs.
    const Piece& piece;
    double beat;
    Dice dice;

    double bar() const { return beat * piece.beatsPerBar; }
    float pitch(int degree) const { return pitchOf(piece.scale, piece.root, degree); }

    void add(std::vector<Note>& out, double start, double length, float p, float volume, Instrument i) {
        // The last field cycles through 0, 1 and 2 with the note's place in its list, so
        // neighbouring notes differ. Inserting a note shifts it for those that follow.
        out.push_back({start, length, p, volume, i, std::uint32_t(out.size() % 3)});
    }

    // Chord tones of `chord` around `low`, in steps of the scale.
    std::vector<int> chordDegrees(int chord) const { return {chord, chord + 2, chord + 4}; }

    // Writes one bar starting at t: the chord in the piece's style, then its drums. The tones are
    // every other scale step, so chord 4 gives steps 4, 6 and 8, and the scale decides whether
    // that sounds major or minor.
    void accompany(std::vector<Note>& out, double t, int chord, bool intro) {
        const int n = piece.beatsPerBar;
        const double b = beat;
        const float bassPitch = pitch(chord) - 24;
        auto tones = chordDegrees(chord);
        switch (piece.accompaniment) {
            case Accompaniment::Arpeggio: {
                // Two notes fall on each beat, so four beats run through the pattern once and
                // three beats stop after six notes. The values 0 to 2 pick a chord tone.
                const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};
                for (int i = 0; i < n * 2; ++i) {
                    int k = pattern[i % 8];
                    // The value 3 stands for the root an octave up and must be caught first, since
                    // there are only three tones to index.
                    float p = k == 3 ? pitch(chord + 7) - 12 : pitch(tones[k]) - 12;
                    add(out, t + i * b / 2, b / 2, p, 0.28f, piece.broken);
                }
                add(out, t, bar(), pitch(chord) - 12, 0.16f, piece.harmony);
                add(out, t, bar(), pitch(chord + 2) - 12, 0.12f, piece.harmony);
                add(out, t, bar() * 0.9, bassPitch, 0.5f, Instrument::Bass);
                break;
            }
            case Accompaniment::Pad:
                for (int k : tones) add(out, t, bar(), pitch(k) - 12, 0.2f, piece.harmony);
                add(out, t, bar(), bassPitch, 0.45f, Instrument::Bass);
                // The soft notes fall on the second and fourth beats, the third of the chord first
                // and then its fifth. The loop moves in pairs of beats, which fits the four-beat
                // pieces that use this style.
                for (int i = 0; i < n; i += 2)
                    add(out, t + i * b + b, b, pitch(tones[(i / 2 + 1) % 3]), 0.14f, piece.broken);
                break;
            case Accompaniment::March:
                for (int i = 0; i < n; ++i) {
                    // The bass swings between the root and the fifth of the chord, beat by beat,
                    // and the short chords answer halfway between.
                    add(out, t + i * b, b * 0.45, i % 2 ? pitch(chord + 4) - 24 : bassPitch, 0.5f, Instrument::Bass);
                    for (int k : tones) add(out, t + i * b + b / 2, b * 0.35, pitch(k) - 12, 0.13f, piece.broken);
                }
                for (int k : tones) add(out, t, bar(), pitch(k) - 12, 0.08f, piece.harmony);
                break;
            case Accompaniment::Waltz:
                add(out, t, b * 0.9, bassPitch, 0.5f, Instrument::Bass);
                // Beat 0 belongs to the bass alone; the chords start from the second beat, which
                // gives the swing of the dance.
                for (int i = 1; i < n; ++i)
                    for (int k : tones) add(out, t + i * b, b * 0.5, pitch(k) - 12, 0.14f, piece.broken);
                for (int k : tones) add(out, t, bar(), pitch(k), 0.07f, piece.harmony);
                break;
            case Accompaniment::Drive:
                // Bass notes run in half beats, and every fourth one jumps up an octave.
                for (int i = 0; i < n * 2; ++i)
                    add(out, t + i * b / 2, b * 0.42, i % 4 == 3 ? bassPitch + 12 : bassPitch, 0.55f, Instrument::Bass);
                for (int k : tones) add(out, t, bar() * 0.98, pitch(k) - 12, 0.16f, piece.harmony);
                // Body bars get a chord on the last beat about half the time. In the intro it is
                // certain, and the short circuit then skips the draw, so the order of the test
                // matters for what the dice give later.
                if (intro || (dice.next() & 1))
                    for (int k : tones) add(out, t + (n - 1) * b, b * 0.5, pitch(k), 0.14f, piece.broken);
                break;
            case Accompaniment::Hymn:
                for (int k : tones) add(out, t, bar(), pitch(k) - 12, 0.2f, piece.harmony);
                // The harmony instrument doubles the bass line, as the pedals of an organ would.
                add(out, t, bar(), bassPitch, 0.4f, piece.harmony);
                add(out, t, bar(), bassPitch, 0.35f, Instrument::Bass);
                break;
        }
        drums(out, t, intro);
        // The intro has no tune, so the melody instrument strikes the chord at the head of the bar
        // instead.
        if (intro && piece.accompaniment == Accompaniment::Drive)
            for (int k : tones) add(out, t, b * 0.6, pitch(k), 0.25f, piece.melody);
    }

    // Adds one bar of drums in time with the accompaniment. Hits are given very short lengths, and
    // the middle numbers 40, 60 and 80 are the pitch field of the note, fixed for each drum.
    void drums(std::vector<Note>& out, double t, bool intro) {
        const int n = piece.beatsPerBar;
        const double b = beat;
        switch (piece.drums) {
            case Drums::None: break;
            case Drums::Soft:
                add(out, t, 0.1, 40, 0.35f, Instrument::Kick);
                // The hi-hat falls between the beats, while the single kick marks the start of the
                // bar.
                for (int i = 0; i < n; ++i) add(out, t + i * b + b / 2, 0.05, 80, 0.08f, Instrument::HiHat);
                break;
            case Drums::March:
                for (int i = 0; i < n; ++i) {
                    add(out, t + i * b, 0.1, 60, i % 2 ? 0.35f : 0.2f, Instrument::Snare);
                    // An extra stroke half a beat after the last one leads into the next bar.
                    if (i == n - 1) add(out, t + i * b + b / 2, 0.1, 60, 0.18f, Instrument::Snare);
                }
                add(out, t, 0.1, 40, 0.4f, Instrument::Kick);
                break;
            case Drums::Battle:
            case Drums::Heavy:
                for (int i = 0; i < n; ++i) {
                    if (i % 2 == 0)
                        add(out, t + i * b, 0.1, 40, 0.6f, Instrument::Kick);
                    else
                        add(out, t + i * b, 0.1, 60, 0.42f, Instrument::Snare);
                    add(out, t + i * b + b / 2, 0.05, 80, 0.12f, Instrument::HiHat);
                    add(out, t + i * b, 0.05, 80, 0.08f, Instrument::HiHat);
                }
                // Heavy pieces have the timpani in each bar, Battle ones only in the intro. It
                // stays on the tonic whatever the chord is.
                if (piece.drums == Drums::Heavy || intro)
                    add(out, t, bar() * 0.5, pitch(0) - 24, 0.5f, Instrument::Timpani);
                break;
        }
    }

    // A tune built the way simple songs are: a two-bar idea (a rhythm and a
    // shape of steps) stated, repeated on the next chords, answered by a new
    // pair of bars, then stated again towards the cadence. Every bar starts
    // on a tone of its chord; the idea's steps follow from there.
    struct Idea {
        // Lengths in beats. They must add up to a whole bar, because playTune finds the bars by
        // adding them.
        std::vector<float> rhythm;
        // One entry fewer than the rhythm. Since moves are stored and not pitches, the same idea
        // can be replayed from a different starting note.
        std::vector<int> steps;  // moves after the bar's first note
    };

    Idea inventBar(int beats, bool phraseEnd, int variant) {
        Idea idea;
        idea.rhythm = pickRhythm(beats, phraseEnd, variant);
        for (size_t i = 1; i < idea.rhythm.size(); ++i) {
            // The draw covers -3 to 3. A 0 becomes 1 and a 3 in either direction becomes 2, so the
            // tune moves by one or two steps at a time and does not stand still by choice.
            int step = dice.below(7) - 3;
            if (step == 0) step = 1;
            if (std::abs(step) == 3) step = step > 0 ? 2 : -2;
            idea.steps.push_back(step);
        }
        return idea;
    }

    // Looks for the tone of the chord closest to where the tune is now, in octaves from one below
    // to two above, so that the line stays smooth across the bar line.
    int nearestChordTone(int chord, int from) {
        int best = from, bestDist = 99;
        for (int k : chordDegrees(chord))
            for (int o = -7; o <= 14; o += 7) {
                int cand = k + o;
                if (cand < kTuneLow || cand > kTuneHigh) continue;
                int d = std::abs(cand - from);
                // The strict comparison keeps the first of two equally near tones. For chord 4
                // from step 7, steps 6 and 8 are both one away, and 6 wins because it is tried
                // first.
                if (d < bestDist) bestDist = d, best = cand;
            }
        return best;
    }

    // Returns a flat list of pairs, a length in beats and then a scale step, for as many bars as
    // there are chords. The list of chords must not be empty, since its first entry sets the
    // starting note.
    std::vector<float> inventTune(const std::vector<int>& chords, int variant) {
        std::vector<float> tune;  // pairs: beats, scale step
        const int n = piece.beatsPerBar;
        // Bars 0-1 the idea, 2-3 the idea again, 4-5 an answer, 6-7 the idea
        // once more; every fourth bar closes its phrase on a long note.
        Idea idea[2] = {inventBar(n, false, variant), inventBar(n, false, variant)};
        // The answer uses the next variant, which makes busy rhythms a little more likely. The
        // entries of a braced list are evaluated from left to right, so the order of the draws is
        // fixed.
        Idea answer[2] = {inventBar(n, false, variant + 1), inventBar(n, false, variant + 1)};
        // Starts around the upper tonic. A first chord of 6 would give 13, above the range, but
        // the first call of nearestChordTone brings it back in.
        int current = 7 + chords.front() % 7;
        for (size_t b = 0; b < chords.size(); ++b) {
            bool phraseEnd = b % 4 == 3;
            // Over eight bars this gives idea 0, idea 1, idea 0, a close, answer 0, answer 1, idea
            // 0, a close. A close is invented afresh each time, so it takes draws between the
            // repeats.
            Idea bar = phraseEnd ? inventBar(n, true, variant) : ((b / 2) % 4 == 2 ? answer[b % 2] : idea[b % 2]);
            // The bar is pulled to its own chord before the stored moves are applied, so a
            // repeated idea keeps its shape but follows the harmony.
            current = nearestChordTone(chords[b], current);
            for (size_t i = 0; i < bar.rhythm.size(); ++i) {
                // The clamp flattens moves that would leave the range, so a note can repeat at its
                // top or bottom.
                if (i > 0) current = std::clamp(current + bar.steps[i - 1], kTuneLow, kTuneHigh);
                tune.push_back(bar.rhythm[i]);
                tune.push_back(float(current));
            }
        }
        return tune;
    }

    std::vector<float> pickRhythm(int beats, bool phraseEnd, int variant) {
        // Phrase ends have a fixed rhythm with a last note of two beats and need no draw. Any
        // count other than 3 is treated as 4 beats.
        if (phraseEnd) return beats == 3 ? std::vector<float>{1, 2} : std::vector<float>{1, 1, 2};
        if (beats == 3) {
            static const std::vector<std::vector<float>> waltz = {
                {2, 1}, {1, 1, 1}, {1.5f, 0.5f, 1}, {3}, {1, 0.5f, 0.5f, 1}};
            return waltz[dice.below(int(waltz.size()))];
        }
        // Each row here adds up to four beats, and those of the waltz set to three. A new row must
        // do the same or the bars after it would shift.
        static const std::vector<std::vector<float>> calm = {{2, 2},    {3, 1}, {1, 1, 2},
                                                             {2, 1, 1}, {4},    {1.5f, 0.5f, 2}};
        static const std::vector<std::vector<float>> busy = {
            {1, 1, 1, 1},          {0.5f, 0.5f, 1, 2},          {1.5f, 0.5f, 1, 1},
            {1, 0.5f, 0.5f, 1, 1}, {0.5f, 0.5f, 0.5f, 0.5f, 2}, {2, 1, 1}};
        // With melodyBusy at 0.2, the main tune's idea has a chance of 20 percent of a busy bar
        // and its answer 30; the contrasting tune has 30 and 40.
        bool isBusy = dice.unit() < piece.melodyBusy + variant * 0.1f;
        const auto& set = isBusy ? busy : calm;
        return set[dice.below(int(set.size()))];
    }

    void playTune(std::vector<Note>& out, double barStart, const std::vector<float>& tune, size_t barIndex,
                  float volume) {
        // Find where bar `barIndex` begins in the tune.
        double beats = 0, want = double(barIndex) * piece.beatsPerBar;
        // Walks the pairs from the start and adds up their lengths, since nothing records where a
        // bar begins. For bar 2 in four beats it plays the notes that start from beat 8 up to, but
        // not including, 12.
        for (size_t i = 0; i + 1 < tune.size(); i += 2) {
            double len = tune[i];
            // The small margin keeps a note that starts right on a bar line in one bar, should the
            // sum be off by a rounding error.
            if (beats >= want - 1e-6 && beats < want + piece.beatsPerBar - 1e-6) {
                double at = barStart + (beats - want) * beat;
                // The note sounds for 92 percent of its length, which leaves a short breath before
                // the next.
                add(out, at, len * beat * 0.92, pitch(int(tune[i + 1])), 0.5f * volume, piece.melody);
            }
            beats += len;
        }
    }

    // Closes a section with the third of the chord for one beat, then its root for the rest of the
    // bar, both in the octave above. These notes are not held to the tune's range.
    void playCadence(std::vector<Note>& out, double t, int chord, float volume) {
        add(out, t, beat, pitch(chord + 9), 0.45f * volume, piece.melody);
        add(out, t + beat, bar() - beat, pitch(chord + 7), 0.5f * volume, piece.melody);
        // A jingle adds the full chord for one and a half bars. It rings past the counted length,
        // which works because a jingle is not cut to that length.
        if (piece.once)
            for (int k : chordDegrees(chord)) add(out, t, bar() * 1.5, pitch(k) - 12, 0.25f, piece.harmony);
    }
};

// ---- the pieces ---------------------------------------------------------------------

using I = Instrument;
using A = Accompaniment;

// The single source for both the renderer and the catalogue, so a changed tempo or intro moves the
// loop point with it. The chord lists count scale steps from 0, so 4 is the chord on the fifth
// step.
Piece pieceFor(int number) {
    switch (number) {
        case 1:  // title: the castle under the moon, grand and a little sad
            return {80,
                    4,
                    62,
                    kMinor,
                    {0, 5},
                    {0, 5, 2, 6, 0, 3, 4, 4},
                    {5, 6, 2, 5, 3, 4, 0, 4},
                    A::Arpeggio,
                    I::Flute,
                    I::Strings,
                    I::Harp,
                    Drums::None,
                    0.2f,
                    101,
                    0.35f};
        // The contrasting chords are left empty, so the middle section runs over the main chords
        // with a second tune.
        case 2:  // title menu: quiet harp
            return {90,    4,           65,       kMajor, {},      {0, 3, 4, 0, 5, 3, 1, 4},
                    {},    A::Arpeggio, I::Flute, I::Pad, I::Harp, Drums::None,
                    0.15f, 202,         0.35f};
        case 3:  // hideout: a warm waltz among friends
            return {104,
                    3,
                    67,
                    kMajor,
                    {},
                    {0, 3, 4, 0, 5, 1, 4, 0},
                    {3, 0, 5, 4, 3, 0, 1, 4},
                    A::Waltz,
                    I::Oboe,
                    I::Strings,
                    I::Lute,
                    Drums::None,
                    0.4f,
                    303,
                    0.25f};
        // Two chords, the fifth and then the tonic, make a jingle of two bars: one bar of the tune
        // and one of cadence with its held chord. The other jingles are built in the same way.
        case 4:  // victory
            return {132,      4,          60,       kMajor,       {},   {4, 0}, {},    A::March,
                    I::Brass, I::Strings, I::Brass, Drums::March, 0.6f, 404,    0.25f, true};
        case 5:  // level-up
            return {150,     4,      67,      kMajor,      {},   {4, 0}, {},   A::Arpeggio,
                    I::Bell, I::Pad, I::Harp, Drums::None, 0.8f, 505,    0.3f, true};
        // A busyness of 0 keeps the opening idea to the calm rhythms.
        case 6:  // game over
            return {60,      4,          57,      kMinor,      {},   {3, 0}, {},    A::Pad,
                    I::Oboe, I::Strings, I::Harp, Drums::None, 0.0f, 606,    0.45f, true};
        case 11:  // floor 1: grey granite halls, watchful
            return {84,
                    4,
                    57,
                    kMinor,
                    {},
                    {0, 0, 5, 5, 3, 3, 4, 4},
                    {5, 3, 0, 4, 5, 6, 4, 4},
                    A::Pad,
                    I::Oboe,
                    I::Pad,
                    I::Harp,
                    Drums::Soft,
                    0.2f,
                    1101,
                    0.4f};
        // The Dorian scale has 9 semitones at step 5 where minor has 8, so chord 3 turns major
        // within an otherwise dark key.
        case 12:  // floor 2: the barracks, a grim march
            return {104,
                    4,
                    62,
                    kDorian,
                    {},
                    {0, 0, 6, 6, 0, 3, 4, 0},
                    {3, 3, 0, 0, 6, 3, 4, 4},
                    A::March,
                    I::Brass,
                    I::Strings,
                    I::Lute,
                    Drums::March,
                    0.35f,
                    1201,
                    0.25f};
        case 13:  // floor 3: the library, hushed and curious
            return {88,
                    3,
                    64,
                    kMinor,
                    {},
                    {0, 3, 6, 2, 5, 1, 4, 4},
                    {3, 0, 5, 4, 3, 6, 4, 0},
                    A::Waltz,
                    I::Flute,
                    I::Pad,
                    I::Harp,
                    Drums::None,
                    0.35f,
                    1301,
                    0.45f};
        // The Lydian scale raises step 3 to 6 semitones, which makes chord 1 major; the opening
        // bars rock between it and the tonic to bring that out.
        case 14:  // floor 4: gardens and water, green and bright
            return {92,
                    4,
                    65,
                    kLydian,
                    {},
                    {0, 1, 0, 1, 5, 3, 4, 4},
                    {3, 4, 0, 5, 3, 1, 4, 4},
                    A::Arpeggio,
                    I::Flute,
                    I::Pad,
                    I::Harp,
                    Drums::None,
                    0.4f,
                    1401,
                    0.4f};
        case 15:  // floor 5: the royal quarters, a courtly minuet
            return {108,
                    3,
                    70,
                    kMajor,
                    {},
                    {0, 4, 5, 1, 3, 0, 1, 4},
                    {5, 2, 3, 0, 1, 4, 0, 4},
                    A::Waltz,
                    I::Oboe,
                    I::Strings,
                    I::Lute,
                    Drums::None,
                    0.5f,
                    1501,
                    0.3f};
        // In this scale step 6 lies 11 semitones up, so chord 4 is major and pulls firmly back to
        // the tonic.
        case 16:  // floor 6: the throne hall, dark organ and voices
            return {72,
                    4,
                    60,
                    kHarmonic,
                    {},
                    {0, 5, 3, 4, 0, 5, 1, 4},
                    {5, 3, 0, 4, 5, 1, 4, 4},
                    A::Hymn,
                    I::Choir,
                    I::Organ,
                    I::Bell,
                    Drums::None,
                    0.15f,
                    1601,
                    0.5f};
        // Two intro bars of four beats at 150 bpm last 3.2 seconds, so the loop starts at 3200 ms.
        case 21:  // battle
            return {150,
                    4,
                    64,
                    kMinor,
                    {0, 0},
                    {0, 0, 5, 6, 0, 0, 3, 4},
                    {5, 6, 0, 0, 3, 4, 4, 4},
                    A::Drive,
                    I::Brass,
                    I::Strings,
                    I::Brass,
                    Drums::Battle,
                    0.65f,
                    2101,
                    0.2f};
        case 22:  // elite battle: faster, harder
            return {160,
                    4,
                    66,
                    kHarmonic,
                    {0, 4},
                    {0, 5, 0, 4, 3, 5, 1, 4},
                    {5, 4, 3, 4, 5, 6, 4, 4},
                    A::Drive,
                    I::Brass,
                    I::Strings,
                    I::Brass,
                    Drums::Heavy,
                    0.7f,
                    2201,
                    0.2f};
        case 23:  // boss
            return {120,
                    4,
                    62,
                    kHarmonic,
                    {0, 4},
                    {0, 5, 3, 4, 0, 5, 1, 4},
                    {3, 3, 0, 0, 5, 1, 4, 4},
                    A::Drive,
                    I::Organ,
                    I::Choir,
                    I::Brass,
                    Drums::Heavy,
                    0.6f,
                    2301,
                    0.3f};
        // Four intro bars at 150 bpm make 6.4 seconds, twice the lead-in of the ordinary battle.
        case 24:  // the tyrant
            return {150,
                    4,
                    60,
                    kHarmonic,
                    {0, 0, 5, 4},
                    {0, 5, 1, 4, 0, 3, 4, 4},
                    {5, 5, 3, 3, 1, 1, 4, 4},
                    A::Drive,
                    I::Choir,
                    I::Organ,
                    I::Brass,
                    Drums::Heavy,
                    0.55f,
                    2401,
                    0.35f};
        case 25:  // ending text: looking back on the climb
            return {84,
                    4,
                    60,
                    kMajor,
                    {},
                    {0, 5, 3, 4, 0, 5, 1, 4},
                    {3, 4, 2, 5, 3, 0, 1, 4},
                    A::Arpeggio,
                    I::Flute,
                    I::Strings,
                    I::Harp,
                    Drums::None,
                    0.25f,
                    2501,
                    0.45f};
        case 26:  // story: sombre
            return {70,
                    4,
                    55,
                    kMinor,
                    {},
                    {0, 5, 3, 4, 0, 5, 6, 4},
                    {3, 0, 5, 4, 3, 6, 4, 4},
                    A::Pad,
                    I::Oboe,
                    I::Pad,
                    I::Harp,
                    Drums::None,
                    0.1f,
                    2601,
                    0.5f};
        case 27:  // epilogue: morning after the uprising
            return {96,
                    4,
                    65,
                    kMajor,
                    {},
                    {0, 3, 0, 4, 5, 3, 1, 4},
                    {3, 4, 5, 0, 3, 4, 0, 0},
                    A::Arpeggio,
                    I::Oboe,
                    I::Strings,
                    I::Harp,
                    Drums::Soft,
                    0.35f,
                    2701,
                    0.4f};
    }
    // Reached for a number with no case above, so a mistyped number stops the caller instead of
    // yielding silence.
    throw std::runtime_error("no piece with music number " + std::to_string(number));
}

}  // namespace

std::vector<MusicFile> musicCatalogue() {
    // The two arrays are paired by position and must stay equally long. A new piece needs an entry
    // in both and a case in pieceFor, which throws otherwise.
    static const int numbers[] = {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26, 27};
    static const char* files[] = {"title.ogg",      "menu.ogg",   "hideout.ogg", "victory.ogg",      "levelup.ogg",
                                  "gameover.ogg",   "floor1.ogg", "floor2.ogg",  "floor3.ogg",       "floor4.ogg",
                                  "floor5.ogg",     "floor6.ogg", "battle.ogg",  "battle_elite.ogg", "boss.ogg",
                                  "final_boss.ogg", "ending.ogg", "story.ogg",   "epilogue.ogg"};
    std::vector<MusicFile> out;
    for (size_t i = 0; i < std::size(numbers); ++i) {
        Piece p = pieceFor(numbers[i]);
        // Bars times beats times the length of a beat in milliseconds: for the boss, 2 * 4 * 60000
        // / 120 = 4000. A piece without an intro gets 0.
        double introMs = p.introChords.size() * p.beatsPerBar * 60000.0 / p.bpm;
        out.push_back({numbers[i], files[i], int(std::lround(introMs)), p.once});
    }
    return out;
}

// Returns true when the listing agrees with the catalogue. Otherwise problems holds one line for
// each piece that is missing or different, or a single line if the file cannot be opened.
bool loopFileMatches(const std::string& path, std::string& problems) {
    std::ifstream in(path);
    if (!in) {
        problems = "cannot read " + path + "\n";
        return false;
    }
    std::map<int, std::pair<std::string, int>> listed;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        int number, ms;
        std::string file;
        // A line that does not parse is passed over, so its piece is reported later as not listed
        // properly. If a number occurs twice, the later line counts.
        if (words >> number >> file >> ms) listed[number] = {file, ms};
    }
    problems.clear();
    // The loop follows the catalogue and not the file, so an entry for a number outside the
    // catalogue brings no message.
    for (const MusicFile& m : musicCatalogue()) {
        auto it = listed.find(m.number);
        // The test for a missing entry has to come first, since the others read through the
        // iterator.
        if (it == listed.end() || it->second.first != m.file || it->second.second != m.loopStartMs)
            problems += path + " should list music " + std::to_string(m.number) + " as " + m.file + " with loop " +
                        std::to_string(m.loopStartMs) + " ms\n";
    }
    return problems.empty();
}

std::vector<float> renderMusic(int number) {
    // Kept in a named variable because the Composer refers to it while it composes.
    const Piece piece = pieceFor(number);
    Score score = Composer(piece).compose();
    // Derived from the same bars and tempo as the catalogue's loop start, so the body begins in
    // the samples where the player is told to jump back to, apart from rounding.
    const size_t introLength = size_t(std::lround(score.introSeconds * kSampleRate));
    const size_t bodyLength = size_t(std::lround(score.bodySeconds * kSampleRate));

    std::vector<float> out;
    if (piece.once) {
        // A jingle rings out after its last chord.
        NoteCache notes;
        for (const Note& n : score.body) notes.add(out, n);
        // Half a second of silence is added before the reverb is computed, so that the room has
        // space to die away. It also means that the fade below cannot be longer than the buffer.
        out.resize(out.size() + kSampleRate / 2, 0.0f);
        std::vector<float> wet = roomReverb(out, 1.0f, false);
        for (size_t i = 0; i < out.size(); ++i) out[i] = out[i] + wet[i] * piece.reverb * 3;
        size_t fade = kSampleRate / 2;
        // Works backwards from the end: the last sample is multiplied by 0, and the factor rises
        // to nearly 1 half a second earlier.
        for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= float(i) / fade;
        normalise(out, 0.8f);
        return out;
    }

    // The looping body: tails folded round to its start, its room warmed up by
    // one pass, so the end flows into the beginning without a seam.
    NoteCache notes;
    std::vector<float> body(bodyLength, 0.0f);
    // The body length is passed as well, so a note that rings past the end is carried round to the
    // beginning and the buffer keeps its exact size.
    for (const Note& n : score.body) notes.add(body, n, bodyLength);
    std::vector<float> bodyWet = roomReverb(body, 1.0f, true);
    for (size_t i = 0; i < body.size(); ++i) body[i] += bodyWet[i] * piece.reverb * 3;

    // The intro plays once; whatever of it still sounds at the loop point is
    // faded out just before it, so that the jump back finds nothing cut off.
    std::vector<float> intro(introLength + kSampleRate * 2, 0.0f);
    for (const Note& n : score.intro) notes.add(intro, n);
    // Without an intro the fade must not run, as introLength - 1 - i would wrap round to a huge
    // index.
    if (introLength) {
        std::vector<float> introWet = roomReverb(intro, 1.0f, false);
        for (size_t i = 0; i < intro.size(); ++i) intro[i] += introWet[i] * piece.reverb * 3;
        // A twenty-fifth of a second, 40 ms, is far shorter than the intros in the table, so the
        // index stays inside the buffer.
        const size_t fade = kSampleRate / 25;
        for (size_t i = 0; i < fade; ++i) intro[introLength - 1 - i] *= float(i) / fade;
    }
    // The cut comes after the fade, which has already brought the last sample to zero, so there is
    // no click. For a piece without an intro this empties the buffer.
    intro.resize(introLength);
    out = intro;
    out.insert(out.end(), body.begin(), body.end());
    // Done once over the joined buffer, so intro and body get the same gain and the level does not
    // jump where they meet.
    normalise(out, 0.8f);
    return out;
}

}  // namespace artgen
