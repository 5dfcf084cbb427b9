#pragma once

#include <QString>

#include <cstdint>

// The six list flags of the player menu (avoid 5005, rookie 5006, higher than consensus 5007,
// lower 5008, wish list 5010, injury risk 5012).
namespace DraftModule {

// Turns the flag of the command over (0 and 1; any other number becomes what it rounds to, mod
// 2), marks the row changed, saves the user's changes, recolours the player in the sender and
// announces "PlayerListUpdated". Other ids change nothing; a cell that is no number stops with a
// message before anything is written. False when nothing was toggled.
bool TogglePlayerFlag(const void* sender, const QString& playerId, int32_t commandId);

}  // namespace DraftModule
