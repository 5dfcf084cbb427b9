/*
 * Checks how league files are deleted and listed, how the query for a team upload is put together,
 * and how last season's leagues are imported. The file tests point the leagues folder at a
 * temporary one, while the upload and import tests also use the shared League() and AppDefaults()
 * objects, whose state lasts beyond a test and so has to be reloaded or put back. The import tests
 * give every league file a team name that says where it came from, and read that name afterwards
 * to see whose file is in place. One test stops the import at many points and checks that the next
 * start finds either the old or the new leagues, never a mixture.
 */
#include "league/LeagueModule.h"

#include "common/AppDefaultsClass.h"
#include "common/ProgramGlobals.h"
#include "common/SettingsStore.h"
#include "league/DraftRoster.h"
#include "league/LeagueFixture.h"
#include "league/LeagueInfo.h"
#include "common/StagedFiles.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "support/KillSweep.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The content does not matter, since these files are only listed or deleted and not opened as
// databases. A failed assertion leaves just this helper, not the test that called it.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

TEST(LeagueModuleTest, DeleteLeagueRemovesItsFilesAndRefusesNamesOutsideTheFolder)
{
    QTemporaryDir root;
    // The leagues folder lies one level down, so that a name beginning with two dots leads to a
    // real file inside the temporary root.
    QDir(root.path()).mkdir(QStringLiteral("leagues"));
    gLeaguesFolder = root.filePath(QStringLiteral("leagues"));
    touch(gLeaguesFolder + QStringLiteral("/Office-f.mdb"));
    // The draft board belongs to the league and has to go with the league file.
    touch(gLeaguesFolder + QStringLiteral("/Office-FBdr.fg"));
    touch(gLeaguesFolder + QStringLiteral("/Home-f.mdb"));
    touch(root.filePath(QStringLiteral("outside-f.mdb")));

    EXPECT_TRUE(LeagueModule::DeleteLeague(QStringLiteral("Office")));
    EXPECT_TRUE(LeagueModule::DeleteLeague(QStringLiteral("Home")));
    // With the ending -f.mdb added, this name would reach the file above the leagues folder. The
    // next line tries the same with a backslash.
    EXPECT_FALSE(LeagueModule::DeleteLeague(QStringLiteral("../outside")));
    EXPECT_FALSE(LeagueModule::DeleteLeague(QStringLiteral("..\\outside")));
    EXPECT_TRUE(QDir(gLeaguesFolder).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QFile::exists(root.filePath(QStringLiteral("outside-f.mdb"))));
}

TEST(LeagueModuleTest, ListLeagueFiles)
{
    QTemporaryDir root;
    gLeaguesFolder = root.path();
    // The default league's file lacks the -f before its extension and is not listed.
    touch(root.filePath(QStringLiteral("customfdb.mdb")));
    EXPECT_TRUE(LeagueModule::ListLeagueFiles().isEmpty());
    touch(root.filePath(QStringLiteral("Office League-f.mdb")));
    touch(root.filePath(QStringLiteral("Home-f.mdb")));
    // A folder with a matching name must not be taken for a league.
    QDir(root.path()).mkdir(QStringLiteral("Folder-f.mdb"));
    // Sorted by name: Home was created last but comes first.
    EXPECT_EQ(LeagueModule::ListLeagueFiles(), QStringList({"Home-f.mdb", "Office League-f.mdb"}));
}

TEST(LeagueModuleTest, TeamUploadQueryListsThePicksOfTheUsersTeam)
{
    LeagueFixture fixture("FB");
    fixture.positions({{"QB", 1, "QB", 0}});
    fixture.teams({200, 200}, 2);
    // The user's picks are stored in the reverse of the expected order, so plain table order would
    // not pass. Player 300 belongs to the other team and must not appear.
    fixture.db().Execute(QStringLiteral("insert into FBRosters values (205, 2, 3, 1, 'QB', 2);"
                                        "insert into FBRosters values (101, 2, 1, 1, 'QB', 1);"
                                        "insert into FBRosters values (300, 1, 2, 1, 'QB', 1)"));
    League().reload();
    AppDefaults().setLeagueName(QStringLiteral("Lions"));

    // Puts the shared roster count back to -1, the value an import also leaves, so that nothing is
    // carried over from an earlier roster.
    gRosterListCount = -1;
    EXPECT_EQ(LeagueModule::BuildTeamUploadQuery(QStringLiteral("X")), "user=X&team=Lions&players=101;205");
    // Names cannot add fields to the request.
    AppDefaults().setLeagueName(QStringLiteral("Office League"));
    // In the names & becomes %26, = becomes %3D and a space becomes %20. The semicolon between the
    // players stays as it is.
    EXPECT_EQ(LeagueModule::BuildTeamUploadQuery(QStringLiteral("a&b=c")),
              "user=a%26b%3Dc&team=Office%20League&players=101;205");

    // Makes team 1 the user's team, and the next statement removes its picks. A team without picks
    // gives an empty query, not one with an empty player list.
    fixture.db().Execute(QStringLiteral("update Teams set myTeam = case teamNumber when 1 then -1 else 0 end"));
    fixture.db().Execute(QStringLiteral("delete from FBRosters where teamId=1"));
    League().reload();
    gRosterListCount = -1;
    EXPECT_EQ(LeagueModule::BuildTeamUploadQuery(QStringLiteral("X")), "");

    // No team of the user's: nothing to upload, not team 1's picks.
    fixture.db().Execute(QStringLiteral("update Teams set myTeam=0"));
    // Gives team 1 a pick again, so that falling back to team 1 would show up in the query.
    fixture.db().Execute(QStringLiteral("insert into FBRosters values (300, 1, 2, 1, 'QB', 1)"));
    League().reload();
    gRosterListCount = -1;
    EXPECT_EQ(LeagueModule::BuildTeamUploadQuery(QStringLiteral("X")), "");
    // The league name is shared with later tests, so the default league's name is put back.
    AppDefaults().setLeagueName(QStringLiteral("Quorvantel"));
}

// Last season's leagues, this season's leagues folder and the program folder with its template.
class ImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir top(root.path());
        for (const char* name : {"last", "program", "leagues"})
            top.mkdir(QString::fromLatin1(name));
        folders = {root.filePath(QStringLiteral("last")), root.filePath(QStringLiteral("program"))};
        gLeaguesFolder = root.filePath(QStringLiteral("leagues"));
        gDataFolder = gLeaguesFolder;
        // Kept for TearDown(), because AppDefaults() is shared by the whole test program.
        dataPath = AppDefaults().dataPath();
        AppDefaults().SetDataPath(gDataFolder, gDataFolder);
        SetSettingsStore(nullptr);
        // The label template would show up as a team name if the template's own teams got into an
        // imported league.
        build(folders.program + QStringLiteral("/customfdb.mdb"), QStringLiteral("template"), true);
    }

    void TearDown() override
    {
        // Removes the record of a finished import. If it stayed, the next test's import would
        // begin with the question whether to import again.
        Settings().DeleteSetting(QStringLiteral("Quorvantel"));
        // The lock is given up while the data path still points to this test's folder, before the
        // old path returns.
        AppDefaults().UnlockFile();
        AppDefaults().SetDataPath(dataPath, dataPath);
    }

    QString leagueFile(const char* name) const { return gLeaguesFolder + u'/' + QLatin1String(name); }
    // Answers True once an import has been recorded, and empty text when none has.
    QString importFlag() const
    {
        return Settings().GetSetting("Quorvantel", "alreadyImported1 FB 2016", "alreadyImported1 FB 2016");
    }

    // A league file of the tables the import copies; label marks its teams.
    static void build(const QString& path, const QString& label, bool withSetupTable)
    {
        db::DatabaseRef file = db::Database::Create(path);
        // The values are other than zero or 1 wherever an import resets them, so a reset can be
        // seen: draft position 14, drafted counts 5, 4 and 2, and a keeper 88 at 12.5.
        file->Execute(
            "create table FBLeagueParameters (draftPosition integer, teamCount integer);"
            "create table FBAdvScoringParameters (parameterName text);"
            "create table FBPositionParameters (positionName text, draftedCount integer, draftedAtCount integer, "
            "myDraftedAtCount integer, myRealDraftedAtCount integer);"
            "create table FBScoringParameters (parameterName text);"
            "create table DraftOrder (draftOrder integer, fantasyTeamId integer, keeperId integer, keeperCost real);"
            "create table Teams (teamId integer, name text);"
            "create table FBRosters (playerId integer, teamId integer);"
            "insert into FBLeagueParameters values (14, 12);"
            "insert into FBPositionParameters values ('RB', 5, 4, 2, 2);"
            "insert into DraftOrder values (1, 1, 88, 12.5);"
            "insert into FBRosters values (88, 1)");
        file->Execute(QStringLiteral("insert into Teams values (1, ?)"), {label});
        // A league without this table cannot be imported, which is how a test makes one league
        // fail.
        if (withSetupTable)
            file->Execute("create table FBSetupParameters (parameterName text)");
        // Closed here so that the import can copy or replace the file.
        file->Close();
    }

    // The file has one team, and its name is the label given to build(), so this tells which
    // folder the file came from.
    static QString teamName(const QString& path)
    {
        db::DatabaseRef file = db::Database::Open(path);
        db::Recordset rs = file->OpenRecordset(QStringLiteral("select name from Teams"));
        return rs.Eof() ? QString() : rt::CStr(rs[0]);
    }

    QTemporaryDir root;
    QString dataPath;
    LeagueModule::ImportFolders folders;
    // Has to agree with the FB prefix of the tables that build() creates.
    EditionScope edition{"FB"};
    ScriptedMessageService messages;
};

TEST_F(ImportTest, WithoutLastSeasonsDefaultLeagueNothingChanges)
{
    // Last season has a league but no customfdb.mdb. Without that default league the whole import
    // is refused and even this one is not copied.
    build(folders.lastSeason + QStringLiteral("/Office-f.mdb"), QStringLiteral("last office"), true);
    EXPECT_FALSE(LeagueModule::ImportLastYearsLeagues(folders));
    EXPECT_EQ(messages.prompts(), QStringList({"Could not find last years data area"}));
    EXPECT_TRUE(QDir(gLeaguesFolder).entryList(QDir::Files).isEmpty());
}

TEST_F(ImportTest, TwoLeaguesOfWhichOneFails)
{
    build(folders.lastSeason + QStringLiteral("/customfdb.mdb"), QStringLiteral("last default"), true);
    build(folders.lastSeason + QStringLiteral("/Alpha-f.mdb"), QStringLiteral("last alpha"), true);
    // Lacks the setup table and so fails. This season's Beta on the next line is there to show
    // that a failed league is left alone.
    build(folders.lastSeason + QStringLiteral("/Beta-f.mdb"), QStringLiteral("last beta"), false);
    build(gLeaguesFolder + QStringLiteral("/Beta-f.mdb"), QStringLiteral("this beta"), true);
    touch(gLeaguesFolder + QStringLiteral("/Alpha-FBdr.fg"));
    touch(gLeaguesFolder + QStringLiteral("/Beta-FBdr.fg"));

    // One failed league does not make the import as a whole fail.
    EXPECT_TRUE(LeagueModule::ImportLastYearsLeagues(folders));

    // The failed league keeps this season's file and board; the others are last season's, reset.
    EXPECT_EQ(teamName(gLeaguesFolder + QStringLiteral("/Beta-f.mdb")), "this beta");
    EXPECT_TRUE(QFile::exists(gLeaguesFolder + QStringLiteral("/Beta-FBdr.fg")));
    // The board of an imported league is removed, because the picks it was made for are no longer
    // in the league.
    EXPECT_FALSE(QFile::exists(gLeaguesFolder + QStringLiteral("/Alpha-FBdr.fg")));
    EXPECT_EQ(teamName(gLeaguesFolder + QStringLiteral("/customfdb.mdb")), "last default");
    EXPECT_EQ(teamName(gLeaguesFolder + QStringLiteral("/Alpha-f.mdb")), "last alpha");
    EXPECT_EQ(gRosterListCount, -1);
    {
        db::DatabaseRef alpha = db::Database::Open(gLeaguesFolder + QStringLiteral("/Alpha-f.mdb"));
        auto value = [&](const char* sql) {
            db::Recordset rs = alpha->OpenRecordset(QString::fromLatin1(sql));
            return rt::CDbl(rs[0]);
        };
        EXPECT_EQ(value("select draftPosition from FBLeagueParameters"), 1);
        // The three counts were 5 + 4 + 2 = 11 and are all cleared.
        EXPECT_EQ(value("select draftedCount + draftedAtCount + myDraftedAtCount from FBPositionParameters"), 0);
        // This count is not among those cleared and keeps last season's 2.
        EXPECT_EQ(value("select myRealDraftedAtCount from FBPositionParameters"), 2);
        EXPECT_EQ(value("select count(*) from FBRosters"), 0);
        // Was 88 + 12.5 = 100.5. Neither part is negative, so a sum of zero means both were
        // cleared.
        EXPECT_EQ(value("select keeperId + keeperCost from DraftOrder"), 0);
    }
    // The working copies are gone, that of the failed league included.
    EXPECT_TRUE(QDir(gLeaguesFolder).entryList({QStringLiteral("*.import")}, QDir::Files).isEmpty());

    // The failure is told first and the summary last.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[0].system);
    EXPECT_TRUE(messages.shown[0].prompt.startsWith("There was an error importing your data (3): "))
        << messages.shown[0].prompt.toStdString();
    // The default league counts too: it and Alpha make the 2, and Beta is the 1 left as it was.
    EXPECT_EQ(messages.shown[1].prompt,
              "There were 2 leagues imported from last years setup.  1 league could not be imported and was left as "
              "it was.  These leagues may be accessed under the menu option League->Switch Leagues\r\n\r\n"
              "The program will now restart");
    // Recorded although one league failed, so a further import asks first.
    EXPECT_EQ(Settings().GetSetting("Quorvantel", "alreadyImported1 FB 2016", "alreadyImported1 FB 2016"), "True");
}

TEST_F(ImportTest, TheDefaultLeagueAloneAndASecondImport)
{
    build(folders.lastSeason + QStringLiteral("/customfdb.mdb"), QStringLiteral("last default"), true);
    EXPECT_TRUE(LeagueModule::ImportLastYearsLeagues(folders));
    // With the default league alone the text gives no number of leagues and does not mention the
    // menu.
    EXPECT_EQ(messages.prompts().last(),
              "Your data was successfully imported.  \r\n\r\nThe program will now restart");

    // Asked again: No leaves everything as it is.
    build(gLeaguesFolder + QStringLiteral("/Home-f.mdb"), QStringLiteral("this home"), true);
    build(folders.lastSeason + QStringLiteral("/Home-f.mdb"), QStringLiteral("last home"), true);
    messages.shown.clear();
    // Queues the answer for the question the second import asks; 7 is the message box result for
    // No.
    messages.answer(7);
    EXPECT_FALSE(LeagueModule::ImportLastYearsLeagues(folders));
    // The question is the only message: after No there is neither an error nor a summary.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Import Data");
    EXPECT_EQ(teamName(gLeaguesFolder + QStringLiteral("/Home-f.mdb")), "this home");
}

TEST_F(ImportTest, AnotherProgramOnTheDataFolderRefusesTheImport)
{
    build(folders.lastSeason + QStringLiteral("/customfdb.mdb"), QStringLiteral("last default"), true);
    build(leagueFile("customfdb.mdb"), QStringLiteral("this default"), true);
    touch(leagueFile("Quorvantel-FBdr.fg"));
    // A second object on the same data folder plays the other running program and holds the lock
    // the import needs.
    AppDefaultsClass other;
    other.SetDataPath(gDataFolder, gDataFolder);
    ASSERT_TRUE(other.lockfile());

    EXPECT_FALSE(LeagueModule::ImportLastYearsLeagues(folders));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].system);
    EXPECT_EQ(messages.shown[0].prompt,
              "Please exit all other instances of Quorvantel software before importing last years leagues");
    // The refusal comes before anything is touched: file and board are still this season's, and no
    // import is recorded.
    EXPECT_EQ(teamName(leagueFile("customfdb.mdb")), "this default");
    EXPECT_TRUE(QFile::exists(leagueFile("Quorvantel-FBdr.fg")));
    EXPECT_EQ(importFlag(), "");
}

// A stop at any moment of the import leaves this season's leagues, each with its board, or all of
// last season's without boards, as the next start finds them once it has finished what was staged:
// an import that never became whole is offered again, a whole one is told and recorded.
TEST_F(ImportTest, AStopAtAnyMomentLeavesThisSeasonsLeaguesOrLastSeasonsWhole)
{
    build(folders.lastSeason + QStringLiteral("/customfdb.mdb"), QStringLiteral("last default"), true);
    build(folders.lastSeason + QStringLiteral("/Alpha-f.mdb"), QStringLiteral("last alpha"), true);
    // The default league's board is not named after its file, so file and board are listed in
    // pairs.
    const struct {
        const char* file;
        const char* board;
        const char* label;
    } leagues[] = {{"customfdb.mdb", "Quorvantel-FBdr.fg", "default"}, {"Alpha-f.mdb", "Alpha-FBdr.fg", "alpha"}};

    KillSweep sweep;
    // Rebuilds the same start whatever an earlier round left behind. The record of the import has
    // to go too, or the next round would stop at the question about a second import.
    sweep.prepare = [&] {
        QDir(gLeaguesFolder).removeRecursively();
        QDir().mkpath(gLeaguesFolder);
        for (const auto& league : leagues) {
            build(leagueFile(league.file), QStringLiteral("this ") + QLatin1String(league.label), true);
            touch(leagueFile(league.board));
        }
        Settings().DeleteSetting(QStringLiteral("Quorvantel"));
        messages.shown.clear();
    };
    // The result is ignored, since check judges by the files on disk.
    sweep.step = [&] { LeagueModule::ImportLastYearsLeagues(folders); };
    sweep.check = [&](const QString& killedAt) {
        // The order matters: staged files are put in place first, and only then can it be told
        // whether the import became whole.
        StagedFiles::Finish(gDataFolder);
        const bool offeredAgain = LeagueModule::FinishInterruptedImport();
        // The default league decides which of the two outcomes applies, and every file and board
        // below has to agree with it. One league from each season would fail.
        const bool imported = teamName(leagueFile("customfdb.mdb")) == "last default";
        for (const auto& league : leagues) {
            SCOPED_TRACE(league.file);
            EXPECT_EQ(teamName(leagueFile(league.file)),
                      (imported ? QStringLiteral("last ") : QStringLiteral("this ")) + QLatin1String(league.label));
            EXPECT_EQ(QFile::exists(leagueFile(league.board)), !imported);
        }
        // Neither working copies nor staging files may remain, whichever way it ended.
        EXPECT_EQ(QDir(gLeaguesFolder).entryList({"*.import", "*staged*", "import.*"}, QDir::Files), QStringList());
        // An empty name means the import ran to its end. It must then have succeeded, and nothing
        // is left to offer or announce.
        if (killedAt.isEmpty()) {
            EXPECT_TRUE(imported);
            return;
        }
        // An import is offered again exactly when this season's leagues are still in place.
        EXPECT_EQ(offeredAgain, !imported);
        // The start that finished the import says so, once.
        if (imported && !messages.shown.empty()) {
            EXPECT_EQ(importFlag(), "True");
            // Unlike the message of an import that was not interrupted, this one does not announce
            // a restart.
            EXPECT_EQ(messages.prompts(), QStringList{"There were 2 leagues imported from last years setup.  These leagues "
                                                      "may be accessed under the menu option League->Switch Leagues"});
        }
    };
    // The lower bound makes the test fail if the sweep covers too little of the import to prove
    // anything.
    EXPECT_GE(sweep.Run(), 8);
}

TEST_F(ImportTest, AnUpgradeStepStopsAtItsFirstFailure)
{
    const QString path = gLeaguesFolder + QStringLiteral("/x.mdb");
    db::DatabaseRef file = db::Database::Create(path);
    // These tables hold only a few columns, too few for the upgrade to get through. The null label
    // shows whether the labelling was reached.
    file->Execute("create table FBLeagueParameters (excludeWeek17 integer);"
                  "create table FBPositionParameters (positionName text, screenLabel text);"
                  "insert into FBPositionParameters values ('D', null)");
    LeagueModule::UpgradeFB2015(*file);
    // A single message, since no further step is tried after the failure.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].prompt.startsWith("Error converting database: "));
    EXPECT_TRUE(messages.shown[0].prompt.endsWith("\r\n\r\n"));
    db::Recordset rs = file->OpenRecordset(QStringLiteral("select screenLabel from FBPositionParameters"));
    EXPECT_TRUE(rs[0].isNull());
    // Closed before the same table is updated through the same database.
    rs.Close();

    // Called directly, the labelling works on this very table. The label above was therefore null
    // because the upgrade had stopped, not because D has no label.
    LeagueModule::SetPositionScreenLabels(*file);
    db::Recordset labels = file->OpenRecordset(QStringLiteral("select screenLabel from FBPositionParameters"));
    EXPECT_EQ(rt::CStr(labels[0]), "Team D");
}

}  // namespace
