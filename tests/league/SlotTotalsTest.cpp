/*
 * Checks how the slots of each position add up to totals per player type, per league and per team,
 * and what happens with types and positions that are not known. Each test writes positions, teams
 * and parameters through the fixture and then reloads a LeagueInfo, so the rows must be in place
 * before the reload. Extra slots are set on the loaded league afterwards. Messages gather in the
 * fixture, so a test that counts them first makes sure the list is empty.
 */
#include "league/LeagueInfo.h"

#include "league/LeagueFixture.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

namespace {

TEST(SlotTotalsTest, FootballWeightingFollowsTheLoadedTeamsAndTheExtraSlots)
{
    LeagueFixture fixture("FB");
    fixture.positions({{"RB", 2, "RB", 1}, {"DL", 2, "IDP", 6}, {"LB", 3, "IDP", 6}, {"DB", 2, "IDP", 6}});
    fixture.teams(12);
    LeagueInfo league;
    league.reload();

    // Extra slots count once for the league, not once per team: 2 RB slots * 12 teams + 1.5 =
    // 25.5. The second call replaces the first value, giving 24 + 0.5 = 24.5 and not 26.
    league.setAdditionalPosAllowed("RB", 1.5);
    EXPECT_EQ(league.Weighting("1"), 25.5);
    league.setAdditionalPosAllowed("RB", 0.5);
    EXPECT_EQ(league.Weighting("1"), 24.5);
    // DL, LB and DB share player type 6, so their 2 + 3 + 2 slots are summed before the 12 teams
    // are applied.
    EXPECT_EQ(league.Weighting("6"), 7 * 12);
    EXPECT_THROW(league.Weighting("21"), rt::Error);
}

TEST(SlotTotalsTest, IndividualDefenceWeighting)
{
    LeagueFixture fixture("FB");
    fixture.positions({{"DL", 2, "IDP", 6}, {"LB", 3, "IDP", 6}, {"DB", 2, "IDP", 6}});
    fixture.teams(10);
    LeagueInfo league;
    league.reload();
    // The same 7 defence slots with 10 teams give 70, here without a position of another type in
    // the league.
    EXPECT_EQ(league.Weighting("6"), 70);
}

TEST(SlotTotalsTest, BaseballWeightingsWithTheAlNlExtraWeight)
{
    struct Case {
        const char* leagueType;
        double batters;
        double pitchers;
    };
    // Batter slots sum to 14, pitcher slots to 9; 12 teams; extra weights 1.25 and 1.1.
    for (const Case& c : {Case{"AL/NL", 210, 9 * 12 * 1.1}, Case{"AL", 168, 108}}) {
        LeagueFixture fixture("BB");
        fixture.positions({{"C", 2, "C", 0}, {"1B", 1, "1B", 0}, {"2B", 1, "2B", 0}, {"SS", 1, "SS", 0},
                           {"3B", 1, "3B", 0}, {"OF", 5, "OF", 0}, {"CN", 1, "CN", 0}, {"MI", 1, "MI", 0},
                           {"U", 1, "U", 0}, {"DH", 0, "DH", 0}, {"P", 6, "P", 1}, {"RP", 2, "RP", 1},
                           {"UP", 1, "UP", 1}});
        fixture.teams(12);
        fixture.set(QStringLiteral("leagueType='%1'").arg(QLatin1String(c.leagueType)));
        fixture.db().Execute(QStringLiteral("insert into BBExtraLeagueParameters values (1.25, 1.1)"));
        LeagueInfo league;
        league.reload();
        EXPECT_DOUBLE_EQ(league.BatterWeighting(), c.batters) << c.leagueType;
        // The player type comes as text and "1.0" is taken as type 1, the pitchers. The comparison
        // allows for rounding because 1.1 has no exact binary form.
        EXPECT_DOUBLE_EQ(league.Weighting("1.0"), c.pitchers) << c.leagueType;
        EXPECT_FALSE(league.Dirty());
        // The valid calls must show nothing, or the count of one message below would not belong to
        // the invalid type.
        EXPECT_TRUE(fixture.messages.shown.empty());

        // In baseball an unknown type gives 0 with a message and a log entry, where football's
        // "21" above throws.
        EXPECT_EQ(league.Weighting("2"), 0);
        ASSERT_EQ(fixture.messages.shown.size(), 1u);
        EXPECT_EQ(fixture.messages.shown[0].prompt, "Weighting: invalid playerType");
        EXPECT_TRUE(fixture.errorLog().contains("Weighting: invalid playerType"));
    }
}

TEST(SlotTotalsTest, LeagueWideSlotsRoundHalvesToEven)
{
    struct Case {
        double perTeam;
        int16_t expected;
    };
    // Both products end in exactly one half: 3.125 * 12 = 37.5 goes up to 38 and 3.375 * 12 = 40.5
    // goes down to 40. Eighths are exact in binary, so no rounding error can decide the case.
    for (const Case& c : {Case{3.125, 38}, Case{3.375, 40}}) {
        LeagueFixture fixture("FB");
        fixture.positions({{"RB", c.perTeam, "RB", 1}});
        fixture.teams(10);
        fixture.set(QStringLiteral("teamCount=12"));
        LeagueInfo league;
        league.reload();
        // The league parameter counts here, not the ten loaded teams.
        EXPECT_EQ(league.positionCountAllTeams(1), c.expected) << c.perTeam;
        // The weighting goes by the ten loaded teams and stays unrounded, for example 3.125 * 10 =
        // 31.25.
        EXPECT_EQ(league.Weighting("1"), c.perTeam * 10);
    }
}

TEST(SlotTotalsTest, StarterTotalsCountAMissingPositionAsZeroAfterItsMessage)
{
    LeagueFixture fixture("FB");
    // UF3 is left out on purpose. The starters are QB 1, RB 2, WR 2, TE 1, K 1 and D 1, which is
    // 8, plus UF and UF2 for 10; the three defence positions add 0.
    fixture.positions({{"QB", 1, "QB", 0}, {"RB", 2, "RB", 1}, {"WR", 2, "WR", 2}, {"TE", 1, "TE", 3},
                       {"K", 1, "K", 4}, {"D", 1, "D", 5}, {"DL", 0, "IDP", 6}, {"LB", 0, "IDP", 6},
                       {"DB", 0, "IDP", 6}, {"UF", 1, "UF", 2}, {"UF2", 1, "UF", 2}, {"RF", 6, "RF", 0}});
    LeagueInfo league;
    league.reload();
    // Drops whatever the load showed, so that the count below covers the starter total alone.
    fixture.messages.shown.clear();

    EXPECT_EQ(league.TotalFBStartersCount(), 10);
    ASSERT_EQ(fixture.messages.shown.size(), 1u);
    EXPECT_TRUE(fixture.messages.shown[0].prompt.startsWith("Unknown category type: (\"UF3\")"));
    EXPECT_EQ(league.TotalMaxAllowed(false), 10);
    // With true the 6 RF slots are counted as well, 10 + 6 = 16.
    EXPECT_EQ(league.TotalMaxAllowed(true), 16);
    // The expected caps are twice the slots: 20 for the 10 starters and 4 for the 2 RB.
    EXPECT_EQ(league.TotalMaxAllowedCap(), 20);
    EXPECT_EQ(league.maxAllowedCap("RB"), 4);

    fixture.messages.shown.clear();
    EXPECT_EQ(league.maxAllowedCap("XX"), 0);
    ASSERT_EQ(fixture.messages.shown.size(), 1u);
    EXPECT_EQ(fixture.messages.shown[0].prompt, "Unknown position XX in MaxAllowedCap");
}

TEST(SlotTotalsTest, ExtraSlotsResetByPlayerType)
{
    LeagueFixture fixture("FB");
    fixture.positions({{"QB", 1, "QB", 0}, {"RB", 2, "RB", 1}, {"UF", 1, "UF", 2}});
    LeagueInfo league;
    league.reload();
    EXPECT_EQ(league.DebugAdditionalPosAllowedString(), "QB=0  RB=0  UF=0  ");

    league.setAdditionalPosAllowed("RB", 2);
    league.setAdditionalPosAllowed("UF", 1);
    EXPECT_EQ(league.DebugAdditionalPosAllowedString(), "QB=0  RB=2  UF=1  ");
    // Resetting type 1 clears RB and leaves UF, which has type 2; -1 clears the extra slots of
    // both.
    league.ResetAdditionalPosAllowed(1);
    EXPECT_EQ(league.AdditionalPosAllowed("RB"), 0);
    EXPECT_EQ(league.AdditionalPosAllowed("UF"), 1);
    league.ResetAdditionalPosAllowed(-1);
    EXPECT_EQ(league.DebugAdditionalPosAllowedString(), "QB=0  RB=0  UF=0  ");
    // An unknown position reads as 0 extra slots.
    EXPECT_EQ(league.AdditionalPosAllowed("XX"), 0);
}

}  // namespace
