#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace db {
class Database;
}

// League files as files: deleting and listing them, the import of last season's leagues, the
// league-database upgrade steps of a build season and the team-upload query text.
namespace LeagueModule {

// Deletes the league's database and board files. A name that would reach outside the leagues
// folder is refused: nothing is deleted and the result is false.
bool DeleteLeague(const QString& name);

// Where the import reads from; it writes to the leagues folder.
struct ImportFolders {
    QString lastSeason;  // last season's data folder
    QString program;     // holds the shipped league template
};
// The running program's folders.
ImportFolders DefaultImportFolders();

// Imports last season's leagues into this season's leagues folder; refused while another program
// works on the data folder. Each league is built in a temporary file ("*.import"); the leagues
// built then replace this season's files and boards all in one step, once the league and base
// databases are closed. beforeReplacing runs after the questions and before anything is closed
// (the main window's closing check, the windows that write league files going); its false stops
// the import with nothing changed. Returns true when the databases were closed for the import:
// the program must then restart.
bool ImportLastYearsLeagues(const ImportFolders& folders = DefaultImportFolders(),
                            const std::function<bool()>& beforeReplacing = {});
// At start, once the staged files are finished (StagedFiles::Finish) and before a league is
// opened: an import whose leagues came into place is completed (its setting and its message),
// the leagues built and left behind go. True when an import was under way and never became
// whole: nothing of it is in place, and it is to be offered again.
bool FinishInterruptedImport();

// Fills the league database at newPath with last season's league tables from oldPath and resets
// it to the state before the draft. A failure is shown and the result is false.
bool ImportLeagueTables(const QString& oldPath, const QString& newPath);

// The upgrade steps; each reports its own failure and leaves the rest of its statements undone.
void UpgradeBB2016(db::Database& database);
void UpgradeFB2015(db::Database& database);
void UpgradeFB2013(db::Database& database);
void SetPositionScreenLabels(db::Database& database);

QStringList ListLeagueFiles();
// Names of the files (not folders) in folder that match pattern.
QStringList ListFiles(const QString& folder, const QString& pattern);
// Re-creates the table in target from the file at sourcePath, with its rows.
void CopyTableFromFile(db::Database& target, const QString& sourcePath, const QString& table);

// "user=...&team=...&players=id;id" for the players of the user's team; empty when it has none.
QString BuildTeamUploadQuery(const QString& user);

}  // namespace LeagueModule
