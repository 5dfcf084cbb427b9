#include "FakeMainFormView.h"
#include "FakeProjectionsWindow.h"
#include "FakeSetupForm.h"
#include "StartupFixture.h"

#include "common/GenericDb.h"
#include "draft/RosterBoardWindow.h"
#include "gridui/BalloonTooltips.h"
#include "league/InflationClass.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "shell/AppEventListener.h"
#include "shell/CommandRegistry.h"
#include "shell/MainFormPresenter.h"
#include "shell/MainFormView.h"
#include "shell/MdiChild.h"
#include "shell/SetupForm.h"
#include "SilentCountdown.h"

#include <set>

namespace {

using DirtySetup = FakeSetupForm;

// Leaves PrintIt as the base class has it, which stands for a window that cannot be printed.
class PlainChild : public MdiChild {
public:
    QString Caption() const override { return "Rosters"; }
};

// A window whose printing fails on its printer.
class NoPrinterChild : public MdiChild {
public:
    QString Caption() const override { return "Projections"; }
    bool PrintIt(bool) override { throw rt::Error(5, "The printer cannot be opened", "PrintGrid"); }
};

// Made inside a test after the load, so it does not count the events of the load.
class InSeasonCounter : public AppEventListener {
public:
    void InSeasonChangedEvent(AppEventClass&) override { ++calls; }
    int calls = 0;
};

// The main window's logic over a fake view, on the started demo league.
class MainFormPresenterTest : public StartupFixture {
protected:
    // The view needs its presenter before Load, since the two call each other. The messages are
    // emptied afterwards, so the tests count just their own.
    void SetUp() override
    {
        StartupFixture::SetUp();
        ASSERT_TRUE(start());
        presenter = std::make_unique<MainFormPresenter>(view, timer, sounds);
        view.presenter = presenter.get();
        presenter->Load();
        messages.shown.clear();
    }
    // The presenter refers to the view, timer and sounds, so it goes first. A test may leave
    // gSetupForm pointing at its own local form; clearing it here keeps that pointer out of the
    // next test.
    void TearDown() override
    {
        presenter.reset();
        gSetupForm = nullptr;
        RosterBoard::Unload();
        StartupFixture::TearDown();
    }

    // Reads the period from the league database and not from gStatPeriod, so a test can tell
    // whether it was really stored.
    QString storedPeriod()
    {
        return rt::CStr(GenericDb::QueryValueOrEmpty(gLeagueDb, "select lastAccessed from LastAccessed"));
    }

    FakeView view;
    NoTimer timer;
    NoSounds sounds;
    std::unique_ptr<MainFormPresenter> presenter;
};

TEST_F(MainFormPresenterTest, TheLoadBuildsThePreseasonBarsWithTheTop100PaneInFront)
{
    EXPECT_EQ(view.periodName, "Preseason");
    EXPECT_EQ(view.top100Title, "Top 100 VAM (Vam is Recommended Sort)");
    EXPECT_FALSE(view.splitButtonShown);
    EXPECT_EQ(view.selectedPane, 4);
    EXPECT_EQ(view.openPanes, std::set<int>({4}));
    EXPECT_TRUE(view.databaseDate.startsWith("Database Date: "));
    EXPECT_EQ(view.caption, "Tolvernfootball: Quorvantel");
    EXPECT_EQ(presenter->floatingLbl().Cols(), 14);
    EXPECT_TRUE(RosterBoard::Exists());
    EXPECT_TRUE(view.labels.contains(DraftStatusBar::Label::lblPicking));
    // The balloons' look, made once by the load.
    ASSERT_TRUE(gTooltipStyle);
    const TextStyle& text = gTooltipStyle->TextStyle;
    EXPECT_EQ(std::vector<int>({text.LeftMargin, text.RightMargin, text.TopMargin, text.BottomMargin}),
              std::vector<int>({10, 10, 6, 7}));
}

TEST_F(MainFormPresenterTest, TheWordDebug2ShowsTheTraceBoxesOfTheLoadInOrder)
{
    // The fixture has already loaded once without the word, so the presenter and the board are
    // dropped and the load is run again with it. The message list was emptied after the first
    // load, which leaves the boxes of this one.
    presenter.reset();
    RosterBoard::Unload();
    gDebugWord = "debug2";
    presenter = std::make_unique<MainFormPresenter>(view, timer, sounds);
    view.presenter = presenter.get();
    presenter->Load();
    // The word is global and would bring the boxes up in later tests too.
    gDebugWord.clear();
    EXPECT_EQ(messages.prompts(), QStringList({"m17", "m18", "m19", "m20", "m21", "m22", "m23", "m24", "m25"}));
}

TEST_F(MainFormPresenterTest, TheSearchToggleOpensAndClosesItsThreePanesTogether)
{
    // Command 172 adds panes 1 to 3 to the open pane 4 and selects pane 1; run again, it takes the
    // three away and leaves pane 4. Command 173 then closes pane 4, so no pane is left.
    presenter->OnCommandExecute(172);
    EXPECT_EQ(view.openPanes, std::set<int>({1, 2, 3, 4}));
    EXPECT_EQ(view.selectedPane, 1);
    EXPECT_TRUE(presenter->Control(172).checked);
    presenter->OnCommandExecute(172);
    EXPECT_EQ(view.openPanes, std::set<int>({4}));
    presenter->OnCommandExecute(173);
    EXPECT_EQ(view.openPanes, std::set<int>());
}

TEST_F(MainFormPresenterTest, CommandsWithoutAnActionStayDisabledAndDoNothing)
{
    presenter->RefreshCommandStates();
    for (int id : {148, 150, 163, 186, 187, 235, 301})
        EXPECT_FALSE(presenter->Control(id).enabled) << id;
    for (int id : {104, 172, 173})
        EXPECT_TRUE(presenter->Control(id).enabled) << id;
    EXPECT_FALSE(presenter->Control(5011).visible);
    EXPECT_EQ(presenter->Control(5004).caption, "Draft Player (Right Click Player)");
    // Running a disabled command directly must be harmless too, not just its button being grey.
    presenter->OnCommandExecute(163);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainFormPresenterTest, PrintAsksTheActiveWindowAndSaysWhenItCannot)
{
    // With no active window the command does nothing and says nothing. The two messages further
    // down need a window: one that has no printing, and one whose printing throws, where the
    // error's text is added to the message and the error goes no further.
    presenter->OnCommandExecute(113);
    EXPECT_TRUE(messages.shown.empty());
    PlainChild child;
    view.child = &child;
    presenter->OnCommandExecute(113);
    EXPECT_EQ(messages.prompts(), QStringList({"This window can't be printed"}));
    messages.shown.clear();
    NoPrinterChild failing;
    view.child = &failing;
    presenter->OnCommandExecute(113);
    EXPECT_EQ(messages.prompts(), QStringList({"The window could not be printed: The printer cannot be opened"}));
    // The view must not keep a pointer to a window that ends with this test.
    view.child = nullptr;
}

TEST_F(MainFormPresenterTest, TheStatPeriodIsShownStoredAndAnnounced)
{
    InSeasonCounter listener;
    struct Case {
        int32_t code;
        const char* name;
    } cases[] = {{2, "30 Day"}, {0, "Preseason"}, {7, ""}};
    // Code 7 has no name, yet it is handled like the others: an empty name is shown and stored,
    // and the change is announced. That makes three events for three codes.
    for (const Case& c : cases) {
        presenter->SetStatPeriod(c.code);
        EXPECT_EQ(gStatPeriod, c.code);
        EXPECT_EQ(view.shownPeriod, c.name);
        EXPECT_EQ(storedPeriod(), c.name);
    }
    EXPECT_EQ(listener.calls, 3);
}

TEST_F(MainFormPresenterTest, ChoosingTheCurrentPeriodChangesNothing)
{
    InSeasonCounter listener;
    FakeProjectionsWindow projections;
    gProjections = &projections;
    presenter->SetStatPeriod(1);
    // SetStatPeriod announces its change as well, so the count starts again here and covers
    // ChangeStatPeriod alone.
    listener.calls = 0;
    // The period is already 1, so neither the listeners nor the projections window hear of it.
    // Going on to 3 gives one event and a new calculation.
    presenter->ChangeStatPeriod(1);
    EXPECT_EQ(listener.calls, 0);
    EXPECT_TRUE(projections.calls.isEmpty());
    presenter->ChangeStatPeriod(3);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(storedPeriod(), "YTD");
    EXPECT_TRUE(projections.calls.contains("NewCalcType"));
    gProjections = nullptr;
}

// In season every period has its own EAV$, while INF$ is one column: after a switch back to a
// period valued before, INF$ is that period's EAV$ inflated by the inflation of now, and the status
// bar shows that inflation.
TEST_F(MainFormPresenterTest, AfterAPeriodSwitchTheInflatedValuesAreThePeriods)
{
    // The day is changed behind the program's back, so the league object and then every player
    // table have to be read again before the league counts as in season.
    GenericDb::ExecuteSql(gLeagueDb, "update InSeason set dayNo=14");
    League().reload();
    ASSERT_GT(League().InSeason(), 0);
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);
    // Moves away from period 0, so that the switch back to it below is a real change and not one
    // that is ignored.
    presenter->ChangeStatPeriod(1);
    // The inflation moved since: picks refreshed with the setting off recompute it alone.
    Inflation().overall = 10;
    // A text that no calculation gives, so the label check proves that the switch wrote the bar
    // again.
    view.labels[DraftStatusBar::Label::lblAllInf] = QStringLiteral("stale");
    presenter->ChangeStatPeriod(0);
    EXPECT_EQ(view.labels[DraftStatusBar::Label::lblAllInf], QStringLiteral("INF: 10%"));
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        PlayerS& table = PlayerModule::PlayerTable(t);
        const int32_t eav = table.ColIndex("EAV$"), inf = table.ColIndex("INF$");
        // An inflation of 10 percent is a factor of 1.1: an EAV$ of 20 has to give an INF$ of 22.
        // Each row of each table is compared, within a small rounding margin.
        for (int32_t record = 0; record < table.rows(); ++record)
            ASSERT_NEAR(table.NumberRawRow(record, inf), table.NumberRawRow(record, eav) * 1.1, 1e-6) << t << " " << record;
    }
    // The inflation is shared by the whole program, so it is put back to its empty state for the
    // next test.
    Inflation() = {};
}

TEST_F(MainFormPresenterTest, TheClosingAsksAboutUnsavedSetupUnlessTheSystemCloses)
{
    DirtySetup setup;
    gSetupForm = &setup;
    // Answer 2 refuses the close, and answer 6 saves once and lets it through.
    messages.answer(2);
    EXPECT_FALSE(presenter->QueryClose(MainFormPresenter::CloseReason::User));
    messages.answer(6);
    EXPECT_TRUE(presenter->QueryClose(MainFormPresenter::CloseReason::User));
    EXPECT_EQ(setup.saves, 1);
    // A close by the system must not wait for an answer. Three closes with unsaved edits therefore
    // leave two questions in the list.
    EXPECT_TRUE(presenter->QueryClose(MainFormPresenter::CloseReason::System));
    EXPECT_EQ(messages.prompts().count("Would you like to save changes to Setup?"), 2);
}

// Yes to the question and a save that refuses or fails: the closing (a restart's included) stops,
// so the edits are not lost.
TEST_F(MainFormPresenterTest, AYesWhoseSaveDoesNotSaveKeepsTheProgramRunning)
{
    DirtySetup setup;
    // The form still counts its saves but reports that nothing was stored.
    setup.saved = false;
    gSetupForm = &setup;
    for (const MainFormPresenter::CloseReason reason : {MainFormPresenter::CloseReason::User, MainFormPresenter::CloseReason::Program}) {
        messages.answer(6);
        EXPECT_FALSE(presenter->QueryClose(reason));
    }
    // This starts the timer; the close itself is tried on the tick. Because the save fails again,
    // the timer goes on running. With the two closes above that makes three attempts to save, and
    // the form is shown after each one.
    presenter->InvokeDelayedEnd();
    messages.answer(6);
    presenter->DelayedEndTick();
    EXPECT_TRUE(view.timerRunning);
    EXPECT_EQ(setup.saves, 3);
    // The setup window shows what was kept.
    EXPECT_EQ(setup.shows, 3);
}

TEST_F(MainFormPresenterTest, TheDelayedEndRetriesARefusedCloseOnALaterTick)
{
    DirtySetup setup;
    gSetupForm = &setup;
    // The first tick asks for a close, which answer 2 refuses, so the timer keeps running. The
    // second tick asks again, answer 7 lets the close through, and the timer stops. A tick that
    // still arrives after that asks for nothing, so the requests stay at two.
    presenter->InvokeDelayedEnd();
    EXPECT_TRUE(view.timerRunning);
    EXPECT_EQ(view.closeRequests, 0);
    messages.answer(2);
    presenter->DelayedEndTick();
    EXPECT_EQ(view.closeRequests, 1);
    EXPECT_TRUE(view.timerRunning);
    messages.answer(7);
    presenter->DelayedEndTick();
    EXPECT_EQ(view.closeRequests, 2);
    EXPECT_FALSE(view.timerRunning);
    presenter->DelayedEndTick();
    EXPECT_EQ(view.closeRequests, 2);
}

TEST_F(MainFormPresenterTest, TeamNamesComeFromTheFirstFieldOfEachTeamsBlock)
{
    grid::GridModel* board = RosterBoard::Grid();
    ASSERT_TRUE(board);
    const int32_t teams = League().GetNumberFantasyTeams();
    ASSERT_EQ(teams, 12);
    QStringList expected;
    for (int32_t team = 0; team < teams; ++team) {
        // Each team has a block of 14 columns, and the blocks start after column 0. Team 0 has its
        // name in column 1 and team 11 in 14 * 11 + 1 = 155, which is why the number of teams is
        // checked first.
        board->SetTextMatrix(0, 14 * team + 1, QString("Team at %1").arg(14 * team + 1));
        expected << QString("Team at %1").arg(14 * team + 1);
    }
    EXPECT_EQ(presenter->GetRosterTeamNames(), expected);
    EXPECT_EQ(expected.last(), "Team at 155");
}

TEST_F(MainFormPresenterTest, ExecuteMenuItemWithTheCheckClearedAlwaysShowsTheProjections)
{
    FakeProjectionsWindow projections;
    gProjections = &projections;
    MainFormPresenter withProjections(view, timer, sounds);
    projections.visible = true;
    // The item is checked and the window visible, the state in which a plain run of the command
    // hides the window. With true as the second argument the window stays and comes to the front;
    // with false it is hidden.
    withProjections.Control(149).checked = true;
    withProjections.ExecuteMenuItem(149, true);
    EXPECT_TRUE(projections.visible);
    EXPECT_TRUE(projections.calls.contains("BringToFront"));
    withProjections.ExecuteMenuItem(149, false);
    EXPECT_FALSE(projections.visible);
    gProjections = nullptr;
}

TEST_F(MainFormPresenterTest, TheUnloadStoresTheProjectionsPendingEditsOnce)
{
    FakeProjectionsWindow projections;
    gProjections = &projections;
    // The second call must find nothing left to do, or the question about unsaved edits would come
    // up twice during one exit.
    presenter->Unload();
    presenter->Unload();
    EXPECT_EQ(projections.calls, QStringList{"CheckSaveChanges"});
    gProjections = nullptr;
}

// The main window's logic made by each test, over a fake view, on a league the test starts.
class MainFormStartTest : public StartupFixture {
protected:
    void TearDown() override
    {
        RosterBoard::Unload();
        StartupFixture::TearDown();
    }
    FakeView view;
    NoTimer timer;
    NoSounds sounds;
};

// An in-season league whose stored period is "30 Day".
class InSeasonMainFormTest : public MainFormStartTest {
protected:
    // The day and the stored period are written before start(), because the load takes both from
    // the files. The old row is deleted first, so that '30 Day' is the one stored period, and the
    // connection is released before the program opens the league.
    void SetUp() override
    {
        MainFormStartTest::SetUp();
        prepareDataFolder();
        for (const char* file : {"fdb.mdb", "customfdb.mdb"})
            db::Database::Open(dataFile(file))->Execute("update InSeason set dayNo = 20");
        db::DatabaseRef league = db::Database::Open(dataFile("customfdb.mdb"));
        league->Execute("delete from LastAccessed");
        league->Execute("insert into LastAccessed (lastAccessed) values ('30 Day')");
        league.reset();
        ASSERT_TRUE(start());
    }
};

TEST_F(InSeasonMainFormTest, TheSplitButtonShowsTheStoredPeriodAndTheTop100TitleNamesIt)
{
    MainFormPresenter presenter(view, timer, sounds);
    presenter.Load();
    EXPECT_EQ(gStatPeriod, 2);
    EXPECT_EQ(view.periodName, "30 Day");
    EXPECT_EQ(view.shownPeriod, "30 Day");
    EXPECT_TRUE(view.splitButtonShown);
    EXPECT_EQ(view.top100Title, "Top 100 VAM (30 Day)");
    // Checking the season again after the load must keep the stored period and not fall back to
    // another one.
    presenter.CheckInSeasonStatus();
    EXPECT_EQ(gStatPeriod, 2);
    EXPECT_TRUE(view.splitButtonShown);
}

}  // namespace

namespace {

// The demo league stopped in a save that reset its draft before it drafted its keepers again (a
// keeper at the third pick, no pick stored): the start finds the keeper on his pick, in the
// rosters table and on the board, whether the stop left the league without its board file or with
// one that no longer fits it.
TEST_F(MainFormStartTest, TheStartDraftsTheKeepersAStoppedResetLeftUndrafted)
{
    for (const bool boardFile : {false, true}) {
        SCOPED_TRACE(boardFile ? "a board file that does not fit" : "no board file");
        // Each pass starts from an empty folder, so no board file or pick of the pass before can
        // put the keeper on his pick.
        QDir(dataFolder()).removeRecursively();
        prepareDataFolder();
        db::Database::Open(dataFile("customfdb.mdb"))->Execute("update DraftOrder set keeperId = 1192 where draftOrder = 3");
        if (boardFile)
            writeDataFile("Quorvantel-FBdr.fg", "the board of eleven teams");
        ASSERT_TRUE(start());
        {
            // The inner block ends the presenter before the teardown below, and the view lets go
            // of it first, as it would otherwise point at a destroyed object.
            MainFormPresenter presenter(view, timer, sounds);
            view.presenter = &presenter;
            presenter.Load();
            expectKeeperOnHisPick(1192, 3);
            view.presenter = nullptr;
        }
        // One test runs two complete starts, so the fixture is closed and set up again by hand.
        // The SetUp after the last pass gives the framework's own TearDown a fixture to close.
        TearDown();
        SetUp();
    }
}

}  // namespace
