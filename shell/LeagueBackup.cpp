#include "shell/LeagueBackup.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/FileSystemWrapper.h"
#include "common/ProgramGlobals.h"
#include "common/ProgressScope.h"
#include "common/ProgressService.h"
#include "common/Shared.h"
#include "draft/RosterBoardFile.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "shell/ShellDialogs.h"

#include <QDir>
#include <QFileInfo>

namespace LeagueBackup {

namespace {

// A database file holds all its commits only once its write-ahead log is checked in; closed
// databases leave no log, one that another connection still holds is checked in here first.
bool checkedIn(const QString& source)
{
    if (!source.endsWith(QLatin1String(".mdb")) || !QFileInfo::exists(source + QStringLiteral("-wal")))
        return true;
    try {
        db::DatabaseRef database = db::Database::Open(source);
        db::Recordset result = database->OpenRecordset(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const bool done = !result.Eof() && rt::CLng(result[0]) == 0;
        result.Close();
        database->Close();
        return done;
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(QStringLiteral("Backup checkpoint ") + source, error);
        return false;
    }
}

// Copies the file under its own name; false (and the name noted) when it could not be copied.
bool copyInto(const QString& source, const QString& folder, Outcome& outcome)
{
    const QString name = QFileInfo(source).fileName();
    if (checkedIn(source) && gFileSystem.CopyFile(source, folder + u'/' + name) != 0)
        return true;
    outcome.notCopied << name;
    return false;
}

// A league without a board file simply has no board copy.
void copyBoardInto(const QString& board, const QString& folder, Outcome& outcome)
{
    if (gFileSystem.FileExists(board))
        copyInto(board, folder, outcome);
}

// The databases closed for the copy of their files, and open again on every way out.
class ClosedDatabases {
public:
    explicit ClosedDatabases(AppDefaultsClass& defaults) : defaults_(defaults) { defaults_.CloseDB(); }
    ~ClosedDatabases() { defaults_.OpenDB(); }
    ClosedDatabases(const ClosedDatabases&) = delete;
    ClosedDatabases& operator=(const ClosedDatabases&) = delete;

private:
    AppDefaultsClass& defaults_;
};

QString canonicalFolder(const QString& folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

}  // namespace

Outcome CopyLeagues(const QString& folder, const std::function<void(double)>& progress)
{
    // The open league's board file, where a pick left it to the idle program, is copied as it is.
    DraftModule::FlushRosterFile();
    const AppDefaultsClass& defaults = AppDefaults();
    const QStringList leagues =
        QDir(gLeaguesFolder).entryList({QStringLiteral("*-f.mdb")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    const double step = 1.0 / double(leagues.size() + 2);
    double done = step;
    if (progress)
        progress(done);

    Outcome outcome;
    copyInto(defaults.SharedDBFileName(), folder, outcome);
    if (copyInto(gDataFolder + u'/' + defaults.baseCustomDbName(), folder, outcome))
        ++outcome.leagues;
    copyBoardInto(defaults.CustomFGFileName(), folder, outcome);
    const QString boardSuffix = u'-' + Edition::SportCode() + QStringLiteral("dr.fg");
    for (const QString& league : leagues) {
        done += step;
        if (progress)
            progress(done);
        if (copyInto(gLeaguesFolder + u'/' + league, folder, outcome))
            ++outcome.leagues;
        copyBoardInto(gLeaguesFolder + u'/' + league.chopped(6) + boardSuffix, folder, outcome);
    }
    return outcome;
}

QString OutcomeText(const Outcome& outcome)
{
    QString text = outcome.leagues == 1 ? QStringLiteral("One league successfully backed up")
                                        : QString::number(outcome.leagues) + QStringLiteral(" leagues successfully backed up");
    if (!outcome.notCopied.isEmpty())
        text += QStringLiteral("\r\nThese files could not be copied: ") + outcome.notCopied.join(QStringLiteral(", "));
    return text;
}

bool SameFolder(const QString& a, const QString& b)
{
    return canonicalFolder(a).compare(canonicalFolder(b), Qt::CaseInsensitive) == 0;
}

void BackupLeagues(ShellDialogs& dialogs)
{
    const QString folder = dialogs.BrowseForFolder(QStringLiteral("Select a folder to backup your leagues "));
    if (folder.isEmpty()) {
        Shared::ShowMessage(QStringLiteral("You did not select a valid folder"), 0, {}, {}, 0, Shared::vbExclamation);
        return;
    }
    if (SameFolder(folder, gDataFolder)) {
        Shared::ShowMessage(QStringLiteral("The folder you have chosen (") + folder +
                                QStringLiteral(") the same as the source path.  Please choose a different folder"),
                            0, {}, {}, 0, Shared::vbExclamation);
        return;
    }
    Outcome outcome;
    QString failure;
    try {
        // The long operation holds from before the closing to after the opening, so nothing that
        // runs meanwhile finds the league closed; the databases are open again before the message.
        ProgressScope scope(Progress(), QStringLiteral("Please wait, this could take several minutes..."), false);
        ClosedDatabases closed(AppDefaults());
        outcome = CopyLeagues(folder, [](double fraction) { Progress().Value(fraction); });
        Progress().Value(1);
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(QStringLiteral("BackupLeagues"), error);
        failure = error.description();
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
        Calculations::WriteErrorLog(QStringLiteral("BackupLeagues: ") + failure);
    }
    Shared::ShowMessage(failure.isEmpty() ? OutcomeText(outcome)
                                          : QStringLiteral("Error in Export/Backup, you have to exit all instances of "
                                                           "the software to use this function - ") +
                                                failure,
                        0, {}, {}, 0, Shared::vbInformation);
}

}  // namespace LeagueBackup
