#pragma once

#include "platform/database/Database.h"

#include <QString>

class ScriptFile;

namespace grid {
class GridModel;
}

// What each command of the export tool writes into its script file. Every table a command names
// must exist in the input database; a missing one raises rt::Error naming it, before the table's
// statements are written.
namespace ExportCommands {

// The tables of the projections export in their order: the sport's projection tables, then the
// baseball or the football tail.
QStringList ProjectionTables(const QString& sportCode, bool baseball);
// The table's definition as one piece, then one INSERT per row.
void ExportTable(db::Database& database, const QString& table, ScriptFile& file);
// The projection tables of the sport for the other edition, the sport's tail of history tables,
// then the index block of the whole database.
void ExportProjectionsForMac(db::Database& database, const QString& sportCode, bool baseball, ScriptFile& file);
// The six tables of a comm database, then its index block.
void ExportComm(db::Database& database, ScriptFile& file);
// The grid-column table, without indexes.
void ExportGridColumns(db::Database& database, ScriptFile& file);
// A roto lookup grid and the file it was loaded from, which a refusal names.
struct LookupGrid {
    const grid::GridModel& grid;
    QString path;
};
// The roto lookup grids as rows of RotoPointLookup: player type 0 for batters, 1 for pitchers; a
// cell of a category column (row 0 names it) and a points row (column 0 holds the points) gives
// one row. The points and the values must be numbers: any other cell raises rt::Error naming its
// file, row and column.
void ConvertFgFiles(const LookupGrid& fgBatters, const LookupGrid& fgPitchers, ScriptFile& file);
// The one-time conversion of a whole database: every table's definition, the index block, then
// every table's rows.
void ConvertDatabase(db::Database& database, ScriptFile& file);
// The rows of the baseball players table alone.
void ExportPlayers(db::Database& database, ScriptFile& file);

}  // namespace ExportCommands
