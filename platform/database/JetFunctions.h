#pragma once

struct sqlite3;

namespace db {

// Registers on a connection the Jet functions that the program's SQL uses, with Jet's meaning and
// the runtime's rules: format(value[, pattern]) (in place of SQLite's printf-style format; printf()
// stays), nz(value[, default]), val, cint, clng, cdbl, cstr, ucase, lcase, len and mid. Text
// functions give Null for Null; ISO-8601 date text reaches format as a date.
void RegisterJetFunctions(sqlite3* handle);

}  // namespace db
