/*
 * Checks what a league answers after loading: parameters by key, roster counts by player type, VAM
 * groups, multipliers and the handling of damaged tables. A test fills a LeagueFixture and then
 * calls reload(), which reads through the database reference the fixture installed, so the rows
 * have to be there first. Where a count is rounded, the football tests set 1000 teams, which makes
 * three decimals of the per-team figure visible in a whole number.
 */
#include "league/LeagueInfo.h"

#include "league/EAVMultiplier.h"
#include "league/LeagueFixture.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

namespace {

// QB 1, RB 2, WR 2, TE 1, K 1, D 1, no individual defence, one flex (of the WR type) and six
// reserves: nine starters in all.
void footballLineup(LeagueFixture& league)
{
    // The positions with 0 starters add nothing to the nine but are still loaded. RF has type 0
    // like QB, yet it counts as reserves and not as starters.
    league.positions({{"QB", 1, "QB", 0}, {"RB", 2, "RB", 1}, {"WR", 2, "WR", 2}, {"TE", 1, "TE", 3},
                      {"K", 1, "K", 4}, {"D", 1, "D", 5}, {"DL", 0, "IDP", 6}, {"LB", 0, "IDP", 6},
                      {"DB", 0, "IDP", 6}, {"UF", 1, "UF", 2}, {"UF2", 0, "UF", 2}, {"UF3", 0, "UF", 2},
                      {"RF", 6, "RF", 0}});
}

TEST(LeagueInfoTest, ParametersAnswerWithoutRegardToCase)
{
    LeagueFixture fixture("FB");
    footballLineup(fixture);
    LeagueInfo league;
    league.reload();

    EXPECT_EQ(rt::CDbl(league.val("dollarsAllowed")), 200);
    EXPECT_EQ(rt::CDbl(league.val("DOLLARSALLOWED")), 200);
    // The column teamCount is answered under the key NumberTeams.
    EXPECT_EQ(rt::CInt(league.val("NumberTeams")), 2);
    EXPECT_EQ(rt::CStr(league.val("draftType")), "Auction");
    // This key is no column of the parameter table, yet it is known: it answers zero without the
    // message an unknown key would show.
    EXPECT_TRUE(league.val("draftedStarters").identical(rt::Variant(int16_t(0))));
    EXPECT_EQ(rt::CDbl(league.val("QB")), 1);
    EXPECT_EQ(rt::CDbl(league.val("rf")), 6);
    EXPECT_TRUE(fixture.messages.shown.empty());

    league.SetValue("draftPosition", rt::Variant(int16_t(7)));
    EXPECT_EQ(rt::CInt(league.val("DraftPosition")), 7);
    // Reading an unknown key answers zero, but writing one throws, so a mistyped key cannot be
    // stored unnoticed.
    EXPECT_THROW(league.SetValue("noSuchKey", rt::Variant(int16_t(1))), rt::Error);
    EXPECT_TRUE(league.Dirty());
}

TEST(LeagueInfoTest, UnknownKeyIsLoggedShownAndAnswersZero)
{
    LeagueFixture fixture("FB");
    // Two positions keep the list of valid choices in the message short.
    fixture.positions({{"QB", 1, "QB", 0}, {"RB", 2, "RB", 1}});
    LeagueInfo league;
    league.reload();

    rt::Variant answer = league.val("teamCount");
    EXPECT_TRUE(answer.identical(rt::Variant(int16_t(0))));
    // The list names the positions and two parameters, not every key that val() knows: draftType
    // is answered but not listed. The line ends in a bare carriage return, and the same text has
    // to reach both the message and the log.
    const QString expected = QStringLiteral("Unknown category type: (\"teamCount\").   Valid choices are: \r"
                                            "(\"DollarsAllowed\") (\"NumberTeams\") (\"QB\") (\"RB\")");
    ASSERT_EQ(fixture.messages.shown.size(), 1u);
    EXPECT_EQ(fixture.messages.shown[0].prompt, expected);
    EXPECT_TRUE(fixture.messages.shown[0].system);
    EXPECT_TRUE(fixture.errorLog().contains(expected));
}

TEST(LeagueInfoTest, MinimumBidIsRaisedWhenNotAboveZero)
{
    struct Case {
        const char* stored;  // SQL literal
        rt::Variant expected;
    };
    // Zero and below become 0.01 and a bid above zero is kept. Null must stay null and not be
    // taken for zero.
    const Case cases[] = {
        {"0", rt::Variant(0.01)},
        {"-1", rt::Variant(0.01)},
        {"0.5", rt::Variant(0.5)},
        {"null", rt::Variant::null()},
    };
    for (const Case& c : cases) {
        LeagueFixture fixture("FB");
        footballLineup(fixture);
        fixture.db().Execute(QStringLiteral("update FBLeagueParameters set minBidValue=") + c.stored);
        LeagueInfo league;
        league.reload();
        EXPECT_TRUE(league.val("minBidValue").identical(c.expected)) << c.stored << " "
                                                                     << league.val("minBidValue").debugText().toStdString();
    }
}

TEST(LeagueInfoTest, ReservesAreSpreadOverThePlayerTypesByTheirStarters)
{
    LeagueFixture fixture("FB");
    footballLineup(fixture);
    // 3.3333 reserves and starters per team x 1000 teams rounds to 3333, where 2 teams would give
    // only 7.
    fixture.db().Execute(QStringLiteral("update FBLeagueParameters set teamCount=1000"));
    LeagueInfo league;
    league.reload();

    // RB: 2 + 6 x 2 / 9 = 3.333...; WR with the flex slot: 3 + 6 x 3 / 9 = 5.
    EXPECT_EQ(league.positionCountAllTeams(1), 3333);
    EXPECT_EQ(league.positionCountAllTeams(2), 5000);
    // QB 1, RB 2, WR 2, TE 1, K 1, D 1 and UF 1 make 9; the 6 reserves bring the next total to 15.
    EXPECT_EQ(league.TotalFBStartersCount(), 9);
    EXPECT_EQ(league.TotalFBStartersAndReservesCount(), 15);
    // A player type out of range is an error and does not count as zero.
    EXPECT_THROW(league.positionCountAllTeams(8), rt::Error);
}

TEST(LeagueInfoTest, LastReserveRowCounts)
{
    LeagueFixture fixture("FB");
    footballLineup(fixture);
    // A second reserve row replaces the first and is not added to it. Adding would give 9 reserves
    // and 2 + 9 x 2 / 9 = 4 running backs, or 4000 in all.
    fixture.positions({{"Reserve", 3, "RF", 0}});
    fixture.db().Execute(QStringLiteral("update FBLeagueParameters set teamCount=1000"));
    LeagueInfo league;
    league.reload();
    // R = 3: RB 2 + 3 x 2 / 9.
    EXPECT_EQ(league.positionCountAllTeams(1), 2667);
}

TEST(LeagueInfoTest, BaseballSlotsOfEitherKindAreSplit)
{
    struct Case {
        double perTeam;
        int16_t batters;
        int16_t pitchers;
    };
    // Half the shared slots go to the batters, with halves rounded to the even number, and the
    // pitchers get the rest. For 3 slots 1.5 becomes 2 and leaves 1; for 5 slots 2.5 also becomes
    // 2 and leaves 3.
    for (const Case& c : {Case{3, 2, 1}, Case{5, 2, 3}}) {
        LeagueFixture fixture("BB");
        fixture.positions({{"C", 1, "C", 0}, {"P", 1, "P", 1}, {"X", c.perTeam, "X", 2}});
        fixture.db().Execute(QStringLiteral("update BBLeagueParameters set teamCount=1"));
        LeagueInfo league;
        league.reload();
        // The 1 is the starter of the type's own position, C for batters and P for pitchers.
        EXPECT_EQ(league.positionCountAllTeams(0), 1 + c.batters) << c.perTeam;
        EXPECT_EQ(league.positionCountAllTeams(1), 1 + c.pitchers) << c.perTeam;
    }
}

TEST(LeagueInfoTest, VamGroupsCountEveryPositionAlsoAsAGroupOfItsOwn)
{
    LeagueFixture fixture("FB");
    fixture.positions({{"QB", 1, "QB", 0}, {"DL", 2, "IDP", 6}, {"LB", 3, "IDP", 6}});
    // Inserted directly because positions() would also create the group, and this row needs a
    // group that does not exist.
    fixture.db().Execute(QStringLiteral("insert into FBPositionParameters (positionName, maxAllowed, maxAllowedCap, "
                                        "vamGroup, positionType) values ('TE', 1, 2, 'NoSuchGroup', 3)"));
    LeagueInfo league;
    league.reload();

    // The group sums its members, DL 2 + LB 3 = 5, while LB on its own still answers 3.
    EXPECT_EQ(rt::CDbl(league.vamGroup().Item("IDP")), 5);
    EXPECT_EQ(rt::CDbl(league.vamGroup().Item("LB")), 3);
    EXPECT_EQ(rt::CStr(league.pos2VamGroup().Item("DL")), "IDP");
    QStringList names;
    for (const auto& entry : league.vamGroupName())
        names << rt::CStr(entry.item);
    // A position adds its group when that is new and then its own name. QB is both and appears
    // once; DL brings IDP and DL, and LB adds only itself.
    EXPECT_EQ(names, QStringList({"QB", "IDP", "DL", "LB"}));
    // A position without its group is not loaded at all.
    EXPECT_FALSE(league.pos2VamGroup().Contains("TE"));
    EXPECT_TRUE(league.val("TE").identical(rt::Variant(int16_t(0))));
}

TEST(LeagueInfoTest, ExcludedTeamsAreUpperCasedAndFormattingIsText)
{
    LeagueFixture fixture("FB");
    footballLineup(fixture);
    fixture.db().Execute(QStringLiteral("insert into ExcludeTeams values ('nyy')"));
    LeagueInfo league;
    league.reload();
    // Stored in lower case but held in upper case, so names compared with this list need upper
    // case too.
    EXPECT_EQ(rt::CStr(league.excludeTeams().Item("NYY")), "NYY");
    EXPECT_EQ(league.excludeTeams().Count(), 1);
    EXPECT_EQ(rt::CStr(league.formattingDict().Item("projectionsDollarPlaces")), "2");
}

TEST(LeagueInfoTest, ASwitchToAnotherLeagueReadsItsOwnMultipliersAndExtraWeights)
{
    // Outlives the first fixture, so the second reload meets everything the first one left in it.
    LeagueInfo league;
    {
        // The inner block ends this fixture before the second is built; otherwise its destructor
        // would clear the reference to the second database.
        LeagueFixture first("BB");
        first.positions({{"OF", 1, "OF", 0}, {"P", 1, "P", 1}});
        first.teams({260, 260});
        first.db().Execute(QStringLiteral("insert into EAVMultiplier values (0.5, 1, 1.2, 1.1, 1.0);"
                                          "insert into BBExtraLeagueParameters values (1.5, 2)"));
        league.reload();
        ASSERT_EQ(league.getEAVMultiplier()->rangeCount(), 1);
        // The batter weight 1.5 enters as a factor: 1 x (2 x 1.5) = 3.
        EXPECT_EQ(league.BatterWeighting(), 1 * (2 * 1.5));
    }
    LeagueFixture second("BB");
    second.positions({{"OF", 1, "OF", 0}, {"P", 1, "P", 1}});
    second.teams({260, 260});
    second.db().Execute(QStringLiteral("insert into EAVMultiplier values (0.9, 1, 1.5, 1.3, 1.1);"
                                       "insert into EAVMultiplier values (0.1, 0.9, 0.8, 0.7, 0.6)"));
    // reload() refills the same object, so a pointer taken before the switch stays valid and sees
    // the new league's ranges.
    std::shared_ptr<EAVMultiplier> held = league.getEAVMultiplier();
    league.reload();
    EXPECT_EQ(league.getEAVMultiplier(), held);
    // Two ranges and not three: the first league's range is gone.
    EXPECT_EQ(held->rangeCount(), 2);
    // Index 1 is the typical column, the second of the three multipliers.
    EXPECT_EQ(held->ranges()[0].multipliers[1], 1.3);
    // No extra-weight row in this league: its AL/NL weighting is not the previous league's.
    EXPECT_EQ(league.BatterWeighting(), 0);
}

TEST(LeagueInfoTest, FailuresBeforeThePositionsReachTheCaller)
{
    struct Case {
        const char* name;
        const char* sql;
    };
    const Case cases[] = {
        {"no positions", ""},
        {"no in-season row", "delete from InSeason"},
        {"two parameter rows", "insert into FBLeagueParameters (draftType) values ('Serpentine')"},
        {"no parameter table", "drop table FBLeagueParameters"},
    };
    for (const Case& c : cases) {
        LeagueFixture fixture("FB");
        // Empty SQL leaves the position table empty, which is the fault of the first case. The
        // other cases get a full line-up, so their statement is the only fault.
        if (*c.sql) {
            footballLineup(fixture);
            fixture.db().Execute(QString::fromLatin1(c.sql));
        }
        LeagueInfo league;
        EXPECT_THROW(league.reload(), rt::Error) << c.name;
    }
}

TEST(LeagueInfoTest, LaterFailuresAreLoggedAndLeaveNoEmptyTeamOrPick)
{
    LeagueFixture fixture("FB");
    footballLineup(fixture);
    fixture.teams({200, 200, 200}, 2);
    // The third team's name is unreadable; the draft order refers to teams that load.
    fixture.db().Execute(QStringLiteral("update Teams set name=null where teamNumber=3;"
                                        "drop table ExcludeTeams;"
                                        "insert into DraftOrder values (1, 1, 1, 1, 0, 0);"
                                        "insert into DraftOrder values (2, 1, 2, 2, 0, 0)"));
    LeagueInfo league;
    league.reload();

    // The unreadable team is left out altogether, so the list has two entries and no null one.
    ASSERT_EQ(league.GetNumberFantasyTeams(), 2);
    for (const TeamRef& team : league.GetFantasyTeams())
        EXPECT_NE(team, nullptr);
    // The failures do not keep the draft order from loading.
    EXPECT_EQ(league.GetNumberDraftOrder(), 2);
    EXPECT_EQ(league.excludeTeams().Count(), 0);
    EXPECT_EQ(league.TeamFromTeamNumber(3), nullptr);
    // One entry for the null team name and one for the dropped table: loading goes on after each.
    EXPECT_EQ(fixture.errorLog().count(QStringLiteral("LeagueInfo.reload")), 2);
    EXPECT_TRUE(league.Dirty());
}

TEST(LeagueInfoTest, ValBeforeTheFirstReloadKnowsNoKey)
{
    LeagueFixture fixture("FB");
    LeagueInfo league;
    EXPECT_TRUE(league.val("DollarsAllowed").identical(rt::Variant(int16_t(0))));
    // There is no multiplier object until the first reload, so a caller this early has to expect
    // null.
    EXPECT_EQ(league.getEAVMultiplier(), nullptr);
    EXPECT_EQ(league.InSeason(), 0);
}

}  // namespace
