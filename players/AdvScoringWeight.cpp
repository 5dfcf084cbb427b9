/*
 * Reads and writes go through one range check, so a bad week raises an error before the array is
 * touched.
 */
#include "players/AdvScoringWeight.h"

#include "platform/runtime/Error.h"

size_t AdvScoringWeight::index(int16_t week)
{
    if (week < 0 || week > numberWeeks())
        rt::Raise(rt::errSubscript);
    return size_t(week);
}

void AdvScoringWeight::setWeight(int16_t week, double weight)
{
    weights_[index(week)] = weight;
}

double AdvScoringWeight::getWeight(int16_t week) const
{
    return weights_[index(week)];
}
