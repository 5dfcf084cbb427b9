/*
 * Runs mock drafts on a test league and checks what they leave behind: rosters, the drafted list,
 * the window's controls, events and messages. The fixture sets up a league that the code under
 * test reaches through globals such as League(), gRosterList and gPlayerTypeMap, so it has to
 * exist before a presenter or a run is made. The usual path is runDraft: load the window, switch
 * the question to the user off, start, then look at the results. Message boxes are scripted:
 * answers are queued before the call that asks, and the prompts shown are collected for the
 * checks. Later tests spoil the shared state on purpose, by freezing players, emptying the type
 * map or removing a count key, to reach the messages that end a run early.
 */
#include "mockdraft/MockDraftPresenter.h"

#include "draft/CurrentPick.h"
#include "draft/DraftPicks.h"
#include "draft/DraftWindows.h"
#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "draft/SlotFinder.h"
#include "draft/TeamBudgets.h"
#include "draft/TeamSlots.h"
#include "league/DraftMoney.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "mockdraft/BestPlayerChooser.h"
#include "mockdraft/MockCandidates.h"
#include "mockdraft/MockDraftRun.h"
#include "mockdraft/PositionCaps.h"
#include "MockDraftLeague.h"
#include "platform/grid/GridFile.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

namespace {

// Read from the league on each call, so it follows the fixture in use: 12 in the football league
// most checks rely on, 10 after tenUnevenTeams.
int32_t teams() { return rt::CLng(League().val(QStringLiteral("NumberTeams"))); }

// Every team's roster slots filled.
bool everyTeamFull()
{
    // Team numbers count from 1, so the last team is teams() itself.
    for (int32_t team = 1; team <= teams(); ++team)
        if (!DraftModule::IsTeamFull(team))
            return false;
    return true;
}

// Counts the requests to sort the projections lists again.
class ListSorts : public DraftWindows {
public:
    // The object registers itself and its destructor sets the windows to null, not back to an
    // earlier object. Keep one alive at a time, or the first to go leaves the other unregistered.
    ListSorts() { SetDraftWindows(this); }
    ~ListSorts() override { SetDraftWindows(nullptr); }
    void SortProjections() override { ++sorts; }
    int sorts = 0;
};

// A run with "Ask" off, as the window's Start button starts it, paused after that many progress
// steps (-1: the whole draft); the rosters table after it.
QStringList runDraft(MockDraftLeague& fixture, MockDraftPresenter& window, int pauseAfter = -1)
{
    // Load reads the stored options into the window, so the change to askMe has to come after it.
    window.Load();
    window.CheckBoxChanged(MockDraftPresenter::askMe, 0);
    fixture.progress.pauseAfter = pauseAfter;
    // StartStop comes back when the run has ended or paused, so the rosters can be read right
    // after it.
    window.StartStop();
    return fixture.rosters();
}

// One complete draft is looked at from several sides: the rosters table, the PlayerDrafted events,
// the roster board, the drafted list and the progress bar. A pick that reached one of them but not
// the others shows up as a difference in the counts.
TEST(MockDraftRunTest, AWholeDemoDraftFillsEveryTeamThroughTheDraftEngine)
{
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    DraftedCounter counter;
    ListSorts lists;
    MockDraftPresenter window;
    const QStringList rows = runDraft(fixture, window);
    EXPECT_EQ(lists.sorts, 1) << "the values changed: the lists are sorted again";
    // The league's own draft order gives the expected number of picks; 192 is 12 teams with 16
    // roster slots.
    const int32_t picks = int32_t(League().GetDraftOrder().size());
    EXPECT_EQ(picks, 192);
    EXPECT_EQ(rows.size(), picks);
    EXPECT_EQ(counter.drafted, picks) << "one PlayerDrafted per pick";
    EXPECT_TRUE(everyTeamFull());
    EXPECT_EQ(fixture.picksOutOfTurn(), 0);
    EXPECT_TRUE(fixture.league.messages.shown.empty()) << fixture.league.messages.prompts().join(" / ").toStdString();
    const double minBid = rt::CDbl(League().val(QStringLiteral("MinBidValue")));
    for (double cost : counter.costs)
        EXPECT_GE(cost, minBid);
    // Row 0 is the header, so the list has one row more than there are picks and the first pick is
    // in row 1.
    EXPECT_EQ(window.fgDrafted().Rows(), picks + 1);
    EXPECT_EQ(window.fgDrafted().TextMatrix(1, 1), "R1 P1");
    EXPECT_EQ(window.controls().startStopCaption, "Start Mock Draft");
    EXPECT_FALSE(window.controls().startEnabled) << "no pick is left";
    EXPECT_TRUE(window.controls().buttonsEnabled);
    EXPECT_FALSE(window.mockRunning());
    EXPECT_FALSE(fixture.progress.Running());
    // The progress bar shows the pick within the round of the number of teams, round after round.
    ASSERT_EQ(fixture.progress.fractions.size(), size_t(picks));
    for (int32_t i = 0; i < picks; ++i)
        EXPECT_NEAR(fixture.progress.fractions[size_t(i)], double(i % teams() + 1) / teams(), 1e-9) << "pick " << i + 1;

    // A run asked for all the same.
    window.StartStop();
    // The call goes past the disabled button. StartStop has to notice by itself that the draft is
    // over, say so and leave the rosters as they are.
    EXPECT_EQ(fixture.league.messages.prompts(), QStringList{"Draft is already complete"});
    EXPECT_EQ(fixture.rosters().size(), picks);
}

// The first open row of the team's block with the label.
int32_t openRow(int32_t team, const QString& label)
{
    // Column 0 holds the slot label of the whole row, while the player cell depends on the team,
    // so one row can be taken for one team and open for another. A slot counts as open while its
    // player cell is empty. The result is -1 when the team has no open slot with that label.
    const grid::GridModel& board = *RosterBoard::Grid();
    for (int32_t row = DraftModule::kFirstSlotRow; row < board.Rows(); ++row)
        if (board.TextMatrix(row, 0) == label &&
            board.TextMatrix(row, DraftModule::GetRosterCol(team, DraftModule::fieldPlayer)).isEmpty())
            return row;
    return -1;
}

// The three buys on the board and 189 picks of the run together make the 192 rows. The buys leave
// the draft at pick 1, so the run starts at the top of the order with teams 3 and 4 already
// holding players, and still has to fill every team without a message.
TEST(MockDraftRunTest, PlayersBoughtOutOfTurnBeforeTheRunLeaveEveryTeamItsPicks)
{
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    // Round 1 pick 1, My Team up: buys for teams 3, 4 and 3, as entered on the board.
    int32_t record = 0;
    for (int32_t team : {3, 4, 3}) {
        // The record number goes up with each buy, so three different players are bought. openRow
        // is asked again each time as well: by the second buy for team 3 its first Reserve row is
        // taken, and the next one is needed.
        const int32_t id = PlayerModule::PlayerTable(0).GetPlayerId(record++);
        QString slot = QStringLiteral("Reserve");
        ASSERT_TRUE(DraftModule::DraftPlayer(nullptr, openRow(team, slot), team, slot, id, -1, 5, false, QString()));
    }
    EXPECT_EQ(DraftModule::GetCurrentPickNumber(), 1);
    MockDraftPresenter window;
    const QStringList rows = runDraft(fixture, window);
    EXPECT_EQ(rows.size(), 192);
    EXPECT_TRUE(everyTeamFull());
    EXPECT_TRUE(fixture.league.messages.shown.empty()) << fixture.league.messages.prompts().join(" / ").toStdString();
}

// Starting at pick 3 leaves 190 of the 192 picks. Picks 1 and 2 belonged to My Team and Team 2, so
// these two end with one open slot each, and the message has to name exactly them.
TEST(MockDraftRunTest, ADraftOrderUsedUpWithTeamsShortSaysWhichTeamsAreShort)
{
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    // Picks 1 and 2 were skipped by an out-of-turn pick that went ahead in the order.
    DraftModule::SetDraftPosition(-1, 3);
    MockDraftPresenter window;
    const QStringList rows = runDraft(fixture, window);
    EXPECT_EQ(rows.size(), 190);
    const QString expected = QStringLiteral(
        "The draft order has no picks left, but these teams still have open roster slots: My Team (1 open), "
        "Team 2 (1 open).\r\n\r\nFill them on the roster board, or clear the draft and run it again.");
    EXPECT_EQ(fixture.league.messages.prompts(), QStringList{expected});
    // Cleared so that the next comparison sees just what the second start says. With open slots
    // left, that start must repeat the shortage and not call the draft complete.
    fixture.league.messages.shown.clear();
    window.StartStop();
    EXPECT_EQ(fixture.league.messages.prompts(), QStringList{expected}) << "not \"Draft is already complete\"";
}

// A team left with less than the minimum bid can buy nobody: its picks pass, every other team is
// filled, and the message names that team and its money instead of blaming the roster.
TEST(MockDraftRunTest, ATeamThatCannotPayTheMinimumBidIsPassedAndNamedWithItsMoney)
{
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    ASSERT_TRUE(DraftModule::IsAuctionDraft());
    const double minBid = rt::CDbl(League().val(QStringLiteral("MinBidValue")));
    // The team is left with $0.24 below, which stops it from buying only if the minimum bid is
    // higher than that.
    ASSERT_GT(minBid, 0.24);
    const TeamRef broke = League().TeamFromTeamNumber(2);
    ASSERT_TRUE(broke);
    QString slot = QStringLiteral("Reserve");
    const int32_t id = PlayerModule::PlayerTable(0).GetPlayerId(0);
    // One player bought for all but $0.24 of the budget fills one of the team's 16 slots, so 15
    // stay open with no money to fill them.
    ASSERT_TRUE(DraftModule::DraftPlayer(nullptr, openRow(2, slot), 2, slot, id, -1, broke->budget() - 0.24, false,
                                         QString()));
    MockDraftPresenter window;
    const QStringList rows = runDraft(fixture, window);
    // The bought player is among the rows, so 192 - 15 = 177 are expected: 11 full teams of 16 and
    // the one player of team 2.
    EXPECT_EQ(rows.size(), 192 - 15);
    // Comparing with team != 2 checks both directions: team 2 must not be full, and the others
    // must be.
    for (int32_t team = 1; team <= teams(); ++team)
        EXPECT_EQ(DraftModule::IsTeamFull(team), team != 2) << team;
    // A whole minimum bid appears in the message without decimals, another one with two: 1 reads
    // "1" and 0.5 reads "0.50".
    const QString minText = minBid == std::round(minBid) ? QString::number(minBid, 'f', 0) : QString::number(minBid, 'f', 2);
    const QString expected =
        QStringLiteral("The mock draft made every pick it could, but these teams have less money left than the minimum "
                       "bid of $") +
        minText + QStringLiteral(" and cannot fill their open roster slots: ") + broke->name() +
        QStringLiteral(" ($0.24 left, 15 open).\r\n\r\nLower the minimum bid or raise those budgets, or fill the "
                       "slots on the roster board.");
    EXPECT_EQ(fixture.league.messages.prompts(), QStringList{expected});

    // No money left reads "$0" in the list of picks, not a lone "$".
    grid::GridModel& list = window.fgDrafted();
    // The zero is written into the first pick's row by hand, so the check depends on how the
    // column displays a value and not on the figures the run happened to produce.
    for (const char* key : {"Max Bid", "EAV$"}) {
        const int col = list.ColIndex(QLatin1String(key));
        ASSERT_GE(col, 0) << key;
        list.SetTextMatrix(1, col, QStringLiteral("$0"));
        EXPECT_EQ(list.DisplayText(1, col).left(2), "$0") << key;
    }
}

// A league as a user sets one up: ten teams with budgets of 300 but one of 350 and one of 200, a
// minimum bid of 2, one reserve slot and a keeper, drafted serpentine.
void tenUnevenTeams(db::Database& db)
{
    // The parameter tables carry the sport code in front of their names, so the same set-up serves
    // the football and the baseball league.
    const QString sport = Edition::SportCode();
    db.Execute(QStringLiteral("delete from Teams where teamNumber > 10"));
    db.Execute(
        QStringLiteral("update Teams set budget = case teamNumber when 4 then 350 when 5 then 200 else 300 end"));
    db.Execute(QStringLiteral("update ") + sport +
               QStringLiteral("LeagueParameters set teamCount = 10, dollarsAllowed = 300, minBidValue = 2"));
    // The one reserve slot.
    db.Execute(QStringLiteral("update ") + sport +
                   QStringLiteral("PositionParameters set maxAllowed = 1 where positionName = ?"),
               {Edition::IsBaseball() ? QStringLiteral("RZ") : QStringLiteral("RF")});
    // Summed after the reserve slot was changed above. The draft order then gets as many rounds as
    // a team has slots; with the old sum the picks and the open slots would not match.
    db::Recordset slotCount = db.OpenRecordset(QStringLiteral("select sum(maxAllowed) from ") + sport +
                                               QStringLiteral("PositionParameters"));
    const int32_t rounds = rt::CLng(slotCount[0]);
    slotCount.Close();
    // The old order was made for another number of teams and slots, so it is replaced as a whole.
    db.Execute(QStringLiteral("delete from DraftOrder"));
    // Odd rounds go from team 1 up to team 10 and even rounds back down. Round 2 pick 1, for
    // example, is overall pick (2 - 1) * 10 + 1 = 11 and goes to team 11 - 1 = 10, which also made
    // pick 10.
    for (int32_t round = 1; round <= rounds; ++round)
        for (int32_t pick = 1; pick <= 10; ++pick)
            db.Execute(QStringLiteral("insert into DraftOrder (draftOrder, roundNumber, pickNumber, fantasyTeamId) "
                                      "values (?, ?, ?, ?)"),
                       {(round - 1) * 10 + pick, round, pick, round % 2 == 1 ? pick : 11 - pick});
    // The keeper is put on the last pick team 3 has in the new order, so this has to follow the
    // inserts. An update before them would be deleted together with the old order.
    const int32_t keeper = PlayerModule::PlayerTable(0).GetPlayerId(0);
    db.Execute(QStringLiteral("update DraftOrder set keeperId = ?, keeperCost = 30 where draftOrder = (select "
                              "max(draftOrder) from DraftOrder where fantasyTeamId = 3)"),
               {keeper});
}

// Every pick costs at least the minimum bid, so a team buys a player only when the money left
// after him pays the minimum bid for each slot it still has open, also while the reserves are left
// out of the budget: the whole draft is filled.
TEST(MockDraftRunTest, EveryTeamKeepsTheMinimumBidForItsOpenSlotsAndFillsThem)
{
    // gIncludeReserves is a global that outlives the test. The destructor puts the old value back
    // even when an ASSERT leaves the test early, where an assignment at the end would be skipped.
    struct KeptSetting {
        bool includeReserves = gIncludeReserves;
        ~KeptSetting() { gIncludeReserves = includeReserves; }
    } kept;
    for (const char* sport : {"FB", "BB"}) {
        for (const bool reservesInBudget : {true, false}) {
            gIncludeReserves = reservesInBudget;
            const std::string at = std::string(sport) + (reservesInBudget ? " with reserves" : " without reserves");
            // A new league for each sport and setting, built after the global is set, so no picks
            // of the pass before are carried over.
            MockDraftLeague fixture(sport, tenUnevenTeams);
            ASSERT_TRUE(fixture.present());
            ASSERT_TRUE(DraftModule::IsAuctionDraft());
            ASSERT_EQ(teams(), 10);
            ASSERT_EQ(League().GetCountKeepers(), 1);
            MockDraftPresenter window;
            const QStringList rows = runDraft(fixture, window);
            // The keeper is one of the rows, so the full count is teams times slots and not one
            // less.
            EXPECT_EQ(rows.size(), teams() * int32_t(League().TotalStartersAndReservesCount())) << at;
            EXPECT_TRUE(everyTeamFull()) << at;
            EXPECT_TRUE(fixture.league.messages.shown.empty())
                << at << ": " << fixture.league.messages.prompts().join(" / ").toStdString();
        }
    }
}

// Gives the first player of table 0 to the team with pick 1, at a cost of 30. The rosters then
// hold one entry before a mock draft has started.
void keeperAtTheFirstPick(db::Database& db)
{
    db.Execute(QStringLiteral("update DraftOrder set keeperId = ?, keeperCost = 30 where draftOrder = 1"),
               {PlayerModule::PlayerTable(0).GetPlayerId(0)});
}

// The start button says what it will do: it starts a mock while only keepers are listed, resumes
// one under way, and has nothing to do once no pick is left; a new window says the same.
TEST(MockDraftRunTest, TheStartButtonSaysWhatItWillDo)
{
    MockDraftLeague fixture("BB", keeperAtTheFirstPick);
    ASSERT_TRUE(fixture.present());
    ASSERT_EQ(fixture.rosters().size(), 1) << "the keeper";
    // Puts the caption and the enabled state into one text, so a single comparison checks both.
    const auto button = [](const MockDraftPresenter& w) {
        return w.controls().startStopCaption + (w.controls().startEnabled ? "" : " (disabled)");
    };
    // A new window knows nothing of what the old one did. If both show the same caption, it comes
    // from the state of the league and not from something the first window remembers.
    const auto newWindow = [&] {
        MockDraftPresenter fresh;
        fresh.Load();
        return button(fresh);
    };
    MockDraftPresenter window;
    window.Load();
    EXPECT_EQ(button(window), "Start Mock Draft") << "only the keeper listed";
    window.CheckBoxChanged(MockDraftPresenter::askMe, 0);
    // The run stops after three progress steps, which leaves mock picks on the rosters besides the
    // keeper. That is what turns the caption from Start to Resume.
    fixture.progress.pauseAfter = 3;
    window.StartStop();
    EXPECT_EQ(button(window), "Resume Mock Draft") << "paused";
    EXPECT_EQ(newWindow(), "Resume Mock Draft") << "paused";

    fixture.progress.pauseAfter = -1;
    window.StartStop();
    ASSERT_TRUE(everyTeamFull());
    EXPECT_EQ(button(window), "Start Mock Draft (disabled)") << "completed";
    EXPECT_EQ(newWindow(), "Start Mock Draft (disabled)") << "completed";

    // ClearDraft asks while it runs, so the answer has to be queued beforehand; 6 counts as Yes
    // and 7 as No in these tests.
    fixture.league.messages.answer(6);
    window.ClearDraft();
    // Clearing brings the keeper back, so the rosters are not empty afterwards. The button must
    // not take that one entry for a mock draft under way.
    ASSERT_EQ(fixture.rosters().size(), 1) << "the keeper drafted again";
    EXPECT_EQ(button(window), "Start Mock Draft") << "cleared";
    EXPECT_EQ(newWindow(), "Start Mock Draft") << "cleared";
}

// The first fixture and window are gone before the second pair is made, so both drafts start from
// a newly set up league. The rows are compared in order: another choice, price or sequence
// anywhere in the draft fails the test.
TEST(MockDraftRunTest, TheSameLeagueDraftsTheSameRostersAgain)
{
    QStringList first;
    {
        MockDraftLeague fixture;
        ASSERT_TRUE(fixture.present());
        MockDraftPresenter window;
        first = runDraft(fixture, window);
    }
    MockDraftLeague fixture;
    MockDraftPresenter window;
    const QStringList second = runDraft(fixture, window);
    // Without this check two empty lists would count as equal.
    ASSERT_EQ(first.size(), 192);
    EXPECT_EQ(first, second);
}

TEST(MockDraftRunTest, PauseEndsTheRunAfterThePickAndResumeGoesOnFromTheLeaguesPick)
{
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    DraftedCounter counter;
    MockDraftPresenter window;
    runDraft(fixture, window, 7);
    // Seven picks give seven events and eight list rows with the header, and the league's
    // draftPosition stands at 8, the pick to be made next.
    EXPECT_EQ(counter.drafted, 7);
    EXPECT_EQ(window.fgDrafted().Rows(), 8);
    EXPECT_EQ(window.controls().startStopCaption, "Resume Mock Draft");
    EXPECT_TRUE(window.controls().buttonsEnabled);
    EXPECT_EQ(window.controls().txtRound, QString::number(DraftModule::GetCurrentRound()));
    // Despite its name, txtPick shows the number of the team whose turn it is, not a pick number.
    EXPECT_EQ(window.controls().txtPick, QString::number(DraftModule::GetCurrentTeamNumber()));
    EXPECT_EQ(rt::CLng(League().val(QStringLiteral("draftPosition"))), 8);
    // The run saves the board file once, at its end: it holds every pick made.
    grid::GridModel saved;
    grid::GridFile::Load(saved, DraftModule::CurrentRosterFileName());
    const grid::GridModel& board = *RosterBoard::Grid();
    // The loops below run over the size of the board, so a saved grid of another size has to stop
    // the test before its cells are read.
    ASSERT_EQ(saved.Rows(), board.Rows());
    ASSERT_EQ(saved.Cols(), board.Cols());
    for (int row = 0; row < board.Rows(); ++row)
        for (int col = 0; col < board.Cols(); ++col)
            ASSERT_EQ(saved.TextMatrix(row, col), board.TextMatrix(row, col)) << row << "," << col;

    fixture.progress.pauseAfter = -1;
    fixture.progress.fractions.clear();
    window.StartStop();
    // The counter went on from 7, so 192 means the resumed run made the remaining 185 picks and
    // repeated none of the first seven.
    EXPECT_EQ(counter.drafted, 192);
    EXPECT_TRUE(everyTeamFull());
}

// Five picks of a run, in the window's drafted list.
class FiveMockPicksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps GoogleTest from running the test body, so the tests below
        // can count on five picks and six list rows.
        ASSERT_TRUE(fixture.present());
        runDraft(fixture, window, 5);
        ASSERT_EQ(list.Rows(), 6);
    }

    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse: the window needs the league, and list is a reference into the window.
    MockDraftLeague fixture;
    MockDraftPresenter window;
    grid::GridModel& list = window.fgDrafted();
};

TEST_F(FiveMockPicksTest, AnUndonePickLeavesTheListAndEveryOtherRowKeepsItsMaxBid)
{
    // Column 4 holds the player's name and column 10 his team's max bid. The figures are kept by
    // name because the rows below the undone pick move up, so a row number no longer means the
    // same pick.
    std::map<QString, QString> maxBids;
    for (int row = 1; row < list.Rows(); ++row)
        maxBids[list.TextMatrix(row, 4)] = list.TextMatrix(row, 10);
    const QString undone = list.TextMatrix(2, 4);
    // gRosterList counts from 0 and the list has its header in row 0, so entry 1 is list row 2,
    // the player remembered above. The test does not tell the window about the undo; the window
    // has to take the row out by itself.
    DraftModule::UndraftPlayer(nullptr, gRosterList[1].playerId);
    ASSERT_EQ(list.Rows(), 5);
    for (int row = 1; row < list.Rows(); ++row) {
        EXPECT_NE(list.TextMatrix(row, 4), undone);
        EXPECT_EQ(list.TextMatrix(row, 10), maxBids[list.TextMatrix(row, 4)]) << row;
    }
}

// An undone pick made again, at another price, shows its team's figure after the new pick.
TEST_F(FiveMockPicksTest, AnUndonePickMadeAgainShowsTheFigureOfItsNewPick)
{
    const int maxBid = list.ColIndex("Max Bid");
    const QString before = list.TextMatrix(5, maxBid);
    // A copy and not a reference, because undoing the pick takes the entry out of gRosterList
    // while its player, team and cost are still needed.
    const RosterListEntry last = gRosterList[4];
    DraftModule::UndraftPlayer(nullptr, last.playerId);
    ASSERT_EQ(list.Rows(), 5);
    int32_t type = -1, record = -1;
    QString position, slot;
    // DraftPlayer needs a board row and a slot. The player's position is looked up first, and from
    // it the search finds a row that is open to him now that his pick is undone.
    PlayerModule::GetPlayerLocation(last.playerId, type, position, record);
    int32_t lastOpenRow = -1;
    bool usedFlex = false;
    const int32_t row = DraftModule::FindOpenRosterRow(last.playerId, last.teamNumber, position, slot, false,
                                                       lastOpenRow, usedFlex);
    ASSERT_GE(row, 0);
    // The same player goes to the same team for $7 more. That leaves the team with less money, so
    // a max bid kept from the first pick would be wrong.
    ASSERT_TRUE(DraftModule::DraftPlayer(nullptr, row, last.teamNumber, slot, last.playerId, -1, last.cost + 7, false,
                                         QString()));
    ASSERT_EQ(list.Rows(), 6);
    ASSERT_EQ(gRosterList[4].playerId, last.playerId);
    // A window loaded now works out its figures from the league as it stands, which gives the
    // expected value without repeating the formula here.
    MockDraftPresenter fresh;
    fresh.Load();
    EXPECT_EQ(list.TextMatrix(5, maxBid), fresh.fgDrafted().TextMatrix(5, maxBid));
    EXPECT_NE(list.TextMatrix(5, maxBid), before) << "$7 more paid";
}

// A pick whose player his table no longer holds ends the list there; after an undo has shifted the
// rows up, no row still shows the player of the pick it held before.
TEST_F(FiveMockPicksTest, APickWithoutItsPlayersRecordEndsTheListAndNoPlayerShowsTwice)
{
    const QString first = list.TextMatrix(2, 4), second = list.TextMatrix(3, 4);
    const RosterListEntry missing = gRosterList[3];
    // Only the way from the player's id to his row is removed, so the fourth pick stays in
    // gRosterList while its player can no longer be looked up.
    PlayerModule::PlayerTable(missing.playerType).PlayerIdToRowMap().Remove(missing.playerId);

    DraftModule::UndraftPlayer(nullptr, gRosterList[0].playerId);
    ASSERT_EQ(list.Rows(), 5);
    EXPECT_EQ(list.TextMatrix(1, 4), first);
    EXPECT_EQ(list.TextMatrix(2, 4), second);
    // With pick 1 undone, four picks are left. Old rows 2 and 3 are now rows 1 and 2, and the pick
    // without a record falls on row 3. Row 4 has to be blank too, although the player of its pick
    // can still be found, because the list ends at the first pick it cannot show.
    for (int row = 3; row < list.Rows(); ++row)
        for (int col = 0; col < list.Cols(); ++col)
            EXPECT_TRUE(list.TextMatrix(row, col).isEmpty()) << row << ", " << col;
}

// The same question is answered twice, first with No and then with Yes. The No must leave all four
// picks in place, and the Yes must empty the rosters and bring the list, the button and the round
// box back to their state before the run.
TEST(MockDraftRunTest, ClearDraftUndoesTheMockPicksAndResetsTheWindow)
{
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    MockDraftPresenter window;
    runDraft(fixture, window, 4);
    ASSERT_EQ(fixture.rosters().size(), 4);

    fixture.league.messages.answer(7);
    window.ClearDraft();
    EXPECT_EQ(fixture.rosters().size(), 4) << "No keeps the draft";

    fixture.league.messages.answer(6);
    window.ClearDraft();
    EXPECT_TRUE(fixture.league.messages.prompts().contains("Clear current rosters for this league?"));
    EXPECT_TRUE(fixture.rosters().isEmpty());
    EXPECT_EQ(window.fgDrafted().Rows(), 1);
    // The emptied list takes the widths of a new window's, not those of the picks it showed.
    MockDraftPresenter fresh;
    fresh.Load();
    const grid::GridModel& emptied = window.fgDrafted();
    const grid::GridModel& written = fresh.fgDrafted();
    for (int col = 0; col < written.Cols(); ++col)
        EXPECT_EQ(emptied.ColWidth(col), written.ColWidth(col)) << written.ColKey(col).toStdString();
    EXPECT_EQ(window.controls().startStopCaption, "Start Mock Draft");
    EXPECT_TRUE(window.controls().txtRound.isEmpty());
    EXPECT_EQ(window.currentTeamNumber(), 1);
}

TEST(MockDraftRunTest, OptionsAreStoredAndANewWindowReadsThemBack)
{
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    {
        MockDraftPresenter window;
        window.Load();
        // Nothing stored: the defaults of an auction league.
        EXPECT_EQ(window.controls().factorCaption, "VAM Budget");
        EXPECT_EQ(window.controls().checks.at(MockDraftPresenter::askMe), 1);
        EXPECT_EQ(window.controls().checks.at(MockDraftPresenter::cheapPlayer), 0);
        EXPECT_EQ(window.controls().boxes.picks, QString::number(MockDraftPresenter::DefaultPicks()));
        EXPECT_EQ(window.controls().boxes.midTier, "35");
        EXPECT_FALSE(window.controls().vamSwitchShown) << "football never switches";
        window.ChooseFactor(QStringLiteral("ADP"));
        window.CheckBoxChanged(MockDraftPresenter::askMe, 0);
        // The two boxes are left in different ways. "12a" is typed and the box is not left before
        // the window goes, and it must not reach the store. The 50 is a number, and its box is
        // left properly, so it comes back in the next window.
        window.BoxEdited(MockDraftPresenter::Box::MidTierPicks, QStringLiteral("12a"));
        window.BoxEdited(MockDraftPresenter::Box::Picks, QStringLiteral("50"));
        window.BoxLeft(MockDraftPresenter::Box::Picks);
    }
    MockDraftPresenter window;
    window.Load();
    EXPECT_EQ(window.controls().factorCaption, "ADP");
    EXPECT_EQ(window.controls().checks.at(MockDraftPresenter::askMe), 0);
    EXPECT_EQ(window.controls().boxes.picks, "50");
    EXPECT_EQ(window.controls().boxes.midTierPicks, QString::number(MockDraftPresenter::DefaultPicks()))
        << "a text that is no number is not stored";

    window.ResetDefaults();
    EXPECT_EQ(window.controls().factorCaption, "VAM Budget");
    EXPECT_TRUE(window.controls().midTierShown);
    EXPECT_EQ(window.controls().checks.at(MockDraftPresenter::askMe), 1);
    EXPECT_EQ(window.controls().oppFactorCaption, "ADP");
    // The reset has to be stored and not just shown: this window reads the defaults although
    // nothing else was done after ResetDefaults.
    MockDraftPresenter again;
    again.Load();
    EXPECT_EQ(again.controls().factorCaption, "VAM Budget");
    EXPECT_EQ(again.controls().boxes.picks, QString::number(MockDraftPresenter::DefaultPicks()));
}

TEST(MockDraftRunTest, AStrategyBoxRefusesATextItCannotTakeOnLeavingAndKeepsItsValue)
{
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    MockDraftPresenter window;
    window.Load();
    using Box = MockDraftPresenter::Box;
    const QString picks = QString::number(MockDraftPresenter::DefaultPicks());
    // The upper limit in the message is the last pick of the draft, teams times slots, here 12 *
    // 16 = 192.
    const QString lastPick = QString::number(teams() * int32_t(League().TotalStartersAndReservesCount()));
    // The cases share one window and build on one another, so their order matters. Once 12 is
    // taken, the empty text falls back to 12 and no longer to the default of 35. A text with a
    // fraction is taken and cut, so 20.5 becomes 20.
    const struct {
        Box box;
        const char* typed;
        QString shown;      // after leaving the box
        QString message;    // empty: taken
    } cases[] = {
        {Box::MidTier, "abc", "35", R"("Select the ... VAM player" takes a whole number from 1 to 999; it stays 35.)"},
        {Box::MidTier, "0", "35", R"("Select the ... VAM player" takes a whole number from 1 to 999; it stays 35.)"},
        {Box::MidTier, "12", "12", {}},
        {Box::MidTier, "", "12", R"("Select the ... VAM player" takes a whole number from 1 to 999; it stays 12.)"},
        {Box::MidTierPicks, "-1", picks,
         R"("listed for the first ... picks" takes a whole number from 0 to )" + lastPick + "; it stays " + picks + "."},
        {Box::MidTierPicks, "20.5", "20", {}},
    };
    for (const auto& c : cases) {
        fixture.league.messages.shown.clear();
        window.BoxEdited(c.box, QString::fromLatin1(c.typed));
        window.BoxLeft(c.box);
        const QString shown = c.box == Box::MidTier ? window.controls().boxes.midTier : window.controls().boxes.midTierPicks;
        EXPECT_EQ(shown, c.shown) << c.typed;
        EXPECT_EQ(fixture.league.messages.prompts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message})
            << c.typed;
    }
    // What is stored is what the boxes took.
    MockDraftPresenter next;
    next.Load();
    EXPECT_EQ(next.controls().boxes.midTier, "12");
    EXPECT_EQ(next.controls().boxes.midTierPicks, "20");
}

TEST(MockDraftRunTest, TheUsersTurnAsksAndNoEndsTheRunWhileYesDraftsTheProposal)
{
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    // This number counts from 0, while the draft engine's team numbers count from 1, hence the + 1
    // in the checks below.
    const std::optional<int16_t> mine = League().GetMyTeamNumber();
    ASSERT_TRUE(mine.has_value());
    DraftedCounter counter;
    MockDraftPresenter window;
    window.Load();
    ASSERT_EQ(window.controls().checks.at(MockDraftPresenter::askMe), 1);
    // No ends the run at the first question. By then the teams ahead of the user have made their
    // picks, which may be none if his team opens the draft; the caption check further down covers
    // both cases.
    fixture.league.messages.answer(7);
    window.StartStop();
    // The picks before the user's: one per team ahead of him in round 1.
    ASSERT_EQ(fixture.league.messages.shown.size(), 1u);
    const auto& question = fixture.league.messages.shown[0];
    EXPECT_EQ(question.style, 3);
    EXPECT_TRUE(question.prompt.startsWith("It's your turn! \r\nThe next best player for you is "));
    EXPECT_TRUE(question.prompt.endsWith("\r\n\r\nDo you want to draft this player?"));
    EXPECT_EQ(DraftModule::GetCurrentTeamNumber(), *mine + 1);
    const int made = counter.drafted;
    // Resumed only once a pick was made.
    EXPECT_EQ(window.controls().startStopCaption, made > 0 ? "Resume Mock Draft" : "Start Mock Draft");

    // Yes: the player offered is the one drafted.
    fixture.league.messages.answer(6);
    fixture.league.messages.answer(2);
    window.StartStop();
    // The prompts add up over the runs: entry 0 is the question answered with No, entry 1 the one
    // answered with Yes. The name is what stands between " is " and " (" in the prompt.
    const QString offered = fixture.league.messages.shown[1].prompt.section(" is ", 1).section(" (", 0, 0);
    ASSERT_GT(counter.drafted, made);
    // The list has a header row and made earlier picks, so the player offered must be in row made
    // + 1.
    EXPECT_EQ(window.fgDrafted().TextMatrix(made + 1, 4), offered);
    EXPECT_EQ(fixture.picksOutOfTurn(), 0);

    // Yes to every question: the whole draft, each pick by its own team.
    for (int i = 0; i < 40; ++i)
        fixture.league.messages.answer(6);
    window.StartStop();
    EXPECT_EQ(counter.drafted, 192);
    EXPECT_EQ(fixture.picksOutOfTurn(), 0);
}

TEST(MockDraftRunTest, OpponentsTakeTheLowestAdpAndTheNotFoundRecordIsKnown)
{
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    DraftModule::UpdateAllTeamBudgets();
    PositionCaps caps;
    StrategyBoxes boxes{QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("35")};
    const ChooserOptions options{QStringLiteral("VAM"), true, true};
    const kv::FastDicPtr counts = DraftModule::GetPositionCounts();
    // Team 1 holds nobody: the first of every undrafted player by ADP fits.
    MockCandidates all;
    // The filter accepts every position, so the expected players come from the full list of
    // undrafted players and not from the chooser's own narrowing.
    all.Collect(false, [](const QString&) { return true; });
    const PlayerS& c = MockCandidates::Layout();
    // With true the lowest value comes first, with false the highest, because a low ADP and a high
    // VAM are the better ones. The result holds places in the collected list, from which Number
    // then reads the player's id.
    const IndexVector byAdp = all.SortByField(c.GetADPCol(), true);
    const int32_t lowest = int32_t(all.Number(byAdp[0], c.GetPlayerIdCol()));
    const BestPlayerType best = BestPlayerChooser::ChooseBestPlayer(1, QStringLiteral("ADP"), options, boxes, counts, caps);
    EXPECT_EQ(best.playerId, lowest);
    EXPECT_GE(best.posInRoster, 0);
    EXPECT_FALSE(best.draftedPos.isEmpty());

    const BestPlayerType vam = BestPlayerChooser::ChooseBestPlayer(1, QStringLiteral("VAM"), options, boxes, counts, caps);
    const IndexVector byVam = all.SortByField(c.GetVAMCol(), false);
    EXPECT_EQ(vam.playerId, int32_t(all.Number(byVam[0], c.GetPlayerIdCol())));

    // The record for "nobody found" carries the worst score for its factor: 1000 for ADP, where
    // the lowest wins, and -1000 for VAM, where the highest wins. Its -1 for type and roster row
    // and its player id of 0 are the marks a caller can test for.
    for (const char* factor : {"ADP", "VAM"}) {
        const BestPlayerType none = BestPlayerType::NotFound(QString::fromLatin1(factor));
        EXPECT_EQ(none.playerType, -1);
        EXPECT_EQ(none.posInRoster, -1);
        EXPECT_EQ(none.playerId, 0);
        EXPECT_EQ(none.bestPlayerSoFar, 0);
        EXPECT_EQ(none.eav, 1e8);
        EXPECT_EQ(none.DiffToMinBid, 1000);
        EXPECT_EQ(none.score, QLatin1String(factor) == QLatin1String("ADP") ? 1000 : -1000);
    }
}

TEST(MockDraftRunTest, AComputerTeamWithNobodyLeftEndsTheDraftAtItsLastPickOnly)
{
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    // Nobody is left to choose: every player is frozen.
    for (int16_t type = 0; type < gPlayerTypeCount; ++type) {
        PlayerS& table = PlayerModule::PlayerTable(type);
        const int frozen = table.GetFrozenCol();
        ASSERT_GE(frozen, 0);
        for (int32_t record = 0; record < table.rows(); ++record)
            table.SetTextMatrixRawRow(record, frozen, QStringLiteral("1"));
    }
    const int32_t lastPick = teams() * int32_t(League().TotalStartersAndReservesCount());
    // The same lack of players is reported in two ways. At the last pick, 12 * 16 = 192, it is the
    // normal end of the draft; at pick 5 it is an early end.
    const struct {
        int32_t pick;
        const char* message;
    } cases[] = {
        {lastPick, "Mock Draft is completed"},
        {5, "The auto draft ended early with a few remaining players to be drafted."},
    };
    RunningWindow window;
    for (const auto& c : cases) {
        DraftModule::SetDraftPosition(-1, c.pick);
        ASSERT_EQ(DraftModule::GetCurrentPickNumber(), c.pick);
        // Each case gets its own run, so nothing counted for the first pick is carried into the
        // second. AutoDraftForTeam returns false because no pick was made.
        MockDraftRun run(nullptr, window);
        fixture.league.messages.shown.clear();
        EXPECT_FALSE(run.AutoDraftForTeam(DraftModule::GetCurrentTeamNumber(), QStringLiteral("ADP")));
        ASSERT_EQ(fixture.league.messages.shown.size(), 1u) << c.pick;
        EXPECT_TRUE(fixture.league.messages.shown[0].prompt.startsWith(QLatin1String(c.message)))
            << fixture.league.messages.shown[0].prompt.toStdString();
    }
    EXPECT_TRUE(fixture.rosters().isEmpty());
}

// Spoils the draft once that many picks are made.
class SpoilAfter : public AppEventListener {
public:
    SpoilAfter(int picks, std::function<void()> spoil) : picks_(picks), spoil_(std::move(spoil)) {}
    void PlayerDraftedEvent(AppEventClass&) override
    {
        // The test is for equality, so the spoil runs once, inside the event of that very pick.
        // The pick itself is already made, and the next one is the first to meet the spoiled
        // league.
        if (++made_ == picks_)
            spoil_();
    }

private:
    int picks_;
    std::function<void()> spoil_;
    int made_ = 0;
};

// What the Drafting window shows when the first message comes.
class WindowAtMessage : public ScriptedMessageService {
public:
    explicit WindowAtMessage(MockDraftPresenter& window) : window_(window) {}
    int16_t ShowMessage(const QString& prompt, int32_t style, const QString& title, int32_t icon) override
    {
        // The window is read before the base class handles the message, so the values are those
        // the user would see when the message comes up.
        note();
        return ScriptedMessageService::ShowMessage(prompt, style, title, icon);
    }
    void SystemMessage(const QString& prompt, const QString& title) override
    {
        note();
        ScriptedMessageService::SystemMessage(prompt, title);
    }

    // The -1 means that no message has come yet. After the first one the value is 0 or more, and
    // note() leaves the recorded values alone from then on.
    int listedPicks = -1;
    QString round, team;

private:
    void note()
    {
        if (listedPicks >= 0)
            return;
        // The header row is not a pick, so it is taken off the count.
        listedPicks = window_.fgDrafted().Rows() - 1;
        round = window_.controls().txtRound;
        team = window_.controls().txtPick;
    }
    // Held by reference, so the window has to outlive this object. The test declares it after the
    // window for that reason.
    MockDraftPresenter& window_;
};

// Marks the players of all tables as frozen, which leaves the chooser nobody to offer. It takes no
// arguments so that it fits the function pointer in the table of cases below.
void freezeEveryone()
{
    for (int16_t type = 0; type < gPlayerTypeCount; ++type) {
        PlayerS& table = PlayerModule::PlayerTable(type);
        for (int32_t record = 0; record < table.rows(); ++record)
            table.SetTextMatrixRawRow(record, table.GetFrozenCol(), QStringLiteral("1"));
    }
}

// A message that ends a run finds the window showing every pick made, even when the picks came
// faster than the window paints.
TEST(MockDraftRunTest, AMessageThatEndsTheRunComesAfterTheWindowShowsItsPicks)
{
    // The picks are counted from firstPick. The baseball case starts at 273, makes picks 273 to
    // 275, and meets the freeze at 276, the last one. The last case needs a lambda without
    // captures, since only such a lambda converts to a plain function pointer.
    const struct {
        const char* sport;
        int32_t firstPick;
        int picks;  // made before the spoil
        void (*spoil)();
        const char* message;
    } cases[] = {
        {"FB", 1, 3, freezeEveryone, "The auto draft ended early"},
        // Pick 24 is the user's: My Team opens the serpentine order of 12 teams.
        {"FB", 1, 23, freezeEveryone, "There are not enough players of a particular type"},
        // The last pick of the draft is a computer team's.
        {"BB", 273, 3, freezeEveryone, "Mock Draft is completed"},
        {"FB", 1, 5, [] { gPlayerTypeMap.RemoveAll(); }, "The draft engine did not take the pick of "},
    };
    for (const auto& c : cases) {
        MockDraftLeague fixture(c.sport);
        ASSERT_TRUE(fixture.present());
        DraftModule::SetDraftPosition(-1, c.firstPick);
        MockDraftPresenter window;
        window.Load();
        window.CheckBoxChanged(MockDraftPresenter::askMe, 0);
        SpoilAfter spoil(c.picks, c.spoil);
        // Messages are now recorded here and not in the fixture's own service, so the checks below
        // read messages.shown.
        WindowAtMessage messages(window);
        {
            // The pace applies to this run alone: the block ends it before the checks.
            PaceOf onePace(3600 * 1000);
            window.StartStop();
        }
        ASSERT_EQ(messages.shown.size(), 1u) << c.message;
        EXPECT_TRUE(messages.shown[0].prompt.startsWith(QLatin1String(c.message)))
            << messages.shown[0].prompt.toStdString();
        EXPECT_EQ(fixture.rosters().size(), c.picks) << c.message;
        // The number of rows seen when the message came has to equal the picks made. If the window
        // had still been waiting to paint, it would show fewer.
        EXPECT_EQ(messages.listedPicks, c.picks) << c.message;
        EXPECT_EQ(messages.round, QString::number(DraftModule::GetCurrentRound())) << c.message;
        EXPECT_EQ(messages.team, QString::number(DraftModule::GetCurrentTeamNumber())) << c.message;
    }
}

// A pick the draft engine does not take ends the run with a message naming that pick, for the
// user's team as for a computer team; it is not a shortage of players.
TEST(MockDraftRunTest, APickTheEngineRefusesEndsTheRunSayingSo)
{
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    const std::optional<int16_t> mine = League().GetMyTeamNumber();
    ASSERT_TRUE(mine.has_value());
    const int16_t myTeamId = League().TeamIdFromTeamNumber(int16_t(*mine + 1));
    int32_t myPick = -1, otherPick = -1;
    for (const DraftPickRef& pick : League().GetDraftOrder()) {
        // The reference decides which variable is filled, so one loop finds both picks. Since -1
        // means not found yet, each keeps the first pick of its kind and later ones do not
        // overwrite it.
        int32_t& found = pick->teamId == myTeamId ? myPick : otherPick;
        if (found < 0)
            found = pick->draftOrder;
    }
    ASSERT_GT(myPick, 0);
    ASSERT_GT(otherPick, 0);
    // The engine finds none of the chosen players: their ids have no player type any more.
    gPlayerTypeMap.RemoveAll();
    RunningWindow window;
    for (const int32_t pick : {myPick, otherPick}) {
        DraftModule::SetDraftPosition(-1, pick);
        MockDraftRun run(nullptr, window);
        fixture.league.messages.shown.clear();
        run.RunMockDraft();
        ASSERT_EQ(fixture.league.messages.shown.size(), 1u) << pick;
        const QString& said = fixture.league.messages.shown[0].prompt;
        EXPECT_TRUE(said.startsWith("The draft engine did not take the pick of ")) << said.toStdString();
        // Without a known type the chosen player is refused by the engine, although there are
        // players enough. The wrong message would send the user looking for a shortage that does
        // not exist.
        EXPECT_FALSE(said.contains("not enough players")) << said.toStdString();
        // A refused pick does not use up its turn: the draft still stands at the same pick and the
        // rosters stay empty.
        EXPECT_EQ(DraftModule::GetCurrentPickNumber(), pick);
    }
    EXPECT_TRUE(fixture.rosters().isEmpty());
}

// A pick at a position the run's counts hold no key for is counted under a new key, reported once.
TEST(MockDraftRunTest, APickWithoutACountKeyIsCountedAndReportedOnce)
{
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    RunningWindow window;
    MockDraftRun run(nullptr, window);
    // One pick, then Pause: the run's counts are built.
    fixture.progress.pauseAfter = 1;
    run.RunMockDraft();
    ASSERT_EQ(fixture.rosters().size(), 1);
    const int16_t team = DraftModule::GetCurrentTeamNumber();
    PositionCaps caps;
    // Asks the chooser with the team, factor, options, boxes and counts that belong to the coming
    // pick. This tells beforehand which position the pick will be counted under.
    const BestPlayerType best = BestPlayerChooser::ChooseBestPlayer(team, QStringLiteral("ADP"), window.Options(),
                                                                    window.boxes, run.positionCounts(), caps);
    ASSERT_FALSE(best.playerPos.isEmpty());
    // A count key is the position, a dot and the team number, such as "RB.2" for a running back of
    // team 2.
    const QString key = best.playerPos + "." + QString::number(team);
    // The count is zero before the key is removed, so the 1 found afterwards can come from the new
    // pick alone.
    ASSERT_EQ(rt::CLng(run.positionCounts().Item(key)), 0);
    run.positionCounts().Remove(key);
    fixture.league.messages.shown.clear();
    ASSERT_TRUE(run.AutoDraftForTeam(team, QStringLiteral("ADP")));
    EXPECT_EQ(rt::CLng(run.positionCounts().Item(key)), 1);
    EXPECT_EQ(fixture.league.messages.prompts().filter("Unknown key: " + key).size(), 1);
}

TEST(MockDraftRunTest, VamBudgetStartsTheUsersWalkAtTheMidTierRank)
{
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    const int16_t mine = League().GetMyTeamNumber().value_or(0);
    DraftModule::UpdateAllTeamBudgets();
    PositionCaps caps;
    // The rank goes in as 0 and the chooser writes 35 back into the box, so the boxes cannot be
    // const here. Ranks count from 1 and the sorted places from 0, so rank 35 is byEffVam[34].
    StrategyBoxes boxes{QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("0")};
    const ChooserOptions options{QStringLiteral("VAM Budget"), false, true};
    MockCandidates all;
    all.Collect(false, [](const QString&) { return true; });
    const PlayerS& c = MockCandidates::Layout();
    const IndexVector byEffVam = all.SortByField(c.GetEffVAMCol(), false);
    const BestPlayerType best = BestPlayerChooser::ChooseBestPlayer(mine + 1, QStringLiteral("VAM"), options, boxes,
                                                                    DraftModule::GetPositionCounts(), caps);
    EXPECT_EQ(boxes.midTier, "35") << "rank 0 becomes 35";
    EXPECT_EQ(best.playerId, int32_t(all.Number(byEffVam[34], c.GetPlayerIdCol())));
}

// The walk over n candidates starts at place k and goes round once. With n = 5 and k = 2 the steps
// 0, 1 and 2 give places 2, 3 and 4, and steps 3 and 4 wrap round to 0 and 1. The better
// candidates skipped at the start are thus still reached at the end, and nobody is visited twice.
TEST(MockDraftRunTest, TheWalkTakesEveryPlaceOnceFromTheSkip)
{
    auto walk = [](int n, int k) {
        std::vector<int> places;
        for (int i = 0; i < n; ++i)
            places.push_back(BestPlayerChooser::WalkPlace(i, n, k));
        return places;
    };
    EXPECT_EQ(walk(5, 0), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(walk(5, 2), (std::vector<int>{2, 3, 4, 0, 1}));
    EXPECT_EQ(walk(5, 5), (std::vector<int>{0, 1, 2, 3, 4})) << "a rank past the candidates has no effect";
    // This is the start of the walk for rank 35 among 200 candidates.
    EXPECT_EQ(BestPlayerChooser::WalkPlace(0, 200, 34), 34);
}

// Overall picks count from 1, so one is taken off before dividing and added again afterwards. Pick
// 25 of 12 teams: 24 / 12 = 2 with nothing left over, which is round 3, pick 1. Picks 12 and 13
// test the change of round, and a league of one team starts a new round with every pick.
TEST(MockDraftRunTest, RoundAndPickOfAnOverallPick)
{
    struct Case {
        int draftOrder, teams;
        const char* text;
    };
    for (const Case c : {Case{1, 12, "R1 P1"}, Case{12, 12, "R1 P12"}, Case{13, 12, "R2 P1"}, Case{25, 12, "R3 P1"},
                         Case{4, 2, "R2 P2"}, Case{3, 1, "R3 P1"}})
        EXPECT_EQ(MockDraftPresenter::RoundPickText(c.draftOrder, c.teams), c.text) << c.draftOrder << "/" << c.teams;
}

}  // namespace
