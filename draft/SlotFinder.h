#pragma once

#include <QString>

#include <cstdint>

// Which open slot of a team's block takes a player drafted without a chosen slot.
namespace DraftModule {

// The open row of the team's block of the draft room's board that takes the player, by the
// exact position, then (baseball) a position he qualifies at, then the flex, Team D, MI, CN, U,
// UP and reserve rules; -1 with an empty slotCode when none. slotCode gets the stored code ("D"
// for Team D, "RF" for a football reserve); lastOpenRow the last open row examined (not reset);
// usedFlex only ever becomes true.
int16_t FindOpenRosterRow(int32_t playerId, int32_t teamNumber, const QString& position, QString& slotCode,
                          bool favourStarters, int32_t& lastOpenRow, bool& usedFlex);
// Whether an open row of the team's block carries the slot label: a player of that position then
// has his slot, whoever he is.
bool HasOpenSlot(int32_t teamNumber, const QString& slotLabel);
bool IsFlexEligible(const QString& position);
bool FitsFlexSlot(const QString& position, const QString& slotLabel);
// Baseball batters: last season's games at slotPosition reach the league's positionEligibility.
bool QualifiesAtPosition(int32_t playerId, int32_t playerType, const QString& position, const QString& slotPosition);
// Baseball batters: the positions QualifiesAtPosition admits him at, each followed by a space
// ("1B OF "); empty for a batter qualified nowhere and in football. Two batters of one position
// with the same qualifying positions get the same open row.
QString QualifyingPositions(int32_t playerId);
// Rows of the team's block whose POS field is exactly the position.
int32_t CountTeamPosition(const QString& position, int16_t teamNumber);

}  // namespace DraftModule
