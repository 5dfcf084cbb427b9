/*
 * Checks the scoring-needs view: the arithmetic behind its category captions, the choice of
 * category and player type, the length of the ranked list and the trace points. The presenter
 * works on a Top100PaneState that a test can change from outside, and the change shows after
 * another Redraw_FgNeeded. LoadNeeded comes first, then the redraw.
 */
#include "panes/ScoringNeedsPresenter.h"

#include "common/ProgramGlobals.h"
#include "panes/PaneLeague.h"

#include <gtest/gtest.h>

namespace {

// Normally 35 of 100 is 35% progress, which leaves 65% needed. With lower set the ratio is turned
// round: 5.0 against a goal of 4.0 is 80%, which leaves 20%. A zero goal, or a zero total where
// lower is better, counts as no progress.
TEST(ScoringNeedsCaption, NeededIsTheRestOfTheGoal)
{
    const struct {
        double total, goal;
        bool lower;
        const char* caption;
    } cases[] = {
        {35, 100, false, "HR (65% Needed)"},    {100, 100, false, "HR - Goal Reached"},
        {120, 100, false, "HR - Goal Reached"}, {50, 0, false, "HR (100% Needed)"},
        {3.0, 4.0, true, "HR - Goal Reached"},  {5.0, 4.0, true, "HR (20% Needed)"},
        {0, 4.0, true, "HR (100% Needed)"},
    };
    for (const auto& c : cases) {
        const double progress = ScoringNeedsPresenter::GoalProgress(c.total, c.goal, c.lower);
        EXPECT_EQ(ScoringNeedsPresenter::CategoryCaption("HR", 100 - progress), QLatin1String(c.caption))
            << c.total << " of " << c.goal;
    }
}

class ScoringNeedsTest : public ::testing::Test {
protected:
    // The shared state is set before the load, with a limit high enough that it does not cut the
    // rows under test.
    void SetUp() override
    {
        if (!league.present())
            GTEST_SKIP() << "the demo league is not built";
        state.selectedTab = 1;
        state.maxListed = 2000;
        needs.LoadNeeded();
        needs.Redraw_FgNeeded();
    }
    QString cell(int row, const char* key) { return needs.fgNeeded().TextMatrix(row, needs.fgNeeded().ColIndex(QLatin1String(key))); }

    PaneLeague league{"BB"};
    // The state and fgRight come before needs, which is constructed from them and destroyed first.
    Top100PaneState state;
    grid::GridModel fgRight;
    ScoringNeedsPresenter needs{state, fgRight};
};

TEST_F(ScoringNeedsTest, OffersTheScoredBattingCategoriesButTheExcluded)
{
    ASSERT_FALSE(needs.categoryItems().empty());
    // A menu key is the category with an x in front, so mid(1) turns "xW" into "W".
    for (const ScoringNeedsPresenter::MenuItem& item : needs.categoryItems()) {
        EXPECT_TRUE(item.key.startsWith('x'));
        EXPECT_FALSE(ScoringNeedsPresenter::IsExcluded(item.key.mid(1))) << item.key.toStdString();
    }
    EXPECT_EQ(needs.selectedCategory(), needs.categoryItems().front().key.mid(1));
    EXPECT_EQ(needs.fgNeeded().TextMatrix(0, 7), needs.selectedCategory());
    EXPECT_GT(needs.fgNeeded().Rows(), 1);
}

TEST_F(ScoringNeedsTest, ReliefPitchersOnlyRankedInTheWholeTableAndTheCategoryKept)
{
    needs.ChoosePlayerType("Pitchers");
    needs.ChooseCategory("xW");
    ASSERT_EQ(needs.selectedCategory(), "W");
    needs.ChoosePlayerType("Relief Pitchers");
    EXPECT_EQ(needs.selectedCategory(), "W");
    // At least two data rows, so that the rank order below has something to compare.
    ASSERT_GT(needs.fgNeeded().Rows(), 2);
    int previous = 0;
    for (int row = 1; row < needs.fgNeeded().Rows(); ++row) {
        EXPECT_EQ(cell(row, "POS"), "RP");
        // Strictly rising: no two rows share a rank, but gaps are allowed.
        EXPECT_GT(cell(row, "R").toInt(), previous);
        previous = cell(row, "R").toInt();
    }
    // The fill's ranks count the starters the type leaves out; the baseball show/hide pass then
    // numbers the shown rows in RK.
    EXPECT_GT(cell(1, "R").toInt(), 1);
    EXPECT_EQ(cell(1, "RK"), "1");
}

TEST_F(ScoringNeedsTest, RosteredPlayersWidenTheCut)
{
    state.rosteredCount = 40;
    needs.Redraw_FgNeeded();
    // One row is the header, which leaves 140 listed players with 40 rostered.
    EXPECT_EQ(needs.fgNeeded().Rows(), 141);
}

// The view's set-up and fill show their trace points: "debug" the set-up's enter and exit boxes,
// each numbered point under its own word only.
TEST_F(ScoringNeedsTest, TheDebugWordShowsTheViewsTracePoints)
{
    QStringList words{"debug", "30a1", "30a2"};
    for (int point = 63; point <= 72; ++point)
        words << QStringLiteral("%1n").arg(point);
    for (const QString& word : words) {
        gDebugWord = word;
        gDebugBoxes = word == QLatin1String("debug");
        // Each round loads and redraws the view again, so messages of the round before would spoil
        // the comparison.
        league.league.messages.shown.clear();
        needs.LoadNeeded();
        needs.Redraw_FgNeeded();
        const QStringList shown = league.league.messages.prompts();
        if (gDebugBoxes)
            EXPECT_EQ(shown, (QStringList{"enter frmPaneTop100.LoadNeeded", "exit frmPaneTop100.LoadNeeded"}));
        else
            EXPECT_EQ(shown, QStringList{word}) << word.toStdString();
    }
    // The debug globals outlive the test; a word left set would show boxes in later ones.
    gDebugWord.clear();
    gDebugBoxes = false;
}

}  // namespace
