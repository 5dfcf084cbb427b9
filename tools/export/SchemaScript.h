#pragma once

#include "tools/export/ExportColumn.h"

#include "platform/database/Database.h"

#include <QString>

class ScriptFile;

// The statements that drop and create a table and the indexes of a whole database again in the
// other edition's SQLite database. Each piece ends with CR LF; written to a script file it is
// followed by one empty line. Names are written as ScriptNames gives them.
namespace SchemaScript {

// The engine's own tables, never exported: names beginning "msys" (any case) and SQLite's "sqlite_".
bool IsSystemTable(const QString& table);

// DROP TABLE and CREATE TABLE for the table, column names in brackets; empty for a system table.
// A missing table raises rt::Error.
QString CreateTable(db::Database& database, const QString& table);
// The same for columns read already.
QString CreateTable(const QString& table, const std::vector<ExportColumn>& columns);
// DROP INDEX and CREATE [UNIQUE] INDEX for every index of every table, the primary index included,
// named by the table and its position; empty when the database has none.
QString CreateIndexes(db::Database& database);
// "True" when the column is a field of the table's primary index, else "False".
QString IsPrimaryKey(db::Database& database, const QString& table, const QString& column);
// The definitions of every table of the database in its order, then the index block when there
// is one.
void ReadTables(db::Database& database, ScriptFile& file);

}  // namespace SchemaScript
