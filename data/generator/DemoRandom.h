#pragma once

#include <cstdint>
#include <random>

// The generator's only source of chance. The engine's output sequence is fixed by the standard,
// while the standard distributions are not, so the shapes are computed here: every build of
// every platform ships the same data.
class DemoRandom {
public:
    explicit DemoRandom(uint32_t seed) : engine_(seed) {}

    // Uniform in [0, 1).
    double unit();
    // Uniform in [low, high).
    double uniform(double low, double high) { return low + (high - low) * unit(); }
    // Whole number in [low, high].
    int between(int low, int high);
    // Normal with the given mean and spread (Box-Muller).
    double normal(double mean, double spread);
    bool chance(double probability) { return unit() < probability; }

private:
    std::mt19937 engine_;
};
