#include "draft/DraftPicks.h"

#include "draft/CurrentPick.h"
#include "draft/DemoDraftLeague.h"
#include "draft/DraftLookups.h"
#include "draft/DraftReset.h"
#include "draft/FullDisk.h"
#include "draft/Keepers.h"
#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterList.h"
#include "draft/SlotFinder.h"
#include "draft/TeamBudgets.h"
#include "league/Converters.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Error.h"
#include "support/KillSweep.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

using namespace DraftModule;

// The demo football league with its board, and the ids of its players by position.
class DraftPicksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(league.present());
        // A board file exists, so that no first save drafts keepers a test adds.
        RosterBoard::CreateHidden().SaveTeams();
    }

    grid::GridModel& board() { return RosterBoard::Window()->fg(); }

    // The n-th player (from 0) of the position in the player table.
    int32_t player(const char* position, int n = 0)
    {
        const int16_t type = Converters::PlayerTypeFromPosition(QString::fromLatin1(position));
        const PlayerS& table = PlayerModule::PlayerTable(type);
        const int32_t posCol = table.ColIndex("POS");
        for (int32_t record = 0; record < table.rows(); ++record)
            if (table.TextMatrixRawRow(record, posCol) == QLatin1String(position) && n-- == 0)
                return table.GetPlayerId(record);
        return -1;
    }

    void setCell(int32_t playerId, const char* column, const QString& text)
    {
        int32_t type = -1, record = -1;
        QString position;
        PlayerModule::GetPlayerLocation(playerId, type, position, record);
        PlayerS& table = PlayerModule::PlayerTable(type);
        table.SetTextMatrixRawRow(record, table.ColIndex(QString::fromLatin1(column)), text);
    }

    QString drafted(int32_t playerId)
    {
        int32_t type = -1, record = -1;
        QString position;
        PlayerModule::GetPlayerLocation(playerId, type, position, record);
        const PlayerS& table = PlayerModule::PlayerTable(type);
        return table.TextMatrixRawRow(record, table.GetDraftedCol());
    }

    // The first open row of the team's block with the label.
    int32_t openRow(int team, const char* label)
    {
        for (int row = kFirstSlotRow; row < board().Rows(); ++row)
            if (board().TextMatrix(row, 0) == QLatin1String(label) && board().TextMatrix(row, GetRosterCol(team, fieldPlayer)).isEmpty())
                return row;
        return -1;
    }

    bool draft(int32_t playerId, int team, const char* label, double cost = -1, int32_t pick = -1)
    {
        QString slot = QString::fromLatin1(label);
        return DraftPlayer(nullptr, openRow(team, label), team, slot, playerId, pick, cost, false, QString());
    }

    int32_t draftPosition() { return rt::CLng(League().val("draftPosition")); }

    // Rosters table, board, Drafted cells, counters and current pick tell one story.
    void expectAgreement(const char* step)
    {
        SCOPED_TRACE(step);
        int32_t rows = 0;
        db::Recordset rs = league.db().OpenRecordset(QStringLiteral("select playerId, teamId from FBRosters"));
        for (; !rs.Eof(); rs.MoveNext(), ++rows) {
            const QString id = rt::CStr(rs[0]);
            QString slot;
            const int32_t team = FindPlayerOnRoster(id, slot);
            EXPECT_EQ(team, League().TeamNumberFromTeamId(int16_t(rt::CInt(rs[1])))) << "player " << id.toStdString();
            EXPECT_EQ(drafted(id.toInt()), QString::number(team)) << "player " << id.toStdString();
        }
        rs.Close();
        int32_t onBoard = 0;
        for (int row = kFirstSlotRow; row < board().Rows(); ++row)
            for (int team = 1; team <= 12; ++team)
                onBoard += board().TextMatrix(row, GetRosterCol(team, fieldId)).isEmpty() ? 0 : 1;
        EXPECT_EQ(onBoard, rows);
        EXPECT_EQ(league.count("select draftPosition from FBLeagueParameters"), draftPosition());
        EXPECT_EQ(league.count("select sum(draftedCount) from FBPositionParameters"), rows);
        EXPECT_EQ(league.count("select sum(draftedAtCount) from FBPositionParameters"), rows);
        double inMemory = 0;
        for (const char* code : {"QB", "RB", "WR", "TE", "K", "D", "RF", "UF"})
            inMemory += League().DraftedAtPosCounts(QString::fromLatin1(code));
        EXPECT_EQ(inMemory, rows);
        // The saved board, once written, is the board.
        FlushRosterFile();
        grid::GridModel saved;
        grid::GridFile::Load(saved, CurrentRosterFileName());
        for (int row = kFirstSlotRow; row < board().Rows(); ++row)
            for (int col = 1; col < board().Cols(); ++col)
                ASSERT_EQ(saved.TextMatrix(row, col), board().TextMatrix(row, col)) << row << "," << col;
    }

    DemoDraftLeague league;
};

TEST_F(DraftPicksTest, CostRuleWithAMinimumBidOfOne)
{
    const struct {
        double cost;
        double recorded;
        const char* eavShown;
    } cases[] = {
        {0.5, 1, "1"}, {1, 1, "14.5"}, {-1, 14.5, "14.5"}, {2.125, 2.12, "14.5"}, {2.375, 2.38, "14.5"}, {0, 1, "1"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const int32_t id = player("WR", n++);
        setCell(id, "EAV$", QStringLiteral("14.5"));
        const int row = openRow(1, "Reserve");
        ASSERT_TRUE(draft(id, 1, "Reserve", c.cost)) << c.cost;
        EXPECT_EQ(league.count(QStringLiteral("select cost * 1000 from FBRosters where playerId=%1").arg(id)),
                  int32_t(c.recorded * 1000 + 0.5))
            << c.cost;
        EXPECT_EQ(board().TextMatrix(row, GetRosterCol(1, fieldEAV)), c.eavShown) << c.cost;
        EXPECT_EQ(board().TextMatrix(row, GetRosterCol(1, fieldDollar)), c.eavShown) << c.cost;
        EXPECT_EQ(board().TextMatrix(row, GetRosterCol(1, fieldCost)), rt::CStr(rt::Variant(c.recorded))) << c.cost;
    }
    // An EAV$ under the minimum bid standing in for a missing cost is floored too.
    const int32_t cheap = player("WR", n);
    setCell(cheap, "EAV$", QStringLiteral("0.2"));
    ASSERT_TRUE(draft(cheap, 2, "WR"));
    EXPECT_EQ(league.count(QStringLiteral("select cost from FBRosters where playerId=%1").arg(cheap)), 1);
    expectAgreement("costs");
    ASSERT_EQ(league.events.names.count("PlayerDrafted"), 7);
    EXPECT_EQ(league.events.records.back().teamNo, "1");
    EXPECT_EQ(league.events.records.back().rosterCol, GetRosterCol(2, fieldPlayer));
}

TEST_F(DraftPicksTest, PicksPassKeeperPicksAndMoveOnOnlyForTheTeamOnTheClock)
{
    // Picks 5 and 6 hold keepers; pick 7 is team 7's; the current pick is 5.
    league.db().Execute(QStringLiteral("update DraftOrder set keeperId=? where draftOrder=5"), {player("K", 5)});
    league.db().Execute(QStringLiteral("update DraftOrder set keeperId=? where draftOrder=6"), {player("K", 6)});
    league.db().Execute(QStringLiteral("update FBLeagueParameters set draftPosition=5, draftType='Serpentine'"));
    League().reload();
    const int32_t first = player("QB", 0);
    const int32_t second = player("QB", 1);
    ASSERT_TRUE(draft(first, 3, "QB"));
    EXPECT_EQ(league.count(QStringLiteral("select draftOrder from FBRosters where playerId=%1").arg(first)), 7);
    EXPECT_EQ(draftPosition(), 5);
    ASSERT_TRUE(draft(second, 7, "QB"));
    EXPECT_EQ(league.count(QStringLiteral("select draftOrder from FBRosters where playerId=%1").arg(second)), 7);
    EXPECT_EQ(draftPosition(), 8);
    // Two picks at one number keep their recording order.
    gRosterListCount = -1;
    GetRosterList();
    ASSERT_EQ(gRosterListCount, 2);
    EXPECT_EQ(gRosterList[0].playerId, first);
    EXPECT_EQ(gRosterList[1].playerId, second);
}

TEST_F(DraftPicksTest, InAnAuctionOnlyTheTeamUpMovesThePickOnTheClock)
{
    ASSERT_EQ(rt::CStr(League().val("draftType")), "Auction");
    league.db().Execute(QStringLiteral("update DraftOrder set keeperId=? where draftOrder=2"), {player("K", 5)});
    League().reload();
    // Pick 1 is team 1's, pick 2 a keeper's, pick 3 team 3's, pick 4 team 4's.
    const struct {
        int team;
        int32_t recordedAt;
        int32_t currentAfter;
    } buys[] = {{3, 1, 1}, {4, 1, 1}, {3, 1, 1}, {1, 1, 2}, {3, 3, 4}, {9, 4, 4}};
    int n = 0;
    for (const auto& buy : buys) {
        const int32_t id = player("QB", n++);
        ASSERT_TRUE(draft(id, buy.team, "Reserve")) << n;
        EXPECT_EQ(league.count(QStringLiteral("select draftOrder from FBRosters where playerId=%1").arg(id)),
                  buy.recordedAt)
            << n;
        EXPECT_EQ(draftPosition(), buy.currentAfter) << n;
    }
    // Undoing the buy of a team that was not up leaves the pick on the clock where it is.
    UndraftPlayer(nullptr, player("QB", 5));
    EXPECT_EQ(draftPosition(), 4);
    // Undoing the last buy of the team up gives its pick back.
    UndraftPlayer(nullptr, player("QB", 4));
    EXPECT_EQ(draftPosition(), 3);
    expectAgreement("auction");
}

TEST_F(DraftPicksTest, UndoOfTheLastPickTakesTheCurrentPickBack)
{
    const int32_t a = player("RB", 0);
    const int32_t b = player("RB", 1);
    const int32_t c = player("RB", 2);
    ASSERT_TRUE(draft(a, 1, "RB"));
    ASSERT_TRUE(draft(b, 2, "RB"));
    ASSERT_TRUE(draft(c, 3, "RB"));
    EXPECT_EQ(draftPosition(), 4);
    UndraftPlayer(nullptr, a);  // an early pick: the current pick stays
    EXPECT_EQ(draftPosition(), 4);
    EXPECT_EQ(drafted(a), "");
    UndraftPlayer(nullptr, c);
    EXPECT_EQ(draftPosition(), 3);
    EXPECT_EQ(league.events.names.count("PlayerUnDrafted"), 2);
    EXPECT_EQ(league.events.records.back().position, "RB");
    expectAgreement("undo");
    EXPECT_EQ(GetRosterCount(), 1);
}

TEST_F(DraftPicksTest, ADraftedPlayerDraftedAgainLeavesHisOldSlot)
{
    const int32_t id = player("WR", 0);
    const TeamRef first = League().TeamFromTeamNumber(1);
    const TeamRef second = League().TeamFromTeamNumber(2);
    UpdateAllTeamBudgets();
    const double openBefore = first->OpenStarters();
    ASSERT_TRUE(draft(id, 1, "WR", 10));
    EXPECT_EQ(first->SpentTotal(), 10);
    EXPECT_EQ(first->OpenStarters(), openBefore - 1);
    const int oldRow = openRow(1, "WR") - 1;
    league.events.names.clear();
    league.events.records.clear();
    ASSERT_TRUE(draft(id, 2, "Flex 1", 12));
    EXPECT_TRUE(board().TextMatrix(oldRow, GetRosterCol(1, fieldPlayer)).isEmpty());
    EXPECT_EQ(drafted(id), "2");
    EXPECT_EQ(League().DraftedAtPosCounts("WR"), 0);
    EXPECT_EQ(League().DraftedAtPosCounts("UF"), 1);
    EXPECT_EQ(gRosterListCount <= 1 ? 1 : gRosterListCount, 1);
    // The team he leaves has its money and slots back; the windows see him leave it and join the
    // other, so that what they count of him is counted once.
    EXPECT_EQ(first->SpentTotal(), 0);
    EXPECT_EQ(first->OpenStarters(), openBefore);
    EXPECT_EQ(second->SpentTotal(), 12);
    EXPECT_EQ(league.events.names, (QStringList{"RosterChange", "PlayerUnDrafted", "PlayerDrafted"}));
    EXPECT_EQ(league.events.records[1].position, "WR");
    EXPECT_EQ(league.events.records[2].teamNo, "1");
    expectAgreement("redraft");
}

TEST_F(DraftPicksTest, AnUnknownPlayerIsRefusedBeforeAnyWrite)
{
    QString slot = QStringLiteral("QB");
    EXPECT_FALSE(DraftPlayer(nullptr, openRow(1, "QB"), 1, slot, 987654, -1, -1, false, QString()));
    EXPECT_EQ(GetRosterCount(), 0);
    EXPECT_TRUE(board().TextMatrix(3, GetRosterCol(1, fieldPlayer)).isEmpty());
}

TEST_F(DraftPicksTest, AFailedRecordingLeavesBoardCellsCountersAndCurrentPickAsTheyWere)
{
    const int32_t first = player("QB", 0);
    ASSERT_TRUE(draft(first, 1, "QB"));
    // The roster insert fails: a trigger refuses it.
    league.db().Execute(QStringLiteral("create trigger refuse before insert on FBRosters begin "
                                       "select raise(abort, 'refused'); end"));
    const int32_t id = player("QB", 1);
    const int row = openRow(2, "QB");
    EXPECT_THROW(draft(id, 2, "QB"), rt::Error);
    EXPECT_TRUE(board().TextMatrix(row, GetRosterCol(2, fieldPlayer)).isEmpty());
    EXPECT_EQ(drafted(id), "");
    EXPECT_EQ(draftPosition(), 2);
    EXPECT_EQ(League().DraftedPosCounts("QB"), 1);
    league.db().Execute(QStringLiteral("drop trigger refuse"));
    expectAgreement("after the failure");
}

// The disk fills during the draft: the pick it cannot take is undone whole (the board, the rosters
// table, the Drafted cell, the counters) and says why; once there is room, the same player is
// drafted as any other.
TEST_F(DraftPicksTest, APickTheFullDiskRefusesIsUndoneWholeAndIsMadeOnceThereIsRoom)
{
    FullDisk disk([this] { league.openDatabases(); });
    ASSERT_TRUE(draft(player("QB", 0), 1, "QB", 10));
    const int32_t id = player("QB", 1);
    int32_t type = -1, record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(id, type, position, record);
    const PlayerS& table = PlayerModule::PlayerTable(type);
    const QString name = table.TextMatrixRawRow(record, table.ColIndex("PLAYER"));
    const int row = openRow(2, "QB");

    disk.Fill();
    try {
        draft(id, 2, "QB", 12);
        ADD_FAILURE() << "a pick recorded on a full disk";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.description(), "The pick of " + name + " was not recorded: the disk is full. Nothing of it was "
                                                               "kept; free some space on the disk and make it again.");
    }
    disk.Free();
    EXPECT_TRUE(board().TextMatrix(row, GetRosterCol(2, fieldPlayer)).isEmpty());
    EXPECT_EQ(drafted(id), "");
    EXPECT_EQ(league.count("select count(*) from FBRosters"), 1);
    EXPECT_EQ(draftPosition(), 2);
    expectAgreement("after the full disk");

    ASSERT_TRUE(draft(id, 2, "QB", 12));
    EXPECT_EQ(drafted(id), "2");
    expectAgreement("with room again");
}

// A board file that the disk takes only part of: the picks stand in the rosters table, and the log
// names the cause. A limit on the size of files stands in for the disk that fills part way.
TEST_F(DraftPicksTest, ABoardFileTheDiskTakesOnlyPartOfIsLoggedWithItsCause)
{
    ASSERT_TRUE(draft(player("QB", 0), 1, "QB", 10));
    constexpr rlim_t room = 8192;
    ASSERT_GT(QFileInfo(CurrentRosterFileName()).size(), qint64(room));
    ASSERT_LT(QFileInfo(league.folder() + "/err.txt").size(), qint64(room) / 2);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = room;
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    FlushRosterFile();
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, oldHandler);

    QFile log(league.folder() + "/err.txt");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains("Roster board file")) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << logged.toStdString();
    EXPECT_FALSE(logged.contains("Unknown error")) << logged.toStdString();
    EXPECT_EQ(league.count("select count(*) from FBRosters"), 1);
}

TEST_F(DraftPicksTest, MoveListDropKeeperAndClearKeepTheRecordsTogether)
{
    const int32_t qb = player("QB", 0);
    const int32_t wr = player("WR", 0);
    ASSERT_TRUE(draft(qb, 1, "QB"));
    ASSERT_TRUE(draft(wr, 2, "WR"));
    expectAgreement("picks");

    // Move the receiver to team 5, forced into a reserve slot.
    ASSERT_TRUE(MovePlayerToTeam(nullptr, QStringLiteral("%1|2|WR|5|Reserve").arg(wr)));
    QString slot;
    EXPECT_EQ(FindPlayerOnRoster(QString::number(wr), slot), 5);
    EXPECT_EQ(slot, "Reserve");
    expectAgreement("move");

    // A move to a team without a fitting open row changes nothing.
    const int32_t k1 = player("K", 0);
    const int32_t k2 = player("K", 1);
    ASSERT_TRUE(draft(k1, 6, "K"));
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(draft(player("TE", i + 1), 6, "Reserve"));
    ASSERT_TRUE(draft(k2, 4, "K"));
    EXPECT_FALSE(MovePlayerToTeam(nullptr, QStringLiteral("%1|4|K|6").arg(k2)));
    EXPECT_EQ(FindPlayerOnRoster(QString::number(k2), slot), 4);
    expectAgreement("refused move");

    // A list drop: a player without a rosters row named as his own replacement is a new pick.
    const int32_t te = player("TE", 0);
    const int32_t picksBefore = draftPosition();
    const int row = openRow(3, "TE");
    int32_t type = -1, record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(te, type, position, record);
    FillRosterRow(int16_t(type), position, row, 3, record, 0, -1);
    SaveDraftPick(int16_t(type), te, League().TeamIdFromTeamNumber(3), position, te, League().TeamIdFromTeamNumber(3),
                  position, QStringLiteral("TE"), QString(), false, -1, false, 0);
    RosterBoard::Window()->SaveTeams();
    EXPECT_EQ(GetRosterCount(), 11);
    EXPECT_EQ(draftPosition(), picksBefore + 1) << "team 3 holds the pick on the clock";
    expectAgreement("list drop");

    ClearRosters();
    EXPECT_EQ(GetRosterCount(), 0);
    EXPECT_EQ(board().TextMatrix(3, GetRosterCol(1, fieldPlayer)), "");
}

TEST_F(DraftPicksTest, SwapExchangesTheTwoSlotsWholly)
{
    const int32_t a = player("RB", 0);
    ASSERT_TRUE(draft(a, 1, "RB"));
    const int row = openRow(1, "RB") - 1;
    const QString name = board().TextMatrix(row, GetRosterCol(1, fieldPlayer));
    SwapRosterSlots(board(), row, GetRosterCol(1, fieldCost), row + 1, GetRosterCol(4, fieldRK));
    EXPECT_TRUE(board().TextMatrix(row, GetRosterCol(1, fieldPlayer)).isEmpty());
    EXPECT_EQ(board().TextMatrix(row + 1, GetRosterCol(4, fieldPlayer)), name);
    EXPECT_EQ(board().TextMatrix(row + 1, GetRosterCol(4, fieldId)), QString::number(a));
}

}  // namespace

namespace {

TEST_F(DraftPicksTest, UndraftingASlotTheRostersTableDoesNotKnowCountsNothingDown)
{
    const int32_t id = player("TE", 0);
    int32_t type = -1, record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(id, type, position, record);
    FillRosterRow(int16_t(type), position, openRow(2, "TE"), 2, record, 0, -1);
    UndraftPlayer(nullptr, id);
    EXPECT_EQ(League().DraftedPosCounts("TE"), 0);
    EXPECT_EQ(league.count("select sum(draftedCount) from FBPositionParameters"), 0);
    EXPECT_EQ(draftPosition(), 1);
    expectAgreement("stale slot");
}

}  // namespace

namespace {

TEST_F(DraftPicksTest, TheLastPickOfTheOrderMovesTheCurrentPickPastTheEnd)
{
    league.db().Execute(QStringLiteral("update FBLeagueParameters set draftPosition=192"));
    League().reload();
    const int32_t team = League().TeamNumberFromTeamId(int16_t(League().GetDraftOrder().back()->teamId));
    ASSERT_TRUE(draft(player("QB", 0), team, "QB"));
    EXPECT_EQ(league.count("select draftOrder from FBRosters"), 192);
    EXPECT_EQ(draftPosition(), 193);
    EXPECT_EQ(GetCurrentPickNumber(), 193);
}

}  // namespace

namespace {

// The n-th player (from 0) of the position in his player table.
int32_t nthPlayer(const QString& position, int n)
{
    const PlayerS& table = PlayerModule::PlayerTable(Converters::PlayerTypeFromPosition(position));
    const int32_t posCol = table.ColIndex("POS");
    for (int32_t record = 0; record < table.rows(); ++record)
        if (table.TextMatrixRawRow(record, posCol) == position && n-- == 0)
            return table.GetPlayerId(record);
    return -1;
}

int32_t openRowOf(int team, const QString& label)
{
    const grid::GridModel& board = RosterBoard::Window()->fg();
    for (int row = kFirstSlotRow; row < board.Rows(); ++row)
        if (board.TextMatrix(row, 0) == label && board.TextMatrix(row, GetRosterCol(team, fieldPlayer)).isEmpty())
            return row;
    return -1;
}

struct StoredPick {
    int32_t teamId = -1;
    double cost = -1;
    int32_t draftOrder = -1;
    int32_t draftRound = -1;
};

StoredPick storedPick(int32_t playerId)
{
    StoredPick pick;
    db::Recordset rs = gLeagueDb->OpenRecordset(QStringLiteral("select teamId, cost, draftOrder, draftRound from ")
                                                + Edition::SportCode() + QStringLiteral("Rosters where playerId=?"),
                                                {playerId});
    if (!rs.Eof())
        pick = {rt::CLng(rs[0]), rt::CDbl(rs[1]), rt::CLng(rs[2]), rt::CLng(rs[3])};
    return pick;
}

// A pick stopped at any moment, the board file's write included: once the pick is recorded the
// next start shows it on the board, before that nothing of it is left.
TEST(DraftMoveTest, APickStoppedAnywhereIsOnTheNextBoardOnceItIsRecorded)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    RosterBoard::CreateHidden().SaveTeams();
    const int32_t id = nthPlayer(QStringLiteral("WR"), 0);
    league.keepFiles();

    KillSweep sweep;
    sweep.prepare = [&] { league.restoreFiles(); };
    sweep.step = [&] {
        league.openDatabases();
        // My Team, which is up: the pick moves on.
        QString slot = QStringLiteral("WR");
        if (!DraftPlayer(nullptr, openRowOf(1, slot), 1, slot, id, -1, 17, false, QString()))
            throw std::runtime_error("no pick");
    };
    sweep.check = [&](const QString& killedAt) {
        league.reopen();
        const StoredPick pick = storedPick(id);
        QString slot;
        if (pick.teamId < 0) {
            EXPECT_FALSE(killedAt.isEmpty());
            EXPECT_EQ(FindPlayerOnRoster(QString::number(id), slot), -1);
            EXPECT_EQ(rt::CLng(League().val("draftPosition")), 1);
        } else {
            EXPECT_EQ(FindPlayerOnRoster(QString::number(id), slot), 1);
            EXPECT_EQ(pick.cost, 17);
            EXPECT_EQ(rt::CLng(League().val("draftPosition")), 2);
        }
        EXPECT_EQ(league.count("select sum(draftedCount) from FBPositionParameters"), GetRosterCount());
        league.expectBoardFollowsRosters();
    };
    EXPECT_GE(sweep.Run(), 2);
}

TEST(DraftMoveTest, AMoveKeepsItsPickWholeAndAStopAnywhereLeavesTheBoardOnTheRecord)
{
    const struct {
        const char* sport;
        const char* draftType;
        const char* positions[3];
    } cases[] = {
        {"FB", "Auction", {"QB", "WR", "RB"}},
        {"FB", "Serpentine", {"QB", "WR", "RB"}},
        {"BB", "Auction", {"1B", "OF", "SS"}},
        {"BB", "Serpentine", {"1B", "OF", "SS"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sport) + " " + c.draftType);
        DemoDraftLeague league(c.sport);
        ASSERT_TRUE(league.present());
        league.db().Execute(QStringLiteral("update %1LeagueParameters set draftType=?, draftPosition=1")
                                .arg(Edition::SportCode()),
                            {QString::fromLatin1(c.draftType)});
        League().reload();
        RosterBoard::CreateHidden().SaveTeams();
        // Three picks in the order of the draft, the second one bought for 23.
        const std::vector<DraftPickRef> order = League().GetDraftOrder();
        std::vector<int32_t> ids, teams;
        for (int i = 0; i < 3; ++i) {
            const int team = League().TeamNumberFromTeamId(int16_t(order[size_t(i)]->teamId));
            const QString label = QString::fromLatin1(c.positions[i]);
            QString slot = label;
            ids.push_back(nthPlayer(label, 0));
            teams.push_back(team);
            ASSERT_TRUE(DraftPlayer(nullptr, openRowOf(team, label), team, slot, ids.back(), -1, 20 + i, false, QString()));
        }
        const int32_t moved = ids[1];
        const StoredPick bought = storedPick(moved);
        ASSERT_EQ(bought.cost, 21);
        const int32_t current = rt::CLng(League().val("draftPosition"));
        ASSERT_EQ(current, 4);
        int target = 1;
        while (std::find(teams.begin(), teams.end(), target) != teams.end())
            ++target;
        const QString choice =
            QStringLiteral("%1|%2|%3|%4").arg(moved).arg(teams[1]).arg(QLatin1String(c.positions[1])).arg(target);
        league.keepFiles();

        KillSweep sweep;
        sweep.prepare = [&] { league.restoreFiles(); };
        sweep.step = [&] {
            league.openDatabases();
            if (!MovePlayerToTeam(nullptr, choice))
                throw std::runtime_error("no move");
        };
        sweep.check = [&](const QString& killedAt) {
            league.reopen();
            const StoredPick now = storedPick(moved);
            const int16_t fromId = League().TeamIdFromTeamNumber(int16_t(teams[1]));
            const int16_t toId = League().TeamIdFromTeamNumber(int16_t(target));
            EXPECT_TRUE(now.teamId == fromId || now.teamId == toId) << now.teamId;
            if (killedAt.isEmpty()) {
                EXPECT_EQ(now.teamId, toId);
            }
            EXPECT_EQ(now.cost, bought.cost);
            EXPECT_EQ(now.draftOrder, bought.draftOrder);
            EXPECT_EQ(now.draftRound, bought.draftRound);
            EXPECT_EQ(rt::CLng(League().val("draftPosition")), current);
            EXPECT_EQ(GetRosterCount(), 3);
            league.expectBoardFollowsRosters();
            QString slot;
            const int team = FindPlayerOnRoster(QString::number(moved), slot);
            ASSERT_GT(team, 0);
            const int row = [&] {
                const grid::GridModel& board = RosterBoard::Window()->fg();
                for (int r = kFirstSlotRow; r < board.Rows(); ++r)
                    if (board.TextMatrix(r, GetRosterCol(team, fieldId)) == QString::number(moved))
                        return r;
                return -1;
            }();
            EXPECT_EQ(rt::ParseNumber(RosterBoard::Window()->fg().TextMatrix(row, GetRosterCol(team, fieldCost))), 21.0);
        };
        EXPECT_GE(sweep.Run(), 2);
    }
}

}  // namespace

namespace {

// The board row of the player in the team's block; -1 when he is not there.
int boardRowOf(int32_t playerId, int team)
{
    const grid::GridModel& board = RosterBoard::Window()->fg();
    for (int row = kFirstSlotRow; row < board.Rows(); ++row)
        if (board.TextMatrix(row, GetRosterCol(team, fieldId)) == QString::number(playerId))
            return row;
    return -1;
}

// The player stands in the team's block with his own player type and the cost, drafted by it.
void expectSlot(int32_t playerId, int team, double cost)
{
    SCOPED_TRACE(playerId);
    const grid::GridModel& board = RosterBoard::Window()->fg();
    const int row = boardRowOf(playerId, team);
    ASSERT_GE(row, 0);
    EXPECT_EQ(board.TextMatrix(row, GetRosterCol(team, fieldType)),
              QString::number(PlayerModule::GetPlayerTypeIndex(playerId)));
    EXPECT_EQ(rt::ParseNumber(board.TextMatrix(row, GetRosterCol(team, fieldCost))), cost);
    int32_t type = -1, record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(playerId, type, position, record);
    const PlayerS& table = PlayerModule::PlayerTable(type);
    EXPECT_EQ(table.TextMatrixRawRow(record, table.GetDraftedCol()), QString::number(team));
}

// A player drafted again keeps the price he was drafted again at, and a player whose Drafted
// cell outlived his rosters row gets the row back: the next load, which follows the rosters
// table, shows both as drafted.
TEST_F(DraftPicksTest, ARedraftStoresItsPriceAndItsRowAndTheNextLoadKeepsThem)
{
    const int32_t again = player("WR", 0);
    ASSERT_TRUE(draft(again, 1, "WR", 10));
    ASSERT_TRUE(draft(again, 2, "WR", 12));
    EXPECT_EQ(storedPick(again).cost, 12);
    EXPECT_EQ(storedPick(again).teamId, League().TeamIdFromTeamNumber(2));

    const int32_t stale = player("WR", 1);
    ASSERT_TRUE(draft(stale, 3, "WR", 7));
    league.db().Execute(QStringLiteral("delete from FBRosters where playerId=?"), {stale});
    ASSERT_EQ(drafted(stale), "3");
    ASSERT_TRUE(draft(stale, 4, "WR", 9));
    EXPECT_EQ(league.count(QStringLiteral("select count(*) from FBRosters where playerId=%1").arg(stale)), 1);
    EXPECT_EQ(storedPick(stale).cost, 9);
    EXPECT_EQ(storedPick(stale).teamId, League().TeamIdFromTeamNumber(4));

    league.reopen();
    expectSlot(again, 2, 12);
    expectSlot(stale, 4, 9);
    league.expectBoardFollowsRosters();
}

// The pick on the clock passes the keepers' picks: a pick made while the draft stands at a
// keeper's pick is stored in the round of the pick it is recorded at, as is a keeper drafted at
// his own pick.
TEST_F(DraftPicksTest, APickAfterAKeepersPickIsStoredInTheRoundOfItsOwnPick)
{
    // Pick 12 ends round 1 and pick 14 is in round 2; both hold keepers. The draft stands at 12.
    const int32_t keeper12 = player("K", 5), keeper14 = player("K", 6);
    league.db().Execute(QStringLiteral("update DraftOrder set keeperId=? where draftOrder=12"), {keeper12});
    league.db().Execute(QStringLiteral("update DraftOrder set keeperId=? where draftOrder=14"), {keeper14});
    league.db().Execute(QStringLiteral("update FBLeagueParameters set draftPosition=12"));
    League().reload();
    const std::vector<DraftPickRef> order = League().GetDraftOrder();
    ASSERT_EQ(order[11]->RoundNumber, 1);
    ASSERT_EQ(order[12]->RoundNumber, 2);
    ASSERT_EQ(order[13]->RoundNumber, 2);
    const int team = League().TeamNumberFromTeamId(int16_t(order[12]->teamId)) % 12 + 1;

    const int32_t bought = player("QB", 0);
    ASSERT_TRUE(draft(bought, team, "QB"));
    EXPECT_EQ(storedPick(bought).draftOrder, 13);
    EXPECT_EQ(storedPick(bought).draftRound, 2);
    EXPECT_EQ(draftPosition(), 12) << "team " << team << " is not up";
    ASSERT_GE(gRosterListCount, 1);
    EXPECT_EQ(gRosterList[size_t(gRosterListCount - 1)].draftRound, 2);

    DraftKeepers(nullptr);
    EXPECT_EQ(storedPick(keeper12).draftRound, 1);
    EXPECT_EQ(storedPick(keeper14).draftOrder, 14);
    EXPECT_EQ(storedPick(keeper14).draftRound, 2);
}

// A board file damaged by hand: a slot's player type outside the edition's, or another table's.
// The load puts the slots right from the rosters table and logs them; an undraft clears the
// player's own Drafted cell whatever type his slot shows.
TEST_F(DraftPicksTest, ASlotWithADamagedPlayerTypeIsPutRightAtTheLoadAndUndraftsFromHisOwnTable)
{
    const int32_t qb = player("QB", 0), rb = player("RB", 0), wr = player("WR", 0);
    ASSERT_TRUE(draft(qb, 1, "QB", 5));
    ASSERT_TRUE(draft(rb, 2, "RB", 6));
    ASSERT_TRUE(draft(wr, 3, "WR", 7));
    board().SetTextMatrix(boardRowOf(qb, 1), GetRosterCol(1, fieldType), QStringLiteral("12"));
    board().SetTextMatrix(boardRowOf(rb, 2), GetRosterCol(2, fieldType), QStringLiteral("8"));
    RosterBoard::Window()->SaveTeams();
    league.reopen();
    expectSlot(qb, 1, 5);
    expectSlot(rb, 2, 6);
    QFile log(league.folder() + QStringLiteral("/err.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(
        logged.contains(QStringLiteral("player type is not their player's were emptied: %1, %2").arg(qb).arg(rb)))
        << logged.toStdString();

    // Damaged after the load: the undraft still finds his own table.
    board().SetTextMatrix(boardRowOf(wr, 3), GetRosterCol(3, fieldType), QStringLiteral("9"));
    for (const int32_t id : {qb, rb, wr}) {
        EXPECT_NO_THROW(UndraftPlayer(nullptr, id)) << id;
        EXPECT_EQ(drafted(id), "") << id;
    }
    EXPECT_EQ(GetRosterCount(), 0);
    expectAgreement("undrafted");
}

}  // namespace
