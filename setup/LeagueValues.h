#pragma once

#include <QString>

// How the setup windows read the open league: a missing value reads as empty text, 0 or false.
namespace LeagueValues {

QString sportTable(const char* kind);
QString leagueText(const char* key);
double leagueNumber(const char* key);
// True for a stored non-zero number.
bool leagueFlag(const char* key);

}  // namespace LeagueValues
