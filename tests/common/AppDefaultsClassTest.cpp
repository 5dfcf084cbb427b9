/*
 * Checks three things in AppDefaultsClass: the file names it derives from the edition, the
 * instance lock it takes in the data folder, and how it opens and closes the base, league and
 * shared databases. A typical test puts files in a temporary folder, points the class there with
 * SetDataPath and calls OpenDB. It then judges the result by the global database references, the
 * recorded messages, the text of err.txt and the number of program ends. Since those references
 * are global, they have to be closed before another case or test starts.
 */
#include "common/AppDefaultsClass.h"

#include "CommonFixture.h"
#include "common/WinApi.h"
#include "platform/runtime/Error.h"

#include <QFileInfo>

#include <sys/wait.h>
#include <unistd.h>

namespace {

class AppDefaultsClassTest : public CommonFixture {
protected:
    void TearDown() override
    {
        // Comes before the base class clean-up because the global references point into the
        // temporary folder, which goes away with the fixture. Tests that have closed the databases
        // themselves make this a repeated call, so CloseDB must accept having nothing open.
        defaults.CloseDB();
        CommonFixture::TearDown();
    }

    // Base, league and shared databases of the football edition in the temporary folder.
    void makeDatabases(bool base = true)
    {
        // With base false, fdb.mdb is left out, so a test can write a damaged file in its place or
        // check what happens without one.
        if (base)
            makeDb("fdb.mdb", "create table UpgradeTables (tableName text collate nocase, version integer);");
        makeDb("customfdb.mdb", "create table Teams (teamId integer primary key, name text collate nocase);");
        makeDb("shareddb.mdb", "create table UserOverrides (playerId integer);");
    }

    AppDefaultsClass defaults;
};

TEST_F(AppDefaultsClassTest, FileNamesFollowTheEdition)
{
    // XX is a code of neither sport and expects the same names as FB, so an unknown code falls
    // back to football. SetDataPath gets two different folders to show which one counts: the
    // database files come out under /Y, while dataPath() gives back /X.
    struct Case {
        const char* sport;
        const char* dbname;
        const char* custom;
        const char* board;
        const char* comm;
        const char* folder;
    } cases[] = {
        {"FB", "/Y/fdb.mdb", "/Y/customfdb.mdb", "Quorvantel-FBdr.fg", "/Y/commfdb.mdb", "TolvernFootball 2016"},
        {"BB", "/Y/bdb.mdb", "/Y/custombdb.mdb", "Quorvantel-BBdr.fg", "/Y/commbdb.mdb", "TolvernBaseball 2016"},
        {"XX", "/Y/fdb.mdb", "/Y/customfdb.mdb", "Quorvantel-FBdr.fg", "/Y/commfdb.mdb", "TolvernFootball 2016"},
    };
    for (const Case& c : cases) {
        // The edition is global state, set here before the object is built and asked for names.
        // The fixture's SetUp puts it back to FB 2016 for the next test.
        Edition::Set(c.sport, 2016);
        AppDefaultsClass names;
        names.SetDataPath("/X", "/Y");
        EXPECT_EQ(names.dataPath(), "/X");
        EXPECT_EQ(names.dbname(), c.dbname) << c.sport;
        EXPECT_EQ(names.CustomDbName(), c.custom);
        EXPECT_EQ(names.QuorvantelDatabaseFile(), c.custom);
        EXPECT_EQ(names.baseDbName(), QFileInfo(c.dbname).fileName());
        EXPECT_EQ(names.baseCustomDbName(), QFileInfo(c.custom).fileName());
        EXPECT_EQ(names.BaseCustomFGFileName(), c.board);
        EXPECT_EQ(names.CustomFGFileName(), QString("/Y/") + c.board);
        EXPECT_EQ(names.SharedDBFileName(), "/Y/shareddb.mdb");
        EXPECT_EQ(names.BaseSharedDBFileName(), "shareddb.mdb");
        EXPECT_EQ(names.commDbName(), c.comm);
        EXPECT_EQ(names.leagueName(), "Quorvantel");
        EXPECT_EQ(Edition::DataFolderName(), c.folder);
    }
    EXPECT_TRUE(WinApi::IsVistaOrLater());
}

TEST_F(AppDefaultsClassTest, DebugBoxShowsThePaths)
{
    // The flag is on for this one call, and the list is compared whole, so a second box from
    // SetDataPath would fail the test.
    gDebugBoxes = true;
    defaults.SetDataPath("/X", "/Y");
    gDebugBoxes = false;
    EXPECT_EQ(messages.prompts(), QStringList{"Datapath = /X,   dbPath = /Y"});
}

TEST_F(AppDefaultsClassTest, LockIsCreatedAndHeldByOneProcessAtATime)
{
    defaults.SetDataPath(dir.path(), dir.path());
    ASSERT_TRUE(defaults.lockfile());
    EXPECT_TRUE(QFileInfo(path("lic.dat")).isFile());
    EXPECT_EQ(QFileInfo(path("lic.dat")).size(), 0);
    EXPECT_FALSE(defaults.OtherInstanceRunning());
    EXPECT_TRUE(defaults.holdsLock());
    // Asks by folder and without an instance. The answer is true even though the holder is this
    // same process.
    EXPECT_TRUE(AppDefaultsClass::InstanceLockHeld(dir.path()));

    // A second instance on the same data folder, in a process of its own, is refused the lock and
    // sees the first one running; the first one keeps it.
    int toChild[2];
    // One pipe runs in each direction to fix the order of events: the child reports through
    // toParent, then waits on toChild until the parent has made its checks.
    int toParent[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(toParent), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The fork also copied `defaults` with the parent's state, so the second instance has to
        // be a fresh object.
        AppDefaultsClass other;
        other.SetDataPath(dir.path(), dir.path());
        const bool locked = other.lockfile();
        const bool running = other.OtherInstanceRunning();
        // Failed expectations in the child would not reach the parent's test result, so three
        // conditions travel as one byte. It is 'T' only if the lock was refused, the other
        // instance was seen, and asking about it did not hand this object the lock.
        char answer = !locked && running && !other.holdsLock() ? 'T' : 'F';
        (void)!write(toParent[1], &answer, 1);
        // Keeps the refused instance alive while the parent verifies that its own lock is intact.
        char done;
        (void)!read(toChild[0], &done, 1);
        // Ends the child on the spot. Returning would run the copied fixture's clean-up, which
        // deletes the folder the parent still uses, and then go on to the remaining tests in a
        // second process.
        _exit(0);
    }
    // Zero is neither answer, so it cannot be mistaken for one. The read blocks until the child
    // has finished its attempt.
    char childSaw = 0;
    ASSERT_EQ(read(toParent[0], &childSaw, 1), 1);
    EXPECT_EQ(childSaw, 'T');
    EXPECT_FALSE(defaults.OtherInstanceRunning());
    EXPECT_TRUE(defaults.holdsLock());
    char done = 'x';
    ASSERT_EQ(write(toChild[1], &done, 1), 1);
    int status = 0;
    // The child is gone before the lock is released, so it cannot affect the checks on a free lock
    // below.
    waitpid(child, &status, 0);

    defaults.UnlockFile();
    EXPECT_FALSE(defaults.holdsLock());
    EXPECT_FALSE(AppDefaultsClass::InstanceLockHeld(dir.path()));
    // A second release with nothing held must change nothing.
    defaults.UnlockFile();
    EXPECT_FALSE(defaults.holdsLock());
    // Without the lock, the question takes it.
    EXPECT_FALSE(defaults.OtherInstanceRunning());
    EXPECT_TRUE(defaults.holdsLock());
    defaults.UnlockFile();
}

TEST_F(AppDefaultsClassTest, LockInAMissingFolderFailsToTheCaller)
{
    defaults.SetDataPath(path("missing"), path("missing"));
    // lockfile returns false when another process has the lock. A folder where lic.dat cannot be
    // created is a different failure and arrives as an exception, leaving no lock behind.
    EXPECT_THROW(defaults.lockfile(), rt::Error);
    EXPECT_FALSE(defaults.holdsLock());
}

TEST_F(AppDefaultsClassTest, OpenDbOpensAllThreeAndCloseDbClosesThem)
{
    makeDatabases();
    defaults.SetDataPath(dir.path(), dir.path());
    defaults.OpenDB();
    ASSERT_TRUE(gBaseDb && gLeagueDb && gSharedDb);
    // A write that succeeds shows the reference leads to the real league file with its Teams
    // table, not just to some open connection.
    gLeagueDb->Execute("insert into Teams (name) values ('Bowl')");
    EXPECT_TRUE(messages.shown.empty());
    defaults.CloseDB();
    // The expression is false only when all three references are empty, so one left open is enough
    // to fail.
    EXPECT_FALSE(gBaseDb || gLeagueDb || gSharedDb);
    defaults.CloseDB();
}

TEST_F(AppDefaultsClassTest, BadBaseIsReplacedByTheBackupWithOneMessageAndLogEntry)
{
    makeDatabases(false);
    // The file exists but has no database content, so it fails on opening and does not count as
    // missing, which is a separate and silent case.
    writeFile("fdb.mdb", QByteArray(4096, 'x'));
    makeDb("db-backup.mdb", "create table UpgradeTables (tableName text, version integer);");
    defaults.SetDataPath(dir.path(), dir.path());
    defaults.OpenDB();
    ASSERT_TRUE(gBaseDb && gLeagueDb && gSharedDb);
    // The damaged file has no such table, so the query works only if gBaseDb now reads the backup.
    gBaseDb->Execute("select * from UpgradeTables");
    ASSERT_EQ(messages.shown.size(), 1u);
    const auto& shown = messages.shown[0];
    EXPECT_TRUE(shown.prompt.startsWith("Your database is invalid, probably due to an error during the last download. \r\n"
                                        "The error was: "));
    EXPECT_TRUE(shown.prompt.endsWith("  -- Error number:3343\r\n\r\nReverting to your backup database.  Click OK to continue  "));
    EXPECT_EQ(shown.style, 0);
    EXPECT_EQ(shown.icon, 16);
    EXPECT_EQ(shown.title, "");
    EXPECT_FALSE(shown.system);
    EXPECT_EQ(logRecords(), 1);
    EXPECT_TRUE(errorLog().contains("Err.Number: 3343"));
    // A usable backup lets the program carry on, so the end handler is not called.
    EXPECT_EQ(endCalls, 0);
}

TEST_F(AppDefaultsClassTest, BadBaseWithoutAGoodBackupIsReportedTwiceAndTheLeagueStillOpens)
{
    struct Case {
        const char* name;
        bool backupPresent;
    } cases[] = {{"bad backup", true}, {"no backup", false}};
    for (const Case& c : cases) {
        QTemporaryDir folder;
        // The log is written to gDataFolder, so it has to follow the folder of the case. Otherwise
        // the records of both cases would collect in one err.txt and the count of two would be
        // wrong.
        gDataFolder = folder.path();
        for (const char* name : {"customfdb.mdb", "shareddb.mdb"})
            db::Database::Create(folder.filePath(name))->Close();
        QFile bad(folder.filePath("fdb.mdb"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(QByteArray(4096, 'x'));
        // Closing flushes the bytes to disk, which the copy below and OpenDB both rely on.
        bad.close();
        if (c.backupPresent) {
            // The backup is a copy of the damaged base, so both attempts to open fail.
            ASSERT_TRUE(QFile::copy(bad.fileName(), folder.filePath("db-backup.mdb")));
        }
        messages.shown.clear();
        defaults.SetDataPath(folder.path(), folder.path());
        defaults.OpenDB();
        EXPECT_FALSE(gBaseDb) << c.name;
        EXPECT_TRUE(gLeagueDb && gSharedDb) << c.name;
        ASSERT_EQ(messages.shown.size(), 2u) << c.name;
        EXPECT_TRUE(messages.shown[0].prompt.startsWith("Your database is invalid"));
        EXPECT_TRUE(messages.shown[1].prompt.startsWith(
            "There was an error opening the database, please write down this entire message and forward to "
            "support@quorvantel.com: \r\n"));
        EXPECT_EQ(messages.shown[1].icon, 16);
        QFile log(folder.filePath("err.txt"));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        // A row of 84 dashes closes each record, so counting the rows counts the records: one for
        // the base and one for the backup, matching the two messages.
        EXPECT_EQ(log.readAll().count(QByteArray(84, '-') + "\r\n"), 2) << c.name;
        EXPECT_EQ(endCalls, 0);
        // Empties the global references before the folder is deleted at the end of the pass, so
        // the next case cannot succeed on leftovers.
        defaults.CloseDB();
    }
}

TEST_F(AppDefaultsClassTest, MissingBaseOpensLeagueAndSharedSilently)
{
    makeDatabases(false);
    defaults.SetDataPath(dir.path(), dir.path());
    defaults.OpenDB();
    // Unlike a damaged base, an absent one brings no message and no attempt that the user hears
    // of; the reference just stays empty while the other two open.
    EXPECT_FALSE(gBaseDb);
    EXPECT_TRUE(gLeagueDb && gSharedDb);
    EXPECT_TRUE(messages.shown.empty());
    defaults.CloseDB();
    EXPECT_FALSE(gLeagueDb || gSharedDb);
}

TEST_F(AppDefaultsClassTest, MissingOrBadLeagueAndSharedFilesEndTheProgram)
{
    struct Case {
        const char* file;
        bool bad;  // else missing
        // The %1 is filled with the case's folder when the prompt is compared. The texts for
        // damaged files have no placeholder, so arg leaves them unchanged.
        const char* message;
    } cases[] = {
        {"customfdb.mdb", false, "Error, missing custom database file: %1/customfdb.mdb"},
        {"shareddb.mdb", false, "Error, missing custom database file: %1/shareddb.mdb"},
        {"customfdb.mdb", true, "There was an error opening the CUSTOM database, please write down"},
        {"shareddb.mdb", true, "There was an error opening the SHARED database, please write down"},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        gDataFolder = folder.path();
        for (const char* name : {"fdb.mdb", "customfdb.mdb", "shareddb.mdb"})
            db::Database::Create(folder.filePath(name))->Close();
        // Removal alone gives the missing case. For the bad case a file of plain 'x' bytes takes
        // its place, closed by its destructor before OpenDB runs.
        QFile::remove(folder.filePath(c.file));
        if (c.bad) {
            QFile bad(folder.filePath(c.file));
            ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
            bad.write(QByteArray(4096, 'x'));
        }
        messages.shown.clear();
        // The fixture's handler only counts, so OpenDB returns and the loop goes on. Without this
        // reset the second case would see 2.
        endCalls = 0;
        defaults.SetDataPath(folder.path(), folder.path());
        defaults.OpenDB();
        EXPECT_TRUE(gBaseDb) << c.file;
        ASSERT_EQ(messages.shown.size(), 1u) << c.file;
        EXPECT_TRUE(messages.shown[0].system);
        EXPECT_TRUE(messages.shown[0].prompt.startsWith(QString(c.message).arg(folder.path())))
            << messages.shown[0].prompt.toStdString();
        EXPECT_EQ(endCalls, 1) << c.file;
        QFile log(folder.filePath("err.txt"));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromLatin1(log.readAll()).contains("Msg: " + messages.shown[0].prompt));
        defaults.CloseDB();
    }
}

TEST_F(AppDefaultsClassTest, OpenDatabaseAndCommConnection)
{
    defaults.SetDataPath(dir.path(), dir.path());
    EXPECT_FALSE(defaults.NewCommDbConn());
    // Two layers report the same failure in turn, first the missing file and then the connection
    // that could not be made, and the caller gets an empty reference.
    EXPECT_EQ(messages.prompts(), QStringList({"Error, Database " + path("commfdb.mdb") + " does not exist",
                                               "NewCommDbConn: Error opening " + path("commfdb.mdb")}));
    makeDb("commfdb.mdb", "create table CommDraft (pick integer);");
    db::DatabaseRef comm = defaults.NewCommDbConn();
    ASSERT_TRUE(comm);
    comm->Execute("insert into CommDraft values (1)");
    // Takes the caller's reference and empties it, as the next check shows.
    AppDefaultsClass::CloseDatabase(comm);
    EXPECT_FALSE(comm);
}

}  // namespace
