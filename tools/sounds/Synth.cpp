/*
 * Adds simple voices into one shared buffer and limits the sum at the end. bell and kick are built
 * from tone, while noise has its own loop and draws on a generator whose state carries over
 * between calls. Voices may overlap in any order, but finish belongs after the last of them.
 */
#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>

// A negative length gives an empty buffer, into which the voices write nothing.
Synth::Synth(double seconds) : samples_(static_cast<size_t>(std::max(0.0, seconds) * kRate), 0.0f) {}

double Synth::noteFrequency(int midi)
{
    // Note 69 is 440 Hz and 12 steps double it, so 60 gives about 261.6 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

float Synth::nextNoise()
{
    // Unsigned overflow wraps by definition, and the fixed seed makes each run produce the same
    // noise.
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    // The upper 24 bits, divided by 2^23, span 0 to just under 2; subtracting 1 centres them on
    // zero.
    return static_cast<float>((noiseState_ >> 8) / 8388608.0 - 1.0);
}

void Synth::tone(double start, double length, double f0, double f1, double volume, Wave wave, double attack,
                 double decay)
{
    size_t first = static_cast<size_t>(start * kRate);
    size_t count = static_cast<size_t>(length * kRate);
    double phase = 0;
    // Whatever reaches past the end of the buffer is dropped.
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = f0 + (f1 - f0) * (t / length);
        // Summing the phase step by step keeps the wave continuous while the frequency glides.
        // Wrapping it to 0..1 is what the shape thresholds below rely on.
        phase += f / kRate;
        phase -= std::floor(phase);
        double v;
        switch (wave) {
            case Wave::Sine:
                v = std::sin(2 * M_PI * phase);
                break;
            case Wave::Square:
                v = (phase < 0.5 ? 0.6 : -0.6) + 0.4 * std::sin(2 * M_PI * phase);
                break;
            case Wave::Triangle:
                v = 4 * std::fabs(phase - 0.5) - 1;
                break;
            default:
                v = (phase < 0.25 ? 0.5 : -0.5) + 0.5 * std::sin(2 * M_PI * phase);
                break;
        }
        double env = std::min(1.0, t / attack) * std::exp(-decay * t);
        double tail = std::min(1.0, (length - t) / 0.01);  // no click at the end
        samples_[first + i] += static_cast<float>(v * env * tail * volume);
    }
}

void Synth::bell(double start, double length, double frequency, double volume)
{
    // Partials off the whole multiples give the metallic ring. Higher ones start quieter and die
    // sooner, with decay rates from 3 to 10.5.
    static const double ratios[] = {1.0, 2.76, 5.40, 8.93};
    static const double levels[] = {1.0, 0.5, 0.25, 0.12};
    for (int k = 0; k < 4; ++k)
        tone(start, length, frequency * ratios[k], frequency * ratios[k], volume * levels[k], Wave::Sine, 0.002,
             3.0 + k * 2.5);
}

void Synth::noise(double start, double length, double c0, double c1, double volume, double rise)
{
    size_t first = static_cast<size_t>(start * kRate);
    size_t count = static_cast<size_t>(length * kRate);
    double state = 0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double cutoff = c0 + (c1 - c0) * (t / length);
        // Moves a fraction of the way to the new random value: 1 passes the noise unchanged, small
        // values make it duller and quieter.
        state += cutoff * (nextNoise() - state);
        // The fall divides by length - rise, so length must be greater than rise.
        double env = t < rise ? t / rise : std::max(0.0, 1.0 - (t - rise) / (length - rise));
        samples_[first + i] += static_cast<float>(state * env * volume);
    }
}

void Synth::kick(double start, double volume)
{
    tone(start, 0.18, 150, 45, volume, Wave::Sine, 0.002, 14.0);
}

void Synth::finish(double gain)
{
    // tanh bends peaks smoothly instead of clipping them: 1.0 becomes 0.76. A second call would
    // squash the mix again.
    for (float& s : samples_) s = static_cast<float>(std::tanh(s * gain));
}
