#pragma once

#include "tools/export/ExportColumn.h"

#include "platform/database/Database.h"

#include <QString>

class ScriptFile;

// The rows of a table as INSERT statements, one statement of four lines per row.
namespace RowScript {

// Writes one statement per row of the table, in the order the database gives; the tables of PDF
// documents write none. A missing table raises rt::Error.
void CreateInserts(db::Database& database, const QString& table, ScriptFile& file);
// The same for columns read already.
void CreateInserts(db::Database& database, const QString& table, const std::vector<ExportColumn>& columns,
                   ScriptFile& file);
// The rows of every table of the database but the engine's own, in the database's table order.
void ReadData(db::Database& database, ScriptFile& file);

}  // namespace RowScript
