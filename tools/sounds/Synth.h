#pragma once

#include <cstdint>
#include <vector>

// A mono sample buffer at 44.1 kHz with the few voices the game's cues are made of.
// Every voice is added into the buffer at a start time, so cues and tunes are mixes.
class Synth {
public:
    static constexpr int kRate = 44100;
    enum class Wave { Sine, Square, Triangle, Pulse };

    explicit Synth(double seconds);
    std::vector<float>& samples() { return samples_; }
    double seconds() const { return static_cast<double>(samples_.size()) / kRate; }

    // A tone gliding from f0 to f1 Hz with a quick attack and an exponential decay.
    void tone(double start, double length, double f0, double f1, double volume, Wave wave = Wave::Sine,
              double attack = 0.005, double decay = 6.0);
    // A bell: inharmonic sine partials that ring out.
    void bell(double start, double length, double frequency, double volume);
    // Noise through a one-pole low-pass whose cut-off moves from c0 to c1 (0..1); the
    // envelope rises for `rise` seconds and falls to the end.
    void noise(double start, double length, double c0, double c1, double volume, double rise = 0.005);
    // A kick drum: a sine dropping in pitch.
    void kick(double start, double volume);
    // Keeps every sample within -1..1 with a soft knee, after scaling by `gain`.
    void finish(double gain = 1.0);

    static double noteFrequency(int midi);

private:
    float nextNoise();
    std::vector<float> samples_;
    uint32_t noiseState_ = 0x12345678u;
};
