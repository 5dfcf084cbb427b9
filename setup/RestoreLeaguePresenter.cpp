#include "setup/RestoreLeaguePresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ProgramGlobals.h"
#include "common/StagedFiles.h"
#include "league/DraftRoster.h"
#include "platform/database/Database.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"
#include "setup/LeagueList.h"
#include "setup/SetupMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString crLf = QStringLiteral("\r\n");

QString boardName(const QString& league)
{
    return QFileInfo(DraftModule::GetRosterFileName(league)).fileName();
}

}  // namespace

bool RestoreLeaguePresenter::ChooseFolder()
{
    const QString folder =
        services_.browseForFolder ? services_.browseForFolder(QStringLiteral("Select a folder to restore from ")) : QString();
    if (folder.isEmpty()) {
        SetupMessage::Show(QStringLiteral("You did not select a valid folder"), SetupMessage::OkOnly,
                           SetupMessage::Exclamation);
        return false;
    }
    setFolder(folder);
    return true;
}

void RestoreLeaguePresenter::setFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    folder_ = folder;
    rows_.clear();
    const QDir backup(folder);
    const QDir leagues(gLeaguesFolder);
    const QString baseDb = AppDefaults().baseCustomDbName();
    if (QFileInfo::exists(backup.filePath(baseDb))) {
        const QString board = AppDefaults().BaseCustomFGFileName();
        rows_.push_back({true, LeagueList::DefaultLeague, backup.filePath(baseDb), leagues.filePath(baseDb),
                         backup.filePath(board), leagues.filePath(board)});
    }
    for (const QFileInfo& entry : backup.entryInfoList({QStringLiteral("*-f.mdb")}, QDir::Files, QDir::NoSort)) {
        const QString name = entry.fileName().chopped(6);
        rows_.push_back({true, name, entry.filePath(), leagues.filePath(entry.fileName()),
                         backup.filePath(boardName(name)), leagues.filePath(boardName(name))});
    }
}

bool RestoreLeaguePresenter::SeasonCheck(const std::vector<const Row*>& ticked)
{
    const QDate seasonStart(Edition::Season(), 1, 1);
    for (const Row* row : ticked) {
        QDate asOf;
        try {
            const db::DatabaseRef backup = db::Database::Open(row->backupDatabase, false, true);
            db::Recordset rs = backup->OpenRecordset(QStringLiteral("select asOfDate from DatabaseVersion"));
            if (!rs.Eof() && !rs[0].isNull())
                asOf = rt::ToQDateTime(rt::CDate(rs[0])).date();
            rs.Close();
            backup->Close();
        } catch (const std::exception&) {
            asOf = QDate();
        }
        if (!asOf.isValid()) {
            SetupMessage::Show(QStringLiteral("The backup ") + row->backupDatabase +
                                   QStringLiteral(" has no readable date; nothing was restored."),
                               SetupMessage::OkOnly, SetupMessage::Exclamation, QStringLiteral("Error"));
            return false;
        }
        if (seasonStart > asOf) {
            SetupMessage::Show(QStringLiteral("Backup/Restore works only in the current season.  These files are from an "
                                              "earlier season.  ") +
                                   crLf + crLf + QStringLiteral("Please use 'League->Import ") +
                                   QString::number(Edition::Season() - 1) +
                                   QStringLiteral(" Leagues' to import from last year"),
                               SetupMessage::OkOnly, SetupMessage::Exclamation, QStringLiteral("Error"));
            return false;
        }
    }
    return true;
}

bool RestoreLeaguePresenter::cmdRestore_Click()
{
    std::vector<const Row*> ticked;
    for (const Row& row : rows_)
        if (row.import)
            ticked.push_back(&row);
    if (ticked.empty()) {
        SetupMessage::Show(QStringLiteral("You did not select any leagues to restore"), SetupMessage::OkOnly,
                           SetupMessage::Question);
        return false;
    }
    if (SetupMessage::Show(QStringLiteral("Restoring these databases will overwrite existing leagues with the same "
                                          "names,  Are you sure?"),
                           SetupMessage::YesNo, SetupMessage::Question) != SetupMessage::Yes)
        return false;
    if (!SeasonCheck(ticked))
        return true;
    // Unsaved setup changes are saved into the league still open, or the restore waits.
    if (services_.readyToEnd && !services_.readyToEnd())
        return false;
    // Each league with its board file, and the shared database, is copied beside its target
    // first; once the databases are closed the whole set replaces the old files by renames. A stop
    // before that leaves the old files, a stop after a set the next start finishes: no start finds
    // a restored database beside the old board file, or a league that lost its board file on the
    // way (which would cost it its picks).
    StagedFiles staged(gDataFolder);
    QStringList failed;
    auto database = [](const QString& source, const QString& target) {
        return StagedFiles::Placement{source, target, {target + QStringLiteral("-wal"), target + QStringLiteral("-shm")}};
    };
    for (const Row* row : ticked) {
        // A backup without a board file restores a league whose draft starts afresh.
        const std::vector<StagedFiles::Placement> league = {
            database(row->backupDatabase, row->database),
            {QFileInfo::exists(row->backupBoard) ? row->backupBoard : QString(), row->board, {}}};
        if (!staged.Stage(league))
            failed << row->league;
    }
    // The shared database goes back only together with a league of the backup.
    const bool leagueStaged = failed.size() < qsizetype(ticked.size());
    const QString sharedBackup = QDir(folder_).filePath(AppDefaults().BaseSharedDBFileName());
    if (leagueStaged && QFileInfo::exists(sharedBackup) &&
        !staged.Stage({database(sharedBackup, AppDefaults().SharedDBFileName())}))
        failed << AppDefaults().BaseSharedDBFileName();
    if (services_.closeDatabases)
        services_.closeDatabases();
    try {
        staged.PutInPlace();
    } catch (const rt::Error& error) {
        // The set is whole: the next start puts the rest in place.
        failed << error.description();
    }
    // The box asks nothing: it tells, and warns when files stayed behind.
    const QString restart = QStringLiteral("The program will now restart");
    if (failed.isEmpty())
        SetupMessage::Show(restart, SetupMessage::OkOnly, SetupMessage::Information);
    else
        SetupMessage::Show(QStringLiteral("These files could not be restored: ") + failed.join(QStringLiteral(", ")) +
                               crLf + restart,
                           SetupMessage::OkOnly, SetupMessage::Exclamation);
    if (services_.pumpEvents)
        services_.pumpEvents();
    if (services_.restart)
        services_.restart();
    return true;
}
