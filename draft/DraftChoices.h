#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The offers of the player menu: open slots a player can be drafted or moved to, read back and
// carried out. A draft choice is "row|team|slot label|player id|forced position"; a move choice
// "player id|holding team|slot label|target team".
namespace DraftModule {

struct OpenSlotChoices {
    QStringList choices;  // one per run of open rows with one label, in board order
    QString exact;        // the slot of the player's own position
    QString flex;
    QString reserve;
};

// fromTeam -1 offers draft choices, a team number move choices.
OpenSlotChoices GetOpenSlotChoices(int32_t fromTeam, int32_t teamNumber, const QString& position,
                                   const QString& playerId, int16_t playerType, const QString& forcedPosition);
QString SlotFromChoice(const QString& choice);
// Go ahead (true) or not: asks before a pick for another team than the one on the clock, outside
// an auction and a live linked draft. On Yes, newPick is the current pick to set after the pick
// (the one after the chosen team's next own pick), else -1. A check that fails is reported and
// answers No; a team without a pick left goes ahead unchanged.
bool ConfirmOutOfTurnPick(int16_t teamNumber, int32_t& newPick);
// Drafts the choice's player with the projections window frozen; the choice's team number, or 0
// when nothing was drafted (the window frozen already, the user declined).
int32_t DraftFromChoice(const void* sender, const QString& choice);

}  // namespace DraftModule
