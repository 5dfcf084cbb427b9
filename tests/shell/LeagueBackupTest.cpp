/*
 * Backs up the leagues of a started demo program into a temporary folder, then checks the copied
 * files, the closing message and that the league is still open. A scripted chooser supplies the
 * folder. Further leagues are made by copying the demo database to a name ending in "-f.mdb", with
 * a board file beside it if wanted; the message counts leagues, not files.
 */
#include "StartupFixture.h"

#include "common/AppDefaultsClass.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"
#include "shell/LeagueBackup.h"
#include "shell/ShellDialogs.h"
#include "support/CoreApplication.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Hands back the prepared folder and keeps the titles it was asked with; an empty answer stands
// for a cancelled chooser.
class ChosenFolder : public ShellDialogs {
public:
    QString SaveFileName(const QString&, const QString&) override { return {}; }
    QString BrowseForFolder(const QString& title) override
    {
        titles << title;
        return answer;
    }
    void ShowAbout() override {}
    void ShowTipOfTheDay(bool&) override {}

    QString answer;
    QStringList titles;
};

// The backup of the started demo league's data folder into a folder of its own.
class LeagueBackupTest : public StartupFixture {
protected:
    void SetUp() override
    {
        EnsureCoreApplication();
        StartupFixture::SetUp();
        // The league has to be open before a test runs, since the backup must leave it open and
        // addLeague copies its database file.
        ASSERT_TRUE(start());
        if (!QFile::exists(dataFile("Quorvantel-FBdr.fg")))
            writeDataFile("Quorvantel-FBdr.fg", "board");
        // Set for the tests in general; those about refused folders replace it.
        dialogs.answer = target.path();
        messages.shown.clear();
    }

    // QFile::copy does not overwrite, so the name must be new to the data folder.
    void addLeague(const QString& name, bool withBoard = true)
    {
        ASSERT_TRUE(QFile::copy(dataFile("customfdb.mdb"), dataFile(name + "-f.mdb")));
        if (withBoard)
            writeDataFile(name + "-FBdr.fg", name.toUtf8());
    }
    // Lists files only, sorted by name; a folder in the target does not show up.
    QStringList copies() const { return QDir(target.path()).entryList(QDir::Files, QDir::Name); }
    QString lastMessage() const { return messages.shown.empty() ? QString() : messages.shown.back().prompt; }

    QTemporaryDir target;
    ChosenFolder dialogs;
};

TEST_F(LeagueBackupTest, TheDefaultLeagueAloneCountsOne)
{
    LeagueBackup::BackupLeagues(dialogs);
    EXPECT_EQ(dialogs.titles, QStringList{"Select a folder to backup your leagues "});
    EXPECT_EQ(lastMessage(), "One league successfully backed up");
    EXPECT_EQ(messages.shown.back().icon, 64);
    // The shared database is copied along but does not count as a league.
    EXPECT_EQ(copies(), QStringList({"Quorvantel-FBdr.fg", "customfdb.mdb", "shareddb.mdb"}));
    EXPECT_TRUE(gLeagueDb);
}

TEST_F(LeagueBackupTest, ThreeNamedLeaguesCountFourAndASecondBackupReplacesTheCopies)
{
    addLeague("Alpha");
    addLeague("Beta");
    // Has no board file, which is no failure: the league still counts, and its database is copied
    // alone. Four databases, three boards and the shared database make eight files.
    addLeague("Gamma", false);
    LeagueBackup::BackupLeagues(dialogs);
    EXPECT_EQ(lastMessage(), "4 leagues successfully backed up");
    EXPECT_EQ(copies(), QStringList({"Alpha-FBdr.fg", "Alpha-f.mdb", "Beta-FBdr.fg", "Beta-f.mdb", "Gamma-f.mdb",
                                     "Quorvantel-FBdr.fg", "customfdb.mdb", "shareddb.mdb"}));

    // Changes the source after the first backup, so the content of the copy shows whether the
    // second one replaced it.
    writeDataFile("Alpha-FBdr.fg", "changed");
    LeagueBackup::BackupLeagues(dialogs);
    QFile board(target.filePath("Alpha-FBdr.fg"));
    ASSERT_TRUE(board.open(QIODevice::ReadOnly));
    EXPECT_EQ(board.readAll(), "changed");
    EXPECT_EQ(copies().size(), 8);
}

TEST_F(LeagueBackupTest, ALeagueThatCannotBeCopiedIsNamedAndNotCounted)
{
    addLeague("Bad");
    // A folder where the copy should go: the copy cannot be written.
    ASSERT_TRUE(QDir(target.path()).mkdir("Bad-f.mdb"));
    LeagueBackup::BackupLeagues(dialogs);
    // The default league is still copied and counted after the failure, and only the file that
    // failed is named.
    EXPECT_EQ(lastMessage(), "One league successfully backed up\r\nThese files could not be copied: Bad-f.mdb");
    EXPECT_TRUE(gLeagueDb);
}

TEST_F(LeagueBackupTest, ADatabaseStillHeldElsewhereIsCopiedWithItsLatestCommits)
{
    addLeague("Held");
    // While this connection is open, its commits may still sit in the "-wal" file; a copy of the
    // main file alone could miss them.
    db::DatabaseRef holder = db::Database::Open(dataFile("Held-f.mdb"));
    holder->Execute("create table Marker (x integer)");
    holder->Execute("insert into Marker values (7)");
    // Makes sure the case is really set up: without this file the test would prove nothing about
    // commits still in the log.
    ASSERT_TRUE(QFile::exists(dataFile("Held-f.mdb-wal")));
    LeagueBackup::BackupLeagues(dialogs);
    EXPECT_EQ(lastMessage(), "2 leagues successfully backed up");
    holder->Close();
    db::DatabaseRef copy = db::Database::Open(target.filePath("Held-f.mdb"));
    // Reads the row from the copy, so the 7 must have travelled with the backup.
    EXPECT_EQ(rt::CLng(copy->OpenRecordset("select x from Marker")[0]), 7);
}

TEST_F(LeagueBackupTest, TheDataFolderInAnySpellingAndACancelledChooserAreRefusedBeforeAnythingCloses)
{
    // Compared at the end: the same database object must still be open, not one opened again.
    const db::DatabaseRef open = gLeagueDb;
    // One spelling differs in case, the other leaves the folder through ".." and enters it again
    // with a slash at the end. Both must be recognised as the source, so comparing the plain texts
    // would not do.
    const QString refusedFolders[] = {dataFolder().toUpper(), dataFolder() + "/../TolvernFootball 2016/"};
    for (const QString& folder : refusedFolders) {
        dialogs.answer = folder;
        LeagueBackup::BackupLeagues(dialogs);
        // The message quotes the folder as it was chosen, not in a tidied form.
        EXPECT_EQ(lastMessage(), "The folder you have chosen (" + folder +
                                     ") the same as the source path.  Please choose a different folder");
        // Refusals carry the icon 48, the successful backup carries 64.
        EXPECT_EQ(messages.shown.back().icon, 48);
    }
    dialogs.answer.clear();
    LeagueBackup::BackupLeagues(dialogs);
    EXPECT_EQ(lastMessage(), "You did not select a valid folder");
    EXPECT_TRUE(copies().isEmpty());
    EXPECT_EQ(gLeagueDb, open);
}

}  // namespace
