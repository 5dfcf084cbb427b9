/*
 * Checks how a loaded league finds teams, picks and keepers, and what it answers when nothing
 * matches or several rows do. Each test inserts its rows into the fixture's database and calls
 * reload, after which the lookups work on the lists in memory. Resizing and replacing entries also
 * act on those lists. Lookups that return a number answer 0 for no match, those that return an
 * object answer null.
 */
#include "league/LeagueInfo.h"

#include "league/LeagueFixture.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

namespace {

class TeamLookupsTest : public ::testing::Test {
protected:
    void SetUp() override { fixture.positions({{"QB", 1, "QB", 0}}); }

    // Teams as rows of (teamId, teamNumber, name, myTeam).
    void teams(std::initializer_list<std::tuple<int, int, const char*, bool>> rows)
    {
        // The user's own team is stored as -1 and others as 0. Each team starts with a budget of
        // 100, which the budget test overwrites.
        for (const auto& [id, number, name, mine] : rows)
            fixture.db().Execute(QStringLiteral("insert into Teams values (?, ?, ?, ?, 100)"),
                                 {int32_t(id), int32_t(number), QString::fromLatin1(name), int32_t(mine ? -1 : 0)});
    }

    // Declared before the league, so the fixture is built first and destroyed last.
    LeagueFixture fixture{"FB"};
    LeagueInfo league;
};

TEST_F(TeamLookupsTest, FirstAndLastMatches)
{
    // Ids 7 and 9 share number 2; ids 5 and 6 share the name "Hawks"; id 6 also comes twice.
    teams({{5, 1, "Hawks", false}, {7, 2, "Bears", true}, {9, 2, "Lions", true}, {6, 3, "Hawks", false}});
    league.reload();

    // The number expected is 1 although both of the user's teams carry number 2: it equals the
    // zero-based place of the first of them in the list.
    EXPECT_EQ(league.GetMyTeamNumber(), std::optional<int16_t>(1));
    EXPECT_EQ(league.GetMyTeamName(), "Bears");
    // Two lookups by the same number differ on duplicates: the id comes from the last match, 9,
    // and the object from the first, 7. The lookup by name takes the last match too, and it is
    // case-sensitive.
    EXPECT_EQ(league.TeamIdFromTeamNumber(2), 9);
    EXPECT_EQ(league.TeamFromTeamNumber(2)->id(), 7);
    EXPECT_EQ(league.TeamFromTeamName("Hawks")->id(), 6);
    EXPECT_EQ(league.TeamFromTeamName("hawks"), nullptr);
    EXPECT_EQ(league.TeamNumberFromTeamId(9), 2);
    EXPECT_EQ(league.TeamFromTeamId(5)->name(), "Hawks");
    EXPECT_EQ(league.TeamIdFromTeamNumber(8), 0);
    EXPECT_EQ(league.TeamNumberFromTeamId(99), 0);
    EXPECT_EQ(league.TeamFromTeamId(99), nullptr);
    EXPECT_EQ(league.TeamFromTeamNumber(8), nullptr);
}

TEST_F(TeamLookupsTest, NoTeamOfTheUser)
{
    teams({{1, 1, "Hawks", false}, {2, 2, "Bears", false}});
    league.reload();
    EXPECT_FALSE(league.GetMyTeamNumber().has_value());
    EXPECT_EQ(league.GetMyTeamName(), "");
}

TEST_F(TeamLookupsTest, BudgetsRoundTheRunningSumHalvesToEven)
{
    struct Case {
        double first;
        double second;
        int32_t expected;
    };
    // The sum is rounded after each team: 100.5 becomes 100, then 200.5 becomes 200, where
    // rounding once at the end would give 201. In the second case 101.5 becomes 102, and 102 + 100
    // = 202.
    for (const Case& c : {Case{100.5, 100.5, 200}, Case{101.5, 100, 202}}) {
        // The cases share one fixture, so the teams of the case before have to go first.
        fixture.db().Execute(QStringLiteral("delete from Teams"));
        teams({{1, 1, "A", false}, {2, 2, "B", false}});
        fixture.db().Execute(QStringLiteral("update Teams set budget=? where teamId=1"), {c.first});
        fixture.db().Execute(QStringLiteral("update Teams set budget=? where teamId=2"), {c.second});
        league.reload();
        EXPECT_EQ(league.GetLeagueBudget(), c.expected) << c.first << " + " << c.second;
    }
}

TEST_F(TeamLookupsTest, ResizingTeamsAndPicks)
{
    teams({{1, 1, "A", false}, {2, 2, "B", true}, {3, 3, "C", false}});
    league.reload();

    // Growing the list adds null entries, so code that walks the teams before the next load must
    // check for null.
    league.SetNewNumberTeams(5);
    EXPECT_EQ(league.GetNumberFantasyTeams(), 5);
    EXPECT_EQ(league.GetFantasyTeams()[4], nullptr);
    // The empty entries until the next load are passed over.
    EXPECT_EQ(league.TeamFromTeamNumber(0), nullptr);
    EXPECT_EQ(league.GetMyTeamNumber(), std::optional<int16_t>(1));
    league.SetNewNumberTeams(2);
    EXPECT_EQ(league.GetNumberFantasyTeams(), 2);

    // Unlike new teams, the new picks are real objects with starting values; draftOrder is the
    // zero-based place.
    league.SetNewDraftOrderSize(3);
    ASSERT_EQ(league.GetNumberDraftOrder(), 3);
    DraftPickRef last = league.GetDraftOrder()[2];
    EXPECT_EQ(last->draftOrder, 2);
    EXPECT_EQ(last->RoundNumber, 3);
    EXPECT_EQ(last->PickNumber, 200);
    EXPECT_EQ(last->teamId, 0);

    auto pick = std::make_shared<DraftOrderClass>();
    // The list keeps the very object passed in. With three picks the valid rows are 0 to 2, so row
    // 3 throws.
    league.SetNewRow(1, pick);
    EXPECT_EQ(league.GetDraftOrder()[1], pick);
    EXPECT_THROW(league.SetNewRow(3, pick), rt::Error);
}

TEST_F(TeamLookupsTest, KeepersAndTheSharedObjects)
{
    teams({{1, 1, "A", false}, {2, 2, "B", false}});
    // Ten picks in five rounds of two teams. Counted from zero, picks 5 and 9 hold player 501 and
    // pick 3 holds -4; only pick 9 has a cost.
    for (int i = 0; i < 10; ++i)
        fixture.db().Execute(QStringLiteral("insert into DraftOrder values (?, ?, ?, ?, ?, ?)"),
                             {int32_t(i + 1), int32_t(i / 2 + 1), int32_t(i % 2 + 1), int32_t(i % 2 + 1),
                              int32_t(i == 5 || i == 9 ? 501 : i == 3 ? -4 : 0), i == 9 ? 12.5 : 0.0});
    league.reload();

    EXPECT_EQ(league.GetCountKeepers(), 2);
    EXPECT_TRUE(league.isKeeper(501));
    EXPECT_TRUE(league.isKeeper(-4));
    EXPECT_FALSE(league.isKeeper(502));
    // Of the two picks with 501 the later one is found.
    EXPECT_EQ(league.GetDraftOrderForKeeperId(501), league.GetDraftOrder()[9]);
    EXPECT_EQ(league.GetDraftOrderForKeeperId(502), nullptr);
    // The 12.5 spent is a half and goes to the even 12.
    EXPECT_EQ(league.GetAmountSpentOnKeepers(), 12);

    // A copy of the list holds the same team objects.
    std::vector<TeamRef> copy = league.GetFantasyTeams();
    // Changing a team through the copy reaches the league, while replacing an entry of the copy
    // does not.
    copy[0]->setMaxBid(42);
    copy[1] = nullptr;
    EXPECT_EQ(league.TeamFromTeamNumber(1)->MaxBid(), 42);
    EXPECT_NE(league.GetFantasyTeams()[1], nullptr);
}

TEST_F(TeamLookupsTest, PreviousPickForUndoPassesOverKeepers)
{
    teams({{1, 1, "A", false}});
    // Counted from zero, picks 6 and 7 hold players 306 and 307 and the rest hold 0, so the 5
    // expected below lies before both keepers.
    for (int i = 0; i < 10; ++i)
        fixture.db().Execute(QStringLiteral("insert into DraftOrder values (?, 1, 1, 1, ?, 0)"),
                             {int32_t(i + 1), int32_t(i == 6 || i == 7 ? 300 + i : 0)});
    league.reload();
    league.SetValue("draftPosition", rt::Variant(int16_t(10)));
    EXPECT_EQ(league.GetPreviousDraftOrderForUndo(), 5);
    league.SetValue("draftPosition", rt::Variant(int16_t(3)));
    EXPECT_EQ(league.GetPreviousDraftOrderForUndo(), 0);
    // 14 is past the ten picks, and the call throws instead of returning a place.
    league.SetValue("draftPosition", rt::Variant(int16_t(14)));
    EXPECT_THROW(league.GetPreviousDraftOrderForUndo(), rt::Error);
}

}  // namespace
