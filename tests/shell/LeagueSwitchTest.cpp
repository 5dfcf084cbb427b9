/*
 * Switches between two leagues in one data folder through MainModule::SwitchLeague and checks what
 * is open, shown and announced afterwards. The fixture starts the demo league and points the
 * program's globals at recorders: a list of calls for the projections window, the last caption
 * text, two event counters and the message boxes shown. A test then makes the second league
 * differ, with SQL or a board file, and switches to it. The outcomes covered are a cancel, a
 * refusal before anything changes, a failure halfway that returns to the old league, and a
 * completed switch.
 */
#include "FakeProjectionsWindow.h"
#include "StartupFixture.h"

#include "common/GenericDb.h"
#include "common/ProcessingModule.h"
#include "draft/CurrentPick.h"
#include "draft/DraftPicks.h"
#include "draft/RosterBoardWindow.h"
#include "draft/RosterList.h"
#include "draft/SlotFinder.h"
#include "league/DraftRoster.h"
#include "league/InflationClass.h"
#include "league/LeagueInfo.h"
#include "league/TeamClass.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "shell/AppEventBroadcast.h"
#include "shell/AppEventListener.h"
#include "valuation/InflationModule.h"

namespace {

class LeagueChangedCounter : public AppEventListener {
public:
    void LeagueChangedEvent(AppEventClass&) override { ++calls; }
    int calls = 0;
};

// Keeps the last caption set, so a test sees the final text and not how often it was written.
class CaptionRecorder : public MainFormCaption {
public:
    void SetCaption(const QString& text) override { caption = text; }
    QString caption;
};

// A started demo league with a second league "Other" beside it and a projections window.
class LeagueSwitchTest : public StartupFixture {
protected:
    // The second league is a copy made before start(), so both databases begin with the same teams
    // and players. The recorders are attached after the start, and the message list is emptied
    // last, so a test sees nothing of what the start itself called or showed.
    void SetUp() override
    {
        StartupFixture::SetUp();
        prepareDataFolder();
        ASSERT_TRUE(QFile::copy(dataFile("customfdb.mdb"), dataFile("Other-f.mdb")));
        ASSERT_TRUE(start());
        gProjections = &projections;
        ProcessingModule::SetProjections(&projections);
        SetAppEventRaiser(&broadcast);
        MainModule::SetCaptionTarget(&caption);
        messages.shown.clear();
    }
    // The globals hold plain pointers to members of this fixture. They are cleared before the base
    // teardown and before the members are destroyed, so that nothing reaches a recorder that is
    // gone.
    void TearDown() override
    {
        MainModule::SetCaptionTarget(nullptr);
        SetAppEventRaiser(nullptr);
        ProcessingModule::SetProjections(nullptr);
        gProjections = nullptr;
        RosterBoard::Unload();
        StartupFixture::TearDown();
    }

    FakeProjectionsWindow projections;
    AppEventBroadcast broadcast;
    CaptionRecorder caption;
    // There are two listeners, so that a test can tell one event for each listener from one event
    // in total.
    LeagueChangedCounter first, second;
};

// The question about unsaved projections comes before any other step. A cancel there ends the
// switch without a message, with the same database object still in place and CheckSaveChanges as
// the one call the projections window received.
TEST_F(LeagueSwitchTest, ACancelledSaveOfTheProjectionsChangesNothing)
{
    projections.cancelSave = true;
    const db::DatabaseRef before = gLeagueDb;
    MainModule::SwitchLeague(dataFile("Other-f.mdb"), "Other", false);
    EXPECT_EQ(gLeagueDb, before);
    EXPECT_EQ(AppDefaults().leagueName(), "Quorvantel");
    EXPECT_EQ(projections.calls, QStringList({"CheckSaveChanges"}));
    EXPECT_EQ(first.calls, 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LeagueSwitchTest, ADamagedLeagueIsRefusedAndTheOpenLeagueStaysOpen)
{
    {
        // The damage is written through a connection of its own, closed before the switch reads
        // the file.
        db::DatabaseRef other = db::Database::Open(dataFile("Other-f.mdb"));
        other->Execute("update Teams set budget='lots' where teamNumber=3");
        other->Close();
    }
    const db::DatabaseRef before = gLeagueDb;
    MainModule::SwitchLeague(dataFile("Other-f.mdb"), "Other", false);
    EXPECT_EQ(messages.prompts(), QStringList({"The league file " + dataFile("Other-f.mdb") +
                                               " cannot be opened: the team \"Team 3\" has the budget \"lots\", not a number "
                                               "from 0 to 100000000. Nothing of it was opened."}));
    EXPECT_EQ(gLeagueDb, before);
    EXPECT_TRUE(gLeagueDb->IsOpen());
    EXPECT_EQ(AppDefaults().CustomDbName(), dataFile("customfdb.mdb"));
    EXPECT_EQ(AppDefaults().leagueName(), "Quorvantel");
    EXPECT_EQ(first.calls, 0);
    // No Freeze follows CheckSaveChanges: the league file is checked before the projections window
    // is touched, so a refusal has nothing to undo there.
    EXPECT_EQ(projections.calls, QStringList({"CheckSaveChanges"}));
    EXPECT_FALSE(gSwitchingLeague);
}

TEST_F(LeagueSwitchTest, TheOpenLeagueIsRefusedUnlessForced)
{
    // Holding the first database object makes the comparisons below meaningful: equal means the
    // league was left alone, different means it was opened anew even though the path is the same.
    const db::DatabaseRef before = gLeagueDb;
    MainModule::SwitchLeague(dataFile("customfdb.mdb"), "Quorvantel", false);
    EXPECT_EQ(messages.prompts(), QStringList({"Already logged into Quorvantel"}));
    EXPECT_EQ(messages.shown[0].icon, 64);
    EXPECT_EQ(gLeagueDb, before);
    EXPECT_EQ(first.calls, 0);

    // With the last argument true the same file is opened again, and the listeners hear of it as
    // they would for another league.
    MainModule::SwitchLeague(dataFile("customfdb.mdb"), "Quorvantel", true);
    EXPECT_NE(gLeagueDb, before);
    EXPECT_EQ(first.calls, 1);
}

TEST_F(LeagueSwitchTest, AnotherLeagueOpensWithItsCaptionAHiddenBoardAndOneLeagueChangedForEachWindow)
{
    MainModule::SwitchLeague(dataFile("Other-f.mdb"), "Other", false);
    EXPECT_EQ(AppDefaults().CustomDbName(), dataFile("Other-f.mdb"));
    EXPECT_EQ(gLeagueName, "Other");
    EXPECT_EQ(caption.caption, "Tolvernfootball: Other");
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    ASSERT_TRUE(RosterBoard::Exists());
    EXPECT_FALSE(RosterBoard::Window()->Visible());
    // The order matters: the question comes first, while a cancel is still possible, and the
    // rebuilding of the window lies between Freeze and UnFreeze.
    EXPECT_EQ(projections.calls, QStringList({"CheckSaveChanges", "Freeze", "ResetSortColPositions", "FormInitialize(true)",
                                              "Maximize", "DisplayLastPlayer", "UnFreeze"}));
    EXPECT_FALSE(gSwitchingLeague);
    EXPECT_FALSE(ProcessingModule::IsProcessing());
}

TEST_F(LeagueSwitchTest, AFailingStepLeavesTheOpenLeagueOpenAndTheProgramNeitherBusyNorSwitching)
{
    bool busyDuringStep = false;
    bool switchingDuringStep = false;
    int steps = 0;
    // The hook fails on its first run and succeeds on the second, which is the return to the old
    // league. Both flags are written on each run, before the error is raised, so the values
    // checked below are those of the second run: the program is still busy and switching while it
    // goes back.
    projections.onFormInitialize = [&] {
        busyDuringStep = ProcessingModule::IsProcessing();
        switchingDuringStep = gSwitchingLeague;
        if (++steps == 1)
            rt::Raise(rt::errInvalidCall, "recalculation failed", "test");
    };
    EXPECT_NO_THROW(MainModule::SwitchLeague(dataFile("Other-f.mdb"), "Other", false));
    EXPECT_EQ(messages.prompts(), QStringList({"The league file " + dataFile("Other-f.mdb") +
                                               " could not be opened: its player values cannot be read (recalculation "
                                               "failed). The league Quorvantel stays open."}));
    EXPECT_TRUE(busyDuringStep);
    EXPECT_TRUE(switchingDuringStep);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(AppDefaults().CustomDbName(), dataFile("customfdb.mdb"));
    EXPECT_EQ(gLeagueName, "Quorvantel");
    EXPECT_TRUE(gLeagueDb && gLeagueDb->IsOpen());
    EXPECT_TRUE(RosterBoard::Exists());
    // The failed attempt and the return together announce one change, not two.
    EXPECT_EQ(first.calls, 1);
    EXPECT_FALSE(ProcessingModule::IsProcessing());
    EXPECT_FALSE(gSwitchingLeague);
    EXPECT_FALSE(projections.frozen());
    EXPECT_EQ(endCalls, 0);
}

TEST_F(LeagueSwitchTest, EachLeagueShowsItsOwnPicksAndItsBoardsInflation)
{
    // The values are recalculated headless, as without the projections window.
    gProjections = nullptr;
    ProcessingModule::SetProjections(nullptr);
    // The board file has to exist on disk before it can be copied for the other league.
    RosterBoard::CreateHidden().SaveTeams();
    // "Other" has a board of its own, with no picks.
    ASSERT_TRUE(QFile::copy(DraftModule::GetRosterFileName("Quorvantel"), DraftModule::GetRosterFileName("Other")));
    // Two quarterbacks far below their values.
    for (int32_t record : {0, 1}) {
        const int32_t id = PlayerModule::PlayerTable(0).GetPlayerId(record);
        const int16_t team = DraftModule::GetCurrentTeamNumber();
        QString slot;
        int32_t lastOpen = 0;
        bool usedFlex = false;
        // The search also fills in the slot, which DraftPlayer needs together with the row. A
        // negative row means that no place was found, hence the check before drafting.
        const int16_t row = DraftModule::FindOpenRosterRow(id, team, "QB", slot, false, lastOpen, usedFlex);
        ASSERT_GE(row, 0);
        ASSERT_TRUE(DraftModule::DraftPlayer(nullptr, row, team, slot, id, -1, 1, false, QString()));
    }
    // The list is rebuilt from the open league before its count is read. The count can be below
    // zero, which is taken as no picks.
    const auto picks = [] {
        DraftModule::GetRosterList();
        return std::max(gRosterListCount, 0);
    };
    ASSERT_EQ(picks(), 2);
    InflationModule::CalcInflation(RosterBoard::Grid());
    const double inflation = Inflation().overall;
    // With an inflation of zero the comparisons at the end would also pass for a value that was
    // merely reset.
    ASSERT_NE(inflation, 0);

    MainModule::SwitchLeague(dataFile("Other-f.mdb"), "Other", false);
    EXPECT_EQ(picks(), 0);
    MainModule::SwitchLeague(dataFile("customfdb.mdb"), "Quorvantel", false);
    EXPECT_EQ(picks(), 2);
    // The teams' money, as the Drafting window's Max Bid shows it.
    for (const TeamRef& team : League().GetFantasyTeams())
        EXPECT_GT(team->MaxBid(), 0) << team->name().toStdString();
    // The value is checked twice, in memory and in the reopened league's own table, because either
    // could still hold the other league's figure.
    EXPECT_DOUBLE_EQ(Inflation().overall, inflation);
    EXPECT_DOUBLE_EQ(rt::CDbl(GenericDb::QueryValue(gLeagueDb, "select overall from Inflation")), inflation);
}

// A league whose save reset its draft and stopped before it drafted its keeper again (its board
// file put in place, empty): the switch to it finds the keeper on his pick, in the rosters table
// and on the board.
TEST_F(LeagueSwitchTest, TheSwitchDraftsTheKeepersAStoppedResetLeftUndrafted)
{
    RosterBoard::CreateHidden().SaveTeams();
    ASSERT_TRUE(QFile::copy(DraftModule::GetRosterFileName("Quorvantel"), DraftModule::GetRosterFileName("Other")));
    // The keeper is written into the table alone, with no pick for him in the copied board file,
    // so the switch has to draft him.
    db::Database::Open(dataFile("Other-f.mdb"))->Execute("update DraftOrder set keeperId = 1192 where draftOrder = 3");

    MainModule::SwitchLeague(dataFile("Other-f.mdb"), "Other", false);
    expectKeeperOnHisPick(1192, 3);
}

}  // namespace
