#pragma once

#include "platform/database/Database.h"

#include <QString>

class PlayerS;

// The user's overrides of a player table's cells: the projections in "UserOverrides" of the shared
// database (for every league of the user), the "Frozen" flag in "TeamUserOverrides" of the league
// database. A stored row names the player, the column key and the value as text.
namespace PlayerOverrides {

// Lays the table's stored overrides over the current cells; the as-read copy keeps the loaded
// values, so the cells count as changed. Rows of players or keys the table lacks are ignored.
void ReadOverrides(PlayerS& table, const db::DatabaseRef& database, const QString& tableName);
// Rewrites the stored overrides of every record with unsaved edits, in one transaction per
// database, and sets the record's "UserOverrides" cell to "1" when any override is not a note.
void SaveOverrides(PlayerS& table);

}  // namespace PlayerOverrides
