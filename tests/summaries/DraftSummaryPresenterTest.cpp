/*
 * Checks the draft summary's grids, player lists and bar colours against a baseball league held in
 * a database. The fixture's tests change the league through SQL or drafts, let the presenter build
 * or recompute, and read the cells back by team name and column name. Totals stand in fgTop,
 * category points in fgBottom, and the goal and the amount still needed in rows 1 and 2 of
 * fgGoals. Goals or teams changed after the build are reloaded before the recount. Two plain tests
 * check the static colour, percent and position rules without a league.
 */
#include "summaries/DraftSummaryPresenter.h"

#include "league/LeagueInfo.h"
#include "shell/AppEventBroadcast.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "players/ScoringParamterList.h"
#include "shell/HourglassScope.h"
#include "summaries/SummaryLeague.h"
#include "summaries/SummaryLook.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so each one starts with its own league and
// a presenter that has loaded nothing yet.
class DraftSummaryPresenterTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp skips the test's body, so no test runs on a league that is not
    // present.
    void SetUp() override { ASSERT_TRUE(league.present()); }

    // Builds the summary in the order it needs: Load, Setup, then the count in LeftSubtotals. The
    // assertion leaves only this helper, so after a failed Setup the count is skipped but the
    // calling test goes on.
    void open()
    {
        summary.Load();
        ASSERT_TRUE(summary.Setup());
        summary.LeftSubtotals();
    }
    // The team is dereferenced unchecked, so the number must be one of the league's; the tests
    // here use 1 to 12.
    QString teamName(int number) { return League().TeamFromTeamNumber(int16_t(number))->name(); }
    // The column is looked up in fgTop, and the tests use it for fgBottom and fgGoals too, which
    // holds because the three grids share one column layout. "FP" heads two columns, so it is no
    // name to look up here.
    int keyCol(const char* name) { return colOf(summary.fgTop(), QString::fromLatin1(name)); }
    // Finds the row by the team's name, since the rows are sorted and a team's number says nothing
    // about its row.
    QString top(int team, const char* name) { return summary.fgTop().TextMatrix(rowOf(summary.fgTop(), teamName(team)), keyCol(name)); }
    QString points(int team, const char* name)
    {
        return summary.fgBottom().TextMatrix(rowOf(summary.fgBottom(), teamName(team)), keyCol(name));
    }
    // Runs the handler of a drafted player with a default event, so that reloaded goals or teams
    // are counted in without a pick or a second Setup.
    void recompute()
    {
        AppEventClass event;
        summary.PlayerDraftedEvent(event);
    }

    // Declared before the presenter, so the league is constructed first and destroyed last.
    SummaryLeague league{"BB"};
    DraftSummaryPresenter summary;
};

TEST_F(DraftSummaryPresenterTest, ColumnModelHittingBlockFirstFantasyPointsOnlyInPointsLeagues)
{
    open();
    QStringList headings;
    for (int col = 0; col < summary.fgBottom().Cols(); ++col)
        headings << summary.fgBottom().TextMatrix(0, col);
    EXPECT_EQ(headings, QStringList({"Team Name", "No", "Roto", "FP Total", "FP", "AB", "HR", "SB", "RBI", "R", "AVG", "FP", "IP",
                                     "W", "S", "K", "ERA", "WHIP"}));
    const grid::GridModel& grid = summary.fgTop();
    // The two columns headed "FP" differ only by key: FP0 at column 4 opens the hitting block, FP1
    // at column 11 the pitching block.
    EXPECT_EQ(grid.ColKey(4), QStringLiteral("FP0"));
    EXPECT_EQ(grid.ColKey(11), QStringLiteral("FP1"));
    EXPECT_EQ(rt::CLng(grid.ColData(12)), 1);
    EXPECT_TRUE(grid.RowHidden(0)) << "the goals grid is the visible heading";
    EXPECT_TRUE(summary.MoreCategories());
    // A roto league: "FP Total" and both "FP" columns hidden, the rest shown.
    for (int col = 0; col < grid.Cols(); ++col) {
        // Column 1, "No", is hidden as well.
        const bool hidden = col == 1 || col == 3 || col == 4 || col == 11;
        EXPECT_EQ(grid.ColHidden(col), hidden) << col;
        EXPECT_EQ(summary.fgGoals().ColHidden(col), hidden) << col;
    }
    // The black left edge at column 11 divides the hitting block from the pitching block.
    EXPECT_EQ(rt::CLng(grid.Cell(grid::CellSetting::LeftBorderColor, 1, 11)), int32_t(grid::colorBlack));

    League().SetValue(QStringLiteral("fantasySystem"), QStringLiteral("fantasy"));
    league.db().Execute(QStringLiteral("update BBScoringParameters set score = 1 where fantasySystem = 'fantasy' and parameterName = 'HR'"));
    // A second presenter builds its columns from the changed league; the first was set up while
    // the league was still roto.
    DraftSummaryPresenter points;
    points.Load();
    ASSERT_TRUE(points.Setup());
    EXPECT_FALSE(points.fgTop().ColHidden(3));
    EXPECT_FALSE(points.fgTop().ColHidden(4));
}

TEST_F(DraftSummaryPresenterTest, GoalBarsAndNeedsOfTheUsersTeam)
{
    league.db().Execute(QStringLiteral("update BBScoringParameters set goal = 40 where fantasySystem = 'roto' and parameterName = 'HR'"));
    league.db().Execute(QStringLiteral("update BBScoringParameters set goal = 4 where fantasySystem = 'roto' and parameterName = 'ERA'"));
    // Comes after the updates and before open(), so that the build sees the new goals.
    ScoringList().reload();
    const int32_t hitter = league.player("OF"), pitcher = league.player("P");
    ASSERT_TRUE(league.draft(hitter, 1, "OF"));
    ASSERT_TRUE(league.draft(pitcher, 1, "P"));
    open();
    const double hr = league.cell(hitter, "HR").toDouble();
    const int hrCol = keyCol("HR"), eraCol = keyCol("ERA");
    const int mine = rowOf(summary.fgTop(), teamName(1));
    EXPECT_DOUBLE_EQ(summary.fgTop().TextMatrix(mine, hrCol).toDouble(), hr);
    EXPECT_DOUBLE_EQ(summary.fgGoals().TextMatrix(1, hrCol).toDouble(), 40);
    // With 30 home runs against the goal of 40 this cell reads -10 and the bar below fills to 75
    // percent. The one drafted hitter's figure is the team's whole total.
    EXPECT_DOUBLE_EQ(summary.fgGoals().TextMatrix(2, hrCol).toDouble(), hr - 40) << "total minus goal";
    EXPECT_DOUBLE_EQ(rt::CDbl(summary.fgTop().Cell(grid::CellSetting::FloodPercent, mine, hrCol)), hr / 40 * 100);
    const double era = league.cell(pitcher, "ERA").toDouble();
    // ERA counts as lower is better, hence the true. An ERA of 4.2 against the goal of 4 is 105
    // percent, which is still LightYellow.
    EXPECT_EQ(rt::CLng(summary.fgTop().Cell(grid::CellSetting::FloodColor, mine, eraCol)),
              int32_t(DraftSummaryPresenter::BarColor(era / 4 * 100, true)));
    // The goal rows show their values as the team rows show theirs, not with every digit.
    const QString eraFormat = summary.fgTop().ColFormat(eraCol);
    // With an empty format the two comparisons below would not show that the column's pattern is
    // used.
    ASSERT_FALSE(eraFormat.isEmpty());
    EXPECT_EQ(summary.fgGoals().DisplayText(2, eraCol), rt::Format(era - 4, eraFormat));
    EXPECT_EQ(summary.fgGoals().DisplayText(1, eraCol), rt::Format(4.0, eraFormat));
    // A red name cell marks the user's team; the other teams' cells are orange.
    EXPECT_EQ(rt::CLng(summary.fgTop().Cell(grid::CellSetting::BackColor, mine, 0)), int32_t(SummaryLook::Red));
    // They take the goals grid's own formats: the AB goal in brackets.
    league.db().Execute(QStringLiteral("update BBScoringParameters set goal = 650 where fantasySystem = 'roto' and parameterName = 'AB'"));
    ScoringList().reload();
    recompute();
    EXPECT_EQ(summary.fgGoals().TextMatrix(1, keyCol("AB")), QStringLiteral("(650)"));

    // Nobody marked as the user's: the goals still show, nobody's needs, no red name.
    league.db().Execute(QStringLiteral("update Teams set myTeam = 0"));
    // The teams are reloaded here, not the scoring list: the change is in who owns a team, and the
    // goals stay as they were.
    League().reload();
    recompute();
    EXPECT_DOUBLE_EQ(summary.fgGoals().TextMatrix(1, hrCol).toDouble(), 40);
    EXPECT_EQ(summary.fgGoals().TextMatrix(2, hrCol), QString());
    for (int row = 1; row < summary.fgTop().Rows(); ++row)
        EXPECT_EQ(rt::CLng(summary.fgTop().Cell(grid::CellSetting::BackColor, row, 0)), int32_t(SummaryLook::Orange));
}

// A goal of 0 reads 0 beside the team's whole total as needed, and a goal met exactly needs 0,
// each in its column's pattern: the AB goal in brackets, the others plain.
TEST_F(DraftSummaryPresenterTest, AGoalOfZeroAndAGoalMetReadZero)
{
    const int32_t hitter = league.player("OF"), pitcher = league.player("P");
    ASSERT_TRUE(league.draft(hitter, 1, "OF"));
    ASSERT_TRUE(league.draft(pitcher, 1, "P"));
    const QString hr = league.cell(hitter, "HR");
    league.db().Execute(QStringLiteral("update BBScoringParameters set goal = 0 where parameterName in ('AB', 'IP')"));
    // The goal is set to exactly what the drafted hitter brings, so the amount needed comes to 0.
    league.db().Execute(QStringLiteral("update BBScoringParameters set goal = ? where fantasySystem = 'roto' and parameterName = 'HR'"),
                        {hr.toDouble()});
    ScoringList().reload();
    open();
    const auto number = [](const QString& text) { return rt::Format(text.toDouble(), QStringLiteral("#")); };
    const struct {
        const char* category;
        // For a total of 550 at bats and a goal of 0, the needed cell is 550 - 0, shown as
        // "(550)".
        QString goal, needed;
    } cases[] = {
        {"AB", "(0)", "(" + number(top(1, "AB")) + ")"},
        {"IP", "0", number(top(1, "IP"))},
        {"HR", number(hr), "0"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.category);
        // A total of 0 would read the same as a goal of 0, and the case would prove nothing.
        ASSERT_GT(top(1, each.category).toDouble(), 0);
        EXPECT_EQ(summary.fgGoals().TextMatrix(1, keyCol(each.category)), each.goal);
        EXPECT_EQ(summary.fgGoals().TextMatrix(2, keyCol(each.category)), each.needed);
    }
}

// The summary follows each pick and its undo as the engine announces them, the board's
// "RosterChange" first.
TEST_F(DraftSummaryPresenterTest, FollowsEachPickAndItsUndo)
{
    open();
    AppEventBroadcast broadcast;
    // From here the engine's announcements go out through the broadcast. The test never calls
    // recompute(), so the totals can change only if the presenter follows the events itself.
    SetAppEventRaiser(&broadcast);
    const int32_t hitter = league.player("OF");
    const double hr = league.cell(hitter, "HR").toDouble();
    // Without home runs the totals before and after the pick would be equal.
    ASSERT_GT(hr, 0);
    ASSERT_TRUE(league.draft(hitter, 1, "OF"));
    EXPECT_DOUBLE_EQ(top(1, "HR").toDouble(), hr);
    DraftModule::UndraftPlayer(nullptr, hitter);
    EXPECT_DOUBLE_EQ(top(1, "HR").toDouble(), 0);
    // The broadcast is local to this test, so the raiser must let go of it before it is destroyed.
    SetAppEventRaiser(nullptr);
}

// The cases sit close to the limits: 99 percent is still yellow and 99.5 green, or 105 yellow and
// 105.5 red where lower is better. A share of 0 is red in the first kind and green in the second.
TEST(DraftSummaryBars, ColourByShareOfTheGoal)
{
    const struct {
        double percent;
        bool lowerIsBetter;
        grid::OleColor colour;
    } cases[] = {
        {50, false, SummaryLook::Red},        {99, false, SummaryLook::LightYellow}, {99.5, false, SummaryLook::Green},
        {0, false, SummaryLook::Red},         {100, true, SummaryLook::Green},       {105, true, SummaryLook::LightYellow},
        {105.5, true, SummaryLook::Red},      {0, true, SummaryLook::Green},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DraftSummaryPresenter::BarColor(c.percent, c.lowerIsBetter), c.colour) << c.percent << " " << c.lowerIsBetter;
    // A goal of 0 gives 0 percent instead of a division by zero; 12 of 24 gives 50.
    EXPECT_EQ(DraftSummaryPresenter::GoalPercent(12, 0), 0);
    EXPECT_EQ(DraftSummaryPresenter::GoalPercent(12, 24), 50);
}

TEST_F(DraftSummaryPresenterTest, ThreeTeamsWithPlayersTakeThePlacesTheOthersNone)
{
    // Three outfielders of distinct home runs for teams 3, 7 and 10.
    std::vector<std::pair<double, int32_t>> hitters;
    // Equal home runs would tie and share places, so a hitter whose figure is already taken is
    // passed over. The search stops after 60 candidates, and the assertion below catches a short
    // list.
    for (int n = 0; hitters.size() < 3 && n < 60; ++n) {
        const int32_t id = league.player("OF", n);
        const double hr = league.cell(id, "HR").toDouble();
        if (std::none_of(hitters.begin(), hitters.end(), [&](const auto& h) { return h.first == hr; }))
            hitters.push_back({hr, id});
    }
    ASSERT_EQ(hitters.size(), size_t(3));
    const int teams[] = {3, 7, 10};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(league.draft(hitters[size_t(i)].second, teams[i], "OF"));
    open();
    std::vector<std::pair<double, int>> byHR;
    for (int i = 0; i < 3; ++i)
        byHR.push_back({hitters[size_t(i)].first, teams[i]});
    // Ascending order makes the index the expected points: home runs of 12, 20 and 31 earn 1, 2
    // and 3. Only teams with players are ranked, so the best gets 3, not 12.
    std::sort(byHR.begin(), byHR.end());
    for (int place = 0; place < 3; ++place)
        EXPECT_EQ(points(byHR[size_t(place)].second, "HR"), QString::number(place + 1));
    for (int team = 1; team <= 12; ++team) {
        if (team == 3 || team == 7 || team == 10)
            continue;
        // ERA matters here: lower is better, so a team without pitchers would lead at 0 if it were
        // ranked.
        for (const char* name : {"HR", "AVG", "ERA", "AB"})
            EXPECT_EQ(points(team, name), QStringLiteral("0")) << team << name;
        EXPECT_EQ(top(team, "Roto"), QStringLiteral("0"));
    }
    for (int team : teams)
        EXPECT_EQ(points(team, "AB"), QStringLiteral("0")) << "AB is not scored";
    // Row 0 is the heading; the three teams with players fill the rows right below it, in whatever
    // order.
    QStringList firstThree;
    for (int row = 1; row <= 3; ++row)
        firstThree << summary.fgTop().TextMatrix(row, 0);
    for (int team : teams)
        EXPECT_TRUE(firstThree.contains(teamName(team)));
    // The totals follow the teams row for row in both grids, and again after a second count.
    const QString roto = top(teams[0], "Roto");
    // Counting again must replace the earlier totals, not add to them.
    summary.LeftSubtotals();
    EXPECT_EQ(top(teams[0], "Roto"), roto);
    for (int row = 1; row < summary.fgTop().Rows(); ++row)
        EXPECT_EQ(summary.fgBottom().TextMatrix(row, 0), summary.fgTop().TextMatrix(row, 0));
    // The goals grid is the visible heading, so the click goes there and must reorder both other
    // grids alike.
    summary.fgGoals().UserHeaderClick(keyCol("HR"));
    for (int row = 1; row < summary.fgTop().Rows(); ++row)
        EXPECT_EQ(summary.fgBottom().TextMatrix(row, 0), summary.fgTop().TextMatrix(row, 0)) << "sorted together";
}

TEST_F(DraftSummaryPresenterTest, PlayerListsByPositionWithPlainAverages)
{
    const int32_t c = league.player("C"), ss = league.player("SS"), of1 = league.player("OF"), of2 = league.player("OF", 1);
    const int32_t p = league.player("P");
    // Drafted out of position order, so the list below can come out as C, SS, OF, OF only by
    // sorting.
    ASSERT_TRUE(league.draft(of1, 2, "OF"));
    ASSERT_TRUE(league.draft(ss, 2, "SS"));
    ASSERT_TRUE(league.draft(of2, 2, "OF"));
    ASSERT_TRUE(league.draft(c, 2, "C"));
    ASSERT_TRUE(league.draft(p, 2, "P"));
    open();
    // The clicked row picks the team whose players fill both lists.
    summary.MouseDownOnTop(rowOf(summary.fgTop(), teamName(2)));
    EXPECT_EQ(summary.TeamLabel(), QStringLiteral("Hitters for: ") + teamName(2));
    const grid::GridModel& hitters = summary.fgPlayers(0);
    QStringList positions;
    for (int row = 1; row < hitters.Rows(); ++row)
        positions << hitters.TextMatrix(row, DraftSummaryPresenter::kPosCol);
    // The last, empty position belongs to the Total row.
    EXPECT_EQ(positions, QStringList({"C", "SS", "OF", "OF", ""}));
    const int last = hitters.Rows() - 1;
    EXPECT_EQ(hitters.TextMatrix(last, 0), QStringLiteral("Total"));
    const int avg = colOf(hitters, "AVG");
    double sum = 0;
    // Each hitter weighs the same whatever his at bats: .300, .250, .280 and .270 give .275.
    for (int32_t id : {c, ss, of1, of2})
        sum += league.cell(id, "AVG").toDouble();
    EXPECT_NEAR(hitters.TextMatrix(last, avg).toDouble(), sum / 4, 1e-9) << "the plain average";
    // No summary format of its own: the rate shows in the category's format, not with every digit.
    EXPECT_EQ(hitters.ColFormat(avg), QStringLiteral("#.000"));
    EXPECT_LE(hitters.DisplayText(last, avg).size(), 5) << hitters.DisplayText(last, avg).toStdString();
    for (const char* rate : {"AVG", "ERA", "WHIP"}) {
        EXPECT_EQ(summary.fgTop().ColFormat(keyCol(rate)), QStringLiteral("#.000")) << rate;
        EXPECT_EQ(summary.fgGoals().ColFormat(keyCol(rate)), QStringLiteral("#.000")) << rate;
    }
    summary.ClickList(1);
    EXPECT_EQ(summary.TeamLabel(), QStringLiteral("Pitchers for: ") + teamName(2));
    // The heading, the one drafted pitcher and the Total row.
    EXPECT_EQ(summary.fgPlayers(1).Rows(), 3);
}

TEST(DraftSummaryPositionKey, PlainPositionsFirstCombinedLast)
{
    const struct {
        const char* position;
        // Only an exact, case-sensitive match has a place of its own. "1B/3B" is not ranked by its
        // first part, and "c" falls to 10 with it.
        int key;
    } cases[] = {{"C", 1}, {"1B", 2}, {"2B", 3}, {"SS", 4}, {"3B", 5}, {"OF", 6}, {"DH", 7}, {"P", 8}, {"RP", 9}, {"1B/3B", 10}, {"c", 10}};
    for (const auto& c : cases)
        EXPECT_EQ(DraftSummaryPresenter::PositionSortKey(QString::fromLatin1(c.position)), c.key) << c.position;
}

TEST_F(DraftSummaryPresenterTest, ALeagueWithoutPitchingCategories)
{
    league.db().Execute(QStringLiteral("update BBScoringParameters set score = 0 where positionCategoryId = 1"));
    open();
    QStringList headings;
    for (int col = 0; col < summary.fgPlayers(1).Cols(); ++col)
        if (!summary.fgPlayers(1).ColHidden(col))
            headings << summary.fgPlayers(1).TextMatrix(0, col);
    // The pitchers' list keeps IP and FP even with no scored pitching category, while the team
    // grids drop both columns altogether: the -1 below means no such key, not a hidden column.
    EXPECT_EQ(headings, QStringList({"PLAYER", "TM", "POS", "IP", "FP"}));
    EXPECT_EQ(summary.fgTop().ColIndex(QStringLiteral("FP1")), -1);
    EXPECT_EQ(summary.fgTop().ColIndex(QStringLiteral("IP")), -1);
}

TEST_F(DraftSummaryPresenterTest, AFailingQueryClosesTheWindowWithOneMessage)
{
    // A query on the missing table now fails. The test calls Load and Setup itself because open()
    // expects Setup to succeed.
    league.db().Execute(QStringLiteral("drop table BBAdvScoringMapping"));
    summary.Load();
    EXPECT_FALSE(summary.Setup());
    ASSERT_EQ(league.messages.shown.size(), size_t(1));
    EXPECT_TRUE(league.messages.prompts()[0].startsWith(QStringLiteral("The Draft Summary could not be built")));
}

}  // namespace

namespace {

// A list button shows the hourglass while its list fills.
TEST_F(DraftSummaryPresenterTest, AListButtonShowsTheHourglassWhileItsListFills)
{
    std::vector<bool> pointer;
    // The switch holds a reference to the local vector, so it is replaced by an empty one before
    // the test ends.
    HourglassScope::SetPointerSwitch([&pointer](bool busy) { pointer.push_back(busy); });
    summary.ClickList(1);
    HourglassScope::SetPointerSwitch({});
    // Exactly one switch on and one off, in that order: the pointer neither flickers while the
    // list fills nor stays busy afterwards.
    EXPECT_EQ(pointer, (std::vector<bool>{true, false}));
}

}  // namespace
