#pragma once

#include "collections/FastDicPtr.h"
#include "mockdraft/MockStrategy.h"

#include <QString>

#include <cstdint>

class PositionCaps;

// The chooser's result; the not-found record has playerType -1.
struct BestPlayerType {
    int32_t playerId = 0;
    int32_t playerType = -1;
    double score = -1000;
    QString draftedPos;  // the slot code the open-slot search gives
    int32_t posInRoster = -1;
    QString playerPos;
    double eav = 100000000;
    int32_t bestPlayerSoFar = 0;  // record in the candidate table
    QString playerName;
    double DiffToMinBid = 1000;

    // Nothing found: score 1000 for "ADP", whose best is the lowest.
    static BestPlayerType NotFound(const QString& factor);
};

// What the chooser reads of the mock-draft window besides the strategy boxes.
struct ChooserOptions {
    QString myFactorCaption;  // the caption of the user's factor button
    bool vamSwitch = false;
    bool favourStarters = false;
};

// The player a team takes at its pick in a mock draft: the first undrafted candidate by the factor
// who has an open slot on the team and, in an auction, is affordable. Deterministic: equal values
// keep player type and table order.
namespace BestPlayerChooser {

// The candidate examined at step i of n with the skip k: places k to n - 1, then 0 to k - 1; a skip
// of n or more starts at the best.
int32_t WalkPlace(int32_t step, int32_t candidates, int32_t skip);
// teamNumber from 1; factor "VAM", "EAV", "EAV$", "ADP" or "FP". The boxes are validated and
// written back; positionCounts ("QB.3") caps the candidates with the league's position caps.
BestPlayerType ChooseBestPlayer(int32_t teamNumber, const QString& factor, const ChooserOptions& options,
                                StrategyBoxes& boxes, const kv::FastDicPtr& positionCounts, PositionCaps& caps);

}  // namespace BestPlayerChooser
