#pragma once

#include <QString>

namespace db {
class Database;
}

// What the program relies on in a league file before it opens it: SQLite's own check passes, the
// tables and columns it reads are there, counts, slot limits, bids and budgets lie in range, there
// is one row per team number, every pick of the draft order belongs to a team of the league, and
// the ids and costs of the picks are numbers; the rows the opening reads one of are there (the
// in-season day, the positions), the values it reads as numbers or yes/no are such (scoring,
// multipliers, ranges, weights, player columns), and every player type's columns read the fields
// that name its players. A league that fails opens nothing: the loaders would read it only in
// part and a later save would write the part back.
namespace LeagueFileCheck {

// What is wrong with the opened league file, as a plain sentence; empty when the program can
// open it. Reads the file only.
QString Fault(db::Database& league);

// The message that refuses the file.
QString RefusalText(const QString& path, const QString& fault);

}  // namespace LeagueFileCheck
