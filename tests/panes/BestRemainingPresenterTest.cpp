/*
 * Fills the list of best remaining players from the demo league and checks its ranks, its Drop
 * column, its length and its position menu. The tests change the league or a player table directly
 * and then call Redraw_FgBest, since the list shows such a change only after a fill. Cells are
 * read by column key, so the order of the columns does not matter here.
 */
#include "panes/BestRemainingPresenter.h"

#include "league/LeagueInfo.h"
#include "panes/PaneLeague.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <gtest/gtest.h>

namespace {

class BestRemainingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also skips the test body, so the tests can rely on a filled list.
        if (!league.present())
            GTEST_SKIP() << "the demo league is not built";
        state.selectedTab = 2;
        best.LoadBest();
        best.Redraw_FgBest();
    }
    int col(const char* key) { return best.fgBest().ColIndex(QLatin1String(key)); }
    QString cell(int row, const char* key) { return best.fgBest().TextMatrix(row, col(key)); }
    int firstShown()
    {
        // Row 0 is the header. The result is -1 when no player is shown.
        for (int row = 1; row < best.fgBest().Rows(); ++row)
            if (!best.fgBest().RowHidden(row))
                return row;
        return -1;
    }

    PaneLeague league;
    Top100PaneState state;
    grid::GridModel fgRight;
    // The presenter is built from state and fgRight, so both are declared before it and outlive
    // it.
    BestRemainingPresenter best{state, fgRight};
};

TEST_F(BestRemainingTest, DropIsTheValueLostAgainstTheBestAvailable)
{
    ASSERT_GT(best.fgBest().Rows(), 3);
    // Row 1 holds the highest value, so its own Drop is 0; with values of 300 and 280 the second
    // row would show 20.
    const double top = cell(1, "FP").toDouble();
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(cell(row, "RK"), QString::number(row));
        EXPECT_EQ(cell(row, "R"), QString::number(row));
        EXPECT_DOUBLE_EQ(cell(row, "Drop").toDouble(), top - cell(row, "FP").toDouble());
        EXPECT_EQ(cell(row, "POS"), "QB");
    }
}

TEST_F(BestRemainingTest, DraftedTopTwoLeaveRankThreeWithNoDrop)
{
    for (int row : {1, 2})
        ASSERT_TRUE(league.Draft(cell(row, "playerId").toInt(), "QB"));
    // The ids of both picks are read from the list as first filled, and one redraw follows the two
    // picks.
    best.Redraw_FgBest();
    const int row = firstShown();
    // Ranks are not renumbered when players go: the third player keeps rank 3, while the Drop is
    // now measured from him and becomes 0.
    EXPECT_EQ(cell(row, "RK"), "3");
    EXPECT_EQ(cell(row, "Drop").toDouble(), 0);
    EXPECT_TRUE(best.fgBest().RowHidden(1));
}

// A frozen player is hidden but, not being drafted, still sets the value the next players' drop
// is measured from; a roto league shows no Drop.
TEST_F(BestRemainingTest, AFrozenTopPlayerSetsTheDropAndRotoHidesIt)
{
    ASSERT_GT(best.fgBest().Rows(), 3);
    const double top = cell(1, "FP").toDouble();
    PlayerS& qbs = PlayerModule::PlayerTable(0);
    const int32_t record = qbs.PlayerIdToRow(cell(1, "playerId").toInt());
    ASSERT_GE(record, 0);
    // The flag is written straight into the player table, so the list learns of it only from the
    // redraw below.
    qbs.SetTextMatrixRawRow(record, qbs.GetFrozenCol(), QStringLiteral("1"));
    best.Redraw_FgBest();
    EXPECT_TRUE(best.fgBest().RowHidden(1));
    const int row = firstShown();
    ASSERT_EQ(row, 2);
    EXPECT_DOUBLE_EQ(cell(row, "Drop").toDouble(), top - cell(row, "FP").toDouble());
    // A Drop above zero shows that the hidden row 1 is still the base; measured from himself, the
    // first player shown would have 0.
    EXPECT_GT(cell(row, "Drop").toDouble(), 0);
    EXPECT_FALSE(best.fgBest().ColHidden(col("Drop")));

    League().SetValue(QStringLiteral("fantasySystem"), rt::Variant(QStringLiteral("roto")));
    best.Redraw_FgBest();
    EXPECT_TRUE(best.fgBest().ColHidden(col("Drop")));
}

TEST_F(BestRemainingTest, ListHoldsAHundredRowsBeyondTheRostered)
{
    state.rosteredCount = 12;
    best.ChoosePosition("WR");
    // One header row, 12 rostered players and 100 more make 113 rows at most.
    EXPECT_LE(best.fgBest().Rows(), 113);
    int shown = 0;
    for (int row = 1; row < best.fgBest().Rows(); ++row)
        shown += best.fgBest().RowHidden(row) ? 0 : 1;
    EXPECT_LE(shown, 100);
    EXPECT_EQ(cell(1, "POS"), "WR");
}

// The menu is built once; a league that comes to start defensive players (by their own slots or a
// flex slot that takes DL) gets "IDP" at the next fill, once.
TEST_F(BestRemainingTest, IdpJoinsTheMenuOnceTheLeagueStartsDefensivePlayers)
{
    // Reads the menu afresh at each call, so the same lambda serves before and after a fill.
    const auto captions = [this] {
        QStringList shown;
        for (const auto& item : best.positionItems())
            shown << item.caption;
        return shown;
    };
    const QStringList offence{"QB", "RB", "WR", "TE", "K", "TDEF"};
    ASSERT_EQ(captions(), offence);
    LeagueInfo& league = League();
    // Either entry alone must be enough: two slots for LB, or a flex slot whose text names DL.
    const struct {
        const char* key;
        rt::Variant value;
    } starts[] = {{"LB", int32_t(2)}, {"flexDefinition", QStringLiteral("DL / LB")}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.key);
        const rt::Variant before = league.val(QLatin1String(start.key));
        // Loading again starts the menu without IDP. Without this the second case would begin with
        // the entry left by the first.
        best.LoadBest();
        league.SetValue(QLatin1String(start.key), start.value);
        EXPECT_EQ(captions(), offence) << "not before the next fill";
        // Two fills in a row show that the entry is added once and not at each fill.
        best.Redraw_FgBest();
        best.Redraw_FgBest();
        EXPECT_EQ(captions(), offence + QStringList{"IDP"});
        // The old value goes back so that the next case tests its own key alone, and the fill
        // after it shows that the menu keeps the entry.
        league.SetValue(QLatin1String(start.key), before);
        best.Redraw_FgBest();
        EXPECT_EQ(captions(), offence + QStringList{"IDP"}) << "never removed";
    }
}

TEST_F(BestRemainingTest, ChoiceBeforeTheViewLoadedIsIgnored)
{
    Top100PaneState fresh;
    BestRemainingPresenter unloaded(fresh, fgRight);
    // The choice comes before LoadBest, so it must neither be kept as the position nor cause a
    // load.
    unloaded.ChoosePosition("WR");
    EXPECT_TRUE(unloaded.position().isEmpty());
    EXPECT_FALSE(unloaded.loaded());
}

}  // namespace
