/*
 * Asks the site which base database is current, downloads a newer one and exchanges it for the
 * installed one together with its version number. Check compares a numeric reply with gDbVersion,
 * which it has just set, and on a higher number goes through download to SwapDatabase. The swap
 * examines the new file while the old database is still open, then closes that, makes the backup,
 * stages the files and puts them in place. A failed swap deletes the download and, once the
 * database was closed, reopens it. After a successful swap nothing here reopens it.
 */
#include "online/DatabaseUpdate.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/FileSystemWrapper.h"
#include "common/GenericDb.h"
#include "common/MessageService.h"
#include "common/ProgramGlobals.h"
#include "common/ProgramSettings.h"
#include "common/Shared.h"
#include "common/StagedFiles.h"
#include "link/Comm.h"
#include "online/DownloadedDatabase.h"
#include "online/HttpFilePresenter.h"
#include "platform/net/FileTransfer.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "shell/MainFormPresenter.h"
#include "shell/ProjectionsWindow.h"


namespace {

QString editionWord()
{
    return Edition::IsBaseball() ? QStringLiteral("Baseball") : QStringLiteral("Football");
}

QString versionPage()
{
    return Edition::IsBaseball() ? QStringLiteral("/account/check.php") : QStringLiteral("/account/fbcheck.php");
}

// The path depends on season and sport only, not on the version: a season text of 2024 gives
// "/datafiles/2024/bdb.mdb" for baseball.
QString baseDatabasePath()
{
    return QStringLiteral("/datafiles/") + Edition::SeasonText() + (Edition::IsBaseball() ? QStringLiteral("/bdb.mdb") : QStringLiteral("/fdb.mdb"));
}

// The platform's numeric test with blanks allowed around the number.
std::optional<double> number(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Empty text is ruled out before the numeric test, so a blank reply or version file gives no
    // number rather than zero.
    if (trimmed.isEmpty() || !rt::IsNumeric(rt::Variant(trimmed)))
        return std::nullopt;
    return rt::CDbl(rt::Variant(trimmed));
}

// The files SQLite leaves beside a database that was not closed cleanly; a base database with one
// of them is not whole on its own and must not be moved.
bool hasJournal(const QString& database)
{
    return gFileSystem.FileExists(database + QStringLiteral("-wal")) || gFileSystem.FileExists(database + QStringLiteral("-journal"));
}

}  // namespace

// The paths are fixed here, so gLeaguesFolder and the window's data folder must be set before
// construction. The window is held by reference and has to outlive this object.
DatabaseUpdate::DatabaseUpdate(HttpFilePresenter& window)
    : window_(window),
      newDatabase_(gLeaguesFolder + QStringLiteral("/new.mdb")),
      backup_(gLeaguesFolder + QStringLiteral("/db-backup.mdb")),
      versionFile_(window.dataFolder() + QStringLiteral("/dbversion.txt")),
      replyFile_(window.dataFolder() + QStringLiteral("/tmp.txt"))
{
}

int32_t DatabaseUpdate::InstalledVersion(const QString& versionFile)
{
    const QString text = VersionFile::ReadVersion(versionFile);
    const std::optional<double> version = number(text);
    // The range is that of a 32-bit integer, tested before the conversion below. The fallback of
    // -1 lies under zero, so even an offered version 0 counts as newer.
    if (!version || *version < -2147483648.0 || *version > 2147483647.0) {
        Calculations::WriteErrorLog(QStringLiteral("Web update: no database version in ") + versionFile + QStringLiteral(" (\"") +
                                    text + QStringLiteral("\"); any offered database counts as newer"));
        return -1;
    }
    return rt::CLng(*version);
}

DatabaseUpdate::Result DatabaseUpdate::Check()
{
    // Without a base database the number in the version file describes nothing, so it is ignored
    // and -1 makes the site's version count as newer. A user who lost the file gets it again this
    // way.
    gDbVersion = gFileSystem.FileExists(AppDefaults().dbname()) ? InstalledVersion(versionFile_) : -1;

    window_.SaveAccountSettings();
    if (!window_.PrepareTransfer())
        return Result::Stopped;
    const HttpFilePresenter::Boxes& boxes = window_.boxes();
    // Names and passwords made only of blanks count as missing, and the check ends before any
    // request goes out.
    if (boxes.userName.trimmed().isEmpty() || boxes.password.trimmed().isEmpty()) {
        Messages().SystemMessage(QStringLiteral("Please enter a valid userid and password"), Shared::ProgramTitle);
        window_.setStatus(QStringLiteral("Invalid userid and password"));
        return Result::Stopped;
    }

    FileTransfer& transfer = window_.transfer();
    const int32_t result = transfer.GetFile(replyFile_, ProgramSettings::SiteAddress() + versionPage());
    // With these two results no connection to the site came about, so the message points to the
    // internet connection and the firewall. Other failures are reported with the transfer's own
    // error text.
    if (result == FileTransfer::HostNotFound || result == FileTransfer::ConnectionRefused) {
        // The program by the name it has on this platform.
        Messages().SystemMessage(QStringLiteral("Error ") + QString::number(result) +
                                     QStringLiteral(" Make sure you are connected to the internet or if you are running a "
                                                    "firewall you may have to configure it to allow Tolvern") +
                                     editionWord() + QStringLiteral(" for internet access."),
                                 Shared::ProgramTitle);
        window_.setStatus(QStringLiteral("Error connecting - check internet connection, check firewall settings"));
        return Result::Stopped;
    }
    if (result != FileTransfer::Success) {
        window_.ConnectionFailureReport(transfer.LastErrorString());
        return Result::Stopped;
    }

    window_.setStatus(QStringLiteral("Got response"));
    // The same reply is read in two ways, as text to compare and as an entry that may carry size
    // and hash. Both reads must come before the delete that follows.
    const QString reply = VersionFile::ReadVersion(replyFile_);
    const std::optional<VersionFile::Entry> offered = VersionFile::FirstLine(replyFile_);
    gFileSystem.DeleteFile(replyFile_);

    // A number decides before any wording is looked at. With gDbVersion at 412, a reply of 413
    // starts the download, while 412 or 400 means up to date.
    if (const std::optional<double> version = number(reply)) {
        if (*version > gDbVersion)
            return download(reply.trimmed(), offered);
        window_.setStatus(QStringLiteral("Up to date"));
        return Result::UpToDate;
    }
    if (reply.contains(QStringLiteral("up to date"), Qt::CaseInsensitive)) {
        window_.setStatus(QStringLiteral("Up to date"));
        return Result::UpToDate;
    }
    if (reply.contains(QStringLiteral("invalid user"), Qt::CaseInsensitive)) {
        window_.setStatus(QStringLiteral("Your userid or password is invalid"));
        return Result::Stopped;
    }
    // Whatever is neither a number nor one of the known phrases ends here, an empty reply
    // included. The result differs from Stopped so that the caller can still go on to the program
    // update.
    window_.setStatus(QStringLiteral("Error: ") + reply);
    return Result::ErrorReply;
}

DatabaseUpdate::Result DatabaseUpdate::download(const QString& newVersion, const std::optional<VersionFile::Entry>& offered)
{
    window_.setCancelEnabled(true);
    window_.setStatus(QStringLiteral("Downloading new version"));
    window_.setProgress(window_.progressValue(), true);
    window_.PrepareDataFileTransfer(60);
    // An earlier download may still lie here. Its read-only mark is taken off first, because a
    // platform may refuse to delete a file that has one.
    if (gFileSystem.FileExists(newDatabase_)) {
        gFileSystem.SetFileReadWrite(newDatabase_);
        gFileSystem.DeleteFile(newDatabase_);
    }
    // A log left by a check of an earlier download that was stopped would be read as part of the
    // new file.
    for (const char* log : {"-wal", "-shm"})
        gFileSystem.DeleteFile(newDatabase_ + QLatin1String(log));
    FileTransfer& transfer = window_.transfer();
    transfer.Connect();
    // When the reply held no entry, -1 and an empty hash stand for an unknown size and hash. The
    // content check in SwapDatabase runs either way.
    const int32_t result = transfer.GetFile(newDatabase_, baseDatabasePath(), offered ? offered->size : -1,
                                            offered ? offered->sha256 : QByteArray());
    // Cancelling is the user's own choice, so it gets a status line and no message box, unlike the
    // failures below.
    if (result == FileTransfer::Cancelled) {
        window_.setProgress(0.01, window_.progressVisible());
        window_.setStatus(QStringLiteral("Download cancelled"));
        return Result::Stopped;
    }
    if (result != FileTransfer::Success) {
        Messages().SystemMessage(QStringLiteral("Error with Catalyst File Transfer (GetFile): ") + transfer.LastErrorString(),
                                 Shared::ProgramTitle);
        return Result::Stopped;
    }
    return SwapDatabase(newVersion) ? Result::Updated : Result::Stopped;
}

// Returns false in every case, so that a failing step can report, delete the download and leave
// SwapDatabase in one statement. It does not reopen the database; after the close, reopenAndFail
// does that first.
bool DatabaseUpdate::swapFailed(const QString& cause)
{
    Messages().SystemMessage(QStringLiteral("The new player database could not be put in place: ") + cause +
                                 QStringLiteral("\r\nThe current database stays in use."),
                             Shared::ProgramTitle);
    gFileSystem.DeleteFile(newDatabase_);
    return false;
}

// The order matters: check the new file, close the base, look for journals, back up, stage,
// replace. A missing base is no failure; the copy is skipped and the new file goes in without a
// backup.
bool DatabaseUpdate::SwapDatabase(const QString& newVersion)
{
    // Checked before anything moves, with or without the size and hash the transfer compared:
    // a whole file is not yet one the program can read its players from.
    if (const QString fault = DownloadedDatabase::BaseDatabaseFault(newDatabase_, Edition::SportCode()); !fault.isEmpty())
        return swapFailed(fault);

    const QString base = AppDefaults().dbname();
    AppDefaults().CloseDB();
    // From the close above until the files are in place, failures have to leave through here. A
    // plain swapFailed would return with the program's database still closed.
    const auto reopenAndFail = [this](const QString& cause) {
        AppDefaults().OpenDB();
        return swapFailed(cause);
    };
    // Tested after CloseDB, because the program's own open connection could account for such a
    // file. One that remains now may hold changes that a copy of the base alone would lack.
    if (hasJournal(base))
        return reopenAndFail(QStringLiteral("the database ") + base + QStringLiteral(" is still in use"));

    // Between this delete and the copy below there is no backup, but the base itself has not been
    // touched yet.
    if (gFileSystem.FileExists(backup_)) {
        gFileSystem.SetFileReadWrite(backup_);
        gFileSystem.DeleteFile(backup_);
        Calculations::WriteErrorLog(QStringLiteral("NOBACKUP"));
    }
    if (gProjections)
        gProjections->Freeze();
    // The backup is a copy, so the base stays whole until the new file replaces it.
    if (gFileSystem.FileExists(base) && gFileSystem.CopyFile(base, backup_) == 0)
        return reopenAndFail(QStringLiteral("the backup ") + backup_ + QStringLiteral(" could not be written"));
    // The base and its version number are replaced in one step: a stop between them would leave a
    // version that names the other database, and the same file would be downloaded again (or a new
    // one never). A stop before the step leaves the old pair; the next start finishes a whole set.
    StagedFiles staged(window_.dataFolder());
    // Nothing is put in place unless both calls succeed; the version text is not even staged when
    // staging the database fails.
    if (!staged.Stage({{newDatabase_, base, {base + QStringLiteral("-wal"), base + QStringLiteral("-shm")}},
                       {QString(), newDatabase_, {}}}) ||
        !staged.StageContents(versionFile_, VersionFile::Text(newVersion)))
        return reopenAndFail(QStringLiteral("the new files could not be written beside ") + base);
    try {
        staged.PutInPlace();
    } catch (const rt::Error& error) {
        return reopenAndFail(error.description());
    }
    // Set only after the files are in place, so a failed swap leaves the number of the database
    // still installed.
    gDbVersion = rt::CLng(rt::CDbl(rt::Variant(newVersion)));
    return true;
}

void DatabaseUpdate::StampUpdateTime(const db::DatabaseRef& league)
{
    if (!league)
        return;
    try {
        // An update that matches no "dbupdate" row changes nothing and raises no error, so such a
        // league stays without a stamp and without a log entry.
        GenericDb::ExecuteSql(league, QStringLiteral("update UpdateStatus set lastProcessedTime=? where action = 'dbupdate'"),
                              {rt::Variant(Comm::GetNowText())});
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(QStringLiteral("Web update: the update time could not be recorded"), error);
    }
}

// The overload called here handles rt::Error itself, so the league is still closed after a stamp
// that failed that way. The catch below covers a file that cannot be opened.
void DatabaseUpdate::StampUpdateTime(const QString& leagueFile)
{
    try {
        db::DatabaseRef league = db::Database::Open(leagueFile);
        StampUpdateTime(league);
        league->Close();
    } catch (const std::exception& error) {
        Calculations::WriteErrorLog(QStringLiteral("Web update: the update time could not be recorded: ") +
                                    QString::fromLocal8Bit(error.what()));
    }
}
