#pragma once

#include "platform/runtime/Variant.h"

#include <QString>

#include <cstdint>

namespace grid {
class GridModel;
}

// Money texts and the look-ups of players in the player tables and on the roster board.
namespace DraftModule {

// The value with places decimals ("0.00"; the digit "#" shows only significant digits); a value
// that is no number gives the fallback.
QString FormatPlaces(const rt::Variant& value, int16_t places, const QString& fallback, const QString& digit);
// "$12.50", a negative amount in parentheses "($3.00)", with the formatting key's places.
QString FormatDollars(double amount, const QString& key);
QString AppendParenthesized(const QString& a, const QString& b);

// The player's record in the table of the type; -1 when the table does not hold him.
int32_t PlayerDataRowFromId(int16_t playerType, int32_t playerId);
// The player's row in the type's grid (from 1); 0 when none.
int32_t PlayerGridRowFromId(int16_t playerType, int32_t playerId);
// The number of the team holding the player: the Drafted cell, else his keeper pick's team; -1
// when neither, or on any error.
int32_t GetDraftedTeamNumber(const QString& playerId, const QString& position);
// teamNumber when the team's block of the draft room's board holds the player (slotLabel then his
// row's label), else -1 with slotLabel unchanged.
int32_t FindPlayerOnTeam(const QString& playerId, QString& slotLabel, int16_t teamNumber);
// The first team whose block holds the player, or -1.
int32_t FindPlayerOnRoster(const QString& playerId, QString& slotLabel);
// The name of the team whose block holds the player, or "Unknown Team".
QString GetRosterTeamName(const QString& playerId);

// Alternating background colour and white over whole blocks of blockWidth columns from firstCol,
// rows from firstRow down.
void StripeTeamColumns(grid::GridModel& board, int16_t blockWidth, int32_t firstRow, int32_t firstCol, uint32_t colour);

// The slot position followed by "/" and each further position a baseball batter qualifies at.
QString GetEligibilityText(int32_t playerId, int32_t playerType, const QString& slotPosition);

// Categories and columns where a lower value is better (baseball: playerType non-zero selects the
// pitchers' list).
bool IsLowerBetter(const QString& name, int16_t playerType);
bool IsRatioCategory(const QString& name);

}  // namespace DraftModule
