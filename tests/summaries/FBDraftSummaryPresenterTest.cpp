/*
 * Runs the football draft summary presenter against a demo league, without any window. Picks go
 * through the draft engine; the tests then call Setup, Load or an event handler, which recompute
 * the grids from the roster board, the league's rules and the player tables. Results are read back
 * by team name and heading, because the top grid is sorted and a team's row changes. Several tests
 * depend on which source holds the newest board: the one in memory or the saved board file.
 */
#include "summaries/FBDraftSummaryPresenter.h"

#include "common/SettingsStore.h"
#include "draft/RosterBoardFile.h"
#include "league/LeagueInfo.h"
#include "shell/HourglassScope.h"
#include "summaries/SummaryLeague.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class FBDraftSummaryPresenterTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a league that is
    // absent.
    void SetUp() override { ASSERT_TRUE(league.present()); }

    // Finds the cell by name at every call, since a recomputation can move a team to another row.
    // The heading must match exactly; colOf gives -1 otherwise.
    QString top(const QString& team, const char* heading)
    {
        return summary.fgTop().TextMatrix(rowOf(summary.fgTop(), team), colOf(summary.fgTop(), QString::fromLatin1(heading)));
    }
    QString points(const QString& team, const char* heading)
    {
        return summary.fgBottom().TextMatrix(rowOf(summary.fgBottom(), team),
                                             colOf(summary.fgBottom(), QString::fromLatin1(heading)));
    }
    QString teamName(int number) { return League().TeamFromTeamNumber(int16_t(number))->name(); }
    QStringList moreHeadings()
    {
        QStringList headings;
        // Runs from the first extra column to the last one, so hidden columns are included.
        for (int col = summary.FirstMoreColumn(); col < summary.fgTop().Cols(); ++col)
            headings << summary.fgTop().TextMatrix(0, col);
        return headings;
    }

    // Declared before the presenter, so the league is built first and destroyed last.
    SummaryLeague league{"FB"};
    FBDraftSummaryPresenter summary;
};

TEST_F(FBDraftSummaryPresenterTest, HeadlineColumnsWithAndWithoutSpecialTeams)
{
    for (int special : {0, 1}) {
        League().SetValue(QStringLiteral("usesSpecialTeams"), int32_t(special));
        summary.Setup();
        // The headline categories lie between the FP column and the first extra column, neither
        // counted. Special teams raise their number from 10 to 16.
        const int headline = summary.FirstMoreColumn() - (FBDraftSummaryPresenter::kFPCol + 1);
        EXPECT_EQ(headline, special ? 16 : 10);
        EXPECT_EQ(summary.fgTop().ColKey(4), QStringLiteral("Pass TD"));
        EXPECT_EQ(summary.fgTop().Rows(), 13) << "one row per team";
        EXPECT_EQ(moreHeadings().contains(QStringLiteral("PR Yards")), false) << "a headline title adds no second column";
        // removeDuplicates returns how many entries it dropped, so 0 means that no extra heading
        // appears twice.
        EXPECT_EQ(moreHeadings().removeDuplicates(), 0);
    }
}

TEST_F(FBDraftSummaryPresenterTest, ARangedRuleOffItsDefaultRangeOrAScoredParameterMakesAColumn)
{
    summary.Setup();
    EXPECT_FALSE(moreHeadings().contains(QStringLiteral("Comp")));
    EXPECT_FALSE(moreHeadings().contains(QStringLiteral("300 yrd"))) << "a score of 0 makes none";
    for (const char* change : {"fromValue = 1", "toValue = 500", "basePoints = 1", "pointThereAfter = 0.5"}) {
        // Puts the rule back to 0 to 9999 without points before each change. Otherwise the
        // previous pass's change would remain, and the test would not show that each of the four
        // is enough alone.
        league.db().Execute(QStringLiteral("update FBAdvScoringParameters set fromValue = 0, toValue = 9999, basePoints = 0, "
                                           "pointThereAfter = 0 where advScoringParameterId = 2"));
        league.db().Execute(QStringLiteral("update FBAdvScoringParameters set %1 where advScoringParameterId = 2")
                                .arg(QString::fromLatin1(change)));
        // The rules are changed behind the presenter, directly in the database, so Setup has to
        // run again to build the columns from them.
        summary.Setup();
        EXPECT_EQ(moreHeadings().count(QStringLiteral("Comp")), 1) << change;
    }
    league.db().Execute(QStringLiteral("update FBScoringParameters set score = 2 where summaryReportTitle = '300 yrd'"));
    summary.Setup();
    EXPECT_EQ(moreHeadings().count(QStringLiteral("300 yrd")), 1);
    for (int col = summary.FirstMoreColumn(); col < summary.fgTop().Cols(); ++col)
        EXPECT_TRUE(summary.fgTop().ColHidden(col)) << "hidden until More Categories";
}

TEST_F(FBDraftSummaryPresenterTest, MoreCategoriesSurvivesReopening)
{
    summary.Load();
    summary.SetMoreCategories(true);
    summary.Unload();
    // A new object holds nothing from the first presenter, so the choice must reach it from
    // outside, through the settings.
    FBDraftSummaryPresenter reopened;
    reopened.Load();
    EXPECT_TRUE(reopened.MoreCategories());
    for (int col = reopened.FirstMoreColumn(); col < reopened.fgTop().Cols(); ++col)
        EXPECT_FALSE(reopened.fgTop().ColHidden(col));
    reopened.SetMoreCategories(false);
    reopened.Unload();
    // Switching the choice off is stored as an explicit "0", not as a missing entry.
    EXPECT_EQ(Settings().GetSetting("Quorvantel", "Draft Summary", "MoreCategories"), QStringLiteral("0"));
}

TEST_F(FBDraftSummaryPresenterTest, APickAndItsUndoShowAtOnce)
{
    summary.Load();
    const QString first = teamName(1), second = teamName(2);
    for (int team = 1; team <= 12; ++team) {
        EXPECT_EQ(top(teamName(team), "FP"), QStringLiteral("0"));
        EXPECT_EQ(top(teamName(team), "Roto"), QStringLiteral("0")) << "a team with nobody gets no points";
    }
    const int32_t qb = league.player("QB"), rb = league.player("RB");
    league.setCell(qb, "FP", QStringLiteral("300"));
    league.setCell(rb, "FP", QStringLiteral("200"));
    ASSERT_TRUE(league.draft(qb, 2, "QB"));
    AppEventClass event;
    // The test calls the handler itself after the pick, with an event that carries no details; the
    // new totals come from the draft's own state.
    summary.PlayerDraftedEvent(event);
    EXPECT_EQ(summary.fgTop().TextMatrix(1, 0), second) << "the most fantasy points first";
    EXPECT_EQ(top(second, "FP").toDouble(), league.cell(qb, "FP").toDouble());
    EXPECT_EQ(top(second, "Pass TD").toDouble(), league.cell(qb, "Pass TD").toDouble());
    // Only one team has a player, so there is one place to give: it earns 1 and the teams with
    // nobody stay at 0.
    EXPECT_EQ(points(second, "Pass TD"), QStringLiteral("1"));
    EXPECT_EQ(points(first, "Pass TD"), QStringLiteral("0"));
    EXPECT_EQ(top(first, "Roto"), QStringLiteral("0"));
    EXPECT_NE(top(second, "Roto"), QStringLiteral("0"));

    ASSERT_TRUE(league.draft(rb, 1, "RB"));
    summary.PlayerDraftedEvent(event);
    // The selected team is the one at the top when the window opened; its list follows it.
    EXPECT_EQ(summary.TeamLabel(), first);
    // The argument is a grid row, not a team number, so the row is looked up after the last
    // recomputation.
    summary.MouseDownOnTop(rowOf(summary.fgTop(), second));
    EXPECT_EQ(summary.TeamLabel(), second);
    EXPECT_EQ(summary.fgPlayers(0).Rows(), 3) << "heading, the quarterback, the total row";
    EXPECT_EQ(summary.fgPlayers(0).TextMatrix(1, 4), QStringLiteral("QB"));
    EXPECT_EQ(summary.fgPlayers(0).TextMatrix(2, 0), QStringLiteral("Total"));

    // The quarterback was this team's only player, so both its fantasy points and its rank points
    // must fall back to 0.
    DraftModule::UndraftPlayer(nullptr, qb);
    summary.PlayerUnDraftedEvent(event);
    EXPECT_EQ(top(second, "FP"), QStringLiteral("0"));
    EXPECT_EQ(top(second, "Roto"), QStringLiteral("0"));
    EXPECT_EQ(summary.TeamLabel(), second) << "the selection survives the recomputation";
    EXPECT_EQ(summary.fgPlayers(0).Rows(), 2) << "heading and the total row";
}

TEST_F(FBDraftSummaryPresenterTest, ListsShowTheStoredSlotBesideTheListPosition)
{
    // The index counts from 0, so 1 asks for the second running back in the player tables.
    const int32_t rb = league.player("RB"), rb2 = league.player("RB", 1), defence = league.player("D");
    ASSERT_TRUE(league.draft(rb, 1, "RB"));
    league.setCell(rb, "FP", QStringLiteral("120"));
    league.setCell(rb2, "FP", QStringLiteral("80.5"));
    ASSERT_TRUE(league.draft(rb2, 1, "Flex 1"));
    ASSERT_TRUE(league.draft(defence, 1, "Team D"));
    // A pick stored under the flex slot's code, as keepers and moves record it.
    league.db().Execute(QStringLiteral("update FBRosters set position = 'Flex' where playerId = ?"), {rb2});
    // The SQL update bypasses the draft engine, so the roster list count is set to -1 before Load.
    // The list must then show the stored code "Flex", not the label "Flex 1" the pick was made
    // under.
    gRosterListCount = -1;
    summary.Load();
    summary.MouseDownOnTop(rowOf(summary.fgTop(), teamName(1)));
    summary.ClickList(1);
    const grid::GridModel& rbs = summary.fgPlayers(1);
    // Heading, two running backs and the total row. The check is fatal because rows 1 to 3 are
    // read next.
    ASSERT_EQ(rbs.Rows(), 4);
    EXPECT_EQ(rbs.TextMatrix(1, 4), QStringLiteral("RB"));
    // The slot is added only where it differs from the list's position: a back stored as RB reads
    // plain "RB".
    EXPECT_EQ(rbs.TextMatrix(2, 4), QStringLiteral("RB (as Flex)"));
    EXPECT_EQ(rbs.TextMatrix(3, 0), QStringLiteral("Total"));
    const int fp = colOf(rbs, "FP");
    // The total is compared with the cells as the player table returns them, here 120 + 80.5 =
    // 200.5.
    EXPECT_DOUBLE_EQ(rbs.TextMatrix(3, fp).toDouble(), league.cell(rb, "FP").toDouble() + league.cell(rb2, "FP").toDouble());
    summary.ClickList(5);
    // Three spellings meet here: the player's position is "D", the board slot is "Team D", and the
    // list shows "Team Def".
    EXPECT_EQ(summary.fgPlayers(5).TextMatrix(1, 4), QStringLiteral("Team Def"));
}

// A list column the player table does not hold is named for every listed player, and its cells
// stay empty.
TEST_F(FBDraftSummaryPresenterTest, AListColumnThePlayersLackIsNamedForEveryListedPlayer)
{
    ASSERT_TRUE(league.draft(league.player("RB"), 1, "RB"));
    ASSERT_TRUE(league.draft(league.player("RB", 1), 1, "RB"));
    gRosterListCount = -1;
    summary.Load();
    summary.MouseDownOnTop(rowOf(summary.fgTop(), teamName(1)));
    grid::GridModel& rbs = summary.fgPlayers(1);
    const int fp = colOf(rbs, "FP");
    ASSERT_GE(fp, 1);
    // The heading text is what ties a list column to a player column. Overwriting it with an
    // unknown name makes the lookup fail on the next fill, which leaves the headings as they are.
    rbs.SetTextMatrix(0, fp, QStringLiteral("Hurdles"));
    // Dropped so that only messages from the following fill are counted.
    league.messages.shown.clear();
    summary.ClickList(1);
    // Two listed backs give two identical messages; repeats are not merged.
    EXPECT_EQ(league.messages.prompts(), QStringList({"stat not found Hurdles", "stat not found Hurdles"}));
    EXPECT_EQ(rbs.TextMatrix(1, fp), QString());
}

TEST_F(FBDraftSummaryPresenterTest, HeaderSortMovesBothGridsAndSelectsNoTeam)
{
    const int32_t qb = league.player("QB"), qb2 = league.player("QB", 1);
    ASSERT_TRUE(league.draft(qb, 3, "QB"));
    ASSERT_TRUE(league.draft(qb2, 5, "QB"));
    summary.Load();
    const QString selected = summary.TeamLabel();
    // Sorting by team name must reorder the points grid in step, or a row would show one team's
    // totals above another team's points.
    summary.fgTop().UserHeaderClick(0);
    for (int row = 1; row < summary.fgTop().Rows(); ++row)
        EXPECT_EQ(summary.fgBottom().TextMatrix(row, 0), summary.fgTop().TextMatrix(row, 0)) << row;
    EXPECT_EQ(summary.TeamLabel(), selected);
    // Horizontal scrolling is mirrored too, which keeps each category's total and points in line.
    summary.fgTop().SetLeftCol(6);
    EXPECT_EQ(summary.fgBottom().LeftCol(), 6);
}

TEST_F(FBDraftSummaryPresenterTest, AnUnreadableBoardFileIsNamedOnceAndCountsAsNone)
{
    // The file is read only while the draft room holds no board.
    RosterBoard::Unload();
    QFile file(DraftModule::CurrentRosterFileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a grid");
    file.close();
    summary.Setup();
    // One message for the whole Setup, not one per team. The check is fatal because the first
    // message is read next.
    ASSERT_EQ(league.messages.shown.size(), size_t(1));
    EXPECT_TRUE(league.messages.prompts()[0].contains(DraftModule::CurrentRosterFileName()));
    for (int row = 1; row < summary.fgTop().Rows(); ++row) {
        // Without a board the team names are missing as well, while the Roto column still gets its
        // 0.
        EXPECT_EQ(summary.fgTop().TextMatrix(row, 0), QString());
        EXPECT_EQ(summary.fgTop().TextMatrix(row, FBDraftSummaryPresenter::kRotoCol), QStringLiteral("0"));
    }
}

TEST_F(FBDraftSummaryPresenterTest, WithoutABoardFileTheDraftRoomsBoardIsRead)
{
    const int32_t qb = league.player("QB");
    league.setCell(qb, "FP", QStringLiteral("300"));
    ASSERT_TRUE(league.draft(qb, 3, "QB"));
    // remove succeeds only if the file existed, so this also proves that a saved board was there.
    // The board in memory stays loaded and is now the only source.
    ASSERT_TRUE(QFile::remove(DraftModule::CurrentRosterFileName()));
    summary.Load();
    EXPECT_EQ(summary.fgTop().TextMatrix(1, 0), teamName(3));
    EXPECT_EQ(top(teamName(3), "FP"), QStringLiteral("300"));
    for (int team = 1; team <= 12; ++team)
        EXPECT_NE(rowOf(summary.fgTop(), teamName(team)), -1) << team;
    // A missing file is no error while the draft room holds a board, so nothing is reported.
    EXPECT_TRUE(league.messages.shown.empty());
}

TEST_F(FBDraftSummaryPresenterTest, PicksTheBoardFileHasNotCaughtUpWithShowAtOnce)
{
    const int32_t qb = league.player("QB");
    league.setCell(qb, "FP", QStringLiteral("300"));
    summary.Load();
    AppEventClass event;
    {
        // A run of picks writes the board file at its end only.
        DraftModule::RosterFileSaveBatch batch;
        ASSERT_TRUE(league.draft(qb, 3, "QB"));
        // The batch is still open, so the file lacks this pick and the 300 points can only come
        // from the board in memory.
        summary.PlayerDraftedEvent(event);
        EXPECT_EQ(summary.fgTop().TextMatrix(1, 0), teamName(3));
        EXPECT_EQ(top(teamName(3), "FP"), QStringLiteral("300"));
        // A board file left unreadable is not the draft room's board.
        QFile file(DraftModule::CurrentRosterFileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a grid");
        file.close();
        DraftModule::UndraftPlayer(nullptr, qb);
        summary.PlayerUnDraftedEvent(event);
        EXPECT_EQ(top(teamName(3), "FP"), QStringLiteral("0"));
    }
    // Checked after the block, so messages raised while the batch ends would count too.
    EXPECT_TRUE(league.messages.shown.empty());
}

// The function is static, so this test needs neither a league nor a presenter.
TEST(FBDraftSummaryLowerBetter, SixTitlesRankTheSmallestBest)
{
    for (const char* title : {"M FG", "D Yrds", "D Pts", "M PAT", "QB Int", "Fumb"})
        EXPECT_TRUE(FBDraftSummaryPresenter::IsLowerBetter(QString::fromLatin1(title))) << title;
    // "d pts" shows that the match is case-sensitive: "D Pts" ranks the smallest best, the
    // lower-case form does not.
    for (const char* title : {"FP", "Pass TD", "d pts"})
        EXPECT_FALSE(FBDraftSummaryPresenter::IsLowerBetter(QString::fromLatin1(title))) << title;
}

}  // namespace

namespace {

// A position button shows the hourglass while its list fills.
TEST_F(FBDraftSummaryPresenterTest, APositionButtonShowsTheHourglassWhileItsListFills)
{
    summary.Load();
    std::vector<bool> pointer;
    // Installed after Load, so pointer changes during loading are not recorded. The lambda refers
    // to a local vector and must be removed before the test returns.
    HourglassScope::SetPointerSwitch([&pointer](bool busy) { pointer.push_back(busy); });
    summary.ClickList(2);
    HourglassScope::SetPointerSwitch({});
    EXPECT_EQ(pointer, (std::vector<bool>{true, false}));
}

}  // namespace
