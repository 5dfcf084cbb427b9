/*
 * Tests how keepers and ordinary picks stay consistent across the rosters table, the roster board,
 * its file and the league in memory. Keepers are set on DraftOrder rows by SQL, read in by
 * League().reload(), and drafted when a new board is first saved or when DraftKeepers or
 * CompleteKeepers is called. Around that path the tests clear, undraft, damage, kill and reopen,
 * then compare the places where a pick is held. Since several of these are globals, the tests put
 * back the flags and paths that would disturb later ones.
 */
#include "draft/Keepers.h"

#include "draft/CurrentPick.h"
#include "draft/DemoDraftLeague.h"
#include "draft/DraftLookups.h"
#include "draft/DraftPicks.h"
#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardGrid.h"
#include "link/Comm.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/GridModel.h"
#include "players/PlayerRosters.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

using namespace DraftModule;

// Looks a player up by table and position in it. The tests below draft from table 0 into QB slots,
// from table 1 into RB and from table 2 into WR.
int32_t playerAt(int32_t type, int32_t record)
{
    return PlayerModule::PlayerTable(type).GetPlayerId(record);
}

// Gives the number of the team whose roster holds the player, or -1 if none does. The slot that
// the lookup also fills in is dropped.
int32_t teamOf(const QString& id)
{
    QString slot;
    return FindPlayerOnRoster(id, slot);
}

// Two keepers, on pick 3 at $12 and pick 14 at no cost, drafted by a board's first save.
std::pair<int32_t, int32_t> draftTwoKeepers(DemoDraftLeague& league)
{
    const int32_t costly = playerAt(0, 0);
    const int32_t free = playerAt(1, 0);
    league.db().Execute(QStringLiteral("update DraftOrder set keeperId=?, keeperCost=12 where draftOrder=3"), {costly});
    // Pick 14 falls to team 11, as the tests expect. That fits a snake order of twelve teams: pick
    // 13 goes to team 12 and pick 14 to team 11.
    league.db().Execute(QStringLiteral("update DraftOrder set keeperId=?, keeperCost=0 where draftOrder=14"), {free});
    // The reload must come before the first save, which drafts the keepers from the league in
    // memory.
    League().reload();
    RosterBoard::CreateHidden().SaveTeams();
    return {costly, free};
}

TEST(KeepersTest, ClearBringsTheKeepersBackAtTheirCostsWithoutThePopup)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    const auto [costly, free] = draftTwoKeepers(league);
    EXPECT_EQ(teamOf(QString::number(costly)), 3);
    EXPECT_EQ(teamOf(QString::number(free)), 11);
    EXPECT_TRUE(league.events.names.filter("PlayerDrafted").isEmpty()) << "keepers are drafted silently";

    QString slot = QStringLiteral("WR");
    const int32_t pick = playerAt(2, 0);
    // An ordinary pick in row 6 of team 1 at cost 5. It has to vanish in the clearing while the
    // two keepers return, which leaves a count of 2.
    ASSERT_TRUE(DraftPlayer(nullptr, 6, 1, slot, pick, -1, 5, false, QString()));
    // The flag is switched on so that the test shows two things: drafting the keepers again asks
    // for no cost, and the setting is still on afterwards.
    gPopupCost = true;
    ClearRostersCommand(false);
    EXPECT_TRUE(gPopupCost);
    EXPECT_EQ(GetRosterCount(), 2);
    EXPECT_EQ(teamOf(QString::number(pick)), -1);
    EXPECT_EQ(teamOf(QString::number(costly)), 3);
    EXPECT_EQ(teamOf(QString::number(free)), 11);
    EXPECT_EQ(league.count(QStringLiteral("select cost from FBRosters where playerId=%1").arg(costly)), 12);
    // A keeper set at no cost is still stored with a cost of at least 1.
    EXPECT_GE(league.count(QStringLiteral("select cost from FBRosters where playerId=%1").arg(free)), 1);
    EXPECT_TRUE(RosterBoard::Grid()->TextMatrix(3, GetRosterCol(3, fieldPlayer)).startsWith("K: "));
    EXPECT_TRUE(league.events.names.contains("RosterCleared"));
    EXPECT_TRUE(league.messages.shown.empty());
}

// A draft of keepers only gets the keepers it lacks, each at his pick; a draft with a pick beyond
// its keepers stays as it stands, a keeper taken off it included.
TEST(KeepersTest, CompletingTheKeepersDraftsThoseADraftOfKeepersOnlyLacks)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    const auto [first, second] = draftTwoKeepers(league);
    const auto picksOf = [&] {
        return league.count(QStringLiteral("select count(*) from FBRosters"));
    };
    ASSERT_EQ(picksOf(), 2);

    // The field stop brings the draft into the state under test. The other two say how many picks
    // must be stored after CompleteKeepers and whether the second keeper must be among them.
    struct Case {
        const char* what;
        std::function<void()> stop;
        int32_t picks;
        bool secondBack;
    };
    const Case cases[] = {
        {"no pick stored", [&] { ClearRosters(); }, 2, true},
        {"one keeper stored", [&] { UndraftPlayer(nullptr, second); }, 2, true},
        {"a pick beyond the keepers",
         [&] {
             // One keeper goes and one ordinary pick comes, so the table holds 2 picks both before
             // and after. The count matches the other cases, and only secondBack tells them apart.
             UndraftPlayer(nullptr, second);
             QString slot = QStringLiteral("WR");
             ASSERT_TRUE(DraftPlayer(nullptr, 6, 1, slot, playerAt(2, 0), -1, 5, false, QString()));
         },
         2, false},
    };
    // The files are kept once, with both keepers drafted, and put back before each case, so that
    // what one case undrafts does not carry over to the next.
    league.keepFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        league.restoreFiles();
        c.stop();
        CompleteKeepers();
        EXPECT_EQ(picksOf(), c.picks);
        EXPECT_EQ(teamOf(QString::number(first)), 3);
        // The stored draft order is checked as well as the team, because a keeper must come back
        // at his own pick and not at the next free one.
        EXPECT_EQ(league.count(QStringLiteral("select draftOrder from FBRosters where playerId=%1").arg(first)), 3);
        EXPECT_EQ(teamOf(QString::number(second)), c.secondBack ? 11 : -1);
        if (c.secondBack) {
            EXPECT_EQ(league.count(QStringLiteral("select draftOrder from FBRosters where playerId=%1").arg(second)), 14);
        }
    }
}

TEST(KeepersTest, ClearAsksAndANoChangesNothing)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    RosterBoard::CreateHidden().SaveTeams();
    QString slot = QStringLiteral("QB");
    ASSERT_TRUE(DraftPlayer(nullptr, 3, 1, slot, playerAt(0, 0), -1, -1, false, QString()));
    // The answer has to be in place before the command runs, because the question is asked inside
    // that call.
    league.messages.answer(7);
    ClearRostersCommand(true);
    ASSERT_EQ(league.messages.shown.size(), 1u);
    EXPECT_EQ(league.messages.shown[0].prompt, "Clear current rosters for this league?");
    EXPECT_EQ(GetRosterCount(), 1);
    // The one pick moved the position from 1 to 2. A clearing would have set it back to 1.
    EXPECT_EQ(rt::CLng(League().val("draftPosition")), 2);
}

TEST(KeepersTest, AKeeperTwiceInHisBlockIsRepairedOncePerLeague)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    const int32_t keeper = playerAt(0, 0);
    league.db().Execute(QStringLiteral("update DraftOrder set keeperId=?, keeperCost=3 where draftOrder=1"), {keeper});
    League().reload();
    RosterBoard::CreateHidden().SaveTeams();
    grid::GridModel& board = RosterBoard::Window()->fg();
    // Copies the keeper's whole entry from row 3 to row 18 of the same team, which puts him twice
    // in team 1's block.
    for (int field = 0; field < kFieldsPerTeam; ++field)
        board.SetTextMatrix(20 - 2, GetRosterCol(1, field), board.TextMatrix(3, GetRosterCol(1, field)));
    // Once on his team and once on another is no duplicate.
    board.SetTextMatrix(4, GetRosterCol(2, fieldId), QString::number(keeper));
    EXPECT_TRUE(HasDuplicateKeepers());
    // The flag limits the repair to one run per league, so it must be off for the call below to do
    // anything.
    gKeepersRepaired = false;
    RepairDuplicateKeepers();
    EXPECT_FALSE(HasDuplicateKeepers());
    EXPECT_TRUE(board.TextMatrix(18, GetRosterCol(1, fieldPlayer)).isEmpty());
    // The copy on team 2 would not trigger a repair by itself, but once one runs it is emptied
    // too. Only row 3, at the keeper's own pick, is left.
    EXPECT_TRUE(board.TextMatrix(4, GetRosterCol(2, fieldId)).isEmpty());
    EXPECT_EQ(board.TextMatrix(3, GetRosterCol(1, fieldId)), QString::number(keeper));
    EXPECT_TRUE(gKeepersRepaired);
    // The flag is global and would keep the repair from running in a later test.
    gKeepersRepaired = false;
}

TEST(KeepersTest, PicksOfVanishedPlayersOrTeamsAreLeftOffAndLoggedOnce)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    // Of the three picks only the first can be shown. The second names a player who does not exist
    // and the third a team, 77, that does not exist.
    league.db().Execute(QStringLiteral("insert into FBRosters values (?, 2, 1, 4, 'QB', 1), (999999, 2, 2, 4, 'QB', 1), "
                                       "(?, 77, 3, 4, 'RB', 1)"),
                        {playerAt(0, 0), playerAt(1, 0)});
    RosterBoard::CreateHidden();
    EXPECT_EQ(teamOf(QString::number(playerAt(0, 0))), 2);
    EXPECT_EQ(teamOf(QString::number(playerAt(1, 0))), -1);
    EXPECT_EQ(GetRosterCount(), 3) << "never deleted";
    QFile log(league.folder() + "/err.txt");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(log.readAll());
    // Both unusable picks share a single log entry, so the phrase must appear exactly once.
    EXPECT_EQ(text.count("no longer exist"), 1);
    EXPECT_TRUE(text.contains("999999"));
}

TEST(KeepersTest, APickSurvivesAKillRightAfterItAndTheReopenedBoardShowsIt)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    RosterBoard::CreateHidden().SaveTeams();
    // This copy is the reference for the check that the killed child had not yet written the board
    // file.
    ASSERT_TRUE(QFile::copy(CurrentRosterFileName(), CurrentRosterFileName() + ".before"));
    const QString path = gLeagueDb->Name();
    // The path and the id are read before the fork, so parent and child work on the same database
    // file and the same player.
    const int32_t id = playerAt(0, 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child keeps nothing of the parent's connection.
        gLeagueDb = db::Database::Open(path);
        QString slot = QStringLiteral("QB");
        DraftPlayer(nullptr, 3, 1, slot, id, -1, -1, false, QString());
        // Killed before the program is idle again, when the board file would follow the record.
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Shows that the child died by the signal. Had it ended normally, pending work could have been
    // written on the way out.
    ASSERT_TRUE(WIFSIGNALED(status));
    QFile before(CurrentRosterFileName() + ".before");
    QFile after(CurrentRosterFileName());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
    ASSERT_EQ(after.readAll(), before.readAll()) << "the board file is as the pick found it";

    // The pick was made in another process, so the parent's state is out of date. The connection,
    // league, roster count, board and drafted marks are all renewed, so that the checks below see
    // what is on disk.
    gLeagueDb = db::Database::Open(path);
    League().reload();
    gRosterListCount = -1;
    RosterBoard::Unload();
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        PlayerRosters::ReadRosters(PlayerModule::PlayerTable(t));
    EXPECT_EQ(GetRosterCount(), 1);
    EXPECT_EQ(rt::CLng(League().val("draftPosition")), 2);
    // The child's record must carry the counters with it: the position has moved to 2 and one
    // quarterback counts as drafted.
    EXPECT_EQ(League().DraftedPosCounts("QB"), 1);
    RosterBoardWindow& board = RosterBoard::CreateHidden();
    EXPECT_EQ(teamOf(QString::number(id)), 1);
    EXPECT_EQ(board.fg().TextMatrix(3, GetRosterCol(1, fieldId)), QString::number(id));
    EXPECT_EQ(GetDraftedTeamNumber(QString::number(id), QString()), 1);
}

}  // namespace

namespace {

TEST(KeepersTest, AKeeperWithoutAFittingRowTakesTheLastOpenRowUnderItsLabel)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    RosterBoard::CreateHidden().SaveTeams();
    grid::GridModel& board = RosterBoard::Window()->fg();
    // Team 2 keeps only its kicker row open.
    for (int row = kFirstSlotRow; row < board.Rows(); ++row)
        if (board.TextMatrix(row, 0) != "K")
            board.SetTextMatrix(row, GetRosterCol(2, fieldPlayer), QStringLiteral("Taken"));
    const int32_t quarterback = playerAt(0, 0);
    league.db().Execute(QStringLiteral("update DraftOrder set keeperId=? where draftOrder=2"), {quarterback});
    League().reload();
    // The board has had its first save already, so the new keeper is drafted by a direct call.
    DraftKeepers(nullptr);
    QString slot;
    EXPECT_EQ(FindPlayerOnTeam(QString::number(quarterback), slot, 2), 2);
    EXPECT_EQ(slot, "K");
    // The two counters differ on purpose. One goes by the slot that was filled, K, and the other
    // by the player's own position, QB.
    EXPECT_EQ(League().DraftedAtPosCounts("K"), 1);
    EXPECT_EQ(League().DraftedPosCounts("QB"), 1);
}

}  // namespace

namespace {

TEST(KeepersTest, ClearIsRefusedWhileTheLinkReceivesALiveDraft)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    RosterBoard::CreateHidden().SaveTeams();
    QString slot = QStringLiteral("QB");
    ASSERT_TRUE(DraftPlayer(nullptr, 3, 1, slot, playerAt(0, 0), -1, -1, false, QString()));
    const QString dataPath = AppDefaults().dataPath();
    // The lock file is created in the league's folder, so the data path has to point there while
    // the command runs.
    AppDefaults().SetDataPath(league.folder(), league.folder());
    QFile lock(league.folder() + "/commlock.txt");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    // A live draft is staged by this flag together with the lock file, which is left empty.
    gLinkDraftActive = true;
    ClearRostersCommand(true);
    // The flag and the path are put back before the messages are checked, because a failing ASSERT
    // leaves the test at once.
    gLinkDraftActive = false;
    AppDefaults().SetDataPath(dataPath, dataPath);
    // The argument true would normally bring up the question. The single message must be the
    // refusal instead, and the pick stays.
    ASSERT_EQ(league.messages.shown.size(), 1u);
    EXPECT_TRUE(league.messages.shown[0].prompt.startsWith("Your draft is currently in progress.")) << league.messages.shown[0].prompt.toStdString();
    EXPECT_EQ(GetRosterCount(), 1);
}

TEST(KeepersTest, RebuildAndKeepersOnACompleteBoardChangeNothing)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    const int32_t keeper = playerAt(0, 0);
    league.db().Execute(QStringLiteral("update DraftOrder set keeperId=?, keeperCost=4 where draftOrder=1"), {keeper});
    League().reload();
    RosterBoard::CreateHidden().SaveTeams();
    QString slot = QStringLiteral("RB");
    ASSERT_TRUE(DraftPlayer(nullptr, 4, 2, slot, playerAt(1, 0), -1, -1, false, QString()));
    grid::GridModel& board = RosterBoard::Window()->fg();
    // The snapshot starts at the first slot row, so it covers the slots of all teams and leaves
    // out the headings and sums above them.
    QStringList before;
    for (int row = kFirstSlotRow; row < board.Rows(); ++row)
        for (int col = 1; col < board.Cols(); ++col)
            before << board.TextMatrix(row, col);
    // Drops the events of the setup. As the final list must hold one RosterChange, DraftKeepers
    // may raise nothing for a keeper who is already on the board.
    league.events.names.clear();
    DraftKeepers(nullptr);
    RebuildRosterGrid();
    QStringList after;
    for (int row = kFirstSlotRow; row < board.Rows(); ++row)
        for (int col = 1; col < board.Cols(); ++col)
            after << board.TextMatrix(row, col);
    EXPECT_EQ(after, before);
    EXPECT_EQ(GetRosterCount(), 2);
    EXPECT_EQ(league.events.names, QStringList{"RosterChange"}) << "the rebuild saves the board again";
}

}  // namespace

namespace {

// A board file that tells another story than the rosters table (a crash between a record and
// its board file, or a damaged file): the next start shows what the table holds.
TEST(KeepersTest, TheReopenedBoardFollowsTheRostersTableWhereTheFileDiffers)
{
    // Each case damages the board around one pick that sits in the given row of team 2 at cost 12.
    // The rosters table is left as it was, so it remains the measure of what the reopened board
    // must show.
    const struct {
        const char* what;
        std::function<void(grid::GridModel& board, int row)> damage;
    } cases[] = {
        {"on another team",
         [](grid::GridModel& board, int row) {
             // Moves the player's entry from team 2 to team 5, while the table still has him on
             // team 2.
             SwapRosterSlots(board, row, GetRosterCol(2, fieldId), row, GetRosterCol(5, fieldId));
         }},
        {"in two slots",
         [](grid::GridModel& board, int row) {
             for (int field = 0; field < kFieldsPerTeam; ++field)
                 board.SetTextMatrix(board.Rows() - 1, GetRosterCol(2, field), board.TextMatrix(row, GetRosterCol(2, field)));
         }},
        {"at another price",
         [](grid::GridModel& board, int row) { board.SetTextMatrix(row, GetRosterCol(2, fieldCost), QStringLiteral("40")); }},
        {"with a player the table does not hold",
         [](grid::GridModel& board, int row) {
             for (int field = 0; field < kFieldsPerTeam; ++field)
                 board.SetTextMatrix(row, GetRosterCol(7, field), board.TextMatrix(row, GetRosterCol(2, field)));
             // The copied entry makes the slot on team 7 look properly filled. Changing its id
             // then gives it a player for whom no pick is stored.
             board.SetTextMatrix(row, GetRosterCol(7, fieldId), QString::number(playerAt(3, 0)));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The league is built anew in each round, so the damage of one case cannot reach the next.
        DemoDraftLeague league;
        ASSERT_TRUE(league.present());
        RosterBoard::CreateHidden().SaveTeams();
        const int32_t id = playerAt(0, 0);
        QString slot = QStringLiteral("QB");
        ASSERT_TRUE(DraftPlayer(nullptr, 3, 2, slot, id, -1, 12, false, QString()));
        grid::GridModel& board = RosterBoard::Window()->fg();
        c.damage(board, 3);
        // Writes the damaged board to its file at once, so that the reopening finds a file that
        // disagrees with the table.
        SaveRosterFile(board);

        league.reopen();
        league.expectBoardFollowsRosters();
        EXPECT_EQ(teamOf(QString::number(id)), 2);
        // The row is searched for instead of taken as 3, because with the player in two slots this
        // test does not fix which one is kept.
        int row = -1;
        for (int r = kFirstSlotRow; r < RosterBoard::Window()->fg().Rows(); ++r)
            if (RosterBoard::Window()->fg().TextMatrix(r, GetRosterCol(2, fieldId)) == QString::number(id))
                row = r;
        ASSERT_GE(row, 0);
        EXPECT_EQ(RosterBoard::Window()->fg().TextMatrix(row, GetRosterCol(2, fieldCost)), "12");
        // The board file follows too, once written.
        FlushRosterFile();
        grid::GridModel saved;
        // Loading into a separate grid checks the file itself and not the board in memory.
        grid::GridFile::Load(saved, CurrentRosterFileName());
        EXPECT_EQ(saved.TextMatrix(row, GetRosterCol(2, fieldCost)), "12");
    }
}

}  // namespace
