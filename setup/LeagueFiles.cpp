/*
 * Checks new league names and copies a league's two files, its database and its roster board.
 * CopyLeague treats them as a unit: it copies the database, clears the copy's outside link, then
 * copies the board, and a failure along the way removes both targets. Call NameProblem first,
 * because CopyLeague itself doesn't look for an existing league of the new name.
 */
#include "setup/LeagueFiles.h"

#include "setup/LeagueList.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/FileSystemWrapper.h"
#include "common/ProgramGlobals.h"
#include "league/DraftRoster.h"
#include "league/LeagueModule.h"
#include "link/Comm.h"
#include "platform/database/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace LeagueFiles {

namespace {

const QString leagueSuffix = QStringLiteral("-f.mdb");

QString leaguesFolder()
{
    return gLeaguesFolder;
}

// SQLite pairs these files with a database by name, so ones left from an earlier file would be
// taken for the new one's.
void removeSidecars(const QString& path)
{
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
}

// Absolute paths let a relative and a full spelling of one file compare equal; an empty first path
// matches nothing.
bool sameFile(const QString& a, const QString& b)
{
    return !a.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

}  // namespace

QString NameProblem(const QString& name)
{
    static const QString forbidden = QStringLiteral("\\/?*|:<>'\"[].");
    for (QChar c : name)
        if (forbidden.contains(c))
            return QStringLiteral("Invalid character in league name, only letters and numbers allowed");
    // Lower-casing both sides refuses the default league's name in any mix of case; a name of
    // blanks fails here too.
    if (name.trimmed().isEmpty() || name.toLower() == LeagueList::DefaultLeague.toLower())
        return QStringLiteral("Invalid League Name");
    if (gFileSystem.FileExists(QDir(leaguesFolder()).filePath(name + leagueSuffix)))
        return QStringLiteral("There is already a league called '") + name + QStringLiteral("', please choose another name");
    return {};
}

void RemoveDatabaseFile(const QString& path)
{
    QFile::remove(path);
    removeSidecars(path);
}

bool CopyDatabaseFile(const QString& source, const QString& target)
{
    // The open league keeps recent commits in its log until a checkpoint.
    if (gLeagueDb && gLeagueDb->IsOpen() && sameFile(gLeagueDb->Name(), source))
        gLeagueDb->Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    removeSidecars(target);
    return gFileSystem.CopyFile(source, target) != 0;
}

bool CopyLeague(const QString& modelName, const QString& newName, QString& error)
{
    const QString source = LeagueList::DatabasePath(modelName);
    const QString target = QDir(leaguesFolder()).filePath(newName + leagueSuffix);
    const QString sourceBoard = DraftModule::GetRosterFileName(modelName);
    const QString targetBoard = DraftModule::GetRosterFileName(newName);
    // Returns false itself, so a failing step cleans up, sets the error and leaves in one
    // statement.
    auto fail = [&](const QString& what) {
        RemoveDatabaseFile(target);
        QFile::remove(targetBoard);
        error = what;
        return false;
    };
    try {
        if (!CopyDatabaseFile(source, target))
            return fail(QStringLiteral("The league database ") + source + QStringLiteral(" could not be copied"));
        {
            // The inner scope drops this reference before fail can run, also when an exception
            // unwinds, since Windows may refuse to delete a file that is still open.
            const db::DatabaseRef copy = db::Database::Open(target);
            const QString now = Comm::GetNowText();
            try {
                copy->Execute(QStringLiteral("update VendorConfig set leagueId='', leagueName='', commLeagueSeq=?, "
                                             "commTeamsSeq=?, commDraftResultsSeq=?, commLinked=0"),
                              {now, now, now});
            } catch (const std::exception&) {
                // A model without the link table has no link to reset.
            }
            copy->Close();
        }
        // A league without a roster board still copies; this step is then skipped.
        if (QFileInfo::exists(sourceBoard)) {
            QFile::remove(targetBoard);
            if (gFileSystem.CopyFile(sourceBoard, targetBoard) == 0)
                return fail(QStringLiteral("The roster board ") + sourceBoard + QStringLiteral(" could not be copied"));
        }
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    return true;
}

}  // namespace LeagueFiles
