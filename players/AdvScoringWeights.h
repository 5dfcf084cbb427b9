#pragma once

#include "players/AdvScoringWeight.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <unordered_map>

// The weekly weights of every player that the sport's weights table of the league database lists,
// and the default set for every other player: nothing in week 1, a sixteenth in each later week.
class AdvScoringWeights {
public:
    AdvScoringWeights();

    // The player's set, else the default set. The reference holds until the next load.
    const AdvScoringWeight& lookup(int32_t playerId) const;
    const AdvScoringWeight& defaultWeights() const { return defaultWeights_; }
    void clearWeights();
    // Replaces every set with the table's rows; a later row of a player replaces an earlier one.
    // Sets whose weights do not add up to 1 are loaded all the same and reported together in one
    // message and in the error log. Failures reach the caller, with the rows read before them kept.
    void load();

    // The report line of one set whose weights add up to sum instead of 1.
    static QString WeightSumMessage(int32_t playerId, double sum);

private:
    AdvScoringWeight defaultWeights_;
    std::unordered_map<int32_t, AdvScoringWeight> weightsByPlayer_;
};

// The program's one set of weights, created on first use.
AdvScoringWeights& ScoringWeights();
