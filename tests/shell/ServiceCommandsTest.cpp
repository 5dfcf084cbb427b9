/*
 * Runs the main window's service commands by number through a MainFormPresenter and checks what
 * reaches the fake view, the scripted messages, the recorded processes and the files. SetUp starts
 * the demo league first and then builds the presenter, because the commands work on the open
 * databases and the roster board. An import ends in stages that the tests drive by hand: the
 * command itself, then DelayedEndTick, then MainModule::RunEnded, after which the new program
 * instance has been started. View, timer, sounds and recorders belong to the fixture, so they keep
 * their contents when a test calls TearDown and SetUp itself.
 */
#include "FakeMainFormView.h"
#include "FakeSetupForm.h"
#include "SilentCountdown.h"
#include "StartupFixture.h"

#include "common/Edition.h"
#include "common/GenericDb.h"
#include "common/ProgramGlobals.h"
#include "draft/RosterBoardWindow.h"
#include "shell/AboutPresenter.h"
#include "shell/CommandRegistry.h"
#include "shell/MdiChild.h"
#include "shell/TipOfTheDay.h"
#include "support/XlsxParts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray errorLog(const QString& path)
{
    QFile log(path);
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

// A child window whose answer to the Excel command is fixed in advance; the counter tells whether
// the window was asked at all, which the answer alone would not show.
class ExcelChild : public MdiChild {
public:
    explicit ExcelChild(QString caption, bool exports) : caption_(std::move(caption)), exports_(exports) {}
    QString Caption() const override { return caption_; }
    bool DisplayInExcel() override
    {
        ++exports;
        return exports_;
    }
    int exports = 0;

private:
    QString caption_;
    bool exports_;
};

// The service commands of the main window's logic over a fake view, on the started demo league.
class ServiceCommandsTest : public StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        ASSERT_TRUE(start());
        createPresenter();
    }
    void TearDown() override
    {
        presenter.reset();
        // The player is held outside the fixture and may capture a test's local variables by
        // reference, so it must not stay installed after the test.
        StoredReports::SetVideoPlayer({});
        RosterBoard::Unload();
        StartupFixture::TearDown();
    }
    void createPresenter()
    {
        // The old presenter has to go first. With the assignment alone it would still be alive
        // while the new one is constructed, and the end of a presenter takes its commands out of
        // the registry.
        presenter.reset();
        presenter = std::make_unique<MainFormPresenter>(
            view, timer, sounds, nullptr, ShellProgram{services.programFolder, services.programFile, &processes});
        view.presenter = presenter.get();
        presenter->Load();
        // Start and loading may have shown messages of their own; from here on the list holds just
        // what the test causes.
        messages.shown.clear();
    }
    void run(int id) { presenter->OnCommandExecute(id); }

    FakeView view;
    NoTimer timer;
    NoSounds sounds;
    RecordingDocumentOpener documents;
    std::unique_ptr<MainFormPresenter> presenter;
};

TEST_F(ServiceCommandsTest, TextExportsAskForTheFileAndWriteNothingOnCancel)
{
    QTemporaryDir folder;
    run(143);
    ASSERT_FALSE(gDataFolder.isEmpty());
    EXPECT_EQ(view.saveDialogs, QStringList{"Tab Separated Text (*.txt)|" + QDir(gDataFolder).filePath("batters.txt")})
        << "the dialog opens in the data folder";
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    // The answer has no extension, and the export adds it: "mine" becomes "mine.txt".
    view.saveAnswer = folder.filePath("mine");
    run(144);
    EXPECT_EQ(view.saveDialogs.last(), "Tab Separated Text (*.txt)|" + QDir(gDataFolder).filePath("pitchers.txt"));
    EXPECT_TRUE(QFile::exists(folder.filePath("mine.txt")));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ServiceCommandsTest, SpreadsheetExportsGoToTheActiveWindowOrSayTheyCannot)
{
    const QString cannot = "This screen can't be exported to Excel";
    run(145);
    EXPECT_EQ(messages.prompts(), QStringList{cannot});
    EXPECT_EQ(messages.shown.back().icon, 64);

    ExcelChild rosters("Rosters", false);
    view.child = &rosters;
    run(145);
    EXPECT_EQ(messages.prompts().count(cannot), 2);
    run(204);
    // Two commands have run on this window but it was asked once, so one of them refuses without
    // calling it. The total of two messages at the end also shows that command 204 adds none,
    // although the window answers false.
    EXPECT_EQ(rosters.exports, 1);

    ExcelChild cheatsheet("Cheatsheet", true);
    view.child = &cheatsheet;
    run(204);
    run(145);
    EXPECT_EQ(cheatsheet.exports, 2);
    EXPECT_EQ(messages.shown.size(), 2u);
    // The window is a local variable, while the view and the presenter live on into TearDown; the
    // pointer must not outlast it.
    view.child = nullptr;
}

TEST_F(ServiceCommandsTest, HelpFaqAboutAndTipsOpenTheirPagesAndDialogs)
{
    run(164);
    run(165);
    EXPECT_EQ(documents.opened, QStringList({"file://" + services.programFolder + "/programguide.htm",
                                             "https://www.quorvantel.example/help/fbfaq.htm"}));
    run(167);
    run(228);
    EXPECT_EQ(view.aboutShown, 1);
    EXPECT_EQ(view.tipsShown, 1);

    TipOfTheDay tips(services.programFolder);
    ASSERT_GT(tips.count(), 1);
    const QString first = tips.Current();
    // As many steps as there are tips lead back to the first one. The check for more than one tip
    // keeps this from being true by standing still.
    for (int i = 0; i < tips.count(); ++i)
        tips.Next();
    EXPECT_EQ(tips.Current(), first);
    EXPECT_EQ(TipOfTheDay(home.path()).Current(), "There are no tips.");
}

TEST_F(ServiceCommandsTest, AboutReadsTheDatabaseDateVersionAndProgramVersionAndCentres)
{
    // An emptied table and a zero version bring out the texts for a database that carries no date.
    GenericDb::ExecuteSql(gLeagueDb, "delete from DatabaseVersion");
    gDbVersion = 0;
    const AboutTexts texts = AboutPresenter::Load();
    EXPECT_EQ(texts.database, "Database last updated on: Not set");
    EXPECT_EQ(texts.dbVersion, "Database Version: 0");
    EXPECT_EQ(texts.version, "Version 1.8.23");
    // The season the program and its data are for, as in the window titles, not the calendar year.
    EXPECT_EQ(texts.who, "TolvernFootball.com: Quorvantel " + Edition::SeasonText());
    EXPECT_EQ(Edition::SeasonText(), "2016");
    // The left edge is the outer left plus half the spare width: 100 + (1200 - 728) / 2 = 336. A
    // dialog wider than its owner gets a negative offset, (500 - 728) / 2 = -114, and is not
    // pushed back to 0.
    EXPECT_EQ(AboutPresenter::CentredLeft(100, 1200, 728), 336);
    EXPECT_EQ(AboutPresenter::CentredLeft(0, 500, 728), -114);
}

TEST_F(ServiceCommandsTest, ImportWithoutLastSeasonSaysSoAndDoesNotRestart)
{
    run(236);
    EXPECT_EQ(messages.prompts(), QStringList{"Could not find last years data area"});
    EXPECT_TRUE(processes.starts.empty());
    EXPECT_FALSE(view.timerRunning);
}

TEST_F(ServiceCommandsTest, StoredItemsAreCommandsAndVideosPlayOnceAPlayerIsThere)
{
    EXPECT_EQ(view.reportItems.size(), 2u);
    EXPECT_EQ(presenter->Control(210).caption, "Sleepers and Busts from 08/10/2016");
    EXPECT_TRUE(CommandRegistry::IsRegistered(209));
    EXPECT_FALSE(CommandRegistry::IsRegistered(252));
    presenter->RefreshCommandStates();
    EXPECT_FALSE(presenter->Control(252).enabled);

    QStringList played;
    StoredReports::SetVideoPlayer([&](const QString& title, const QString& video) { played << title + u'|' + video; });
    // The first presenter was loaded without a player and left the video command 252 unregistered,
    // so a new one has to load now that a player is installed.
    createPresenter();
    run(253);
    EXPECT_EQ(played, QStringList{"Setting up your league|qv-league-setup"});
    presenter.reset();
    EXPECT_FALSE(CommandRegistry::IsRegistered(209));
}

TEST_F(ServiceCommandsTest, WhileTheYahooLinkRunsImportAndBackupOnlySayWhy)
{
    // The presence of the marker file is what counts; it is empty.
    writeDataFile("commlock.txt", "");
    run(236);
    run(243);
    EXPECT_EQ(messages.prompts(), QStringList({"Please exit the Yahoo Link before running Import",
                                               "Please exit the Yahoo Link before running Backup"}));
    EXPECT_EQ(messages.shown.back().icon, 32);
    EXPECT_TRUE(view.folderTitles.isEmpty());
    QFile::remove(dataFile("commlock.txt"));
}

TEST_F(ServiceCommandsTest, AnImportThatRanRestartsTheProgramFromTheDelayedEnd)
{
    const QString lastSeason = home.filePath("Quorvantel/TolvernFootball 2015");
    ASSERT_TRUE(QDir().mkpath(lastSeason));
    ASSERT_TRUE(QFile::copy(dataFile("customfdb.mdb"), lastSeason + "/customfdb.mdb"));
    run(236);
    EXPECT_TRUE(view.timerRunning);
    // The fake timer does not fire by itself, so the test makes the tick that a running program
    // would get.
    presenter->DelayedEndTick();
    MainModule::RunEnded();
    ASSERT_EQ(processes.starts.size(), 1u);
    EXPECT_EQ(processes.starts.front().program, services.programFile);
}

// From the menu, with the roster board holding a pick and the setup window holding changes: the
// closing check asks once, before the databases close, and its save goes into the open league;
// the board goes before its file is deleted, so that nothing writes last season's picks back; no
// connection to the replaced file stays open; the new instance starts after this one has ended.
TEST_F(ServiceCommandsTest, AnImportFromTheMenuChecksTheClosingFirstAndLeavesNoOldBoardOrConnection)
{
    const QString lastSeason = home.filePath("Quorvantel/TolvernFootball 2015");
    ASSERT_TRUE(QDir().mkpath(lastSeason));
    ASSERT_TRUE(QFile::copy(dataFile("customfdb.mdb"), lastSeason + "/customfdb.mdb"));
    const QString board = dataFile("Quorvantel-FBdr.fg");
    const QString question = "Would you like to save changes to Setup?";
    for (const bool baseOpen : {true, false}) {
        SCOPED_TRACE(baseOpen ? "with the base database" : "without the base database");
        if (!baseOpen) {
            // The second pass starts the program anew on the same home folder and settings. The
            // import flag therefore has to be put back to "False" below, and last season's folder
            // is still in place.
            TearDown();
            SetUp();
            AppDefaultsClass::CloseDatabase(gBaseDb);
            settings.SaveSetting("Quorvantel", "alreadyImported1 FB 2016", "alreadyImported1 FB 2016", "False");
        }
        // The error log is carried over from the first pass, so the check further down compares
        // with this count instead of expecting a fixed number.
        const int shutdowns = int(errorLog(dataFile("err.txt")).count("System shutdown"));
        ASSERT_TRUE(RosterBoard::Exists());
        RosterBoard::Window()->fg().SetTextMatrix(3, 2, "Last season's pick");
        RosterBoard::Window()->SaveTeams();
        FakeSetupForm setup;
        bool savedIntoOpenLeague = false;
        // Looks at the state at the moment of saving. After the command the league is closed and
        // the board is gone, so a later look could not tell whether the save came in time.
        setup.onSave = [&] { savedIntoOpenLeague = gLeagueDb && gLeagueDb->IsOpen() && RosterBoard::Exists(); };
        gSetupForm = &setup;
        messages.answer(6);

        run(236);

        EXPECT_EQ(messages.prompts().count(question), 1);
        EXPECT_EQ(setup.saves, 1);
        EXPECT_TRUE(savedIntoOpenLeague);
        EXPECT_FALSE(RosterBoard::Exists());
        EXPECT_FALSE(gLeagueDb);
        EXPECT_FALSE(QFile::exists(dataFile("customfdb.mdb-wal")));
        EXPECT_TRUE(processes.starts.empty()) << "no second instance while this one runs";
        EXPECT_TRUE(view.timerRunning);

        presenter->DelayedEndTick();
        // One more unloading after the end must not bring the board file back, which the check for
        // the file below would notice.
        RosterBoard::Unload();
        MainModule::RunEnded();
        gSetupForm = nullptr;
        EXPECT_EQ(messages.prompts().count(question), 1);
        EXPECT_EQ(int(errorLog(dataFile("err.txt")).count("System shutdown")), shutdowns + 1);
        EXPECT_FALSE(QFile::exists(board));
        ASSERT_EQ(processes.starts.size(), 1u);
        EXPECT_EQ(processes.starts.front().program, services.programFile);
        // The recorder outlives TearDown and SetUp, and the next pass expects no start at first.
        processes.starts.clear();
    }
}

TEST_F(ServiceCommandsTest, ACancelledClosingCheckStopsTheImportWithNothingChanged)
{
    const QString lastSeason = home.filePath("Quorvantel/TolvernFootball 2015");
    ASSERT_TRUE(QDir().mkpath(lastSeason));
    ASSERT_TRUE(QFile::copy(dataFile("customfdb.mdb"), lastSeason + "/customfdb.mdb"));
    FakeSetupForm setup;
    gSetupForm = &setup;
    messages.answer(2);
    // Keeps the connection from before the command, so that the comparison afterwards also catches
    // a league that was closed and opened again.
    const db::DatabaseRef open = gLeagueDb;
    run(236);
    gSetupForm = nullptr;
    EXPECT_EQ(messages.prompts(), QStringList{"Would you like to save changes to Setup?"});
    EXPECT_EQ(gLeagueDb, open);
    EXPECT_TRUE(RosterBoard::Exists());
    EXPECT_FALSE(view.timerRunning);
    // A restart is carried out when the run has ended, so only after this call does an empty list
    // prove that none was waiting.
    MainModule::RunEnded();
    EXPECT_TRUE(processes.starts.empty());
}

}  // namespace
