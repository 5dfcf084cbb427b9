#pragma once

#include <QString>
#include <QStringList>

// The league list every league dialog shows: the default league "Quorvantel" first, then the
// league databases "<name>-f.mdb" of the leagues folder as the folder lists them.
namespace LeagueList {

inline const QString DefaultLeague = QStringLiteral("Quorvantel");

QStringList LoadDir();
// The database of a listed league: the default league's own file, else "<name>-f.mdb" in the
// leagues folder.
QString DatabasePath(const QString& leagueName);
// The league opened last in this edition, by the start-up chooser or a switch; empty before.
QString LastLeague();
void RememberLeague(const QString& leagueName);

}  // namespace LeagueList
