#pragma once

#include <QString>

// How the scripts write the names that come from the input database, so that no name can change
// what a statement does: a plain name stands as the other edition reads it, bare or in brackets,
// and any other name is quoted as an SQL identifier.
namespace ScriptNames {

// A table, index or index-field name: bare when plain, else quoted.
QString Bare(const QString& name);
// A column name of a table definition or an INSERT: in square brackets, or quoted when it holds
// a closing bracket, which brackets cannot enclose.
QString Bracketed(const QString& name);

}  // namespace ScriptNames
