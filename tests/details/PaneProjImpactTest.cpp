/*
 * Checks the impact pane from its arithmetic up to its reaction to application events. Compute and
 * AverageOfLikelyDrafted are compared with figures worked out in the test, while the fixture tests
 * fill a pane from a baseball league and read the result back from its grid. In that grid rows 0
 * and 1 are headings and categories start at row 2; column 2 holds the team's total, 3 the need, 4
 * the player's projection and 5 his impact. The current total and the need depend on a roster
 * board, so tests that unload it must create it again before raising the event that refills them.
 * Tests that raise events by name install a local broadcast first and put the league's own raiser
 * back before it goes out of scope.
 */
#include "details/PaneProjImpact.h"

#include "details/topProjCtl.h"

#include "common/AppEventRaiser.h"
#include "draft/RosterBoardWindow.h"
#include "platform/runtime/Format.h"
#include "players/ScoringParamterList.h"
#include "shell/AppEventBroadcast.h"
#include "summaries/SummaryLeague.h"

#include <cmath>

namespace {

using Figures = PaneProjImpact::Figures;

// One row of the Compute table: the arguments first, then the expected results. An empty optional
// in the results means that Compute must return no figure at all, which is different from
// returning zero.
struct ComputeCase {
    const char* name;
    double goal;
    // Both are empty when there is no team to measure; the projection and the goal are still given
    // then.
    std::optional<double> current, withPlayer;
    double projection;
    // A rate takes its impact from the move of the team's average, a counting category from the
    // projection alone. The second flag turns the sign of the need, and for a rate that of the
    // impact as well.
    bool rate, lowerBetter;
    // The impact is a percentage of the goal. The need is signed so that a negative value means
    // the team still falls short.
    std::optional<double> impact, needed;
};

TEST(PaneProjImpactCompute, ImpactAndNeedByCategoryKind)
{
    // Averages are weighted by at bats: (150 + 125) / 1000 = 0.275 for the team, and (192 + 150 +
    // 125) / 1600 = 0.291875 once a .320 hitter with 600 is added.
    const double avgTeam = (0.300 * 500 + 0.250 * 500) / 1000;
    const double avgWith = (0.320 * 600 + 0.300 * 500 + 0.250 * 500) / 1600;
    // Traced by kind: counting gives 30 / 250 = 12% and 100 - 250 = -150. The rate gives (0.291875
    // - 0.275) / 0.280 = 6.03% and 0.275 - 0.280 = -0.005. Where lower is better the differences
    // are reversed: (3.50 - 3.10) / 3.60 = 11.1% and 3.60 - 3.50 = 0.10. A goal of 0 must give an
    // impact of 0 and not a division by zero.
    const ComputeCase cases[] = {
        {"counting share of the goal", 250, 100, 130, 30, false, false, 12.0, -150},
        {"rate: the team's average moves", 0.280, avgTeam, avgWith, 0.320, true, false, 6.03, -0.005},
        {"lower is better turns both", 3.60, 3.50, 3.10, 2.0, true, true, 11.1, 0.10},
        {"no goal", 0, 20, 25, 5, false, true, 0, -20},
        {"no team: rate impact and need empty", 0.280, std::nullopt, std::nullopt, 0.3, true, false, std::nullopt,
         std::nullopt},
        {"no team: counting impact shows", 40, std::nullopt, std::nullopt, 10, false, false, 25, std::nullopt},
    };
    for (const ComputeCase& c : cases) {
        const Figures f = PaneProjImpact::Compute(c.goal, c.current, c.withPlayer, c.projection, c.rate, c.lowerBetter);
        // Asserted before the value is read, because dereferencing an empty optional is undefined.
        ASSERT_EQ(f.impact.has_value(), c.impact.has_value()) << c.name;
        if (c.impact) {
            // The expected percentages are rounded by hand, hence the wide tolerance; the needs
            // below are exact up to floating point error.
            EXPECT_NEAR(*f.impact, *c.impact, 0.05) << c.name;
        }
        ASSERT_EQ(f.needed.has_value(), c.needed.has_value()) << c.name;
        if (c.needed) {
            EXPECT_NEAR(*f.needed, *c.needed, 1e-9) << c.name;
        }
    }
    // Shown as the pane shows them; a zero impact is never negative.
    EXPECT_EQ(rt::Format(*PaneProjImpact::Compute(0.280, avgTeam, avgWith, 0.32, true, false).impact, u"0.0"),
              QStringLiteral("6.0"));
    EXPECT_EQ(rt::Format(*PaneProjImpact::Compute(0, 1, 1, 5, false, true).impact, u"0.0"), QStringLiteral("0.0"));
    // Comparing with 0 would not do here, since -0.0 == 0.0 is true; only the sign bit shows a
    // zero that was negated for a lower-is-better category.
    EXPECT_FALSE(std::signbit(*PaneProjImpact::Compute(0, 1, 1, 5, false, true).impact));
}

TEST(PaneProjImpactExplanations, ByColumnOnly)
{
    // The explanation depends on the second argument, the column: the rows 0, 7 and 1 used here
    // are arbitrary. Column 7 lies past the last one, 6, and gives an empty text.
    EXPECT_EQ(PaneProjImpact::ShowCellExplanation(0, 4).text, QStringLiteral("This Player's Projection "));
    EXPECT_EQ(PaneProjImpact::ShowCellExplanation(7, 2).title, QStringLiteral("Current Average"));
    EXPECT_EQ(PaneProjImpact::ShowCellExplanation(1, 7).text, QString());
}

// Keeps a baseball league and one pane for each test. The league must be present before the pane
// loads, and TearDown drops it while the pane, a member, is still alive.
class PaneProjImpactTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        league = std::make_unique<SummaryLeague>("BB");
        ASSERT_TRUE(league->present());
        pane.Load();
    }
    void TearDown() override { league.reset(); }

    PlayerS& hitters() { return PlayerModule::PlayerTable(0); }
    // Finds the 1-based row where the list currently shows a player, or -1. GetRealRow takes the
    // 0-based display position and gives the raw row, so the answer changes whenever the list is
    // sorted.
    int rowOfPlayer(int32_t id)
    {
        for (int r = 1; r <= hitters().rows(); ++r)
            if (hitters().GetPlayerId(hitters().GetRealRow(r - 1)) == id)
                return r;
        return -1;
    }
    QString cellOf(int row, const QString& key) { return hitters().TextMatrix(row, hitters().ColIndex(key)); }
    // The category rows the grid shows, by name.
    QStringList categories()
    {
        QStringList names;
        // Starts at 2 to pass over the heading rows; a grid with nothing filled in gives an empty
        // list.
        for (int r = 2; r < pane.fg().Rows(); ++r)
            names << pane.fg().TextMatrix(r, 0);
        return names;
    }
    // The hitter categories the league scores in its system with a column in the table.
    QStringList expectedCategories()
    {
        const QString system = rt::CStr(League().val(QStringLiteral("fantasySystem")));
        QStringList names;
        for (const rt::Collection::Entry& e : ScoringList().list()) {
            const auto p = e.item.objectAs<ScoringParameter>();
            if (p->fantasySystem() == system && p->score() != 0 && p->positionCategoryId() == QLatin1String("0") &&
                hitters().ColIndex(p->parameterName()) >= 0)
                names << p->parameterName();
        }
        return names;
    }

    std::unique_ptr<SummaryLeague> league;
    PaneProjImpact pane;
};

TEST_F(PaneProjImpactTest, ShowsTheScoredCategoriesWithTheSelectedPlayer)
{
    ASSERT_TRUE(league->draft(league->player("OF", 3), 1, "OF"));
    // The goal is set before the player is selected, because the pane reads it while filling the
    // grid. Only the hitters' HR entry is changed, as the name alone does not settle the position
    // category.
    for (const rt::Collection::Entry& e : ScoringList().list()) {
        const auto p = e.item.objectAs<ScoringParameter>();
        if (p->parameterName() == QLatin1String("HR") && p->positionCategoryId() == QLatin1String("0"))
            p->setGoal(250);
    }
    pane.ChangePlayerSelected(0, 1);
    ASSERT_FALSE(expectedCategories().isEmpty());
    EXPECT_EQ(categories(), expectedCategories());
    grid::GridModel& fg = pane.fg();
    for (int r = 2; r < fg.Rows(); ++r) {
        const std::string name = fg.TextMatrix(r, 0).toStdString();
        EXPECT_FALSE(fg.TextMatrix(r, 2).isEmpty()) << name;
        EXPECT_FALSE(fg.TextMatrix(r, 4).isEmpty()) << name;
        EXPECT_TRUE(fg.TextMatrix(r, 5).endsWith(u'%')) << name;
        // An unset colour becomes 0, which is neither blue nor red, so a row without a colour
        // fails.
        const grid::OleColor needed = fg.Style(r, 3).fore.value_or(0);
        EXPECT_TRUE(needed == grid::Rgb(0, 0, 255) || needed == grid::Rgb(255, 0, 0)) << name;
    }
    // A counting category: the projection as a share of the goal.
    const int hr = categories().indexOf(QStringLiteral("HR")) + 2;
    ASSERT_GE(hr, 2);
    const double goal = ScoringList().goal(QStringLiteral("HR"), QStringLiteral("0"));
    ASSERT_EQ(goal, 250);
    // With a projection of 30, for example, the cell reads 30 / 250 * 100 = "12.0%".
    EXPECT_EQ(fg.TextMatrix(hr, 5), rt::Format(rt::Val(cellOf(1, "HR")) / goal * 100, u"0.0") + u'%');
    EXPECT_EQ(fg.Style(hr, 5).fore, grid::Rgb(0, 0, 255));
    EXPECT_EQ(fg.Style(1, 3).fore, grid::Rgb(0, 0, 255));
    EXPECT_TRUE(fg.Style(hr, 0).bold);
}

TEST_F(PaneProjImpactTest, APickRefillsWithoutThePlayerAndTheSamePlayerIsNotRefilled)
{
    pane.ChangePlayerSelected(0, 2);
    const QString shown = pane.fg().TextMatrix(2, 4);
    ASSERT_FALSE(shown.isEmpty());
    // Only the position is filled in: the pane must pick the player type from it and needs no
    // player id to refill.
    AppEventClass drafted;
    drafted.position = QStringLiteral("OF");
    pane.PlayerDraftedEvent(drafted);
    grid::GridModel& fg = pane.fg();
    ASSERT_GT(fg.Rows(), 2);
    for (int r = 2; r < fg.Rows(); ++r) {
        // The cells that belong to the player lose both text and colour, while the need in column
        // 3 is the team's own and keeps its colour.
        for (int c : {4, 5, 6}) {
            EXPECT_EQ(fg.TextMatrix(r, c), QString()) << r << "," << c;
            EXPECT_FALSE(fg.Style(r, c).fore.has_value());
        }
        EXPECT_TRUE(fg.Style(r, 3).fore.has_value());
    }
    // The same player asked again is shown again, since the grid no longer shows him.
    pane.ChangePlayerSelected(0, 2);
    EXPECT_EQ(fg.TextMatrix(2, 4), shown);
    // Asking for him once more refills nothing.
    fg.SetTextMatrix(2, 4, QStringLiteral("kept"));
    pane.ChangePlayerSelected(0, 2);
    EXPECT_EQ(fg.TextMatrix(2, 4), QStringLiteral("kept"));
    pane.ChangePlayerSelected(0, 3);
    EXPECT_NE(fg.TextMatrix(2, 4), QStringLiteral("kept"));
}

// A league switch shows the new league's player before its board exists: the team's totals and
// what is still needed follow with the new board.
TEST_F(PaneProjImpactTest, AfterALeagueSwitchCurrentAndNeededFollowTheNewBoard)
{
    ASSERT_TRUE(league->draft(league->player("OF", 3), 1, "OF"));
    // Without a board the pane has no team totals to read, yet the projection comes from the
    // player table and can still be shown.
    RosterBoard::Unload();
    pane.ChangePlayerSelected(0, 1);
    grid::GridModel& fg = pane.fg();
    ASSERT_GT(fg.Rows(), 2);
    EXPECT_TRUE(fg.TextMatrix(2, 2).isEmpty()) << "no board yet";
    const QString projection = fg.TextMatrix(2, 4);
    // The board has to exist before LeagueChanged is raised, as the refill it sets off reads the
    // totals from it.
    RosterBoard::CreateHidden();
    AppEventBroadcast broadcast;
    SetAppEventRaiser(&broadcast);
    AppEvents().RaiseEvent(QStringLiteral("LeagueChanged"));
    // The broadcast is a local object, so the global raiser must point elsewhere before the test
    // returns.
    SetAppEventRaiser(&league->events);
    for (int r = 2; r < fg.Rows(); ++r) {
        EXPECT_FALSE(fg.TextMatrix(r, 2).isEmpty()) << fg.TextMatrix(r, 0).toStdString();
        EXPECT_FALSE(fg.TextMatrix(r, 3).isEmpty()) << fg.TextMatrix(r, 0).toStdString();
    }
    EXPECT_EQ(fg.TextMatrix(2, 4), projection) << "the same player";
}

// A cleared draft unloads the board before it tells the windows; the shown player stays, and the
// team's totals come back with the rebuilt board at the recalculation after the clear.
TEST_F(PaneProjImpactTest, AfterADraftClearThePlayerAndTheTeamsTotalsAreShownAgain)
{
    ASSERT_TRUE(league->draft(league->player("OF", 3), 1, "OF"));
    pane.ChangePlayerSelected(0, 1);
    grid::GridModel& fg = pane.fg();
    ASSERT_GT(fg.Rows(), 2);
    const QString projection = fg.TextMatrix(2, 4);
    ASSERT_FALSE(projection.isEmpty());
    AppEventBroadcast broadcast;
    SetAppEventRaiser(&broadcast);
    // Follows the order of a real clear: board gone, RosterCleared, new board, RecalcCompleted.
    // Between the first two the pane must keep its player although the board is missing.
    RosterBoard::Unload();
    AppEvents().RaiseEvent(QStringLiteral("RosterCleared"));
    EXPECT_EQ(fg.TextMatrix(2, 4), projection) << "the player stays shown";
    RosterBoard::CreateHidden();
    AppEvents().RaiseEvent(QStringLiteral("RecalcCompleted"));
    SetAppEventRaiser(&league->events);
    for (int r = 2; r < fg.Rows(); ++r) {
        const std::string name = fg.TextMatrix(r, 0).toStdString();
        for (int c : {2, 3, 4, 5})
            EXPECT_FALSE(fg.TextMatrix(r, c).isEmpty()) << name << "," << c;
    }
    EXPECT_EQ(fg.TextMatrix(2, 4), projection);
}

// The detail host as the projections window drives it: the window's player by its row, the picks
// passed on from the window's own handlers.
class WindowDetails : public AppEventListener {
public:
    // Selects the Impact tab at once, since the host fills only the pane that is shown.
    WindowDetails() { host.ChangeTab(QStringLiteral("Impact")); }
    void PlayerDraftedEvent(AppEventClass& record) override { host.PlayerDraftedEvent(record); }
    void PlayerUnDraftedEvent(AppEventClass& record) override { host.PlayerUnDraftedEvent(record); }

    topProjCtl host;
};

// A mock's picks show the picked players' type without a player; after Draft Clear the batter the
// window shows is back with the cleared team's totals, wherever the list now shows him, also when
// keepers were drafted again before the recalculation that follows the clear.
TEST_F(PaneProjImpactTest, AfterAMockAndADraftClearTheWindowsBatterIsShownAgain)
{
    WindowDetails window;
    grid::GridModel& fg = window.host.frmImpact->fg();
    // Reads one grid column over the category rows as it stands at the call, so the same lambda
    // serves before and after each refill.
    const auto column = [&fg](int c) {
        QStringList texts;
        for (int r = 2; r < fg.Rows(); ++r)
            texts << fg.TextMatrix(r, c);
        return texts;
    };
    // The player's id is kept because his row will change; display position 0 is the row 1
    // selected next.
    const int32_t batter = hitters().GetPlayerId(hitters().GetRealRow(0));
    window.host.ChangePlayer(0, 1);
    ASSERT_EQ(column(0), expectedCategories());
    const QStringList projections = column(4);

    AppEventBroadcast broadcast;
    SetAppEventRaiser(&broadcast);
    ASSERT_TRUE(league->draft(league->player("OF", 3), 1, "OF"));
    // The last pick is a pitcher, so the category column now lists pitching categories and differs
    // from the batter's.
    ASSERT_TRUE(league->draft(league->player("P", 0), 2, "P"));
    EXPECT_NE(column(0), expectedCategories()) << "a pick shows its player type";
    EXPECT_EQ(column(4).join(QString()), QString()) << "without a player";

    // The recalculation after the clear sorts the list anew.
    hitters().SortBy(hitters().ColIndex(QStringLiteral("PLAYER")), true);
    ASSERT_NE(rowOfPlayer(batter), 1);
    RosterBoard::Unload();
    AppEvents().RaiseEvent(QStringLiteral("RosterCleared"));
    RosterBoard::CreateHidden();
    // This pick falls between the clear and the recalculation and switches the grid to pitchers
    // once more; the batter must return in spite of it.
    ASSERT_TRUE(league->draft(league->player("P", 1), 3, "P")) << "a keeper";
    AppEvents().RaiseEvent(QStringLiteral("RecalcCompleted"));
    SetAppEventRaiser(&league->events);

    EXPECT_EQ(column(0), expectedCategories());
    EXPECT_EQ(column(4), projections) << "the same batter";
    for (int r = 2; r < fg.Rows(); ++r) {
        const std::string name = fg.TextMatrix(r, 0).toStdString();
        EXPECT_TRUE(fg.Style(r, 3).fore.has_value()) << name << ": the team's need";
        for (int c : {5, 6})
            EXPECT_FALSE(fg.TextMatrix(r, c).isEmpty()) << name << "," << c;
    }
    // The host still remembers list 0, row 1, where another player now stands, so the batter shown
    // above cannot have come from the remembered row.
    EXPECT_EQ(window.host.rememberedIndex(), 0);
    EXPECT_EQ(window.host.rememberedRow(), 1);
}

TEST_F(PaneProjImpactTest, TheLikelyDraftedAverageLeavesOutDraftedPlayers)
{
    const int32_t hrCol = hitters().ColIndex(QStringLiteral("HR"));
    const int32_t rawEav = hitters().ColIndex(QStringLiteral("rawEav"));
    ASSERT_GE(rawEav, 0);
    // Gives raw row numbers, best value first, which stay valid for reading and writing cells
    // whatever order the list is shown in.
    const IndexVector best = hitters().SortByField(rawEav, false);
    ASSERT_GE(best.size(), 3u);
    double sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += hitters().NumberRawRow(best[size_t(i)], hrCol);
    EXPECT_NEAR(PaneProjImpact::AverageOfLikelyDrafted(0, hrCol, 3), sum / 3, 1e-9);
    // A count of zero or less gives 0, so there is no division by an empty group.
    EXPECT_EQ(PaneProjImpact::AverageOfLikelyDrafted(0, hrCol, 0), 0);
    EXPECT_EQ(PaneProjImpact::AverageOfLikelyDrafted(0, hrCol, -4), 0);
    // A drafted player is left out but not replaced by the fourth best: with 40, 30 and 20 the
    // average goes from 30 to (30 + 20) / 2 = 25.
    hitters().SetTextMatrixRawRow(best[0], hitters().GetDraftedCol(), QStringLiteral("2"));
    EXPECT_NEAR(PaneProjImpact::AverageOfLikelyDrafted(0, hrCol, 3),
                (sum - hitters().NumberRawRow(best[0], hrCol)) / 2, 1e-9);
}

TEST_F(PaneProjImpactTest, ColumnsShareTheWidthLessAReserveFromNineRows)
{
    pane.SetSize(8700, 4000);
    // The grid gets the pane's height less 920.
    EXPECT_EQ(pane.GridRect().height, 4000 - 920);
    pane.fg().SetRows(9);
    pane.Resize();
    // The seven columns share the width equally. With nine rows 150 is held back first: 8550 / 7
    // rounds to 1221, against 8700 / 7 = 1243 with eight rows.
    EXPECT_EQ(pane.fg().ColWidth(0), grid::Twips(std::lround((8700.0 - 150) / 7)));
    pane.fg().SetRows(8);
    pane.Resize();
    EXPECT_EQ(pane.fg().ColWidth(0), grid::Twips(std::lround(8700.0 / 7)));
    // Rows taller than the grid make room for the scroll bar too.
    pane.SetSize(8700, 2000);
    EXPECT_EQ(pane.fg().ColWidth(0), grid::Twips(std::lround((8700.0 - 150) / 7)));
    // 500 - 920 would be negative; the height stops at 0.
    pane.SetSize(8700, 500);
    EXPECT_EQ(pane.GridRect().height, 0);
}

}  // namespace
