/*
 * Covers the link to a Yahoo draft, from the command that starts the Java companion to the picks
 * that land on the rosters. Program and companion meet in files: a marker file tells that the
 * companion runs, and a separate comm database carries the league, its teams, positions and picks.
 * The tests play the companion by writing those rows, then call the reset, the import, the sync or
 * the poll and read the program's own league database. The poll joins the steps: it waits for a
 * new league, imports it, and from then on takes over picks at each tick. The cursor and the other
 * link state are globals, so TearDown puts them back.
 */
#include "link/Comm.h"
#include "online/DraftSync.h"
#include "online/LeagueImport.h"
#include "online/LinkPlayerMap.h"
#include "online/OnlineHosts.h"
#include "online/YahooLinkPoll.h"
#include "online/YahooLinkStart.h"
#include "online/YahooUnlink.h"

#include "common/MemorySettingsStore.h"
#include "common/Shared.h"
#include "draft/DemoDraftLeague.h"
#include "draft/DraftReset.h"
#include "draft/RosterList.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "support/RecordingProcessStarter.h"
#include "support/XlsxParts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace {

// The demo football league with a copy of the shipped comm database beside it, and the link state
// of a program that has not linked yet.
class YahooLinkTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(league.present());
        SetSettingsStore(&settings);
        const QString path = league.folder() + QStringLiteral("/commfdb.mdb");
        ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/commfdb.mdb"), path));
        // A copy takes over the permissions of its source, and the tests write to this file, so
        // the owner's write permission is set explicitly.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        comm = db::Database::Open(path);
        // The tests start with exactly one league row, whatever the shipped database holds. The
        // league is offered here but not linked yet; the link itself is recorded in VendorConfig
        // in the league database.
        comm->Execute("delete from CommLeague");
        comm->Execute("insert into CommLeague (leagueId, name, teamCount, isAuction, draftStart, draftStatus) "
                      "values ('449.l.1', 'Office', 4, 0, 'soon', 'pre')");
    }
    void TearDown() override
    {
        SetSettingsStore(nullptr);
        // The link keeps its map, flags, cursor and poll count in globals that outlive the
        // fixture. Left alone, a cursor at pick 7 would make the next test skip its first picks.
        gLinkPlayerMap = kv::FastDicPtr();
        gLinkMapLoaded = gLinkUsed = gLinkDraftActive = false;
        gLastSyncedPick = 0;
        gLinkEmptyPolls = 0;
    }

    QString leagueText(const QString& sql)
    {
        db::Recordset rs = gLeagueDb->OpenRecordset(sql);
        return rs.Eof() ? QStringLiteral("<none>") : rt::CStr(rs[0]);
    }
    QStringList column(const QString& sql)
    {
        QStringList values;
        for (db::Recordset rs = gLeagueDb->OpenRecordset(sql); !rs.Eof(); rs.MoveNext())
            values << rt::CStr(rs[0]);
        return values;
    }
    // A log that does not exist yet reads as an empty text, so a count of its messages is then 0.
    QString errorLog()
    {
        QFile log(league.folder() + QStringLiteral("/err.txt"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    // The Yahoo league of the import cases: team ids 30, 10, 40, 20 at draftOrder 3, 1, 4, 2.
    void writeYahooLeague(const char* isAuction, std::initializer_list<std::pair<const char*, int>> positions)
    {
        // The flag is bound as text, which lets a case pass "-1" or an empty value as well as "0"
        // and "1".
        comm->Execute("update CommLeague set isAuction=?", {QString::fromLatin1(isAuction)});
        // The rows go in with draft orders 3, 1, 4 and 2, so an import that took them as they come
        // would put team 30 first instead of team 10. The apostrophe in O'Neil checks that names
        // are carried over intact, and team 20 is the user's own.
        for (auto [id, order, name] : {std::tuple{30, 3, "O'Neil"}, {10, 1, "Ten"}, {40, 4, "Forty"}, {20, 2, "Twenty"}})
            comm->Execute("insert into CommTeams (teamId, draftOrder, name, myTeam, budget) values (?, ?, ?, ?, 200)",
                          {id, order, QString::fromUtf8(name), id == 20 ? 1 : 0});
        for (auto [name, count] : positions)
            comm->Execute("insert into CommPositions (positionName, positionCount) values (?, ?)",
                          {QString::fromLatin1(name), count});
    }

    DemoDraftLeague league;
    MemorySettingsStore settings;
    db::DatabaseRef comm;
};

// What the link command needs beside the league: the program folder with the companion's jar, a
// Java runtime under the Java folder, and a Yahoo dialog that answers from a queue.
struct LinkStartRig {
    explicit LinkStartRig(SettingsStore& settings)
    {
        AppDefaults().SetDataPath(gDataFolder, gDataFolder);
        setFile(jarPath(), true);
        // Empty files are enough for the jar and the Java program where a recording starter merely
        // notes the command. The test that really runs Java replaces the file with a script.
        QDir(java.path()).mkpath("jdk/bin");
        setFile(javaProgram(), true);
        settings.SaveSetting("Quorvantel", "Program", "JavaFolder", java.path() + "/");
    }
    // Brings a file to the wanted state whether or not it was there before. A created file is
    // empty, and the temporary QFile closes it at the end of the statement.
    static void setFile(const QString& path, bool present)
    {
        if (present)
            QFile(path).open(QIODevice::WriteOnly);
        else
            QFile::remove(path);
    }
    QString jarPath() const { return program.filePath("MorvessaFB.jar"); }
    QString javaProgram() const { return java.filePath("jdk/bin/java"); }
    QString lockFile() const { return gDataFolder + "/commlock.txt"; }
    YahooLinkStart command(ProcessStarter& processes)
    {
        // The dialog is replaced by this callback, which notes its text and presses the next
        // queued button. With an empty queue it returns an empty text, the same as a dialog that
        // was closed. It refers to the rig, so the rig has to outlive the command.
        return YahooLinkStart(processes, program.path(), [this](const QString& title, const QString& message) {
            dialogs << title + ": " + message;
            const QString pressed = answers.empty() ? QString() : answers.front();
            if (!answers.empty())
                answers.pop_front();
            return pressed;
        });
    }

    QTemporaryDir program;
    QTemporaryDir java;
    QStringList dialogs;
    std::deque<QString> answers;
};

TEST_F(YahooLinkTest, TheLinkTableIsCreatedOnceWithItsFirstRow)
{
    league.db().Execute("drop table VendorConfig");
    Comm::CreateVendorConfig(gLeagueDb);
    // The second call finds the table in place; it must neither add another row nor show a
    // message.
    Comm::CreateVendorConfig(gLeagueDb);
    EXPECT_EQ(league.count("select count(*) from VendorConfig"), 1);
    EXPECT_EQ(leagueText("select commLinked from VendorConfig"), "0");
    EXPECT_EQ(leagueText("select leagueId from VendorConfig"), "");
    EXPECT_TRUE(league.messages.prompts().isEmpty());
}

TEST_F(YahooLinkTest, TheResetUnlinksAndEmptiesTheCommTablesButKeepsTheLeagueRow)
{
    // The league is made to look linked first, so that each value checked below has something to
    // lose.
    league.db().Execute("update VendorConfig set leagueId='449.l.1', commLinked=1, commDraftResultsSeq='2001-02-03 04:05:06'");
    writeYahooLeague("0", {{"QB", 1}});
    comm->Execute("insert into CommDraftResults (pick, round, team, cost, vendorPlayerId) values (1, 1, 10, 0, '77')");
    Comm::CommReset(comm);
    EXPECT_EQ(leagueText("select commLinked from VendorConfig"), "0");
    EXPECT_EQ(leagueText("select leagueId from VendorConfig"), "");
    // The old time has to be gone; what stands there instead is left open.
    EXPECT_FALSE(leagueText("select commDraftResultsSeq from VendorConfig").contains("2001"));
    for (const char* table : {"CommDraftResults", "CommTeams", "CommPositions", "CommScoringParams"})
        EXPECT_EQ(rt::CLng(comm->OpenRecordset(QStringLiteral("select count(*) from ") + table)[0]), 0) << table;
    db::Recordset row = comm->OpenRecordset("select leagueId, name, draftStart, draftStatus, teamCount from CommLeague");
    ASSERT_FALSE(row.Eof());
    // The first four columns of the query are blanked by the reset. The fifth, teamCount, is
    // checked on its own because it keeps its 4.
    for (int field = 0; field < 4; ++field)
        EXPECT_EQ(rt::CStr(row[field]), "") << field;
    EXPECT_EQ(rt::CStr(row[4]), "4");
}

TEST_F(YahooLinkTest, AFailingResetStatementStopsTheRestWithItsMessage)
{
    // Without its table one of the delete statements fails. The league name is still "Office"
    // afterwards, which shows that the statement blanking the league row comes later and was not
    // reached.
    comm->Execute("drop table CommScoringParams");
    Comm::CommReset(comm);
    ASSERT_EQ(league.messages.prompts().size(), 1);
    EXPECT_TRUE(league.messages.prompts()[0].startsWith("CommReset: Error executing sql: delete from CommScoringParams\n"));
    EXPECT_EQ(rt::CStr(comm->OpenRecordset("select name from CommLeague")[0]), "Office");
}

TEST_F(YahooLinkTest, UnlinkingAsksForALinkedLeagueAndIsRefusedWhileTheCompanionRuns)
{
    AppDefaults().SetDataPath(league.folder(), league.folder());
    // The unlink call takes no database and finds its own through the data path set above, so the
    // test lets go of its connection first.
    comm.reset();
    int stops = 0;
    auto stopPoll = [&stops] { ++stops; };
    // The marker file alone stands for a running companion. It is looked at before anything is
    // asked, so the refusal is the only prompt.
    QFile(league.folder() + "/commlock.txt").open(QIODevice::WriteOnly);
    EXPECT_FALSE(Comm::UnlinkFromYahoo(stopPoll));
    EXPECT_EQ(league.messages.prompts(), QStringList{"Please exit the Yahoo Link before unlinking from yahoo"});
    QFile::remove(league.folder() + "/commlock.txt");

    league.messages.shown.clear();
    league.messages.answer(7);  // No
    EXPECT_FALSE(Comm::UnlinkFromYahoo(stopPoll));
    EXPECT_EQ(league.messages.prompts(), QStringList{"Unlink from Yahoo League Office\n\nAre you sure?"});

    league.messages.shown.clear();
    league.messages.answer(Shared::vbYes);
    // Only this confirmed unlink stops the poll; the refusal and the No before it left the counter
    // at 0.
    EXPECT_TRUE(Comm::UnlinkFromYahoo(stopPoll));
    EXPECT_EQ(league.messages.prompts().last(), "Unlinked from Yahoo");
    EXPECT_EQ(stops, 1);

    league.messages.shown.clear();  // no league linked now: no question
    EXPECT_TRUE(Comm::UnlinkFromYahoo(stopPoll));
    EXPECT_EQ(league.messages.prompts(), QStringList{"Unlinked from Yahoo"});
}

// Each stop of the link command shows its own text and leaves the link data as they were; only
// the companion's start resets them.
TEST_F(YahooLinkTest, TheLinkCommandStartsTheCompanionOnlyWithItsJarAJavaAndNoLinkRunning)
{
    const QString getJava =
        "YAHOO! Link: You need to have the lastest version of JAVA to use this feature\n\nIf you do not have JAVA "
        "then select \"Get JAVA\" then download the \"Jave SE\" (Java Standard Edition) from the Oracle web site\n\n"
        "After JAVA is installed come back to this window and select \"Start YAHOO!\"";
    const QString noJava = "Error, could not find a version of java, please re-install java in the default location";
    // The defaults describe a computer where everything is in place, so each case names just what
    // differs and what is then expected. Messages are compared by their start, dialogs in full.
    struct Case {
        const char* name;
        bool jar = true;
        const char* javaIsWorking = "True";
        QStringList answers{};
        bool java = true;
        bool running = false;
        bool startSucceeds = true;
        QStringList dialogs{};
        QStringList messages{};  // title ": " and the start of the text
        QStringList opened{};
        bool configured = true;  // the league's link table made
        bool reset = false;
        bool started = false;
    };
    const QString explanation = "YAHOO Link: Selecting this function will overwrite some of your league information";
    LinkStartRig rig(settings);
    RecordingDocumentOpener documents;
    // The check order shows in the cases: jar first, then Java, then a running link. A Java flag
    // that is neither "True" nor "False" counts as not working. Pressing Start twice without a
    // Java shows the dialog a second time with the error added and then gives up. In the "start
    // fails" case the link data are already reset, since the reset comes before the process is
    // started.
    const Case cases[] = {
        {.name = "no jar", .jar = false, .javaIsWorking = "False",
         .messages = {"YAHOO! Link: Please visit the member area and download/reinstall the latest version of the "
                      "software which includes the complete YAHOO! link"},
         .configured = false},
        {.name = "cancel", .javaIsWorking = "False", .answers = {"Cancel"}, .dialogs = {getJava}, .configured = false},
        {.name = "unreadable java flag", .javaIsWorking = "maybe", .answers = {"Cancel"}, .dialogs = {getJava},
         .configured = false},
        {.name = "dialog closed", .javaIsWorking = "False", .answers = {""}, .dialogs = {getJava}, .configured = false},
        {.name = "get java", .javaIsWorking = "False", .answers = {"Get JAVA"}, .dialogs = {getJava},
         .opened = {OnlineHosts::GetJavaPage()}, .configured = false},
        {.name = "start, no java", .javaIsWorking = "False", .answers = {"Start YAHOO!", "Start YAHOO!"}, .java = false,
         .dialogs = {getJava, getJava + noJava}, .configured = false},
        {.name = "java worked, none now", .java = false, .dialogs = {"YAHOO! Link: " + noJava}, .configured = false},
        {.name = "already running", .running = true, .messages = {"Yahoo Link: YAHOO Link is already running"}},
        {.name = "start fails", .startSucceeds = false,
         .messages = {explanation, "YAHOO! Link: The YAHOO! Link could not be started with " + rig.javaProgram()},
         .reset = true},
        {.name = "started", .javaIsWorking = "False", .answers = {"Start YAHOO!"}, .dialogs = {getJava},
         .messages = {explanation}, .reset = true, .started = true},
    };
    for (const Case& c : cases) {
        // Dropping the table and restoring the name undo the case before, so that the configured
        // and reset columns show what this case did alone.
        league.db().Execute("drop table if exists VendorConfig");
        comm->Execute("update CommLeague set name='Office'");
        league.messages.shown.clear();
        documents.opened.clear();
        rig.dialogs.clear();
        rig.answers.assign(c.answers.begin(), c.answers.end());
        LinkStartRig::setFile(rig.jarPath(), c.jar);
        LinkStartRig::setFile(rig.javaProgram(), c.java);
        LinkStartRig::setFile(rig.lockFile(), c.running);
        settings.SaveSetting("Quorvantel", "Setup", "JavaIsWorking", c.javaIsWorking);
        RecordingProcessStarter starter;
        starter.succeeds = c.startSucceeds;
        // The poll is needed for its waiting state only. Tick is not called here, so the import
        // function never runs.
        YahooLinkPoll poll([](const db::DatabaseRef&) { return true; });

        EXPECT_EQ(rig.command(starter).mnuYahooConnect_Click(poll), c.started) << c.name;
        EXPECT_EQ(rig.dialogs, c.dialogs) << c.name;
        // The loop below indexes the shown messages by the expected ones, so the sizes have to
        // agree first.
        ASSERT_EQ(league.messages.shown.size(), size_t(c.messages.size())) << c.name;
        for (qsizetype i = 0; i < c.messages.size(); ++i) {
            const ScriptedMessageService::Shown& shown = league.messages.shown[i];
            EXPECT_TRUE((shown.title + ": " + shown.prompt).startsWith(c.messages[i])) << c.name << ": " << shown.prompt.toStdString();
            // Just one case has a second message, the failed start, and that one is a warning; the
            // first message is information in each case.
            EXPECT_EQ(shown.icon, i == 1 ? Shared::vbExclamation : Shared::vbInformation) << c.name;
        }
        EXPECT_EQ(documents.opened, c.opened) << c.name;
        EXPECT_EQ(league.count("select count(*) from sqlite_master where name='VendorConfig'"), c.configured) << c.name;
        EXPECT_EQ(rt::CStr(comm->OpenRecordset("select name from CommLeague")[0]), c.reset ? "" : "Office") << c.name;
        // The poll begins to wait for a league as soon as the link data are reset, even if the
        // companion then fails to start.
        EXPECT_EQ(poll.awaitingLeague(), c.reset) << c.name;
        ASSERT_EQ(starter.starts.size(), c.reset ? 1u : 0u) << c.name;
        if (c.started) {
            // The jar, the comm database, the program folder and the account name, here none,
            // each as one argument.
            EXPECT_EQ(starter.starts[0].program, rig.javaProgram());
            // The missing account name is still passed as an empty last argument, so the companion
            // gets the same number of arguments with or without it.
            EXPECT_EQ(starter.starts[0].arguments,
                      QStringList({"-jar", rig.jarPath(), league.folder() + "/commfdb.mdb", rig.program.path(), ""}));
            EXPECT_EQ(starter.starts[0].workingFolder, rig.program.path());
        }
    }
}

// The scripts left in the data folder run the companion with the link's arguments as given: a
// user name that a shell would read as code stays one argument.
TEST_F(YahooLinkTest, TheLinkStartLeavesTheScriptsThatRunTheCompanionByHand)
{
    LinkStartRig rig(settings);
    settings.SaveSetting("Quorvantel", "Setup", "JavaIsWorking", "True");
    {
        QFile java(rig.javaProgram());
        ASSERT_TRUE(java.open(QIODevice::WriteOnly));
        java.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments.txt\"\n");
    }
    // The start script executes this file as a program, so it needs the execute permission that a
    // newly written file lacks.
    QFile::setPermissions(rig.javaProgram(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString dataFolder = AppDefaults().dataPath();
    // The first name mixes both kinds of quotes, a variable, two forms of command substitution and
    // a semicolon. If the shell read any of it as code, the argument would change or one of the
    // "hacked" files would appear in the data folder, where the script runs.
    for (const QString& userName : {QStringLiteral("O'Neil \"$HOME\" `touch hacked` $(touch hacked2); x"), QStringLiteral("plain")}) {
        SCOPED_TRACE(userName.toStdString());
        settings.SaveSetting("Quorvantel", "Settings", "username", userName);
        // The recorded start launches nothing, so the arguments file can only come from the script
        // run below.
        RecordingProcessStarter starter;
        YahooLinkPoll poll([](const db::DatabaseRef&) { return true; });
        ASSERT_TRUE(rig.command(starter).mnuYahooConnect_Click(poll));

        QFile start(dataFolder + "/startyahoo.bat");
        ASSERT_TRUE(start.open(QIODevice::ReadOnly));
        EXPECT_TRUE(start.readAll().contains("sh runyahoo.bat > output.txt &"));
        QProcess run;
        run.setWorkingDirectory(dataFolder);
        run.start("sh", {"runyahoo.bat"});
        ASSERT_TRUE(run.waitForFinished(-1));
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        QFile arguments(rig.java.filePath("jdk/bin/arguments.txt"));
        ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
        // The text ends in a newline, which would give an empty last piece. Skipping empty pieces
        // is possible here because both user names have text.
        EXPECT_EQ(QString::fromLocal8Bit(arguments.readAll()).split('\n', Qt::SkipEmptyParts),
                  QStringList({"-jar", rig.jarPath(), league.folder() + "/commfdb.mdb", rig.program.path(), userName}));
        EXPECT_FALSE(QFile::exists(dataFolder + "/hacked") || QFile::exists(dataFolder + "/hacked2"));
    }
}

TEST(YahooLinkExplanationTest, OnlyTheBaseballEditionNamesItsScoringSystems)
{
    for (auto [sport, afterSettings] :
         {std::pair{"FB", "Then adjust the Points   \n"},
          {"BB", "Then select  \n\"Fantasy\" for Points Leagues or \"Rotisserie\" for Rotisserie or Head to Head "
                 "(NON Points).  Then adjust the Points   \n"}}) {
        Edition::Set(QString::fromLatin1(sport), 2016);
        const QString text = YahooLinkStart::ExplanationText();
        EXPECT_TRUE(text.contains(QStringLiteral("Please go to Setup->Edit League Settings.  ") + afterSettings)) << sport;
        EXPECT_TRUE(text.endsWith("System according to the league custom setup.   \n\nClick OK to continue")) << sport;
    }
    // The edition is global, so the football edition is put back for the tests that follow.
    Edition::Set("FB", 2016);
}

TEST(FindJavaTest, TheProgramOfTheLastListedRuntimeThatHasOneIsFound)
{
    QTemporaryDir java;
    // All three runtimes get a bin folder, but jre-c gets no program in it and must be passed over
    // wherever it stands in the listing.
    for (const char* runtime : {"jdk-a", "jdk-b", "jre-c"})
        ASSERT_TRUE(QDir(java.path()).mkpath(QString::fromLatin1(runtime) + "/bin"));
    for (const char* runtime : {"jdk-a", "jdk-b"})
        QFile(java.path() + "/" + runtime + "/bin/java").open(QIODevice::WriteOnly);
    // The order of an unsorted listing depends on the file system, so the expected path is worked
    // out from the same kind of listing: the last entry that has a program wins.
    QString expected;
    for (const QString& entry : QDir(java.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted))
        if (entry != "jre-c")
            expected = java.path() + "/" + entry + "/bin/java";
    // One call gets the folder with a closing slash and the other without, and both must arrive at
    // the same path.
    EXPECT_EQ(Comm::FindJavaw(java.path() + "/"), expected);
    EXPECT_EQ(Comm::FindJava(java.path()), expected);
    EXPECT_EQ(Comm::FindJava(java.path() + "/missing/"), "");
}

TEST_F(YahooLinkTest, TheFirstRowOfARepeatedYahooIdWinsAndTheCursorFollowsTheRosters)
{
    // Three rows for one Yahoo id: 101 is kept, and 102 and 103 are the two duplicates that the
    // message counts.
    for (int playerId : {101, 102, 103})
        comm->Execute("insert into CommPlayerMap (yahooId, playerId) values ('5001', ?)", {playerId});
    comm->Execute("insert into CommPlayerMap (yahooId, playerId) values ('5002', 104)");
    // Two rostered players at picks 2 and 7. A cursor taken from the number of rows would stand at
    // 2 and offer the picks from 3 on again.
    for (auto [record, draftOrder] : {std::pair{0, 2}, {1, 7}})
        league.db().Execute("insert into FBRosters (playerId, teamId, draftOrder, position, cost) values (?, 1, ?, 'QB', 1)",
                            {PlayerModule::PlayerTable(0).GetPlayerId(record), draftOrder});
    // The roster rows went in by plain SQL, so the kept count is set to -1 before the map and the
    // cursor are loaded.
    gRosterListCount = -1;
    Comm::LoadPlayerMap(comm);
    EXPECT_EQ(rt::CStr(gLinkPlayerMap.Item("5001")), "101");
    EXPECT_EQ(rt::CStr(gLinkPlayerMap.Item("5002")), "104");
    EXPECT_EQ(league.messages.prompts(), QStringList{"There were 2 dups in the Player Id Mapping table"});
    EXPECT_TRUE(gLinkUsed && gLinkMapLoaded);
    EXPECT_EQ(gLastSyncedPick, 7);  // the highest pick on the rosters, not their count
}

TEST_F(YahooLinkTest, TheImportCopiesTheYahooLeagueWithItsDraftOrder)
{
    struct Case {
        const char* isAuction;
        const char* draftType;
        QStringList firstPicks;
    };
    // The eight picks are two rounds of four teams. The serpentine order turns back in the second
    // round, so team 40 picks twice in a row; the straight order begins again with team 10.
    const QStringList serpentine = {"10", "20", "30", "40", "40", "30", "20", "10"};
    const QStringList straight = {"10", "20", "30", "40", "10", "20", "30", "40"};
    // Only "0" gives a serpentine draft. "1", "-1" and an empty flag are all taken as an auction.
    for (const Case& c : {Case{"0", "Serpentine", serpentine}, Case{"1", "Auction", straight},
                          Case{"-1", "Auction", straight}, Case{"", "Auction", straight}}) {
        comm->Execute("delete from CommTeams");
        comm->Execute("delete from CommPositions");
        // The slots add up to 1 + 2 + 1 + 1 + 6 = 11, so four teams need the 44 rows of draft
        // order checked below.
        writeYahooLeague(c.isAuction, {{"QB", 1}, {"RB", 2}, {"RB/WR/TE", 1}, {"WR/TE", 1}, {"RF", 6}});
        // One roster row is planted before each import, so the empty table at the end shows that
        // the import cleared it.
        league.db().Execute("insert or replace into FBRosters (playerId, teamId, draftOrder, position, cost) values (1, 1, 1, 'QB', 1)");
        ASSERT_TRUE(Comm::ImportLeagueData(comm)) << c.isAuction;
        EXPECT_EQ(leagueText("select draftType from FBLeagueParameters"), c.draftType) << c.isAuction;
        EXPECT_EQ(column("select fantasyTeamId from DraftOrder order by draftOrder").mid(0, 8), c.firstPicks) << c.isAuction;
        EXPECT_EQ(league.count("select count(*) from DraftOrder"), 11 * 4) << c.isAuction;
    }
    EXPECT_EQ(leagueText("select teamCount from FBLeagueParameters"), "4");
    EXPECT_EQ(column("select teamId from Teams order by teamNumber"), QStringList({"10", "20", "30", "40"}));
    EXPECT_EQ(leagueText("select name from Teams where teamId=30"), "O'Neil");
    EXPECT_EQ(leagueText("select myTeam from Teams where teamId=20"), "True");
    // Yahoo positions with several names in them become the league's flex definitions, the first
    // in flexDefinition and the second in flexDefinition2.
    EXPECT_EQ(leagueText("select flexDefinition from FBLeagueParameters"), "RB/WR/TE");
    EXPECT_EQ(leagueText("select flexDefinition2 from FBLeagueParameters"), "WR/TE");
    // Sorted by name the rows are K, RB, RF, UF and UF2, which gives 0, 2, 6, 1 and 1. Yahoo sent
    // no K, so its count falls to 0 instead of keeping the demo league's value, and the two flex
    // positions land in UF and UF2.
    EXPECT_EQ(column("select maxAllowed from FBPositionParameters where positionName in ('UF', 'UF2', 'RB', 'RF', 'K') "
                     "order by positionName"),
              QStringList({"0", "2", "6", "1", "1"}));
    EXPECT_EQ(league.count("select count(*) from FBRosters"), 0);
    EXPECT_EQ(league.count("select count(*) from FBPositionParameters where maxAllowedCap <> 12"), 0);
    // The cursor is back at the start, so the picks of the imported league are read from the first
    // one.
    EXPECT_EQ(gLastSyncedPick, 0);
}

TEST_F(YahooLinkTest, IncompleteCommDataIsReportedAndChangesNothing)
{
    struct Case {
        const char* name;
        const char* breakIt;
        const char* message;
    };
    // Each statement damages a league that is otherwise complete, so the expected message can have
    // no other cause.
    for (const Case& c : {Case{"no positions", "delete from CommPositions", "Error reading positions from YAHOO"},
                          Case{"no teams", "delete from CommTeams", "Error reading teams from YAHOO"},
                          Case{"text budget", "update CommTeams set budget='lots' where teamId=40", "Error reading teams from YAHOO"},
                          Case{"team count", "update CommLeague set teamCount='four'", "Error reading teams from YAHOO"}}) {
        comm->Execute("delete from CommTeams");
        comm->Execute("delete from CommPositions");
        // One case turns the team count into text, so the good value is written again before each
        // case.
        comm->Execute("update CommLeague set teamCount=4");
        writeYahooLeague("0", {{"QB", 1}});
        comm->Execute(QString::fromLatin1(c.breakIt));
        // Teams and draft order are noted before the import and compared afterwards: a refused
        // import must not have written a part of the new league.
        const QStringList teams = column("select teamId from Teams order by teamNumber");
        const int orders = league.count("select count(*) from DraftOrder");
        league.messages.shown.clear();
        EXPECT_FALSE(Comm::ImportLeagueData(comm)) << c.name;
        EXPECT_EQ(league.messages.prompts(), QStringList{c.message}) << c.name;
        EXPECT_EQ(column("select teamId from Teams order by teamNumber"), teams) << c.name;
        EXPECT_EQ(league.count("select count(*) from DraftOrder"), orders) << c.name;
    }
}

TEST_F(YahooLinkTest, ALeagueTheProgramCannotHoldIsRefusedSayingWhyBeforeAnythingChanges)
{
    struct Case {
        const char* breakIt;
        const char* message;
    };
    const QString teams = "Error reading teams from YAHOO\r\n";
    const QString positions = "Error reading positions from YAHOO\r\n";
    // The limits are 100 teams, 100 roster slots and budgets from 0 to 100000000. The declared
    // team count is also held against the rows read, so a count of 12 beside four rows is refused.
    const Case cases[] = {
        {"update CommLeague set teamCount=12", "The Yahoo league has 12 teams, but 4 team rows were read."},
        {"update CommLeague set teamCount=1000", "The Yahoo league has 1000 teams; the program holds at most 100."},
        {"insert into CommPositions (positionName, positionCount) values ('BN', 6)",
         "The position BN is not a position of this league."},
        {"update CommTeams set budget=1e308 where teamId=40", "The budget 1e+308 of team 40 lies outside 0 to 100000000."},
        {"update CommTeams set budget=-5 where teamId=40", "The budget -5 of team 40 lies outside 0 to 100000000."},
        {"update CommTeams set myTeam=1", "More than one team is marked as your team."},
        {"update CommPositions set positionCount=1000 where positionName='QB'",
         "The Yahoo roster has 1000 slots; the program holds at most 100."},
    };
    for (const Case& c : cases) {
        comm->Execute("delete from CommTeams");
        comm->Execute("delete from CommPositions");
        comm->Execute("update CommLeague set teamCount=4");
        // BN is unknown to this league but has no slots here, so the undamaged league is one the
        // import accepts. The BN case adds a row with 6 slots, and that one is refused.
        writeYahooLeague("0", {{"QB", 1}, {"BN", 0}});
        comm->Execute(QString::fromLatin1(c.breakIt));
        // Id and budget are joined into one text, so one comparison notices a change in either.
        const QStringList before = column("select teamId || ':' || budget from Teams order by teamNumber");
        const QString teamCount = leagueText("select teamCount from FBLeagueParameters");
        const QString qbSlots = leagueText("select maxAllowed from FBPositionParameters where positionName='QB'");
        const int orders = league.count("select count(*) from DraftOrder");
        league.messages.shown.clear();
        EXPECT_FALSE(Comm::ImportLeagueData(comm)) << c.breakIt;
        // The heading follows the table that was damaged: position faults are reported under
        // positions, those of teams or the league row under teams.
        const QString heading = QString::fromLatin1(c.breakIt).contains("CommPositions") ? positions : teams;
        EXPECT_EQ(league.messages.prompts(), QStringList{heading + c.message}) << c.breakIt;
        EXPECT_EQ(column("select teamId || ':' || budget from Teams order by teamNumber"), before) << c.breakIt;
        EXPECT_EQ(leagueText("select teamCount from FBLeagueParameters"), teamCount) << c.breakIt;
        EXPECT_EQ(leagueText("select maxAllowed from FBPositionParameters where positionName='QB'"), qbSlots) << c.breakIt;
        EXPECT_EQ(league.count("select count(*) from DraftOrder"), orders) << c.breakIt;
    }
    // An unknown position without slots adds nothing and is no fault.
    comm->Execute("delete from CommTeams");
    comm->Execute("delete from CommPositions");
    writeYahooLeague("0", {{"QB", 1}, {"BN", 0}});
    EXPECT_TRUE(Comm::ImportLeagueData(comm));
    // The QB slot gives one pick for each of the four teams; BN with its 0 slots adds none.
    EXPECT_EQ(league.count("select count(*) from DraftOrder"), 4);
}

// The live draft against the demo league as it stands: Yahoo player 9000 + n is the n-th
// quarterback, Yahoo team id = the demo team id.
class DraftSyncTest : public YahooLinkTest {
protected:
    void SetUp() override
    {
        YahooLinkTest::SetUp();
        RosterBoard::CreateHidden().SaveTeams();
        const PlayerS& table = PlayerModule::PlayerTable(0);
        const int32_t posCol = table.ColIndex("POS");
        // The counter n moves on only when a row is inserted, so the first six quarterbacks who
        // are not keepers get the ids 9000 to 9005 without gaps, wherever they stand in the table.
        for (int32_t record = 0, n = 0; record < table.rows() && n < 6; ++record)
            if (table.TextMatrixRawRow(record, posCol) == QLatin1String("QB") && !League().isKeeper(table.GetPlayerId(record)))
                comm->Execute("insert into CommPlayerMap (yahooId, playerId) values (?, ?)",
                              {QString::number(9000 + n++), table.GetPlayerId(record)});
    }
    // Writes a pick the way the companion would. A Yahoo id of "0" or an empty one stands for a
    // pick that is not made yet.
    void pick(int number, int team, const char* yahooId)
    {
        comm->Execute("insert or replace into CommDraftResults (pick, round, team, cost, vendorPlayerId) values (?, 1, ?, 0, ?)",
                      {number, team, QString::fromLatin1(yahooId)});
    }
    // Lists the pick numbers that reached the rosters, in order. A gap shows a pick that was
    // passed.
    QStringList drafted() { return column("select draftOrder from FBRosters order by draftOrder"); }

    // The import as the program runs it: the league's data, the draft reset, then a board for
    // the league as read again.
    static bool importAndRebuildBoard(const db::DatabaseRef& commDb)
    {
        // A refused import ends here, before the draft is reset, so the existing rosters and board
        // stay as they are.
        if (!Comm::ImportLeagueData(commDb))
            return false;
        DraftModule::ResetDraft();
        League().reload();
        // The rosters were just emptied and the league read again, so the kept roster count is
        // dropped before the new board is made.
        gRosterListCount = -1;
        RosterBoard::CreateHidden().SaveTeams();
        return true;
    }
    // The Yahoo league of the poll cases: teams 1 to 4 named "Yahoo n", a full football roster.
    static void writeLeagueOfFour(const db::DatabaseRef& commDb)
    {
        for (int team = 1; team <= 4; ++team)
            commDb->Execute("insert into CommTeams (teamId, draftOrder, name, myTeam, budget) values (?, ?, ?, 0, 200)",
                            {team, team, QStringLiteral("Yahoo %1").arg(team)});
        for (auto [name, count] : {std::pair{"QB", 2}, {"RB", 2}, {"WR", 2}, {"TE", 1}, {"K", 1}, {"D", 1}, {"RF", 6}})
            commDb->Execute("insert into CommPositions (positionName, positionCount) values (?, ?)",
                            {QString::fromLatin1(name), count});
    }
    // The link state of a program that has just started.
    static void restartProgram()
    {
        // Databases and settings are left alone, as they outlive a real restart. With the map
        // marked as not loaded, the next sync loads it again and takes the cursor from the
        // rosters.
        gLinkMapLoaded = false;
        gLastSyncedPick = 0;
        gRosterListCount = -1;
    }
};

// A pick not made yet is read again at each poll until a later pick is made; that pick passes
// it, so a row the companion never fills holds up neither the picks after it nor the draft's end.
TEST_F(DraftSyncTest, APickNotMadeWaitsUntilALaterPickIsMadeAndIsThenPassed)
{
    pick(1, 1, "9000");
    pick(2, 2, "9001");
    pick(3, 3, "9002");
    // The row for pick 4 exists but names no player. The second sync below must neither draft the
    // first three again nor move the cursor beyond 3.
    pick(4, 4, "0");
    Comm::SyncDraftResults(comm);
    Comm::SyncDraftResults(comm);
    EXPECT_EQ(drafted(), QStringList({"1", "2", "3"}));
    EXPECT_EQ(gLastSyncedPick, 3);
    EXPECT_TRUE(Comm::IsDraftInProgress());
    EXPECT_TRUE(league.messages.prompts().isEmpty());

    // Pick 5 is made while 4 is still empty, so the cursor jumps from 3 to 5 and pick 4 is given
    // up.
    pick(5, 1, "9003");
    Comm::SyncDraftResults(comm);
    EXPECT_EQ(drafted(), QStringList({"1", "2", "3", "5"}));
    EXPECT_EQ(gLastSyncedPick, 5);
    // One more poll after the jump: the log may still name the passed pick just once.
    Comm::SyncDraftResults(comm);
    EXPECT_EQ(errorLog().count("pick 4 was passed without a player: a later pick was made"), 1);

    pick(6, 2, "7777");  // not in the map: passed and logged
    Comm::SyncDraftResults(comm);
    EXPECT_EQ(drafted(), QStringList({"1", "2", "3", "5"}));
    EXPECT_EQ(gLastSyncedPick, 6);
    EXPECT_TRUE(errorLog().contains("pick 6 (Yahoo player 7777) not drafted: not in the player map"));

    // The row left empty no longer counts as a pick on the clock: the draft ends.
    for (int poll = 1; poll <= 31; ++poll)
        Comm::SyncDraftResults(comm);
    // With pick 4 behind the cursor, no row is left to read, and 31 such polls end the draft.
    EXPECT_FALSE(Comm::IsDraftInProgress());

    // A restart: the cursor comes back from the rosters and nothing is drafted twice.
    restartProgram();
    // The highest rostered pick is 5, so the cursor restarts there and the unmapped pick 6 is
    // passed once more. Pick 7 names the player drafted with pick 1, so it is logged and passed as
    // well, which takes the cursor to 7 without a new roster row.
    pick(7, 3, "9000");  // already on team 1
    Comm::SyncDraftResults(comm);
    EXPECT_EQ(drafted(), QStringList({"1", "2", "3", "5"}));
    EXPECT_EQ(gLastSyncedPick, 7);
    EXPECT_TRUE(errorLog().contains("is on a roster already"));
    EXPECT_NE(leagueText("select commDraftResultsSeq from VendorConfig"), "");
}

TEST_F(DraftSyncTest, ADamagedRowIsPassedAndLoggedOnceAndTheValidPicksLand)
{
    // The fields are held as text so that words and values out of range can be put into number
    // columns.
    struct Row {
        const char* pick;
        const char* team;
        const char* cost;
        const char* yahooId;
    };
    const Row rows[] = {
        {"1", "1", "5", "9000"},
        {"2", "2", "cheap", "9001"},   // a cost that is no number
        {"3", "3", "1e300", "9002"},   // more than the team's budget of the demo league
        {"4", "x", "0", "9003"},       // a team that is no team id
        {"5", "4", "-3", "9004"},      // a cost below nothing
        {"6", "1", "7", "9005"},
        {"40000", "2", "1", "9001"},   // a pick number beyond the cursor's: passed
    };
    for (const Row& row : rows)
        comm->Execute("insert into CommDraftResults (pick, round, team, cost, vendorPlayerId) values (?, 1, ?, ?, ?)",
                      {QString::fromLatin1(row.pick), QString::fromLatin1(row.team), QString::fromLatin1(row.cost),
                       QString::fromLatin1(row.yahooId)});
    Comm::SyncDraftResults(comm);
    // The second sync shows that each damaged row is logged once and not at each poll.
    Comm::SyncDraftResults(comm);
    EXPECT_EQ(drafted(), QStringList({"1", "6"}));
    // The cursor stands at the last valid pick. Had the row numbered 40000 moved it, pick 8 below
    // would lie behind it and never be read.
    EXPECT_EQ(gLastSyncedPick, 6);
    EXPECT_EQ(column("select cost from FBRosters order by draftOrder"), QStringList({"5", "7"}));
    const QString log = errorLog();
    EXPECT_EQ(log.count("pick 2 (Yahoo player 9001) not drafted: the cost is not a number"), 1) << log.toStdString();
    EXPECT_EQ(log.count("pick 3 (Yahoo player 9002) not drafted: the cost 1e+300 lies outside the budget"), 1) << log.toStdString();
    EXPECT_EQ(log.count("pick 4 (Yahoo player 9003) not drafted: the team is not a team id"), 1) << log.toStdString();
    EXPECT_EQ(log.count("pick 5 (Yahoo player 9004) not drafted: the cost -3 lies outside the budget"), 1) << log.toStdString();
    EXPECT_EQ(log.count("a row with the pick number \"40000\" was passed"), 1) << log.toStdString();
    // This text belongs to a failed read of the whole table; a damaged row must not be reported
    // that way, or the good rows would wait with it.
    EXPECT_FALSE(log.contains("could not be read")) << log.toStdString();

    // The pick after the damaged rows still lands at the next poll.
    comm->Execute("insert into CommDraftResults (pick, round, team, cost, vendorPlayerId) values (8, 1, 2, 1, '9001')");
    // Player 9001 was named in pick 2 and in the row 40000, but neither drafted him, so he is
    // still free for pick 8.
    Comm::SyncDraftResults(comm);
    EXPECT_EQ(drafted(), QStringList({"1", "6", "8"}));
}

TEST_F(DraftSyncTest, TheDraftEndsAtTheThirtyFirstPollWithoutPicks)
{
    pick(1, 1, "9000");
    Comm::SyncDraftResults(comm);
    ASSERT_TRUE(Comm::IsDraftInProgress());
    // The poll that brought the pick does not count as empty. Thirty empty polls still leave the
    // draft running, and the next one ends it.
    for (int poll = 1; poll <= 30; ++poll)
        Comm::SyncDraftResults(comm);
    EXPECT_TRUE(Comm::IsDraftInProgress());
    Comm::SyncDraftResults(comm);
    EXPECT_FALSE(Comm::IsDraftInProgress());
}

// A pick on the clock is a row without its player yet: however long the team takes, the draft
// goes on and manual drafting stays refused; the draft ends only after polls that read no row.
TEST_F(DraftSyncTest, APickOnTheClockKeepsTheDraftInProgress)
{
    const struct {
        const char* name;
        std::function<void()> rows;
    } cases[] = {
        {"on the clock before the first pick", [&] { pick(1, 1, "0"); }},
        {"on the clock without a Yahoo id", [&] {
             comm->Execute("insert into CommDraftResults (pick, round, team, cost, vendorPlayerId) values (1, 1, 1, 0, null)");
         }},
        {"on the clock after made picks", [&] { pick(1, 1, "9000"); pick(2, 2, "9001"); pick(3, 3, ""); }},
    };
    for (const auto& c : cases) {
        comm->Execute("delete from CommDraftResults");
        // Each case begins without a running draft and with no empty polls counted, so its own
        // rows have to bring the draft into progress.
        gLinkDraftActive = false;
        gLinkEmptyPolls = 0;
        c.rows();
        // Forty polls go well past the 31 that would end a draft with nothing to read.
        for (int poll = 1; poll <= 40; ++poll)
            Comm::SyncDraftResults(comm);
        EXPECT_TRUE(Comm::IsDraftInProgress()) << c.name;
        // A row waiting for its player counts as read, so the number of empty polls does not grow
        // at all.
        EXPECT_EQ(gLinkEmptyPolls, 0) << c.name;
    }
    EXPECT_EQ(drafted(), QStringList({"1", "2"}));
    EXPECT_EQ(gLastSyncedPick, 2);

    // The pick is made at last and nothing waits any more: thirty-one polls without rows end it.
    comm->Execute("update CommDraftResults set vendorPlayerId='9002' where pick=3");
    // Filling in the player is a change to the waiting row, not a new row. The cursor still stands
    // at 2, so the sync reads pick 3 again and drafts it.
    Comm::SyncDraftResults(comm);
    EXPECT_EQ(drafted(), QStringList({"1", "2", "3"}));
    for (int poll = 1; poll <= 30; ++poll)
        Comm::SyncDraftResults(comm);
    EXPECT_TRUE(Comm::IsDraftInProgress());
    Comm::SyncDraftResults(comm);
    EXPECT_FALSE(Comm::IsDraftInProgress());
}

TEST_F(DraftSyncTest, AnUnreadableCommDatabaseWaitsForTheNextPollAndLogsOnce)
{
    // With the table gone each read fails. Two polls give one log line, and a failed read does not
    // start a draft.
    comm->Execute("drop table CommDraftResults");
    Comm::SyncDraftResults(comm);
    Comm::SyncDraftResults(comm);
    EXPECT_EQ(errorLog().count("the picks could not be read"), 1);
    EXPECT_FALSE(Comm::IsDraftInProgress());
}

// The poll against a companion the test plays: the marker file, then the league, then the picks.
TEST_F(DraftSyncTest, ThePollImportsTheCompanionsLeagueThenItsPicksAndARestartDuplicatesNothing)
{
    AppDefaults().SetDataPath(league.folder(), league.folder());
    YahooLinkPoll poll(&importAndRebuildBoard);
    // The value of Tick shows where the poll stands: 0 without the marker file, 10000 after an
    // ordinary poll and 1000 straight after a league was imported.
    EXPECT_EQ(poll.Tick(), 0);  // no companion running

    QFile(league.folder() + "/commlock.txt").open(QIODevice::WriteOnly);
    poll.AwaitLeague(rt::Now());
    // The companion is there but has not stamped its league yet, so the poll goes on waiting and
    // imports nothing.
    comm->Execute("update CommLeague set commLeagueSeq=null");
    EXPECT_EQ(poll.Tick(), 10000);
    EXPECT_TRUE(poll.awaitingLeague());

    writeLeagueOfFour(comm);
    // The poll looks for a league stamped after it began to wait. A minute ahead keeps the stamp
    // clearly later, although it is written in whole seconds.
    comm->Execute("update CommLeague set commLeagueSeq=?",
                  {QDateTime::currentDateTime().addSecs(60).toString("yyyy-MM-dd hh:mm:ss")});
    EXPECT_EQ(poll.Tick(), 1000);
    EXPECT_FALSE(poll.awaitingLeague());
    EXPECT_EQ(leagueText("select commLinked from VendorConfig"), "1");
    EXPECT_EQ(leagueText("select leagueId from VendorConfig"), "449.l.1");
    EXPECT_EQ(column("select name from Teams order by teamNumber").first(), "Yahoo 1");

    pick(1, 1, "9000");
    pick(2, 2, "9001");
    // The import had a tick to itself; the picks are taken over from the following one.
    EXPECT_EQ(poll.Tick(), 10000);
    EXPECT_EQ(drafted(), QStringList({"1", "2"}));

    // The program restarts mid-draft: a new poll, the link state of a fresh run.
    restartProgram();
    // The new poll was not told to await a league, so it goes straight to the picks. Picks 1 and 2
    // are already on the rosters, and only pick 3 is added.
    YahooLinkPoll restarted(&importAndRebuildBoard);
    pick(3, 3, "9002");
    restarted.Tick();
    EXPECT_EQ(drafted(), QStringList({"1", "2", "3"}));

    QFile::remove(league.folder() + "/commlock.txt");
    EXPECT_EQ(restarted.Tick(), 0);
}

// The link from its command on, against a companion that the process starter plays: it makes the
// marker file and writes the league into the comm database named on its command line.
TEST_F(DraftSyncTest, TheLinkCommandsCompanionIsFollowedAndARelinkAfterARestartDuplicatesNothing)
{
    // Plays the companion within the start call itself: when the command returns, the marker file
    // and the league are already there. The comm database is the third argument, after "-jar" and
    // the jar, and it is opened anew from that path as a separate program would.
    struct Companion : ProcessStarter {
        std::function<void(const db::DatabaseRef& commDb)> writes;
        bool StartDetached(const QString&, const QStringList& arguments, const QString&) override
        {
            QFile(gDataFolder + "/commlock.txt").open(QIODevice::WriteOnly);
            writes(db::Database::Open(arguments.at(2)));
            return true;
        }
    };
    auto writeLeague = [](const db::DatabaseRef& commDb) {
        // The reset blanks the league row but keeps it, so an update is enough to fill it again.
        // The id differs from the fixture's 449.l.1, so a leftover value would be noticed.
        commDb->Execute("update CommLeague set leagueId='449.l.7', name='Office'");
        writeLeagueOfFour(commDb);
        commDb->Execute("update CommLeague set commLeagueSeq=?",
                        {QDateTime::currentDateTime().addSecs(1).toString("yyyy-MM-dd hh:mm:ss")});
    };
    LinkStartRig rig(settings);
    // No Java setting is stored yet, so the first link shows the dialog and needs this one answer.
    // The successful start then stores "True", and the second link asks nothing.
    rig.answers = {"Start YAHOO!"};
    Companion companion;
    companion.writes = writeLeague;
    YahooLinkPoll poll(&importAndRebuildBoard);
    ASSERT_TRUE(rig.command(companion).mnuYahooConnect_Click(poll));
    EXPECT_EQ(poll.Tick(), 1000);
    EXPECT_EQ(leagueText("select leagueId from VendorConfig"), "449.l.7");
    EXPECT_EQ(settings.GetSetting("Quorvantel", "Setup", "JavaIsWorking"), "True");

    pick(1, 1, "9000");
    pick(2, 2, "9001");
    pick(3, 3, "9002");
    pick(4, 4, "0");
    for (int tick = 0; tick < 2; ++tick) {  // pick 4 stays pending
        EXPECT_EQ(poll.Tick(), 10000);
        EXPECT_EQ(drafted(), QStringList({"1", "2", "3"}));
    }

    // The companion ends, then the program; the next run links again, and the companion delivers
    // the league and the whole draft anew.
    QFile::remove(rig.lockFile());
    // With the marker file gone the poll reports 0, the same as before any link.
    EXPECT_EQ(poll.Tick(), 0);
    restartProgram();
    // The second companion writes the league and all four picks at once, now with a player for
    // pick 4. The reset in the link command has emptied the comm tables before this runs.
    companion.writes = [&](const db::DatabaseRef& commDb) {
        writeLeague(commDb);
        for (auto [number, yahooId] : {std::pair{1, "9000"}, {2, "9001"}, {3, "9002"}, {4, "9003"}})
            pick(number, number, yahooId);
    };
    YahooLinkPoll restarted(&importAndRebuildBoard);
    ASSERT_TRUE(rig.command(companion).mnuYahooConnect_Click(restarted));
    EXPECT_EQ(rig.dialogs.size(), 1);  // Java has worked since the first link
    // The first tick imports the league and resets the draft with its cursor, so the second can
    // draft the four picks from the beginning.
    EXPECT_EQ(restarted.Tick(), 1000);
    EXPECT_EQ(restarted.Tick(), 10000);
    EXPECT_EQ(drafted(), QStringList({"1", "2", "3", "4"}));
    // Four different players for four picks: nobody from the first run is still on a roster beside
    // his second entry.
    EXPECT_EQ(league.count("select count(distinct playerId) from FBRosters"), 4);
}

}  // namespace
