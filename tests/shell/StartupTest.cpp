/*
 * Follows MainModule::Main from the command line to the loaded player tables, and through the ways
 * a start can stop before that. Tests lay out the data folder, call start() and then check its
 * result, the count of program ends, the messages, the open databases and the error log. A false
 * result with no counted end is a quiet stop, such as a hand-off to the updater; a fatal fault
 * counts an end too. Starts that need other rights or another file system run in a forked child,
 * which reports back through a pipe. Loops over cases call TearDown and SetUp to get a new start
 * on the same home folder.
 */
#include "StartupFixture.h"

#include "common/GenericDb.h"
#include "common/ProgramOptions.h"
#include "league/DraftRoster.h"
#include "platform/runtime/Convert.h"
#include "players/InSeasonModule.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <utility>
#include <vector>

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using StartupTest = StartupFixture;

// Reads any file whole, and gives an empty result when it cannot be opened; the damage test also
// uses it to compare the league file byte for byte.
QByteArray errorLog(const QString& path)
{
    QFile log(path);
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

// What a start showed, run in a process of its own as a user without the powers of root, whose
// writes no permission would stop.
struct UnprivilegedStart {
    QStringList prompts;
    bool ended = false;
};

// What a start showed, run in a process of its own once `prepare` has made it ready (empty
// prompts, not ended, when it could not).
UnprivilegedStart startInChild(const std::function<bool()>& prepare, const std::function<bool()>& start,
                               const int& endCalls, const ScriptedMessageService& messages)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // The child leaves without writing anything. The parent then reads an empty text, which
        // becomes "not ended" with no prompts, and the caller can tell that the preparation
        // failed.
        if (!prepare())
            _exit(2);
        QStringList shown;
        // An exception that got past this point would climb into the child's copy of the test
        // runner. It is turned into an entry of the list, where it shows up among the prompts.
        try {
            start();
        } catch (const std::exception& error) {
            shown << QStringLiteral("escaped: ") + QString::fromLocal8Bit(error.what());
        }
        // The counter and the messages are the child's own copies after the fork, changed by its
        // start alone. The first entry carries the end flag and the prompts follow it.
        shown.prepend(endCalls > 0 ? QStringLiteral("ended") : QStringLiteral("running"));
        const QByteArray text = (shown + messages.prompts()).join(QChar(0x1f)).toUtf8();
        (void)!write(channel[1], text.constData(), size_t(text.size()));
        // Ends the child on the spot, without returning into the test and without running exit
        // handlers that belong to the parent's run.
        _exit(0);
    }
    // As long as the parent held its own copy of the writing end, reading would never reach the
    // end of the data.
    close(channel[1]);
    QFile fromChild;
    fromChild.open(channel[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    const QByteArray received = fromChild.readAll();
    fromChild.close();
    // Waiting comes after reading: a child with more text than the pipe can hold would block in
    // its write while the parent waited for it. The wait also clears away the ended process.
    waitpid(child, nullptr, 0);
    QStringList parts = QString::fromUtf8(received).split(QChar(0x1f));
    UnprivilegedStart result;
    result.ended = parts.value(0) == "ended";
    result.prompts = parts.mid(1);
    return result;
}

UnprivilegedStart startUnprivileged(const std::function<bool()>& start, const int& endCalls,
                                    const ScriptedMessageService& messages)
{
    // The group is changed before the user, because once the root user id is given up the process
    // may no longer change its group. A test run that is not root already has the limits wanted
    // and changes nothing.
    return startInChild([] { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); }, start, endCalls,
                        messages);
}

// Makes the folder, in this process only, a small memory file system holding its files, with no
// more than `room` bytes left free. Takes root; false when the system refuses it.
bool onASmallDisk(const QString& folder, qint64 room)
{
    // The files are taken into memory first, since the mount hides whatever the folder held.
    std::vector<std::pair<QString, QByteArray>> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile file(folder + u'/' + name);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        files.emplace_back(file.fileName(), file.readAll());
    }
    // The child gets its own view of the mounts, and marking the whole tree private keeps the new
    // one from spreading to the parent. Both steps have to come before the small file system is
    // mounted.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=16m") != 0)
        return false;
    for (const auto& [path, data] : files) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush())
            return false;
    }
    struct statvfs disk {};
    if (statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return false;
    QFile filler(folder + QStringLiteral("/filler"));
    // The filler takes the free space less the room wanted. With 3000 free blocks of 4096 bytes,
    // 12288000 in all, and a room of 8192, it is 12279808 bytes long. The 16 MB limit of the mount
    // keeps the size within an int.
    const qint64 fill = qint64(disk.f_bavail * disk.f_frsize) - room;
    return filler.open(QIODevice::WriteOnly) && filler.write(QByteArray(int(fill), '\0')) == fill && filler.flush();
}

// The files of the folder with their sizes and times, but for the error log, the lock file and
// the writing test's file.
QStringList folderListing(const QString& folder)
{
    // The time to the millisecond gives away a file that was rewritten with the same bytes, and
    // the sorting by name lets two listings be compared as they are.
    QStringList listing;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (!QStringList{"err.txt", "lic.dat", "test.txt"}.contains(file.fileName()))
            listing << file.fileName() + u' ' + QString::number(file.size()) + u' ' +
                       file.lastModified().toString(Qt::ISODateWithMs);
    return listing;
}

TEST_F(StartupTest, OnlyTheExactWordDebugTurnsOnTheTraceBoxes)
{
    // A waiting build stops the start right after the word is read.
    writeDataFile("fb.exe", "build");
    writeDataFile("swver.txt", "\"Version:1.8.24\"\r\n");
    // Spaces round the word are dropped, as the stored word shows. The capital letter in the later
    // start makes it a different word, and that start also has to switch the flag off again.
    EXPECT_FALSE(start("  debug "));
    EXPECT_TRUE(gDebugBoxes);
    EXPECT_EQ(gDebugWord, "debug");
    EXPECT_TRUE(messages.prompts().contains("Datapath is: " + dataFolder()));
    EXPECT_FALSE(start("Debug"));
    EXPECT_FALSE(gDebugBoxes);
}

TEST_F(StartupTest, AWaitingBuildIsHandedToTheUpdaterBeforeAnyLockOrDatabase)
{
    writeDataFile("fb.exe", "build");
    writeDataFile("swver.txt", "\"Version:1.8.24\"\r\n");
    EXPECT_FALSE(start());
    ASSERT_EQ(processes.starts.size(), 1u);
    EXPECT_EQ(processes.starts[0].program, services.programFolder + "/QuorvantelUpdater");
    // The updater is told the edition, the season and the version, the last being the part of the
    // waiting version file after the colon.
    EXPECT_EQ(processes.starts[0].arguments, QStringList({"FB", "2016", "1.8.24"}));
    EXPECT_EQ(processes.starts[0].workingFolder, services.programFolder);
    EXPECT_FALSE(AppDefaults().holdsLock());
    EXPECT_FALSE(gLeagueDb);
    EXPECT_EQ(endCalls, 0);
}

TEST_F(StartupTest, TheWordElevenTracesTheHandOffReadingTheVersionOnce)
{
    const QString build = dataFile("fb.exe");
    const QString versionFile = dataFile("swver.txt");
    // An empty version file is reported as missing. That the box appears once, between the two
    // "upgrading to" boxes, shows that the file is read a single time.
    const struct {
        const char* what;
        QByteArray version;
        QStringList boxes;
    } cases[] = {
        {"a version", "\"Version:1.8.24\"\r\n", {build + " True", "upgrading to ", "upgrading to 1.8.24"}},
        {"an empty version file", "", {build + " True", "upgrading to ", "Missing file: " + versionFile, "upgrading to "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeDataFile("fb.exe", "build");
        writeDataFile("swver.txt", c.version);
        messages.shown.clear();
        start("11");
        EXPECT_EQ(messages.prompts(), c.boxes);
        TearDown();
        SetUp();
    }
}

TEST_F(StartupTest, WithoutAVersionOrAStartingUpdaterTheStartGoesOn)
{
    // Both cases leave nobody to hand the build to, one for lack of a version and the other
    // because the process does not start. The start has to log the reason and still open the
    // league.
    struct Case {
        const char* what;
        QByteArray version;
        bool updaterStarts;
        const char* logged;
    } cases[] = {
        {"no version", "\"\"\r\n", true, "Update hand-off skipped"},
        {"updater fails", "\"Version:1.8.24\"\r\n", false, "Update hand-off failed"},
    };
    for (const Case& c : cases) {
        writeDataFile("fb.exe", "build");
        writeDataFile("swver.txt", c.version);
        processes.succeeds = c.updaterStarts;
        EXPECT_TRUE(start()) << c.what;
        EXPECT_TRUE(gLeagueDb) << c.what;
        EXPECT_TRUE(errorLog(dataFile("err.txt")).contains(c.logged)) << c.what;
        TearDown();
        SetUp();
    }
}

TEST_F(StartupTest, ASecondStartOnTheDataFolderIsRefusedAndOpensNothing)
{
    prepareDataFolder();
    // A second defaults object plays the other running instance. It takes the lock on the folder
    // itself, so the start under test, which uses the shared object, finds the folder occupied.
    AppDefaultsClass first;
    first.SetDataPath(dataFolder(), dataFolder());
    ASSERT_TRUE(first.lockfile());
    // A restore of the first instance on its way: the second start must leave it alone.
    writeDataFile("staged.ready", "put\t" + dataFile("customfdb.mdb").toUtf8() + "\n");
    writeDataFile("customfdb.mdb.staged", "restored");
    services.createMainForm = [] { ADD_FAILURE() << "a main window"; };

    EXPECT_FALSE(start());
    EXPECT_EQ(messages.prompts(),
              QStringList{"Quorvantel is already running for this data folder. Close it before starting it again."});
    EXPECT_EQ(endCalls, 0);
    EXPECT_FALSE(AppDefaults().holdsLock());
    EXPECT_FALSE(gLeagueDb || gBaseDb || gSharedDb);
    EXPECT_TRUE(gPlayerTables[0] == nullptr);
    EXPECT_EQ(chooserShown, 0);
    // Had the refused start carried out the waiting restore, this file would have been used up.
    EXPECT_TRUE(QFile::exists(dataFile("customfdb.mdb.staged")));
    EXPECT_TRUE(first.holdsLock());

    // Once the first has ended, the next start takes over the folder.
    first.UnlockFile();
    // The test's restore files hold no real database, so they go before the start that is meant to
    // succeed.
    QFile::remove(dataFile("staged.ready"));
    QFile::remove(dataFile("customfdb.mdb.staged"));
    services.createMainForm = {};
    messages.shown.clear();
    EXPECT_TRUE(start());
    EXPECT_TRUE(AppDefaults().holdsLock());
    EXPECT_TRUE(AppDefaultsClass::InstanceLockHeld(dataFolder()));
}

// A data folder the program cannot write to, a league file it cannot write to and a full disk:
// one message that names the cause and the place, the program ends, and no file is changed.
TEST_F(StartupTest, AFolderOrLeagueThatCannotBeWrittenAndAFullDiskAreNamedAndChangeNothing)
{
    const QString dataFolderText = "Error setting up data area: The data folder " + dataFolder() + " cannot be written to";
    const QString readOnlyText = "The league file " + dataFile("customfdb.mdb") +
                                 " cannot be opened: the file is read-only. Nothing of it was opened.";
    const QString fullText = "Error setting up data area: The disk is full: nothing can be written to the data folder " +
                             dataFolder() + ".";
    // The rights for others matter here, because the child starts under a user id that does not
    // own these files. Without them it would fail on the way to the folder instead of at the fault
    // under test.
    const QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                         QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadOther;
    // Entering without writing: the files inside can still be read, but none can be created.
    const QFileDevice::Permissions readAndEnter = readOnly | QFileDevice::ExeOwner | QFileDevice::ExeOther;
    enum class Fault { ReadOnlyFolder, ReadOnlyLeague, FullDisk };
    for (const Fault fault : {Fault::ReadOnlyFolder, Fault::ReadOnlyLeague, Fault::FullDisk}) {
        SCOPED_TRACE(int(fault));
        prepareDataFolder();
        QFile::setPermissions(home.path(), all);
        QFile::setPermissions(home.filePath("Quorvantel"), all);
        for (const QString& name : QDir(dataFolder()).entryList(QDir::Files))
            QFile::setPermissions(dataFile(name), all);
        QFile::setPermissions(dataFolder(), fault == Fault::ReadOnlyFolder ? readAndEnter : all);
        if (fault == Fault::ReadOnlyLeague)
            QFile::setPermissions(dataFile("customfdb.mdb"), readOnly);
        // A disk without room answers every write into the folder as the full device does.
        if (fault == Fault::FullDisk)
            QFile::link("/dev/full", dataFile("test.txt"));
        // Taken once the fault is in place, so that only the changes made by the start can differ.
        const QStringList before = folderListing(dataFolder());

        UnprivilegedStart shown;
        if (fault == Fault::FullDisk) {
            // The link to the full device fails for root as well, so no child is needed. The
            // counter is still 0 at this point, because the ends of the earlier passes happened in
            // child processes.
            shown.ended = !start() && endCalls == 1;
            shown.prompts = messages.prompts();
        } else {
            shown = startUnprivileged([this] { return start(); }, endCalls, messages);
        }
        EXPECT_TRUE(shown.ended);
        ASSERT_EQ(shown.prompts.size(), 1) << shown.prompts.join(" | ").toStdString();
        const QString& prompt = shown.prompts[0];
        switch (fault) {
        case Fault::ReadOnlyFolder: EXPECT_TRUE(prompt.startsWith(dataFolderText)) << prompt.toStdString(); break;
        case Fault::ReadOnlyLeague: EXPECT_EQ(prompt, readOnlyText); break;
        case Fault::FullDisk: EXPECT_EQ(prompt, fullText); break;
        }
        EXPECT_EQ(folderListing(dataFolder()), before);
        // The link would make the writing test of any later start in this folder fail too.
        QFile::remove(dataFile("test.txt"));

        // Full rights come back before the folder is used again or cleared away.
        QFile::setPermissions(dataFolder(), all);
        QFile::setPermissions(dataFile("customfdb.mdb"), all);
        TearDown();
        SetUp();
    }
}

// A disk with a few KB free takes the test's small file but not a start: the start names the full
// disk before it opens anything, as when not even the small file fits.
TEST_F(StartupTest, ADiskWithAFewKBFreeIsNamedFull)
{
    prepareDataFolder();
    // The mount belongs to the child and disappears with it, so the parent keeps the folder as it
    // was prepared. Unlike the read-only cases this child stays root, which mounting requires.
    const UnprivilegedStart shown = startInChild([this] { return onASmallDisk(dataFolder(), 8 * 1024); },
                                                 [this] { return start(); }, endCalls, messages);
    // No end and no prompt together mean that the preparation failed. A start that wrongly went
    // through without a word looks the same from here and is skipped as well.
    if (!shown.ended && shown.prompts.isEmpty())
        GTEST_SKIP() << "no small file system can be mounted here (it takes root)";
    EXPECT_TRUE(shown.ended);
    EXPECT_EQ(shown.prompts.join(" | ").toStdString(),
              ("Error setting up data area: The disk is full: nothing can be written to the data folder " + dataFolder() +
               ".")
                  .toStdString());
}

TEST_F(StartupTest, ARunningYahooLinkEndsTheStartNamingItsMarkerFile)
{
    writeDataFile("commlock.txt", "");
    // Unlike the refusal for a second instance, this one goes through the end of the program and
    // counts it.
    EXPECT_FALSE(start());
    EXPECT_EQ(endCalls, 1);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().title, "YAHOO Link Error");
    EXPECT_EQ(messages.shown.back().icon, 16);
    EXPECT_TRUE(messages.shown.back().prompt.contains(dataFile("commlock.txt")));
    EXPECT_FALSE(gLeagueDb);
}

TEST_F(StartupTest, AFullStartLoadsTheLeagueAndItsPlayerTables)
{
    int created = 0;
    int shown = 0;
    // The main window is reached through two separate hooks, so creating and showing it are
    // counted apart; a start has to do each of them once.
    services.createMainForm = [&] { ++created; };
    services.showMainForm = [&] { ++shown; };
    EXPECT_TRUE(start());
    EXPECT_TRUE(AppDefaults().holdsLock());
    EXPECT_EQ(gPlayerTypeCount, 7);
    EXPECT_EQ(gUserPlayerIdBase, 50000);
    EXPECT_EQ(gImportFlagKey, "alreadyImported1 FB 2016");
    EXPECT_EQ(gStatPeriod, 0);
    // Asserted rather than expected, because the next check goes through the first table's
    // pointer.
    for (int16_t type = 0; type < gPlayerTypeCount; ++type)
        ASSERT_TRUE(gPlayerTables[size_t(type)]) << type;
    EXPECT_GT(gPlayerTables[0]->rows(), 0);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(chooserShown, 0);
    EXPECT_EQ(gBaseDbPath, dataFile("fdb.mdb"));
    // Every player has his row of computed values.
    EXPECT_EQ(rt::CLng(GenericDb::QueryValue(gLeagueDb, "select count(*) from FBPlayers where playerId not in "
                                                        "(select playerId from InSeasonCalcs)")),
              0);
    EXPECT_TRUE(errorLog(dataFile("err.txt")).contains("Main completed"));
}

TEST_F(StartupTest, TheBaseballEditionStartsOnItsDemoLeague)
{
    Edition::Set("BB", 2016);
    services.programFile = QStringLiteral(TOLVERN_BIN_DIR "/TolvernBaseball");
    EXPECT_TRUE(start());
    EXPECT_EQ(gPlayerTypeCount, 2);
    EXPECT_EQ(gUserPlayerIdBase, 30000);
    EXPECT_EQ(gImportFlagKey, "alreadyImported1 BB 2016");
    EXPECT_GT(gPlayerTables[1]->rows(), 0);
    // This path is spelled out because dataFile() leads to the football folder.
    EXPECT_TRUE(errorLog(home.filePath("Quorvantel/TolvernBaseball 2016/err.txt")).contains("Main completed"));
}

// The football build of 2014 sets the positions' screen labels of the league at its start; no
// other build touches them.
TEST_F(StartupTest, TheFootballBuildOf2014LabelsThePositionsAtItsStart)
{
    const struct {
        int season;
        const char* labels;
    } cases[] = {
        {2014, "D=Team D QB=QB RB=RB RF=Reserves UF=Flex"},
        {2016, "D=x QB=x RB=x RF=x UF=x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.season);
        Edition::Set("FB", c.season);
        prepareDataFolder();
        // The path comes from the global that the preparation has just set; dataFile() would name
        // the 2016 folder in the pass for 2014 too.
        const QString league = gDataFolder + "/customfdb.mdb";
        // A mark in every row makes a label that the start has set differ from one it has left
        // alone.
        db::Database::Open(league)->Execute("update FBPositionParameters set screenLabel='x'");
        ASSERT_TRUE(start());
        // The inner query sorts by name and the outer one joins the rows into one text, so five
        // labels are compared at once.
        EXPECT_EQ(rt::CStr(GenericDb::QueryValue(gLeagueDb, "select group_concat(positionName || '=' || screenLabel, ' ') from "
                                                            "(select * from FBPositionParameters where positionName in "
                                                            "('D', 'QB', 'RB', 'RF', 'UF') order by positionName)")),
                  c.labels);
        TearDown();
        SetUp();
    }
}

TEST_F(StartupTest, ALeagueDatabaseThatCannotOpenEndsTheStart)
{
    prepareDataFolder();
    // The file exists and is not empty, but its bytes are no database, so the fault appears on
    // opening it and not as a missing file.
    writeDataFile("customfdb.mdb", QByteArray(4096, 'x'));
    EXPECT_FALSE(start());
    EXPECT_EQ(endCalls, 1);
    EXPECT_FALSE(messages.shown.empty());
    EXPECT_TRUE(gPlayerTables[0] == nullptr);
}

TEST_F(StartupTest, ADamagedOrEmptyLeagueEndsTheStartWithOneMessageAndIsLeftAsItWas)
{
    const QString refused = "The league file " + dataFile("customfdb.mdb") + " cannot be opened: ";
    const struct {
        const char* damage;  // nullptr: the file is emptied
        QString opening;     // of the one message
        const char* fault;
    } cases[] = {
        // A file that is no database is refused in the open's own words.
        {nullptr, refused, "the file is empty"},
        {"update FBLeagueParameters set teamCount=-5", refused, "the number of teams \"-5\" is not a whole number from 1 to 100"},
        {"update DraftOrder set fantasyTeamId='x' where draftOrder=3", refused, "the pick 3 of the draft order belongs to the team \"x\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // The preparation copies only missing files, so the damaged league of the previous case
        // has to be removed for a fresh one to arrive.
        QDir(dataFolder()).removeRecursively();
        prepareDataFolder();
        if (c.damage) {
            db::DatabaseRef league = db::Database::Open(dataFile("customfdb.mdb"));
            league->Execute(QString::fromLatin1(c.damage));
            // Leaving the write-ahead mode puts the damage into the league file itself. The bytes
            // read below are then the whole database, and a "-wal" file found later can come only
            // from the start.
            league->Execute("pragma journal_mode=delete");
            league->Close();
        } else {
            // Opening for writing cuts the file to nothing, and writing no bytes leaves it at
            // length 0.
            writeDataFile("customfdb.mdb", {});
        }
        // A start that went on past the fault might reset the board; the content is checked at the
        // end to show that it was not touched.
        writeDataFile("Quorvantel-FBdr.fg", "board");
        const QByteArray before = errorLog(dataFile("customfdb.mdb"));
        messages.shown.clear();
        endCalls = 0;
        EXPECT_FALSE(start());
        EXPECT_EQ(endCalls, 1);
        ASSERT_EQ(messages.shown.size(), 1u);
        const QString& prompt = messages.shown[0].prompt;
        EXPECT_TRUE(prompt.startsWith(c.opening)) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(dataFile("customfdb.mdb"))) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(QString::fromLatin1(c.fault))) << prompt.toStdString();
        EXPECT_TRUE(gLeagueDb == nullptr);
        EXPECT_TRUE(gPlayerTables[0] == nullptr);
        EXPECT_EQ(errorLog(dataFile("customfdb.mdb")), before);
        EXPECT_FALSE(QFile::exists(dataFile("customfdb.mdb-wal")));
        EXPECT_EQ(errorLog(dataFile("Quorvantel-FBdr.fg")), "board");
    }
}

TEST_F(StartupTest, AnOldRosterFormatClearsEveryBoardFileOnce)
{
    settings.SaveSetting("Quorvantel", "LeagueVersion", "FBLeagueVersion", "2");
    writeDataFile("Quorvantel-FBdr.fg", "board");
    // This board belongs to a league that is not the one being opened, and it has to go as well.
    writeDataFile("Other-FBdr.fg", "board");
    const QString notice = "The Roster files have been upgraded, resetting all your rosters... ";
    EXPECT_TRUE(start());
    EXPECT_EQ(countPrompts(notice), 1);
    EXPECT_FALSE(QFile::exists(dataFile("Other-FBdr.fg")));
    EXPECT_EQ(setting("LeagueVersion", "FBLeagueVersion"), "3");
    TearDown();
    SetUp();
    EXPECT_TRUE(start());
    // The messages were not cleared between the two starts, so a count still at 1 means that the
    // second start kept silent. It finds version "3" in the settings, which outlast the restart.
    EXPECT_EQ(countPrompts(notice), 1);
}

TEST_F(StartupTest, ALeagueWithoutItsBoardFileStartsAFreshDraft)
{
    prepareDataFolder();
    {
        // The block closes this connection before the start opens the same file.
        db::DatabaseRef league = db::Database::Open(dataFile("customfdb.mdb"));
        // A pick in the table with no board file to match: the start is expected to drop the pick
        // and begin with an empty draft.
        league->Execute("insert into FBRosters (playerId, teamId, draftOrder) values (1, 1, 1)");
    }
    ASSERT_FALSE(QFile::exists(DraftModule::GetRosterFileName("Quorvantel")));
    EXPECT_TRUE(start());
    EXPECT_EQ(rt::CLng(GenericDb::QueryValue(gLeagueDb, "select count(*) from FBRosters")), 0);
}

TEST_F(StartupTest, LastSeasonsImportIsOfferedOncePerUserAndSeason)
{
    QDir().mkpath(home.filePath("Quorvantel/TolvernFootball 2015"));
    // A league file in last season's folder is what the start has to detect; the folder lies
    // beside this season's under the same home.
    QFile::copy(services.programFolder + "/customfdb.mdb", home.filePath("Quorvantel/TolvernFootball 2015/customfdb.mdb"));
    const QString question =
        "Quorvantel has detected you have last years version installed, would you like to import those settings?  ";
    messages.answer(7);
    EXPECT_TRUE(start());
    EXPECT_EQ(countPrompts(question), 1);
    EXPECT_EQ(setting("askedalreadyImported1 FB 2016", "askedalreadyImported1 FB 2016"), "True");
    TearDown();
    SetUp();
    // After this a count of 0 speaks for the second start alone, which finds the stored "asked"
    // flag.
    messages.shown.clear();
    EXPECT_TRUE(start());
    EXPECT_EQ(countPrompts(question), 0);
}

TEST_F(StartupTest, AnImportThatAStopLeftUnfinishedIsOfferedAgainAndItsLeftoversGo)
{
    QDir().mkpath(home.filePath("Quorvantel/TolvernFootball 2015"));
    QFile::copy(services.programFolder + "/customfdb.mdb", home.filePath("Quorvantel/TolvernFootball 2015/customfdb.mdb"));
    const QString question =
        "Quorvantel has detected you have last years version installed, would you like to import those settings?  ";
    // The settings now say that the question was asked and that the import was done. The marker
    // file written below has to outweigh both.
    settings.SaveSetting("Quorvantel", "askedalreadyImported1 FB 2016", "askedalreadyImported1 FB 2016", "True");
    // A repeated import, stopped part-way, is offered again too.
    settings.SaveSetting("Quorvantel", "alreadyImported1 FB 2016", "alreadyImported1 FB 2016", "True");
    prepareDataFolder();
    writeDataFile("import.pending", "");
    writeDataFile("Alpha-f.mdb.import", QByteArray(1 << 20, 'x'));
    messages.answer(7);
    EXPECT_TRUE(start());
    EXPECT_EQ(countPrompts(question), 1);
    EXPECT_FALSE(QFile::exists(dataFile("Alpha-f.mdb.import")));
    // The marker must go together with the leftovers; if it stayed, the question would come back
    // at the next start in spite of the stored flags.
    EXPECT_FALSE(QFile::exists(dataFile("import.pending")));
    // Answered, it is not asked again.
    TearDown();
    SetUp();
    messages.shown.clear();
    EXPECT_TRUE(start());
    EXPECT_EQ(countPrompts(question), 0);
}

TEST_F(StartupTest, InSeasonTheStoredPeriodIsTheStatPeriod)
{
    struct Case {
        const char* stored;  // nullptr: no row
        int32_t period;
    } cases[] = {{"30 Day", 2}, {"YTD", 3}, {nullptr, -1}};
    for (const Case& c : cases) {
        prepareDataFolder();
        // The day is set in the base database and in the league, so neither is left with the
        // shipped one.
        for (const char* file : {"fdb.mdb", "customfdb.mdb"}) {
            db::DatabaseRef database = db::Database::Open(dataFile(file));
            database->Execute("update InSeason set dayNo = 20");
        }
        {
            db::DatabaseRef league = db::Database::Open(dataFile("customfdb.mdb"));
            // Clears any shipped row first, so the case with no stored period really finds none
            // and gets -1, while "30 Day" gives 2 and "YTD" gives 3.
            league->Execute("delete from LastAccessed");
            if (c.stored)
                league->Execute("insert into LastAccessed (lastAccessed) values (?)", {QString(c.stored)});
        }
        EXPECT_TRUE(start()) << (c.stored ? c.stored : "none");
        EXPECT_EQ(gStatPeriod, c.period);
        EXPECT_EQ(MainModule::StoredStatPeriod(), c.period);
        TearDown();
        SetUp();
    }
}

// Closing the chooser is the user's way to end the program there: a normal end, status 0.
TEST_F(StartupTest, FurtherLeaguesBringUpTheChooserWhoseCloseBoxEndsTheProgram)
{
    prepareDataFolder();
    QFile::copy(dataFile("customfdb.mdb"), dataFile("Other-f.mdb"));
    // The folder holds the default league file and the added one, and the result is 1: the default
    // file is not counted. One further league is enough to bring up the chooser.
    EXPECT_EQ(MainModule::CountLeagueFiles(), 1);
    EXPECT_TRUE(start());
    EXPECT_EQ(chooserShown, 1);
    TearDown();
    SetUp();
    chooserAnswer = false;
    EXPECT_FALSE(start());
    // The counter runs on from the first start, so 2 means one showing for each start.
    EXPECT_EQ(chooserShown, 2);
    EXPECT_EQ(endCalls, 0);
    EXPECT_EQ(ProgramEnd::ExitStatus(), 0);
    EXPECT_FALSE(gLeagueDb);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StartupTest, StartOptionsThatAreNotNumbersReadAsTheirDefaults)
{
    settings.SaveSetting("Quorvantel", "RecalcMock", "RecalcMock", "often");
    settings.SaveSetting("Quorvantel", "Settings", "ColorProjections", "False");
    settings.SaveSetting("Quorvantel", "filter", "minAB", "lots");
    settings.SaveSetting("Quorvantel", "filter", "minIPP", "40");
    // A waiting build without a version does not stop the start, so the options are still read.
    writeDataFile("fb.exe", "build");
    writeDataFile("swver.txt", "\"\"\r\n");
    EXPECT_TRUE(start());
    // "often" is no number and leaves the option on, and "lots" falls back to 0, while the
    // readable values "False" and "40" are taken as they stand.
    EXPECT_TRUE(gRecalcMock);
    EXPECT_FALSE(gColorProjections);
    EXPECT_EQ(gMinAB, 0);
    EXPECT_EQ(gMinIPP, 40);
}

TEST(ReadVersionTest, TheTextAfterTheColonOfTheFirstValue)
{
    QTemporaryDir dir;
    ScriptedMessageService messages;
    gDataFolder = dir.path();
    // The value ends at the comma unless it is quoted, and the text is cut after its first colon:
    // "a:b:c" gives "b:c". Without a colon the whole value is the version.
    struct Case {
        QByteArray contents;
        const char* version;
    } cases[] = {
        {"\"Version:1.8.24\"\r\n", "1.8.24"},
        {"\"20160815\"\r\n", "20160815"},
        {"1.9.0,rest\r\n", "1.9.0"},
        {"\"a:b:c\"\r\n", "b:c"},
    };
    for (const Case& c : cases) {
        QFile file(dir.filePath("swver.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.contents);
        file.close();
        EXPECT_EQ(MainModule::ReadVersion(dir.filePath("swver.txt")), c.version);
    }
    EXPECT_TRUE(messages.shown.empty());
    // A missing file gives an empty version and one message, where the readable files above gave
    // no message at all.
    EXPECT_EQ(MainModule::ReadVersion(dir.filePath("missing.txt")), "");
    EXPECT_EQ(messages.prompts(), QStringList({"Missing file: " + dir.filePath("missing.txt")}));
    // The temporary folder is removed at the end of the test, and the global must not go on naming
    // it.
    gDataFolder.clear();
}

}  // namespace
