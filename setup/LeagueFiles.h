#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What the league dialogs reach beyond the files: the league switch, the program's databases and
// its restart. The shell fills them in; an empty one is skipped.
struct LeagueFileServices {
    // Opens another league (database path, name); the switch asks and refuses on its own.
    std::function<void(const QString& databasePath, const QString& leagueName)> switchLeague;
    // Closes every database and the hidden roster board before files are overwritten.
    std::function<void()> closeDatabases;
    // Starts the program again and ends this instance.
    std::function<void()> restart;
    std::function<void()> pumpEvents;
    // The main window's closing check, before anything is overwritten: false when it is refused.
    std::function<bool()> readyToEnd;
    // The main window's folder chooser with the title; empty when the user cancels.
    std::function<QString(const QString& title)> browseForFolder;
};

// Copies and checks of the league files of the leagues folder (listed by LeagueList).
namespace LeagueFiles {

// The refusal of a new league's name, or empty when the name can be used.
QString NameProblem(const QString& name);
// Copies a league under a new name, its link to an outside league reset. On failure the partial
// files are removed and the error names what failed.
bool CopyLeague(const QString& modelName, const QString& newName, QString& error);
// Copies a database file: an open league is checkpointed first, and a stale "-wal"/"-shm" beside
// the target is removed.
bool CopyDatabaseFile(const QString& source, const QString& target);
void RemoveDatabaseFile(const QString& path);

}  // namespace LeagueFiles
