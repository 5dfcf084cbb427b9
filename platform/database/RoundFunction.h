#pragma once

struct sqlite3;

namespace db {

// Registers round(value, places) on a connection in place of SQLite's own, with exactly its results
// (SQLite prints the number with that many places and reads the text back), computed without the
// printing for the numbers the player tables' computed columns round: printing was the most of
// their cost.
void RegisterRoundFunction(sqlite3* handle);

}  // namespace db
