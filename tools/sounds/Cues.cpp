/*
 * Turns names into finished sample buffers by mixing Synth voices. makeCue picks a recipe by role,
 * opens a Synth a little longer or about as long as the sound, layers voices at fixed start times
 * and passes it to done. makeTune instead fills a Song with note tables, and render walks it bar
 * by bar. Both paths finish the mix once, after the last voice, and then move the samples out. An
 * unmatched name gives nullopt, which the caller must test.
 */
#include "tools/sounds/Cues.h"

#include <cstdlib>

#include "tools/sounds/Synth.h"

namespace {

using Wave = Synth::Wave;

// Must be the last use of s: finish bends the whole mix, and the move then leaves the Synth's
// buffer in an unspecified state. samples() returns a reference to a member, so without std::move
// the buffer would be copied.
std::vector<float> done(Synth& s, double gain = 1.0)
{
    s.finish(gain);
    return std::move(s.samples());
}

}  // namespace

std::optional<std::vector<float>> makeCue(const std::string& role, const std::string& param)
{
    // Only blip and chime read this frequency; the other roles have fixed pitches. atof reports no
    // error, so text that does not start with a number becomes 0 Hz.
    double f = param.empty() ? 880.0 : std::atof(param.c_str());
    if (role == "blip") {  // a soft tap
        Synth s(0.14);
        // With "880" the pitch falls from 880 to 748 Hz, and the quieter sine an octave up falls
        // from 1760 to 1496 Hz in parallel.
        s.tone(0, 0.12, f, f * 0.85, 0.5, Wave::Square, 0.002, 30);
        s.tone(0, 0.12, f * 2, f * 1.7, 0.15, Wave::Sine, 0.002, 40);
        return done(s);
    }
    if (role == "chirp") {  // two rising notes: opening a screen
        Synth s(0.3);
        s.tone(0, 0.1, 660, 780, 0.45, Wave::Square, 0.003, 18);
        // Starts 10 ms before the first note ends, so the two overlap instead of leaving a gap.
        s.tone(0.09, 0.18, 990, 1180, 0.45, Wave::Square, 0.003, 14);
        return done(s);
    }
    if (role == "chime") {
        Synth s(0.9);
        s.bell(0, 0.85, f, 0.45);
        // A fifth above the first bell (880 gives 1320 Hz). It ends at 0.87 s, inside the 0.9 s
        // buffer; a longer ring needs a longer Synth.
        s.bell(0.07, 0.8, f * 1.5, 0.25);
        return done(s);
    }
    if (role == "sweep") {  // a star flying away
        Synth s(0.35);
        s.tone(0, 0.32, 1500, 500, 0.45, Wave::Sine, 0.004, 6);
        s.tone(0, 0.32, 3000, 1000, 0.12, Wave::Sine, 0.004, 8);
        return done(s);
    }
    if (role == "coins") {  // a handful of coins
        Synth s(0.7);
        // Uneven gaps keep the coins from sounding like a steady beat. Both arrays are read with
        // the same index, so they and the loop bound must change together.
        const double times[] = {0.0, 0.06, 0.13, 0.19, 0.28, 0.36};
        const double pitches[] = {3200, 4100, 3600, 4500, 3900, 4300};
        for (int i = 0; i < 6; ++i) {
            s.tone(times[i], 0.25, pitches[i], pitches[i], 0.25, Wave::Sine, 0.001, 22);
            // The factor 1.52 is not a whole multiple, which makes the pair sound metallic: 3200
            // Hz is joined by 4864 Hz.
            s.tone(times[i], 0.2, pitches[i] * 1.52, pitches[i] * 1.52, 0.12, Wave::Sine, 0.001, 30);
            s.noise(times[i], 0.03, 0.9, 0.6, 0.2);
        }
        return done(s);
    }
    if (role == "register") {  // the drawer's ka-chunk, then the bell's ching
        Synth s(1.0);
        s.noise(0, 0.06, 0.35, 0.15, 0.7);
        s.kick(0, 0.4);
        s.noise(0.07, 0.04, 0.5, 0.2, 0.5);
        // Both bells wait until the two noise bursts are over at 0.11 s, and end at 0.97 s of the
        // 1.0 s buffer.
        s.bell(0.12, 0.85, 2100, 0.5);
        s.bell(0.12, 0.85, 2650, 0.25);
        return done(s);
    }
    if (role == "bell") {  // ding-dong: a sale or a research is finished
        Synth s(1.4);
        s.bell(0, 0.7, 1318.5, 0.45);
        // Enters while the first bell still rings, a major third lower (E to C).
        s.bell(0.35, 1.0, 1046.5, 0.45);
        return done(s);
    }
    if (role == "fanfare") {  // a research succeeded
        Synth s(1.5);
        const int notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i)
            s.tone(i * 0.11, 0.2, Synth::noteFrequency(notes[i]), Synth::noteFrequency(notes[i]), 0.35, Wave::Square,
                   0.004, 6);
        // The same four notes, now together as a chord. It enters at 0.45 s, under the last single
        // note, which runs from 0.33 to 0.53 s. Each voice is quieter here because four of them
        // add up.
        for (int n : {72, 76, 79, 84})
            s.tone(0.45, 1.0, Synth::noteFrequency(n), Synth::noteFrequency(n), 0.2, Wave::Pulse, 0.01, 2.5);
        return done(s);
    }
    if (role == "fall") {  // a research failed
        Synth s(1.0);
        const int notes[] = {67, 63, 60};
        for (int i = 0; i < 3; ++i) {
            double fr = Synth::noteFrequency(notes[i]);
            // The last note is held longer and sags by 6 percent, from about 262 to 246 Hz.
            s.tone(i * 0.22, i == 2 ? 0.6 : 0.22, fr, i == 2 ? fr * 0.94 : fr, 0.4, Wave::Triangle, 0.01, 3);
        }
        return done(s);
    }
    if (role == "arpeggio") {  // a level is raised
        Synth s(0.9);
        const int notes[] = {60, 64, 67, 72, 76, 79, 84, 88};
        for (int i = 0; i < 8; ++i) {
            double fr = Synth::noteFrequency(notes[i]);
            // Notes start every 0.05 s but last 0.3 s, so about six sound at once and blur into a
            // chord.
            s.tone(i * 0.05, 0.3, fr, fr, 0.3, Wave::Square, 0.002, 9);
        }
        s.bell(0.4, 0.5, Synth::noteFrequency(96), 0.2);
        return done(s);
    }
    if (role == "whoosh") {  // a puff of smoke
        Synth s(0.7);
        // The cut-off opens here while the next layer's closes. A volume above 1 is possible
        // because the low-pass takes away much of the noise's level and finish limits the sum.
        s.noise(0, 0.65, 0.05, 0.4, 1.2, 0.2);
        s.noise(0.05, 0.5, 0.3, 0.05, 0.5, 0.15);
        return done(s);
    }
    return std::nullopt;
}

namespace {

// A simple song: a chord per bar, a bass line, a melody of the major pentatonic and drums.
struct Song {
    double bpm;
    std::vector<int> chords;               // root note (MIDI) of each bar, major triads
    // Must not be empty, since render takes the bar number modulo its size. With fewer melody bars
    // than chords the melody starts over.
    std::vector<std::vector<int>> melody;  // per bar: eight eighth notes, 0 = rest, -1 = hold
    // Delay of the off-beat eighths, as a fraction of an eighth.
    double swing;
};

// Mixes all parts into one buffer of exactly bars * 4 beats, so the length follows from the number
// of chords and the tempo alone.
std::vector<float> render(const Song& song)
{
    // At 116 bpm a beat is 0.517 s and an eighth 0.259 s.
    double beat = 60.0 / song.bpm, eighth = beat / 2;
    size_t bars = song.chords.size();
    double length = bars * 4 * beat;
    Synth s(length);
    for (size_t bar = 0; bar < bars; ++bar) {
        double t0 = bar * 4 * beat;
        int root = song.chords[bar];
        // Bass: root and fifth, bouncing on the beats.
        for (int b = 0; b < 4; ++b) {
            // Root 60 gives 48 on the even beats and 55, the fifth above it, on the odd ones.
            int note = (b % 2 == 0) ? root - 12 : root - 5;
            double fr = Synth::noteFrequency(note);
            s.tone(t0 + b * beat, beat * 0.9, fr, fr, 0.32, Wave::Triangle, 0.005, 3);
        }
        // Off-beat chords.
        for (int b = 0; b < 4; ++b)
            for (int interval : {0, 4, 7}) {
                // The triad sits an octave above the root: 60 gives 72, 76 and 79. It is kept
                // quiet because three voices stack up.
                double fr = Synth::noteFrequency(root + 12 + interval);
                s.tone(t0 + b * beat + eighth, eighth * 0.8, fr, fr, 0.06, Wave::Pulse, 0.004, 10);
            }
        // Drums: kick on 1 and 3, claps of noise on 2 and 4, hats on the eighths.
        for (int b = 0; b < 4; ++b) {
            if (b % 2 == 0)
                s.kick(t0 + b * beat, 0.55);
            else
                s.noise(t0 + b * beat, 0.12, 0.6, 0.3, 0.25);
            // Hats take the same swing as the melody's off-beats, so the two stay together.
            s.noise(t0 + b * beat + eighth * (1 + song.swing), 0.03, 0.95, 0.9, 0.08);
        }
        // Melody.
        const auto& line = song.melody[bar % song.melody.size()];
        for (size_t i = 0; i < line.size(); ++i) {
            int note = line[i];
            // Skips rests and also hold marks, which the look-ahead below has already counted into
            // the note before them. A hold at the start of a bar therefore extends nothing; notes
            // are not tied across bars.
            if (note <= 0) continue;
            // For 72, -1, -1, 0 this reaches 3, and the note lasts 3 * 0.95 eighths, about 0.74 s
            // at 116 bpm.
            size_t hold = 1;
            while (i + hold < line.size() && line[i + hold] == -1) ++hold;
            // Odd eighths come late: at 116 bpm and swing 0.12 the delay is 0.031 s, so i = 3
            // starts 0.807 s into the bar.
            double start = t0 + i * eighth + (i % 2 ? eighth * song.swing : 0);
            double fr = Synth::noteFrequency(note);
            s.tone(start, eighth * hold * 0.95, fr, fr, 0.22, Wave::Square, 0.01, 2.2);
            s.tone(start, eighth * hold * 0.95, fr * 2, fr * 2, 0.05, Wave::Sine, 0.01, 3);
        }
    }
    // The gain pushes the dense mix further into the soft limit: a sum of 1.0 comes out at about
    // 0.80.
    s.finish(1.1);
    return std::move(s.samples());
}

}  // namespace

std::optional<std::vector<float>> makeTune(const std::string& name)
{
    // Notes of C major pentatonic: C D E G A = 72 74 76 79 81 (and 84 for the high C).
    if (name == "title") {
        Song song{116,
                  {60, 65, 67, 60, 60, 65, 67, 60, 57, 65, 67, 60},
                  {{72, 76, 79, -1, 81, 79, 76, 0},
                   {77, -1, 76, 74, 72, -1, 74, 0},
                   {74, 76, 79, 81, 79, -1, 76, 74},
                   {72, -1, -1, 0, 79, 76, 72, 0},
                   {72, 76, 79, -1, 84, 81, 79, 0},
                   {81, -1, 77, 76, 74, -1, 72, 74},
                   {76, 79, 74, 76, 71, -1, 74, 0},
                   {72, -1, -1, -1, 0, 0, 67, 69},
                   {69, 72, 76, -1, 74, 72, 69, 0},
                   {77, 76, 74, 72, 74, -1, 77, 0},
                   {79, 81, 79, 77, 74, -1, 71, 74},
                   {72, -1, -1, -1, 0, 0, 0, 0}},
                  0.12};
        return render(song);  // 12 bars at 116 bpm: 24.8 s
    }
    if (name == "ingame") {
        // Sixteen chords over eight melody bars: the melody plays twice, and the chord row repeats
        // after eight bars to match.
        Song song{104,
                  {65, 67, 64, 69, 62, 67, 60, 60, 65, 67, 64, 69, 62, 67, 60, 60},
                  {{81, 79, 77, -1, 72, 74, 77, 0},
                   {79, -1, 74, 71, 74, -1, 0, 0},
                   {76, 79, 84, -1, 79, 76, 72, 0},
                   {76, -1, 73, 76, 81, -1, 0, 0},
                   {77, 74, 69, 74, 77, -1, 81, 0},
                   {79, 77, 74, 71, 67, -1, 71, 74},
                   {72, 76, 79, 76, 72, -1, 67, 0},
                   {72, -1, -1, -1, 0, 0, 79, 81}},
                  0.18};
        return render(song);  // 16 bars at 104 bpm: 36.9 s
    }
    return std::nullopt;
}
