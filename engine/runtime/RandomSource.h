#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The source of every random number the game draws. Seeded for repeatable runs.
class RandomSource {
public:
    RandomSource() : engine_(std::random_device{}()) {}
    explicit RandomSource(uint32_t seed) : engine_(seed) {}
    void seed(uint32_t s) { engine_.seed(s); }
    // An unsigned 32-bit value, uniform over its whole range.
    uint32_t next() { return static_cast<uint32_t>(engine_()); }
    // A float in [0, 1).
    float nextUnit() { return static_cast<float>(next() >> 8) / static_cast<float>(1u << 24); }
    // A float in [-1, 1).
    float nextSigned() { return nextUnit() * 2.0f - 1.0f; }

private:
    std::mt19937 engine_;
};

}  // namespace engine
