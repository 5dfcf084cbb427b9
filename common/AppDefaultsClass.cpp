/*
 * Works out where the program's data and database files are, opens and closes the three global
 * database connections, and holds a lock that allows one running instance per data folder.
 * SetDataPath derives the stored file names, which OpenDB then uses, so a folder change must come
 * before opening. The league and shared databases are required and their failure ends the program,
 * while the base database may be restored from a backup or be absent. The lock is independent of
 * the databases and lasts until UnlockFile or destruction.
 */
#include "common/AppDefaultsClass.h"

#include "common/DataCheck.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/FileSystemWrapper.h"
#include "common/MessageService.h"
#include "common/ProgramEnd.h"
#include "common/ProgramSettings.h"
#include "common/Shared.h"
#include "platform/runtime/Error.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// Shared connections, set by OpenDB and cleared by CloseDB. Any of them can be null, gBaseDb even
// after a successful start.
db::DatabaseRef gBaseDb;
db::DatabaseRef gLeagueDb;
db::DatabaseRef gSharedDb;

namespace {

// The file names that depend on the edition; the shared database, backup and lock file have the
// same names in both.
struct EditionFiles {
    const char* baseDb;
    const char* customDb;
    const char* boardFile;
    const char* commDb;
};

constexpr EditionFiles kFootballFiles{"fdb.mdb", "customfdb.mdb", "Quorvantel-FBdr.fg", "commfdb.mdb"};
constexpr EditionFiles kBaseballFiles{"bdb.mdb", "custombdb.mdb", "Quorvantel-BBdr.fg", "commbdb.mdb"};
const QString kSharedDb = QStringLiteral("shareddb.mdb");
const QString kBackupDb = QStringLiteral("db-backup.mdb");
const QString kLockFile = QStringLiteral("lic.dat");
const QString kCrLf = QStringLiteral("\r\n");

// Asks for the edition on each call, whereas SetDataPath stores the names it gets. After a change
// of edition, the stored names stay as they were until SetDataPath runs again.
const EditionFiles& editionFiles()
{
    return Edition::IsBaseball() ? kBaseballFiles : kFootballFiles;
}

QString errorText(const rt::Error& e)
{
    return e.description() + QStringLiteral("  -- Error number:") + QString::number(e.number());
}

// The argument must bring its own separator: "database, " gives "...opening the database, please
// write down...". The text ends with a line break so that the error details can follow.
QString pleaseForward(const QString& what)
{
    return QStringLiteral("There was an error opening the ") + what +
           QStringLiteral("please write down this entire message and forward to ") + ProgramSettings::SupportEmail() +
           QStringLiteral(": ") + kCrLf;
}

// Qt knows the executable's folder only once an application object exists; before that the current
// directory is used.
QString programFolder()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

}  // namespace

AppDefaultsClass::AppDefaultsClass() : leagueName_(QStringLiteral("Quorvantel"))
{
    QString folder = programFolder();
    SetDataPath(folder, folder);
}

AppDefaultsClass::~AppDefaultsClass()
{
    UnlockFile();
}

// Recomputes each stored path; with "/data" and the football edition, dbname_ becomes
// "/data/fdb.mdb". It neither reopens databases nor moves a lock already held, so those stay with
// the old folders until closed and taken again.
void AppDefaultsClass::SetDataPath(const QString& dataFolder, const QString& databaseFolder)
{
    DataCheck::DebugBox(QStringLiteral("Datapath = ") + dataFolder + QStringLiteral(",   dbPath = ") + databaseFolder);
    dataPath_ = dataFolder;
    dbPath_ = databaseFolder;
    const EditionFiles& files = editionFiles();
    baseDbName_ = QLatin1String(files.baseDb);
    baseCustomDbName_ = QLatin1String(files.customDb);
    baseCustomFGFileName_ = QLatin1String(files.boardFile);
    baseSharedDBFileName_ = kSharedDb;
    dbname_ = dbPath_ + u'/' + baseDbName_;
    customDbName_ = dbPath_ + u'/' + baseCustomDbName_;
    quorvantelDatabaseFile_ = customDbName_;
    customFGFileName_ = dbPath_ + u'/' + baseCustomFGFileName_;
    sharedDBFileName_ = dbPath_ + u'/' + baseSharedDBFileName_;
}

QString AppDefaultsClass::commDbName() const
{
    return dbPath_ + u'/' + QLatin1String(editionFiles().commDb);
}

QString AppDefaultsClass::connectString() const
{
    return QStringLiteral(";pwd=") + ProgramSettings::DatabasePassword();
}

// A missing file is reported to the user and gives null. A file that exists but fails to open
// raises rt::Error, which is left to the caller.
db::DatabaseRef AppDefaultsClass::OpenDatabase(const QString& path)
{
    if (!gFileSystem.FileExists(path)) {
        Messages().SystemMessage(QStringLiteral("Error, Database ") + path + QStringLiteral(" does not exist"),
                                 Shared::ProgramTitle);
        return nullptr;
    }
    return db::Database::Open(path, false, false, connectString());
}

// Takes the reference itself so that the caller's variable is cleared too; a null one is accepted,
// which makes repeated closing harmless.
void AppDefaultsClass::CloseDatabase(db::DatabaseRef& database)
{
    if (database)
        database->Close();
    database = nullptr;
}

// The connection is not kept in a global, so CloseDB does not close it; that is left to the
// caller. For a missing file the user sees two messages, the one from OpenDatabase and then this
// one.
db::DatabaseRef AppDefaultsClass::NewCommDbConn()
{
    db::DatabaseRef comm = OpenDatabase(commDbName());
    if (!comm)
        Messages().SystemMessage(QStringLiteral("NewCommDbConn: Error opening ") + commDbName(), Shared::ProgramTitle);
    return comm;
}

// Tries at most twice. If the first open fails, the backup is copied over the base file and the
// loop goes round with retry at 1; a second failure is reported and gives false.
bool AppDefaultsClass::openBase()
{
    for (int retry = 0;; ++retry) {
        DataCheck::DebugBox(QStringLiteral("w3"));
        DataCheck::DebugBox(QStringLiteral("w4"));
        DataCheck::DebugBox(QStringLiteral("Opening db: ") + dbname_);
        try {
            gBaseDb = db::Database::Open(dbname_, false, false, connectString());
            DataCheck::DebugBox(QStringLiteral("w5"));
            return true;
        } catch (const rt::Error& e) {
            if (retry == 0) {
                QString text =
                    QStringLiteral("Your database is invalid, probably due to an error during the last download. ") +
                    kCrLf + QStringLiteral("The error was: ") + errorText(e) + kCrLf + kCrLf +
                    QStringLiteral("Reverting to your backup database.  Click OK to continue  ");
                Calculations::WriteErrorLog(text, e);
                Messages().ShowMessage(text, 0, QString(), 16);
                // Overwrites the damaged base file, so its contents are lost once the copy
                // succeeds.
                if (gFileSystem.CopyFile(dbPath_ + u'/' + kBackupDb, dbname_))
                    continue;
                // CopyFile answers with a bool here, so an error object is built to give the log
                // and the message the same form as other failures.
                rt::Error copyError(rt::errFileNotFound,
                                    QStringLiteral("Could not copy ") + kBackupDb + QStringLiteral(" over ") + dbname_,
                                    QStringLiteral("CopyFile"));
                QString failed = pleaseForward(QStringLiteral("database, ")) + errorText(copyError);
                Calculations::WriteErrorLog(failed, copyError);
                Messages().ShowMessage(failed, 0, QString(), 16);
                return false;
            }
            QString text = pleaseForward(QStringLiteral("database, ")) + errorText(e);
            Calculations::WriteErrorLog(text, e);
            Messages().ShowMessage(text, 0, QString(), 16);
            return false;
        }
    }
}

// Opens a database the program cannot do without: a missing file or a failed open is shown, logged
// and followed by EndProgram.
bool AppDefaultsClass::openOther(db::DatabaseRef& target, const QString& path, const QString& missingText,
                                 const QString& kind)
{
    if (!gFileSystem.FileExists(path)) {
        Messages().SystemMessage(missingText, Shared::ProgramTitle);
        Calculations::WriteErrorLog(missingText);
        ProgramEnd::EndProgram();
        // Should EndProgram return, the false tells OpenDB not to go on.
        return false;
    }
    try {
        target = db::Database::Open(path, false, false, connectString());
        return true;
    } catch (const rt::Error& e) {
        QString text = pleaseForward(kind + QStringLiteral(" database, ")) + errorText(e);
        Calculations::WriteErrorLog(text, e);
        Messages().SystemMessage(text, Shared::ProgramTitle);
        ProgramEnd::EndProgram();
        return false;
    }
}

void AppDefaultsClass::OpenDB()
{
    DataCheck::DebugBox(QStringLiteral("w1"));
    DataCheck::DebugBox(QStringLiteral("w2"));
    // Without a usable base database the league and shared databases still open: start-up loads
    // the league and treats the missing base as the first download.
    if (gFileSystem.FileExists(dbname_))
        openBase();
    // The missing-shared text keeps the wording of the missing-league one.
    const QString missing = QStringLiteral("Error, missing custom database file: ");
    // This check only decides whether the trace lines appear; openOther tests the file again and
    // deals with its absence.
    if (gFileSystem.FileExists(customDbName_)) {
        DataCheck::DebugBox(QStringLiteral("w6"));
        DataCheck::DebugBox(QStringLiteral("Opening db: ") + customDbName_);
    }
    // The shared database is not attempted once the league database has failed.
    if (!openOther(gLeagueDb, customDbName_, missing + customDbName_, QStringLiteral("CUSTOM")))
        return;
    DataCheck::DebugBox(QStringLiteral("w7"));
    openOther(gSharedDb, sharedDBFileName_, missing + sharedDBFileName_, QStringLiteral("SHARED"));
}

// Works after a partial OpenDB as well, since connections that were never opened are null.
void AppDefaultsClass::CloseDB()
{
    CloseDatabase(gBaseDb);
    CloseDatabase(gLeagueDb);
    CloseDatabase(gSharedDb);
}

// The lock lives in the data folder, not the database folder, so instances with different data
// folders do not exclude each other.
QString AppDefaultsClass::lockPath() const
{
    return dataPath_ + u'/' + kLockFile;
}

// True means the lock is now held, false that another holder has it; any other failure throws.
bool AppDefaultsClass::lockfile()
{
    // Drops an earlier hold first. A second open of the file would otherwise conflict with this
    // object's own lock, even within one process.
    UnlockFile();
    QByteArray path = lockPath().toLocal8Bit();
    // Read access is enough for flock, so an existing file need not be writable. O_CLOEXEC keeps
    // the descriptor out of programs started later, which could otherwise keep the lock alive
    // after this one ends.
    int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    // Saved at once, because later calls may overwrite errno.
    int error = errno;
    if (fd < 0 && error == ENOENT) {
        // The file's creation says why a folder cannot hold it (read-only, missing, not allowed).
        const int created = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        error = errno;
        if (created >= 0) {
            ::close(created);
            fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            error = errno;
        }
    }
    // LOCK_NB makes the call return at once instead of waiting for the other holder.
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // The descriptor stays open on purpose, since the lock lasts as long as it does.
        lockFileNumber_ = fd;
        return true;
    }
    if (fd >= 0) {
        // Read before close, which may change errno.
        error = errno;
        ::close(fd);
        // This code alone means that someone else holds the lock; the rest fall through to the
        // throw.
        if (error == EWOULDBLOCK)
            return false;
    }
    throw rt::Error(75, QStringLiteral("Cannot lock ") + lockPath() + QStringLiteral(": ") +
                            QString::fromLocal8Bit(std::strerror(error)),
                    QStringLiteral("lockfile"), error);
}

// Closing the descriptor releases the lock but leaves the file on disk, so the file's presence
// says nothing about a running instance. The -1 makes a second call do nothing.
void AppDefaultsClass::UnlockFile()
{
    if (lockFileNumber_ >= 0) {
        ::close(lockFileNumber_);
        lockFileNumber_ = -1;
    }
}

// The question has a side effect: an answer of false means that this instance now holds the lock.
// Errors thrown by lockfile pass through.
bool AppDefaultsClass::OtherInstanceRunning()
{
    // The hold is exclusive: while this instance has it no other one can run, and without it the
    // attempt to take it answers.
    return !holdsLock() && !lockfile();
}

// Probes a folder without creating the file or keeping the lock. A lock held by this same process
// also counts as held, because the probe opens the file separately.
bool AppDefaultsClass::InstanceLockHeld(const QString& dataFolder)
{
    int fd = ::open((dataFolder + u'/' + kLockFile).toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    // No file means no holder. A file that cannot be opened for another reason, such as missing
    // permission, is reported as held.
    if (fd < 0)
        return errno != ENOENT;
    // If the attempt succeeds, the close below gives the lock straight back.
    bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

AppDefaultsClass& AppDefaults()
{
    // Built on the first call, which fixes the default folders; calling before the Qt application
    // object exists selects the current directory. Destruction at normal exit releases the lock.
    static AppDefaultsClass instance;
    return instance;
}
