/*
 * Checks how a team's category totals and stat sums are worked out from the roster board. A filled
 * slot holds the player's id, type and record number, and the stats come from that record in the
 * type's table in gPlayerTables. Ratio categories add up value times weight and divide by the
 * summed weights at the end, while counting categories are plain sums. The player tables, the type
 * map and the league settings are shared state, so SetUp fills them before a test asks for a
 * total.
 */
#include "draft/TeamTotals.h"

#include "draft/RosterBoardFixture.h"
#include "draft/RosterBoardGrid.h"
#include "league/LeagueFixture.h"
#include "league/LeagueInfo.h"
#include "players/PlayerModule.h"
#include "players/PlayerTableFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace DraftModule;

// Baseball: two pitchers and two hitters on team 1 (a pitcher in a reserve row), record i in
// board row 3 + i of its type's slots.
class TeamTotalsTest : public ::testing::Test {
protected:
    // The league's positions are stored before the reload that reads them, and the type map is
    // created before ids are entered in it. Row 6 stays open for the test that needs a second
    // hitter.
    void SetUp() override
    {
        league.positions({{"P", 2, "P", 1}, {"OF", 2, "OF", 0}});
        League().reload();
        gPlayerTables[1] = MakePlayerTable("1", {{"playerId"}, {"POS"}, {"ERA"}, {"IP"}, {"HR"}, {"W"}, {"L"}, {"FP"}},
                                           {{101, "P", 3.0, 100, 18, 12, 9, 10},
                                            {102, "P", 5.0, 50, 0, 3, 0, 20},
                                            {103, "P", 3.6, 180, 18, 0, 0, 30}});
        gPlayerTables[0] = MakePlayerTable("0", {{"playerId"}, {"POS"}, {"AB"}, {"SB"}, {"CS"}, {"H"}, {"2B"}, {"3B"}, {"HR"}},
                                           {{201, "OF", 500, 20, 5, 150, 30, 5, 20}, {202, "OF", 300, 0, 2, 80, 10, "x", 3}});
        PlayerModule::CreatePlayerTypeMap();
        for (int32_t id : {101, 102, 103})
            PlayerModule::SetPlayerTypeIndex(id, 1);
        for (int32_t id : {201, 202})
            PlayerModule::SetPlayerTypeIndex(id, 0);
        place(3, 101, 1, 0, "P");
        place(4, 102, 1, 1, "P");
        place(5, 201, 0, 0, "OF");
        place(7, 103, 1, 2, "P");  // reserve row
    }
    // The tables are globals and would otherwise outlast the fixture into other tests.
    void TearDown() override
    {
        gPlayerTables[0].reset();
        gPlayerTables[1].reset();
    }

    void place(int row, int32_t id, int type, int record, const char* pos)
    {
        board.board.SetTextMatrix(row, RosterBoardFixture::col(1, fieldId), QString::number(id));
        board.board.SetTextMatrix(row, RosterBoardFixture::col(1, fieldType), QString::number(type));
        board.board.SetTextMatrix(row, RosterBoardFixture::col(1, fieldRow), QString::number(record));
        board.board.SetTextMatrix(row, RosterBoardFixture::col(1, fieldPos), QString::fromLatin1(pos));
    }

    double total(const char* category, int16_t type, double base = 0, int16_t weight = 0, bool reserves = false)
    {
        return GetTeamCategoryTotal(board.board, 1, category, type, base, weight, reserves);
    }

    // Two teams, of which the second stays empty so that a sum over no players can be checked.
    LeagueFixture league{"BB"};
    RosterBoardFixture board{2, {"P", "P", "OF", "OF", "RZ"}};
};

// ERA is weighted by IP: 3.0 x 100 + 5.0 x 50 = 550 over 150 innings. A base of 4.0 with weight 50
// joins as one more player: (550 + 200) / 200 = 3.75. For the counting category W the players add
// 12 + 3 = 15 but no weight, so only the base weight 10 divides: (50 + 15) / 10 = 6.5.
TEST_F(TeamTotalsTest, RatioCategoriesAreWeightedMeansAndBlend)
{
    EXPECT_NEAR(total("ERA", 1), 550.0 / 150, 1e-12);
    EXPECT_NEAR(total("ERA", 1, 4.0, 50), 3.75, 1e-12);
    EXPECT_EQ(total("ERA", 0), 0) << "hitters add nothing to a pitching category";
    // The reserve pitcher counts only with reserves.
    EXPECT_NEAR(total("ERA", 1, 0, 0, true), (550.0 + 3.6 * 180) / 330, 1e-12);
    EXPECT_NEAR(total("SB%", 0), 0.75, 1e-12);
    // A counting category with a base weight: (10 x 5 + 40) / 10.
    EXPECT_EQ(total("W", 1, 5, 10), (50.0 + 15) / 10);
}

TEST_F(TeamTotalsTest, PerPlayerFormulas)
{
    // The record passed in picks the stats, not the record cell of the row: ER names row 3, which
    // holds record 0, but gets record 2 and gives 3.6 x 180 / 9 = 72. A ratio comes back
    // multiplied by its weight, as SB% does with 20 / 25 x 500 = 375. W/L with no losses gives 0
    // yet still counts its 50 innings.
    const struct {
        const char* category;
        int row;
        int record;
        int16_t type;
        double value;
        double weight;
    } cases[] = {
        {"HR/9", 3, 2, 1, 360, 180}, {"2xWins-Losses", 3, 0, 1, 15, 0}, {"ER", 3, 2, 1, 72, 0},
        {"1B", 5, 0, 0, 95, 0},      {"SB%", 5, 0, 0, 0.75 * 500, 500}, {"W/L", 3, 1, 1, 0, 50},
        {"era", 3, 0, 1, 3, 0},  // no rule and no ratio: the column look-up, unweighted
    };
    for (const auto& c : cases) {
        double weights = 0;
        bool noted = false;
        EXPECT_NEAR(GetPlayerCategoryValue(board.board, c.row, c.category, true, c.record, c.type, c.type, weights, noted),
                    c.value, 1e-9)
            << c.category;
        EXPECT_EQ(weights, c.weight) << c.category;
    }
}

TEST_F(TeamTotalsTest, UnreadableCellsAddZeroAndAreLoggedOncePerCall)
{
    place(6, 202, 0, 1, "OF");
    // "3B" of the second hitter is no number: 80 - 10 - 0 - 3 for him.
    EXPECT_EQ(total("1B", 0), 95 + 67);
    EXPECT_EQ(league.errorLog().count("a stat column is missing"), 1);
    // XB adds doubles, triples and homers: 30 + 5 + 20 = 55, and 10 + 0 + 3 = 13 with the
    // unreadable triple as zero. This second call logs once more, hence 2.
    EXPECT_EQ(total("XB", 0), 55 + 13);
    EXPECT_EQ(league.errorLog().count("a stat column is missing"), 2);
}

TEST_F(TeamTotalsTest, FantasyPointsOnlyInAPointsLeagueAndStatSumsByOwnPosition)
{
    EXPECT_EQ(total("FP", 1), 30);
    league.set("fantasySystem = 'roto'");
    League().reload();
    EXPECT_EQ(total("FP", 1), 0);
    // Without reserves IP is 100 + 50; the reserve pitcher adds 180. Type -1 reaches the hitter's
    // AB as well, while type 1 leaves AB at 0.
    EXPECT_EQ(SumTeamPlayerStat(board.board, 1, "IP", 1, false), 150);
    EXPECT_EQ(SumTeamPlayerStat(board.board, 1, "IP", 1, true), 330);
    EXPECT_EQ(SumTeamPlayerStat(board.board, 1, "AB", -1, false), 500);
    EXPECT_EQ(SumTeamPlayerStat(board.board, 2, "AB", -1, true), 0);
    // Several columns at once sum as each alone, in their order.
    EXPECT_EQ(SumTeamPlayerStats(board.board, 1, {"IP", "AB"}, -1, true),
              (std::vector<double>{SumTeamPlayerStat(board.board, 1, "IP", -1, true),
                                   SumTeamPlayerStat(board.board, 1, "AB", -1, true)}));
    EXPECT_EQ(SumTeamPlayerStats(board.board, 1, {"IP", "AB"}, 1, false), (std::vector<double>{150, 0}));
}

}  // namespace
