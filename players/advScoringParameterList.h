#pragma once

#include "players/AdvScoringWeights.h"
#include "players/advScoringParameter.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The ranged scoring rules of one fantasy system: up to 13 position rows of up to 5 rules each,
// a row belonging to the position of its first rule. Season values are scored week by week, spread
// by the player's weekly weights.
class advScoringParameterList {
public:
    static constexpr int16_t maxRows = 13;
    static constexpr int16_t rulesPerRow = 5;

    explicit advScoringParameterList(const AdvScoringWeights& weights = ScoringWeights());

    const QString& fantasySystem() const { return fantasySystem_; }
    void setFantasySystem(QString value) { fantasySystem_ = std::move(value); }

    void clearParameterList();
    // The points of the stat's rule summed over the weeks of the player's weights that are not 0;
    // "Fumbles" is scored once on the season value. A stat without a rule scores 0 (and leaves an
    // empty rule behind, as lookup does).
    double calculateWeightedPoints(const QString& position, const QString& parameter, int32_t playerId,
                                   double annualValue);
    // The same for a rule already looked up and the player's weights.
    static double calculateWeightedPoints(const advScoringParameter& rule, const AdvScoringWeight& weights,
                                          double annualValue);
    // Iterates the rules of the first row of a position; nullptr ends it. A sixth rule of a group
    // sits in a second row, which lookup finds and the iteration does not.
    void resetList(const QString& position);
    advScoringParameter* nextInList();
    // The rule of the stat in the position's rows, created empty in the first free slot (or a new
    // row) when absent; a fourteenth row fails with error 9.
    advScoringParameter& lookup(const QString& position, const QString& parameter);

    // Replaces the list with the stored rules of the fantasy system; stats without a sort order
    // are not loaded. Failures reach the caller, with the rules read before them kept.
    void load(const QString& fantasySystem);
    // Replaces every stored rule of the list's fantasy system, ids renumbered from 1, in one
    // transaction. The other system's rows stay.
    void Save();

private:
    using Row = std::array<std::unique_ptr<advScoringParameter>, rulesPerRow>;

    void DeleteSystemRules(const QString& fantasySystem);
    static std::unique_ptr<advScoringParameter> NewRule(const QString& position, const QString& parameter);

    const AdvScoringWeights& weights_;
    std::vector<Row> rules_;
    int16_t cursor_ = -1;
    int16_t iterIndex_ = 0;
    QString fantasySystem_;
};

// The program's one list, created on first use.
advScoringParameterList& AdvScoringList();
