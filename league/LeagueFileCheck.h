#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Database;
}

// What the program relies on in a league file before it opens it: SQLite's own check passes, the
// tables and columns it reads are there, counts, slot limits, bids and budgets lie in range, there
// is one row per team number (the board has one column block per team), and the ids and costs of
// the picks are numbers; the rows the opening reads one of are there (the
// in-season day, the positions), the values it reads as numbers or yes/no are such (scoring,
// multipliers, ranges, weights, player columns), and every player type's columns read the fields
// that name its players. A league that fails opens nothing: the loaders would read it only in
// part and a later save would write the part back.
namespace LeagueFileCheck {

// What is wrong with the opened league file, as a plain sentence; empty when the program can
// open it. What is odd but opens (a pick of no team, a keeper at two picks or with an id below 0)
// goes to oddities, one sentence each. Reads the file only.
QString Fault(db::Database& league, QStringList& oddities);

// The message that refuses the file.
QString RefusalText(const QString& path, const QString& fault);

}  // namespace LeagueFileCheck
