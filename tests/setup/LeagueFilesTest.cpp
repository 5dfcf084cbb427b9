/*
 * Drives the league file operations and the dialogs above them against a demo league in its own
 * folder: creating, switching, deleting and restoring leagues. A test places files in that folder
 * or in a temporary backup folder, calls a presenter's handlers as the dialog would, then looks at
 * the files on disk, the prompts recorded in league.messages and the calls made to the service
 * callbacks. An answer to a question has to be queued before the click that asks it. AppDefaults,
 * the pointer switch and the global database references are shared by the whole process, so a test
 * that changes AppDefaults or the pointer switch sets them again before it goes on or ends.
 */
#include "setup/LeagueFiles.h"
#include "setup/LeagueList.h"
#include "setup/NewLeaguePresenter.h"
#include "setup/RestoreLeaguePresenter.h"
#include "setup/SetupMessage.h"
#include "setup/SwitchLeaguesPresenter.h"
#include "shell/HourglassScope.h"

#include "common/AppDefaultsClass.h"
#include "common/StagedFiles.h"
#include "draft/DemoDraftLeague.h"
#include "support/KillSweep.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Holds one demo league per test. The helpers work on files in the league's folder by name, so a
// test can check what a copy holds without making that copy the open league.
class LeagueFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so the bodies can rely on the league's
        // folder and database being there.
        if (!league.present())
            GTEST_SKIP();
    }
    QString path(const QString& file) const { return QDir(league.folder()).filePath(file); }
    // Reads one column of the first VendorConfig row in the named league file. The column name is
    // pasted into the SQL text, so it has to be a plain column name. A table without rows gives a
    // null QString, which in Qt compares equal to an empty one.
    QString vendor(const QString& file, const char* column)
    {
        const db::DatabaseRef db = db::Database::Open(path(file));
        db::Recordset rs = db->OpenRecordset(QStringLiteral("select ") + QLatin1String(column) +
                                             QStringLiteral(" from VendorConfig"));
        return rs.Eof() ? QString() : rt::CStr(rs[0]);
    }

    DemoDraftLeague league;
};

TEST_F(LeagueFilesTest, NamesAreCheckedInOrder)
{
    // The file is created without content and closed when the temporary QFile dies at the end of
    // the statement. The refusal of "Taken" therefore needs no more than a file of that name.
    QFile(path(QStringLiteral("Taken-f.mdb"))).open(QIODevice::WriteOnly);
    struct Case {
        const char* name;
        const char* message;
    };
    // An empty message means the name is accepted: "A-B" passes, so the hyphen is allowed although
    // the message speaks of letters and numbers. "QUORVANTEL" differs from the default league only
    // in case and gets "Invalid League Name", not the message about a name already taken.
    const Case cases[] = {{"My.League", "Invalid character in league name, only letters and numbers allowed"},
                          {"a'b", "Invalid character in league name, only letters and numbers allowed"},
                          {"x[1]", "Invalid character in league name, only letters and numbers allowed"},
                          {"   ", "Invalid League Name"},
                          {"QUORVANTEL", "Invalid League Name"},
                          {"Taken", "There is already a league called 'Taken', please choose another name"},
                          {"A-B", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(LeagueFiles::NameProblem(QString::fromUtf8(c.name)), QString::fromUtf8(c.message)) << c.name;
}

TEST_F(LeagueFilesTest, CreateCopiesTheDefaultLeagueAndResetsItsLink)
{
    // The source is marked as linked, with id 77 and commLinked 1, so that the empty id and the 0
    // read from the copy below can come only from a reset made while creating it.
    league.db().Execute(QStringLiteral("update VendorConfig set leagueId='77', leagueName='Online', commLinked=1"));
    league.db().Execute(QStringLiteral("update Teams set name='Fresh' where teamNumber=1"));
    QFile board(path(QStringLiteral("Quorvantel-FBdr.fg")));
    ASSERT_TRUE(board.open(QIODevice::WriteOnly));
    // The board file is written and closed before the click, so its bytes are on disk when the
    // league's files are copied.
    board.write("board");
    board.close();

    NewLeaguePresenter dialog;
    dialog.LoadDir();
    dialog.txtNewLeague = QStringLiteral("A-B");
    // The optional starts empty, so the comparison with 0 fails in two cases: when hide was not
    // called, and when a message had been shown before it was.
    std::optional<size_t> messagesWhenHidden;
    dialog.hide = [&] { messagesWhenHidden = league.messages.shown.size(); };
    EXPECT_TRUE(dialog.cmdOk_Click());
    EXPECT_EQ(messagesWhenHidden, 0u) << "the dialog is gone before its message";

    EXPECT_TRUE(QFile::exists(path(QStringLiteral("A-B-f.mdb"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("A-B-FBdr.fg"))));
    EXPECT_EQ(vendor(QStringLiteral("A-B-f.mdb"), "leagueId"), QString());
    EXPECT_EQ(vendor(QStringLiteral("A-B-f.mdb"), "commLinked"), QStringLiteral("0"));
    // A commit still in the open league's log reaches the copy.
    const db::DatabaseRef copy = db::Database::Open(path(QStringLiteral("A-B-f.mdb")));
    EXPECT_EQ(rt::CStr(copy->OpenRecordset(QStringLiteral("select name from Teams where teamNumber=1"))[0]),
              QStringLiteral("Fresh"));
    EXPECT_TRUE(league.messages.prompts().last().startsWith(QStringLiteral("A new league named 'A-B' was created.")));
    // The whole list is compared, order included: Quorvantel comes first although "A-B" sorts
    // before it, and the copied board file adds no entry of its own.
    EXPECT_EQ(LeagueList::LoadDir(), (QStringList{QStringLiteral("Quorvantel"), QStringLiteral("A-B")}));
}

TEST_F(LeagueFilesTest, ARefusedNameChangesNoFile)
{
    // entryList returns the names sorted, so comparing the two lists finds a file added, removed
    // or renamed by the refused click, whatever order the disk lists them in.
    const QStringList before = QDir(league.folder()).entryList(QDir::Files);
    NewLeaguePresenter dialog;
    dialog.LoadDir();
    dialog.txtNewLeague = QStringLiteral("bad/name");
    dialog.hide = [] { ADD_FAILURE() << "a refused name keeps the dialog open"; };
    EXPECT_FALSE(dialog.cmdOk_Click());
    EXPECT_EQ(QDir(league.folder()).entryList(QDir::Files), before);
}

TEST_F(LeagueFilesTest, AFailedCopyRemovesItsPartialFilesAndSaysSo)
{
    NewLeaguePresenter dialog;
    dialog.LoadDir();
    // The empty file exists just long enough for the second LoadDir to list "Missing". Removing it
    // afterwards leaves a selected league whose source is gone, which makes the copy fail after
    // the new name has been accepted.
    QFile(path(QStringLiteral("Missing-f.mdb"))).open(QIODevice::WriteOnly);
    dialog.LoadDir();
    QFile::remove(path(QStringLiteral("Missing-f.mdb")));
    dialog.selected = 1;  // "Missing", gone since the list was read
    dialog.txtNewLeague = QStringLiteral("Copy");
    // True comes back although the copy failed, whereas a refused name gives false. The return
    // value thus says nothing about success; the message and the absent Copy-f.mdb do.
    EXPECT_TRUE(dialog.cmdOk_Click());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Copy-f.mdb"))));
    EXPECT_TRUE(league.messages.prompts().last().startsWith(QStringLiteral("The league 'Copy' could not be created")));
}

TEST_F(LeagueFilesTest, SwitchDeletesOnlyOtherLeaguesAndKeepsTheOpenOneWhenTheFileIsGone)
{
    QString error;
    ASSERT_TRUE(LeagueFiles::CopyLeague(QStringLiteral("Quorvantel"), QStringLiteral("Other"), error));
    QString switchedTo;
    // Both versions of switchLeague write switchedTo, so the later check that it stays empty holds
    // for the first presenter whichever of the two it would call.
    LeagueFileServices services;
    services.switchLeague = [&](const QString&, const QString& name) { switchedTo = name; };
    SwitchLeaguesPresenter dialog(services);
    dialog.LoadDir();
    // Row 0 is the open league, which can't be deleted; row 1 is the copy made above.
    // DeleteEnabled follows the row clicked last.
    dialog.lstChooseLeague_Click(0);
    EXPECT_FALSE(dialog.DeleteEnabled());
    dialog.lstChooseLeague_Click(1);
    EXPECT_TRUE(dialog.DeleteEnabled());
    std::vector<bool> pointer;
    // The switch is set on the class, not on one scope, and the lambda refers to a local vector.
    // It has to be taken out again before that vector goes out of scope.
    HourglassScope::SetPointerSwitch([&pointer](bool busy) { pointer.push_back(busy); });
    services.switchLeague = [&](const QString&, const QString& name) {
        switchedTo = name;
        EXPECT_EQ(pointer, std::vector<bool>{true}) << "the hourglass shows while the league is switched";
        // The callback does the part of a league switch that the test reads back: LastLeague
        // answers with the name set here.
        AppDefaults().setLeagueName(name);
    };
    SwitchLeaguesPresenter switching(services);
    switching.LoadDir();
    switching.lstChooseLeague_Click(1);
    EXPECT_TRUE(switching.cmdOk_Click());
    HourglassScope::SetPointerSwitch({});
    EXPECT_EQ(switchedTo, QStringLiteral("Other"));
    // Exactly one busy and one idle call: the vector held just true inside the callback, and false
    // was added by the time the switch was done.
    EXPECT_EQ(pointer, (std::vector<bool>{true, false}));
    EXPECT_EQ(LeagueList::LastLeague(), QStringLiteral("Other"));
    // The demo league is made the open one again, since the steps below expect "Other" and "Gone"
    // to be other leagues, and the setting outlives this test.
    AppDefaults().setLeagueName(QStringLiteral("Quorvantel"));

    // The file vanishes after the first presenter read its list, while its row 1 is still
    // selected. The click has to notice that by itself: no switch, a message, and false so that
    // the dialog stays.
    QFile::remove(path(QStringLiteral("Other-f.mdb")));
    // switchedTo still holds "Other" from the successful switch and would make the next check
    // fail.
    switchedTo.clear();
    EXPECT_FALSE(dialog.cmdOk_Click());
    EXPECT_TRUE(switchedTo.isEmpty());
    EXPECT_TRUE(league.messages.prompts().last().startsWith(QStringLiteral("There is no league called ")));

    ASSERT_TRUE(LeagueFiles::CopyLeague(QStringLiteral("Quorvantel"), QStringLiteral("Gone"), error));
    // The list is read again because "Other" is gone by now, which makes "Gone" the entry in row
    // 1.
    dialog.LoadDir();
    dialog.lstChooseLeague_Click(1);
    league.messages.answer(SetupMessage::Yes);
    // After the deletion the list holds the open league alone and the Delete button is off,
    // although no new row was clicked.
    dialog.cmdDelete_Click();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Gone-f.mdb"))));
    EXPECT_FALSE(dialog.DeleteEnabled());
    EXPECT_EQ(dialog.Leagues(), QStringList{QStringLiteral("Quorvantel")});
}

// Adds a backup folder, removed with the fixture, and a presenter whose restart callback merely
// counts. A test fills the folder through backup() before setFolder, which is where the
// presenter's rows come from.
class RestoreTest : public LeagueFilesTest {
protected:
    // Makes a league backup from customfdb.mdb with a chosen season date. A null asOf removes the
    // version row instead, which gives a backup without a date. The ASSERT inside leaves this
    // helper alone, not the test that called it.
    void backup(const QString& name, const QString& asOf)
    {
        QString error;
        ASSERT_TRUE(LeagueFiles::CopyDatabaseFile(path(QStringLiteral("customfdb.mdb")),
                                                  QDir(backupDir.path()).filePath(name + QStringLiteral("-f.mdb"))));
        const db::DatabaseRef db = db::Database::Open(QDir(backupDir.path()).filePath(name + QStringLiteral("-f.mdb")));
        if (asOf.isNull())
            db->Execute(QStringLiteral("delete from DatabaseVersion"));
        else
            db->Execute(QStringLiteral("update DatabaseVersion set asOfDate=?"), {asOf});
        // The team name marks the file as coming from the backup, so a test can tell a restored
        // league by reading team 1.
        db->Execute(QStringLiteral("update Teams set name='Restored' where teamNumber=1"));
        // The backup is closed before the presenter gets to read and copy the file.
        db->Close();
    }
    QTemporaryDir backupDir;
    int restarts = 0;
    // The services are filled by position, and the third is the restart. A member added in front
    // of it would shift these callbacks, here and in the tests that build their own list.
    RestoreLeaguePresenter dialog{LeagueFileServices{{}, {}, [this] { ++restarts; }, {}, {}, {}}};
};

TEST_F(RestoreTest, ASeasonCheckFailureCopiesNothingAndDoesNotRestart)
{
    backup(QStringLiteral("Old"), QStringLiteral("2015-12-31"));
    backup(QStringLiteral("New"), QStringLiteral("2016-01-01"));
    backup(QStringLiteral("Empty"), QString());
    // "New" is ticked together with one bad backup in each round, so its missing copy shows that a
    // single failed check stops the valid league too. The dates lie on both sides of the limit:
    // 2015-12-31 is refused, while 2016-01-01 is restored in the next test.
    for (const char* only : {"Old", "Empty"}) {
        dialog.setFolder(backupDir.path());
        // The rows are changed in place through the reference. Each row is set to true or false,
        // so the bad backup of the other round is unticked and can't cause the refusal.
        for (auto& row : dialog.Rows())
            row.import = row.league == QLatin1String(only) || row.league == QLatin1String("New");
        league.messages.answer(SetupMessage::Yes);
        EXPECT_TRUE(dialog.cmdRestore_Click());
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("New-f.mdb")))) << only;
        EXPECT_EQ(restarts, 0);
    }
    // contains compares whole strings, so the double spaces and the line breaks are part of what
    // is expected.
    EXPECT_TRUE(league.messages.prompts().contains(QStringLiteral(
        "Backup/Restore works only in the current season.  These files are from an earlier season.  \r\n\r\nPlease "
        "use 'League->Import 2015 Leagues' to import from last year")));
}

TEST_F(RestoreTest, RestoreCopiesTheTickedLeaguesAndRestarts)
{
    backup(QStringLiteral("New"), QStringLiteral("2016-01-01"));
    // A board file lies in the league folder but not in the backup. The restore has to remove it,
    // or the restored league would come up with the board of the league it replaced.
    QFile stale(path(QStringLiteral("New-FBdr.fg")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    dialog.setFolder(backupDir.path());
    // No row is ticked by hand in this test: setFolder lists the backup already ticked, and the
    // restore below copies it.
    ASSERT_EQ(dialog.Rows().size(), 1u);
    league.messages.answer(SetupMessage::Yes);
    EXPECT_TRUE(dialog.cmdRestore_Click());
    EXPECT_EQ(restarts, 1);
    // The restart is told, not asked.
    EXPECT_EQ(league.messages.prompts().last(), QStringLiteral("The program will now restart"));
    EXPECT_EQ(league.messages.shown.back().icon, SetupMessage::Information);
    EXPECT_EQ(league.messages.shown.back().style, SetupMessage::OkOnly);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("New-FBdr.fg"))));
    const db::DatabaseRef db = db::Database::Open(path(QStringLiteral("New-f.mdb")));
    EXPECT_EQ(rt::CStr(db->OpenRecordset(QStringLiteral("select name from Teams where teamNumber=1"))[0]),
              QStringLiteral("Restored"));
}

// The shared database of a backup goes back only together with a league: when no ticked league
// could be copied, the shared database stays as it was.
TEST_F(RestoreTest, TheSharedDatabaseComesBackOnlyWithALeague)
{
    // The program's files are those of the league's folder while the test runs.
    struct DataPath {
        // The initializers run before the body, so both members hold the paths from before
        // SetDataPath. The destructor puts them back also when an ASSERT leaves the test early.
        DataPath(const QString& folder)
            : data(AppDefaults().dataPath()), databases(QFileInfo(AppDefaults().SharedDBFileName()).path())
        {
            AppDefaults().SetDataPath(folder, folder);
        }
        ~DataPath() { AppDefaults().SetDataPath(data, databases); }
        QString data;
        QString databases;
    } dataPath(league.folder());
    backup(QStringLiteral("New"), QStringLiteral("2016-01-01"));
    const QString sharedBackup = QDir(backupDir.path()).filePath(AppDefaults().BaseSharedDBFileName());
    ASSERT_TRUE(LeagueFiles::CopyDatabaseFile(AppDefaults().SharedDBFileName(), sharedBackup));
    {
        const db::DatabaseRef db = db::Database::Open(sharedBackup);
        // The extra table exists in the backup alone. Finding it in the program's shared database
        // afterwards would mean that the database had been replaced.
        db->Execute(QStringLiteral("create table fromTheBackup (x)"));
        db->Close();
    }
    // The league's backup goes after the season check, before it is copied.
    const QString leagueBackup = QDir(backupDir.path()).filePath(QStringLiteral("New-f.mdb"));
    // The fifth callback runs between the season check and the copying. It deletes the league's
    // backup and returns true, so the restore goes on and then finds its source missing.
    RestoreLeaguePresenter restore{LeagueFileServices{{}, {}, [this] { ++restarts; }, {}, [&] { return QFile::remove(leagueBackup); }, {}}};
    restore.setFolder(backupDir.path());
    league.messages.answer(SetupMessage::Yes);
    EXPECT_TRUE(restore.cmdRestore_Click());
    EXPECT_TRUE(league.messages.prompts().last().startsWith(QStringLiteral("These files could not be restored: New\r\n")));
    EXPECT_EQ(league.messages.shown.back().icon, SetupMessage::Exclamation);
    const db::DatabaseRef shared = db::Database::Open(AppDefaults().SharedDBFileName(), false, true);
    EXPECT_TRUE(shared->OpenRecordset(QStringLiteral("select name from sqlite_master where name = 'fromTheBackup'")).Eof());
}

TEST_F(RestoreTest, TheFolderComesFromTheMainWindowsChooserAndNoneChosenIsAnExclamation)
{
    backup(QStringLiteral("New"), QStringLiteral("2016-01-01"));
    QStringList titles;
    // The string starts out empty, which is what the chooser gives when no folder is picked. The
    // callback refers to it, so assigning the backup path later changes the next answer.
    QString answer;
    LeagueFileServices services;
    services.browseForFolder = [&](const QString& title) {
        titles << title;
        return answer;
    };
    RestoreLeaguePresenter chosen(services);
    EXPECT_FALSE(chosen.ChooseFolder());
    EXPECT_EQ(league.messages.prompts().last(), QStringLiteral("You did not select a valid folder"));
    EXPECT_EQ(league.messages.shown.back().icon, SetupMessage::Exclamation);
    EXPECT_TRUE(chosen.Rows().empty());
    answer = backupDir.path();
    EXPECT_TRUE(chosen.ChooseFolder());
    // Two equal entries: the chooser was asked once per call, with the same title, trailing space
    // included.
    EXPECT_EQ(titles, QStringList(2, QStringLiteral("Select a folder to restore from ")));
    ASSERT_EQ(chosen.Rows().size(), 1u);
    EXPECT_EQ(chosen.Rows()[0].league, QStringLiteral("New"));
}

// A refused closing check (Cancel to the setup question, a long operation) comes before any file
// is touched: the dialog stays, nothing is copied, nothing restarts.
TEST_F(RestoreTest, ARefusedClosingCheckCopiesNothingAndKeepsTheDialog)
{
    backup(QStringLiteral("New"), QStringLiteral("2016-01-01"));
    int closes = 0;
    // The fifth callback refuses. The question has been answered Yes, so it is the refusal alone
    // that keeps the closing and restart counters at 0 and the league folder without New-f.mdb.
    LeagueFileServices services{{}, [&] { ++closes; }, [this] { ++restarts; }, {}, [] { return false; }, {}};
    RestoreLeaguePresenter refused(services);
    refused.setFolder(backupDir.path());
    league.messages.answer(SetupMessage::Yes);
    EXPECT_FALSE(refused.cmdRestore_Click());
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(restarts, 0);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("New-f.mdb"))));
}

TEST_F(RestoreTest, NothingTickedIsReported)
{
    // The backup folder is empty here, so there is no row that could be ticked.
    dialog.setFolder(backupDir.path());
    EXPECT_FALSE(dialog.cmdRestore_Click());
    EXPECT_EQ(league.messages.prompts().last(), QStringLiteral("You did not select any leagues to restore"));
}

}  // namespace

namespace {

// A file that can't be opened gives "<missing>" rather than empty bytes, so a file that is absent
// and one that is there but empty don't compare equal.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A restore stopped at any moment: the next start finds the league, its board file and the
// shared database all as before, or all restored, and no staged file left over.
TEST_F(RestoreTest, AStopAnywhereLeavesTheOldFilesOrTheRestoredSetWhole)
{
    backup(QStringLiteral("New"), QStringLiteral("2016-01-01"));
    const QDir backupFolder(backupDir.path());
    auto write = [](const QString& file, const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    write(backupFolder.filePath(QStringLiteral("New-FBdr.fg")), "restored board\n");
    // The open shared database is released first, since its file is copied next as plain bytes.
    gSharedDb.reset();
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("shareddb.mdb")), backupFolder.filePath(QStringLiteral("shareddb.mdb"))));
    {
        const db::DatabaseRef shared = db::Database::Open(backupFolder.filePath(QStringLiteral("shareddb.mdb")));
        shared->Execute(QStringLiteral("create table RestoredMark (x integer)"));
        shared->Close();
    }
    // The three lists run in parallel: index 0 is the league, 1 its board and 2 the shared
    // database. In each pair the backup differs from the present file, by the team name, the board
    // text or the extra table, so old and restored can be told apart.
    const QStringList targets = {path(QStringLiteral("New-f.mdb")), path(QStringLiteral("New-FBdr.fg")),
                                 path(QStringLiteral("shareddb.mdb"))};
    const QStringList restored = {backupFolder.filePath(QStringLiteral("New-f.mdb")),
                                  backupFolder.filePath(QStringLiteral("New-FBdr.fg")),
                                  backupFolder.filePath(QStringLiteral("shareddb.mdb"))};
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("customfdb.mdb")), targets[0]));
    write(targets[1], "old board\n");
    std::vector<QByteArray> before, after;
    for (int i = 0; i < 3; ++i) {
        before.push_back(bytesOf(targets[i]));
        after.push_back(bytesOf(restored[i]));
    }
    const QString dataPath = AppDefaults().dataPath();
    AppDefaults().SetDataPath(league.folder(), league.folder());
    // The second callback closes the databases before the restore replaces their files; here it
    // drops both global references.
    RestoreLeaguePresenter restore{LeagueFileServices{{}, [] { gLeagueDb.reset(); gSharedDb.reset(); }, {}, {}, {}, {}}};
    restore.setFolder(backupDir.path());

    KillSweep sweep;
    // Puts the old bytes back and queues a new Yes, so that each run starts from the same files
    // whatever the run before it left.
    sweep.prepare = [&] {
        for (int i = 0; i < 3; ++i)
            write(targets[i], before[i]);
        league.messages.answer(SetupMessage::Yes);
    };
    sweep.step = [&] { restore.cmdRestore_Click(); };
    sweep.check = [&](const QString& killedAt) {
        // Finish does the work of the next start on what the stop left behind, so the files are
        // judged after it and not as they lay at the stop.
        StagedFiles::Finish(league.folder());
        // The league file decides which set is expected and the loop holds all three files to it.
        // A restored league beside an old board fails. Comparing to a bool keeps database bytes
        // out of the failure text.
        const bool whole = bytesOf(targets[0]) == after[0];
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(bytesOf(targets[i]) == (whole ? after[i] : before[i]), true) << targets[i].toStdString();
        // An empty killedAt is a run that was not stopped, and there the old files are no longer
        // an acceptable result.
        if (killedAt.isEmpty()) {
            EXPECT_TRUE(whole);
        }
        EXPECT_EQ(QDir(league.folder()).entryList({QStringLiteral("*staged*")}, QDir::Files), QStringList());
    };
    // At least three stops are asked for, so a sweep that hardly interrupted anything doesn't
    // pass.
    EXPECT_GE(sweep.Run(), 3);
    AppDefaults().SetDataPath(dataPath, dataPath);
}

}  // namespace
