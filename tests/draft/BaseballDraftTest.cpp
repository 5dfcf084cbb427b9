/*
 * Runs the draft code on a baseball league, where a player may fit several slots and the reserve
 * slot has its own budget rule. The fixture opens a fresh copy of the demo league for each test,
 * saves the teams and keeps a pointer to the board's grid. Tests then change games, slots or picks
 * and compare what the slot finder, the budget and the pick functions report. Picks are checked in
 * three places that must agree: the board, the league in memory and the database.
 */
#include "draft/CurrentPick.h"
#include "draft/DemoDraftLeague.h"
#include "draft/DraftLookups.h"
#include "draft/DraftPicks.h"
#include "draft/RosterBoardGrid.h"
#include "draft/SlotFinder.h"
#include "draft/TeamBudgets.h"
#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace DraftModule;

// The demo baseball league: C, C, 1B, 2B, SS, 3B, MI, CN, 5 OF, U and 9 P per team.
class BaseballDraftTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on with a null board.
    void SetUp() override
    {
        ASSERT_TRUE(league.present());
        RosterBoard::CreateHidden().SaveTeams();
        board = &RosterBoard::Window()->fg();
    }

    // Finds the n-th batter (from 0) at a position in the loaded table. The position is compared
    // first, so n counts down on matches alone; -1 means there are too few.
    int32_t batter(const char* position, int n = 0)
    {
        const PlayerS& table = PlayerModule::PlayerTable(0);
        for (int32_t record = 0; record < table.rows(); ++record)
            if (table.TextMatrixRawRow(record, table.ColIndex("POS")) == QLatin1String(position) && n-- == 0)
                return table.GetPlayerId(record);
        return -1;
    }
    void setGames(int32_t id, const char* column, int games)
    {
        PlayerS& table = PlayerModule::PlayerTable(0);
        table.SetTextMatrixRawRow(table.PlayerIdToRow(id), table.ColIndex(QString::fromLatin1(column)), QString::number(games));
    }
    // Gives the first row with the label, so a group such as OF is represented by its top row.
    int row(const char* label)
    {
        for (int r = kFirstSlotRow; r < board->Rows(); ++r)
            if (board->TextMatrix(r, 0) == QLatin1String(label))
                return r;
        return -1;
    }

    DemoDraftLeague league{"BB"};
    grid::GridModel* board = nullptr;
};

TEST_F(BaseballDraftTest, EligibilityByLastSeasonsGamesAndTheMiddleInfield)
{
    const int32_t shortstop = batter("SS");
    for (const char* column : {"lastYearC", "lastYear1B", "lastYear2B", "lastYearSS", "lastYear3B", "lastYearOF", "lastYearDH"})
        setGames(shortstop, column, 0);
    // 25 and 20 games at another position both qualify him, while 19 do not. His listed position
    // leads the text whatever his games: passed as 2B below, he still shows 2B with 19.
    setGames(shortstop, "lastYear2B", 25);
    setGames(shortstop, "lastYearC", 20);
    EXPECT_EQ(GetEligibilityText(shortstop, 0, "SS"), "SS/2B/C");
    setGames(shortstop, "lastYear2B", 19);
    EXPECT_FALSE(QualifiesAtPosition(shortstop, 0, "SS", "2B"));
    EXPECT_EQ(GetEligibilityText(shortstop, 0, "2B"), "2B/C");

    setGames(shortstop, "lastYearC", 0);
    QString slot;
    // Another shortstop takes team 1's SS slot, so the next search has to pass on to MI.
    ASSERT_TRUE(DraftPlayer(nullptr, row("SS"), 1, slot = "SS", batter("SS", 1), -1, -1, false, QString()));
    int32_t lastOpen = 0;
    bool flex = false;
    EXPECT_EQ(FindOpenRosterRow(shortstop, 1, "SS", slot, false, lastOpen, flex), row("MI"));
    EXPECT_EQ(slot, "MI");
    // With 20 games at C he fills a catcher slot before the middle infield.
    setGames(shortstop, "lastYearC", 20);
    EXPECT_EQ(FindOpenRosterRow(shortstop, 1, "SS", slot, false, lastOpen, flex), row("C"));
}

// A reserve slot of the baseball board, RZ, counts in the budget only with the reserves: outside
// it no budget bounds the price, inside it his price comes back to the money left.
TEST_F(BaseballDraftTest, TheMostATeamCanPayForAReserveOutsideTheBudgetIsUnbounded)
{
    // The slot rows come from the position parameters, so the league is reloaded and the board
    // built again. Two RZ slots leave one open beside the one filled below, and the old grid
    // pointer must be replaced.
    league.db().Execute("update BBPositionParameters set maxAllowed = 2 where positionName = 'RZ'");
    League().reload();
    RosterBoard::Unload();
    RosterBoard::CreateHidden().SaveTeams();
    board = &RosterBoard::Window()->fg();
    const int reserve = row("RZ");
    ASSERT_GE(reserve, 0);
    board->SetTextMatrix(reserve, GetRosterCol(1, fieldPlayer), QStringLiteral("Someone"));
    board->SetTextMatrix(reserve, GetRosterCol(1, fieldType), QStringLiteral("1"));
    board->SetTextMatrix(reserve, GetRosterCol(1, fieldCost), QStringLiteral("14"));
    gIncludeReserves = false;
    EXPECT_EQ(MostTeamCanPay(1, reserve), std::numeric_limits<double>::infinity());
    // Budget 260 less 14, minimum bid 1 for the 23 open starters and the other reserve.
    gIncludeReserves = true;
    // This comes to 14 + 246 - 24 = 236.
    EXPECT_EQ(MostTeamCanPay(1, reserve), 14 + (260 - 14) - 24);
}

TEST_F(BaseballDraftTest, PicksUndoAndMoveKeepRecordsAndBoardTogether)
{
    const int32_t first = batter("OF");
    const int32_t second = batter("OF", 1);
    QString slot = QStringLiteral("OF");
    ASSERT_TRUE(DraftPlayer(nullptr, row("OF"), 1, slot, first, -1, 4, false, QString()));
    slot = QStringLiteral("OF");
    ASSERT_TRUE(DraftPlayer(nullptr, row("OF"), 2, slot, second, -1, -1, false, QString()));
    EXPECT_EQ(GetRosterCount(), 2);
    EXPECT_EQ(rt::CLng(League().val("draftPosition")), 3);
    EXPECT_EQ(League().DraftedAtPosCounts("OF"), 2);
    // The move text reads player, present team, slot, new team: here from team 1 to team 3.
    ASSERT_TRUE(MovePlayerToTeam(nullptr, QStringLiteral("%1|1|OF|3").arg(first)));
    QString label;
    EXPECT_EQ(FindPlayerOnRoster(QString::number(first), label), 3);
    EXPECT_EQ(league.count(QStringLiteral("select teamId from BBRosters where playerId=%1").arg(first)),
              League().TeamIdFromTeamNumber(3));
    // Undrafting lowers the OF count from 2 to 1 both in the league in memory and in the
    // parameters table.
    UndraftPlayer(nullptr, second);
    EXPECT_EQ(GetRosterCount(), 1);
    EXPECT_EQ(League().DraftedAtPosCounts("OF"), 1);
    EXPECT_EQ(league.count("select draftedAtCount from BBPositionParameters where positionName='OF'"), 1);
    EXPECT_EQ(GetDraftedTeamNumber(QString::number(second), QString()), -1);
}

}  // namespace
