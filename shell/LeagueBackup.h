#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class ShellDialogs;

// "Backup/Export Leagues": every league of the season with its roster board, and the shared
// database of projection overrides, copied into a folder the user chooses while the databases
// are closed.
namespace LeagueBackup {

struct Outcome {
    int leagues = 0;          // leagues whose database was copied, the default league included
    QStringList notCopied;    // file names that could not be copied
};

// Asks for the folder and runs the backup under the progress window; the databases are open
// again on every way out.
void BackupLeagues(ShellDialogs& dialogs);

// The copies alone, into the folder; progress gets the fraction done. The databases must be
// closed.
Outcome CopyLeagues(const QString& folder, const std::function<void(double)>& progress = {});

// "One league successfully backed up", "<n> leagues successfully backed up", and the files that
// could not be copied.
QString OutcomeText(const Outcome& outcome);

// Whether both name one folder, whatever the spelling and letter case.
bool SameFolder(const QString& a, const QString& b);

}  // namespace LeagueBackup
