#pragma once

#include "playermenu/PlayerMenuEntry.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class PlayerMenuOwner;
class PlayerMenuPopup;

namespace GuiHelper {

// The extra entries a caller may ask for.
constexpr int16_t extraRevert = 5003;
constexpr int16_t extraRenameTeam = 191;

// The player's menu: the revert or rename entry asked for, the draft targets or undraft and
// "Move To" (none for a frozen player or a keeper), Quick Draft, locate, undo of the last pick and
// the six list flags. Empty for the id -100, a player in no table, or while the program is busy or
// the projections window is frozen.
PlayerMenu BuildPlayerPopupMenu(const PlayerMenuOwner& owner, int32_t playerId, const QString& position,
                                int16_t extraCommand, const QString& extraParameter);
// Builds the menu, shows it at the pointer and carries out the chosen entry.
void ShowPlayerPopupMenu(PlayerMenuOwner& owner, PlayerMenuPopup& popup, int32_t playerId, const QString& position,
                         int16_t extraCommand, const QString& extraParameter);
// The draft entries of an undrafted player: every team with an open slot (the team on the clock
// first, described), or with Quick Draft only the next pick's two candidates.
void AddDraftTargetItems(PlayerMenu& holder, int32_t playerId, const QString& position);
// One team's entry (one open slot) or sub-menu (several); fromTeam -1 drafts, else moves from it.
void AddTeamPositionItems(PlayerMenu& holder, int16_t teamId, int32_t playerId, const QString& position,
                          const QString& description, int32_t fromTeam);
// One draft or move entry, or with reserves shown a reserve slot's sub-menu of positions whose
// entries add the forced position to the choice.
PlayerMenuEntry& AddDraftToTeamItem(PlayerMenu& entries, int32_t playerId, PlayerMenuEntry::Kind kind,
                                    int32_t commandId, const QString& captionBase, const QString& slot,
                                    const QString& payload, const QString& description);
// The positions a reserve slot may force for the player type: football offence or defence by the
// position, baseball batters or pitchers.
QStringList PositionsForPlayerType(int16_t playerType, const QString& positionCode);
// Carries out a chosen entry; picks, undrafts and moves are refused during a live linked draft.
// An error of the entry is shown once.
void ExecutePlayerPopupCommand(PlayerMenuOwner& owner, const PlayerMenuEntry& entry);

}  // namespace GuiHelper
