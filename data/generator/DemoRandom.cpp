/*
 * Shapes one engine's raw output into uniform, whole and normal numbers; normal takes two draws,
 * the others one.
 */
#include "data/generator/DemoRandom.h"

#include <cmath>
#include <numbers>

double DemoRandom::unit()
{
    // The engine yields 0 to 2^32 - 1, so the quotient stays below 1.
    return static_cast<double>(engine_()) / 4294967296.0;
}

int DemoRandom::between(int low, int high)
{
    return low + static_cast<int>(unit() * (high - low + 1));
}

double DemoRandom::normal(double mean, double spread)
{
    const double u1 = 1.0 - unit();  // (0, 1]: the logarithm stays finite
    const double u2 = unit();
    return mean + spread * std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}
