/*
 * Checks the football scoring routines on a single grid row for each kind of player: quarterback,
 * runners and receivers, kicker, team defence and individual defenders. A test sets scoring
 * parameters by name and position category, fills row 1 with row(), calls CalcRow with the player
 * type and reads FP and effFP back. Two kinds of rules add up in the points: flat ones from
 * ScoringList() and ranged ones from AdvScoringList(). Both lists are global, so SetUp loads the
 * league and clears the ranged rules before each test. The pick text has a separate test without a
 * grid.
 */
#include "valuation/FBCalculations.h"

#include "common/ProgramGlobals.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "players/advScoringParameterList.h"
#include "players/ColumnIndexes.h"
#include "players/ScoringParamterList.h"
#include "valuation/FootballLeague.h"
#include "valuation/RecalcScope.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// One player row on a grid with the keyed columns the test names, plus the role columns of the
// column-index cache, and a league with the given scoring parameters.
class FBRowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadFootballLeague(league_);
        // Ranges added by one test would otherwise go on scoring in the next.
        AdvScoringList().clearParameterList();
    }

    // Creates the parameter or overwrites the score of an existing one, so a test gets its own
    // points whatever the loaded league contains.
    void param(const char* name, const char* category, double points)
    {
        auto p = std::make_shared<ScoringParameter>();
        p->setParameterName(QLatin1String(name));
        p->setFantasySystem(QStringLiteral("fantasy"));
        p->setPositionCategoryId(QLatin1String(category));
        p->setScore(points);
        if (!ScoringList().Exists(p->parameterName(), p->positionCategoryId()))
            ScoringList().Add(p);
        else
            ScoringList().list().Item(p->MakeKey()).objectAs<ScoringParameter>()->setScore(points);
    }

    // Row 1 holds the cells; FP, effFP, Frozen, Birthday and Age are the cache's roles.
    void row(std::map<QString, QString> cells)
    {
        // try_emplace only fills gaps: a Frozen, Birthday or Age given by the test is kept.
        cells.try_emplace(QStringLiteral("playerId"), QStringLiteral("7"));
        cells.try_emplace(QStringLiteral("Frozen"), QStringLiteral("False"));
        for (const char* key : {"FP", "effFP", "Birthday", "Age", "POS"})
            cells.try_emplace(QLatin1String(key), QString());
        // One header row and one player row.
        grid_.SetRows(2);
        grid_.SetCols(int(cells.size()));
        int c = 0;
        // The map is sorted by key, so the column order is alphabetical and shifts with the set of
        // keys a test passes.
        for (const auto& [key, text] : cells) {
            grid_.SetColKey(c, key);
            grid_.SetTextMatrix(1, c, text);
            ++c;
        }
        // Looked up again on every call, because the same role can land in another column than in
        // the previous row.
        gColumnIndexes.FP = grid_.ColIndex(QStringLiteral("FP"));
        gColumnIndexes.effFP = grid_.ColIndex(QStringLiteral("effFP"));
        gColumnIndexes.Frozen = grid_.ColIndex(QStringLiteral("Frozen"));
        gColumnIndexes.Birthday = grid_.ColIndex(QStringLiteral("Birthday"));
        gColumnIndexes.Age = grid_.ColIndex(QStringLiteral("Age"));
    }

    QString cell(const char* key) const { return grid_.TextMatrix(1, grid_.ColIndex(QLatin1String(key))); }
    double number(const char* key) const { return rt::CDbl(rt::Variant(cell(key))); }

    LeagueFixture league_{"FB"};
    // Refers to a member of league_, so it has to be declared after it.
    ScriptedMessageService& messages_ = league_.messages;
    grid::GridModel grid_;
};

TEST_F(FBRowTest, QuarterbackScoresTouchdownsInterceptionsBonusesAndLengthsWithoutRangedRules)
{
    param("P-3", "QB", -2);
    param("P-4", "QB", 4);
    param("P-7", "QB", 3);
    for (const char* p : {"P-10", "P-11", "P-12", "P-13", "P-14"})
        param(p, "QB", 0);
    param("P-15", "QB", 2);
    param("P-23", "QB", 2);
    param("U-3", "QB", 6);
    // The length columns are shares of the touchdowns. The other lengths are worth 0, so only the
    // 50+ share scores: 30 x 0.1 x 2 = 6. Yards and fumbles have no flat points here and add
    // nothing without a ranged rule.
    row({{"Pass YD", "4000"}, {"Att", "600"}, {"Comp", "400"}, {"Pass TD", "30"}, {"QB Int", "10"},
         {"300 yrd", "5"}, {"Rush", "200"}, {"Rush TD", "2"}, {"Fumb", "3"}, {"2Pts", "1"}, {"1-10", "0.5"},
         {"10-20", "0.1"}, {"20-30", "0.1"}, {"30-40", "0.1"}, {"40-50", "0.1"}, {"50+", "0.1"}});
    FBCalculations::CalcRow(grid_, 0, 1);
    // -20 + 120 + 15 + 30 x 0.1 x 2 + 12 + 2
    EXPECT_DOUBLE_EQ(number("FP"), 135);
    EXPECT_DOUBLE_EQ(number("effFP"), 135);
    // Every parameter the routine looks up was set, so nothing is reported as missing.
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(FBRowTest, RunnersAndReceiversTakeTheirOwnBonusAndTouchdownColumns)
{
    struct Case {
        int type;
        const char* position;
        double expected;
    };
    for (const char* cat : {"RB", "WR", "TE"}) {
        param("U-3", cat, 6);
        param("R-3", cat, 6);
        param("U-5", cat, 1);
        param("R-5", cat, 2);
        for (const char* l : {"U", "R"}) {
            // Numbers 10 to 14 are set to 0 and only 15 to 1, so the length bonus comes from the
            // 50+ column alone. The byte array behind constData() lives until the end of the call,
            // which is as long as param needs the pointer.
            for (int i = 10; i <= 15; ++i)
                param(QStringLiteral("%1-%2").arg(QLatin1String(l)).arg(i).toLatin1().constData(), cat, i == 15 ? 1 : 0);
            param(QStringLiteral("%1-23").arg(QLatin1String(l)).toLatin1().constData(), cat, 2);
        }
    }
    // Rush TD 2, Rec TD 3, TDs 5, 100 yrd 4, 2Pts 1, every touchdown of 50+ yards.
    const Case cases[] = {
        {1, "RB", 12 + 4 * 1 + 18 + 2 * 1 + 2},  // length bonus on rushing touchdowns
        {2, "WR", 12 + 4 * 2 + 18 + 5 * 1 + 2},  // on all touchdowns
        {3, "TE", 12 + 4 * 2 + 18 + 5 * 1 + 2},
    };
    // The back takes his 100-yard bonus from U-5 (1 point) and the receivers from R-5 (2 points).
    // That makes 12 + 4 + 18 + 2 + 2 = 38 for RB and 12 + 8 + 18 + 5 + 2 = 45 for WR and TE.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        row({{"Rush", "300"}, {"Rush Att", "60"}, {"Rush TD", "2"}, {"Rec", "500"}, {"Rec Comp", "40"},
             {"Rec TD", "3"}, {"TDs", "5"}, {"100 yrd", "4"}, {"Fumb", "1"}, {"2Pts", "1"}, {"1-10", "0"},
             {"10-20", "0"}, {"20-30", "0"}, {"30-40", "0"}, {"40-50", "0"}, {"50+", "1"}, {"POS", c.position}});
        FBCalculations::CalcRow(grid_, c.type, 1);
        EXPECT_DOUBLE_EQ(number("FP"), c.expected);
    }
}

TEST_F(FBRowTest, KickerWritesFieldGoalsMadeAndScoresMissesOnTheMissedColumnItHas)
{
    // Points and names are paired by position: K-10 is worth 3, K-1 is worth -1 and K-3 is worth
    // -2.
    const double points[] = {3, 3, 4, 5, -1, 1, -2};
    const char* names[] = {"K-10", "K-13", "K-14", "K-15", "K-1", "K-2", "K-3"};
    for (int i = 0; i < 7; ++i)
        param(names[i], "K", points[i]);
    std::map<QString, QString> kicker{{"FG17-29", "5"}, {"FG30-39", "8"}, {"FG40-49", "6"}, {"FG50+", "2"},
                                      {"FG-ATT", "25"}, {"PAT", "40"}, {"M PAT", "2"}, {"FG", ""}};
    row(kicker);
    FBCalculations::CalcRow(grid_, 4, 1);
    // The FG cell was empty; the routine fills it with the sum of the distance columns, 5 + 8 + 6
    // + 2.
    EXPECT_EQ(cell("FG"), QStringLiteral("21"));
    // The first -4 is 25 attempts less 21 made, times -1. The last -4 is the 2 in M PAT times -2.
    EXPECT_DOUBLE_EQ(number("FP"), 15 + 24 + 24 + 10 - 4 + 40 - 4);

    // Once the row has an M FG column, K-3 scores that one instead of M PAT: 5 x -2 = -10. The
    // misses worked out from the attempts still cost 4.
    kicker[QStringLiteral("M FG")] = QStringLiteral("5");
    row(kicker);
    FBCalculations::CalcRow(grid_, 4, 1);
    EXPECT_DOUBLE_EQ(number("FP"), 15 + 24 + 24 + 10 - 4 + 40 - 10);
}

TEST_F(FBRowTest, TeamDefenceScoresSpecialTeamsTouchdownsAndRangedPointsAllowed)
{
    // The five counts 1, 10, 30, 8 and 1 add up to 50 at one point each, and the two S/T TDs give
    // 2 x 6 = 12.
    for (const char* p : {"T-1", "T-2", "T-3", "T-4", "T-5"})
        param(p, "Team", 1);
    param("T-8", "Team", 6);
    // Points allowed scored once per week: 20 a week lands in the range that gives 1 point.
    AdvScoringList().lookup(QStringLiteral("TeamDefense"), QStringLiteral("Points Allowed")).addRange(0, 13, 4, 0, 0);
    // 320 points over 16 weeks are 20 a week, which falls in this range and gives 1 point for each
    // of the 16 weeks. D Yrds has no ranged rule and adds nothing.
    AdvScoringList().lookup(QStringLiteral("TeamDefense"), QStringLiteral("Points Allowed")).addRange(14, 27, 1, 0, 0);
    row({{"D TDs", "1"}, {"Int", "10"}, {"Sacks", "30"}, {"Fumb", "8"}, {"Safety", "1"}, {"S/T TDs", "2"},
         {"D Pts", "320"}, {"D Yrds", "5000"}});
    FBCalculations::CalcRow(grid_, 5, 1);
    EXPECT_DOUBLE_EQ(number("FP"), 16 * 1 + 50 + 12);
}

TEST_F(FBRowTest, DefensivePlayersScoreByTheirPositionsParameters)
{
    // All ten parameters have the same score within a category, so the result is the sum of the
    // stat cells, 70, times 1 for DL or 2 for LB.
    const char* names[] = {"I-1", "I-2", "I-3", "I-4", "I-5", "I-6", "I-7", "I-8", "I-9", "I-10"};
    for (const char* n : names) {
        param(n, "DL", 1);
        param(n, "LB", 2);
    }
    std::map<QString, QString> idp{{"Tackle", "50"}, {"Assist", "10"}, {"Sacks", "5"}, {"Fum Rec", "1"},
                                   {"Safety", "0"}, {"Pass Def", "2"}, {"All TD", "1"}, {"F Fumb", "1"},
                                   {"Int", "0"}, {"TFL", "0"}};
    for (const auto& [position, factor] : {std::pair{"DL", 1.0}, std::pair{"LB", 2.0}}) {
        // The POS cell decides whose parameters apply; the player type passed to CalcRow stays 6
        // for both.
        idp[QStringLiteral("POS")] = QLatin1String(position);
        row(idp);
        FBCalculations::CalcRow(grid_, 6, 1);
        EXPECT_DOUBLE_EQ(number("FP"), 70 * factor) << position;
    }
}

TEST_F(FBRowTest, RangedRulesScoreTheWorkedExample)
{
    // Fumbles are scored once on the season value: 12 + (Round(22 / 25) x 1 + 3).
    advScoringParameter& rule = AdvScoringList().lookup(QStringLiteral("Passing_QB"), QStringLiteral("Fumbles"));
    // The lower range counts in full: 299 / 25 rounds to 12 steps of 1 point, plus a base of 0.
    rule.addRange(0, 299, 0, 25, 1);
    // 321 reaches 22 into this range. 22 / 25 rounds to one step, and with the base of 3 that
    // gives 4, so the total is 16.
    rule.addRange(300, 999, 3, 25, 1);
    // The flat parameters are set to 0 so that the ranged rule is the only source of points.
    for (const char* p : {"P-3", "P-4", "P-7", "P-10", "P-11", "P-12", "P-13", "P-14", "P-15", "P-23", "U-3"})
        param(p, "QB", 0);
    row({{"Pass YD", "0"}, {"Att", "0"}, {"Comp", "0"}, {"Pass TD", "0"}, {"QB Int", "0"}, {"300 yrd", "0"},
         {"Rush", "0"}, {"Rush TD", "0"}, {"Fumb", "321"}, {"2Pts", "0"}, {"1-10", "0"}, {"10-20", "0"},
         {"20-30", "0"}, {"30-40", "0"}, {"40-50", "0"}, {"50+", "0"}});
    FBCalculations::CalcRow(grid_, 0, 1);
    EXPECT_DOUBLE_EQ(number("FP"), 16);
}

TEST_F(FBRowTest, AgeFrozenAndWeek17)
{
    // One D TD at 16 points makes FP exactly 16, one point for each week of the season, so leaving
    // out a week shows as 15.
    param("T-1", "Team", 16);
    for (const char* p : {"T-2", "T-3", "T-4", "T-5", "T-8"})
        param(p, "Team", 0);
    const rt::Date today = rt::Today();
    struct Case {
        const char* name;
        QString birthday;
        const char* frozen;
        int16_t week17;
        QString age;
        double fp;
        double effFP;
    };
    auto daysAgo = [&](int days) { return rt::ToIso(rt::Date{today.serial - days}); };
    // The ages fit days / 365 - 0.5 rounded half to even: 30 x 365 days give 29.5 and 31 x 365
    // days give 30.5, and both become 30. A frozen row loses FP as well as effFP, but its age is
    // still worked out.
    const Case cases[] = {
        {"10000 days", daysAgo(10000), "False", 0, "27", 16, 16},
        {"30 years of 365 days, halves to even", daysAgo(30 * 365), "False", 0, "30", 16, 16},
        {"31 years of 365 days", daysAgo(31 * 365), "False", 0, "30", 16, 16},
        {"no birthday keeps the age", QString(), "False", 0, "99", 16, 16},
        {"frozen", daysAgo(10000), "True", 0, "27", 0, 0},
        {"week 17 left out with default weights", QString(), "False", 1, "99", 15, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        League().SetValue(QStringLiteral("excludeWeek17"), c.week17);
        row({{"D TDs", "1"}, {"Int", "0"}, {"Sacks", "0"}, {"Fumb", "0"}, {"Safety", "0"}, {"S/T TDs", "0"},
             {"D Pts", "0"}, {"D Yrds", "0"}, {"Birthday", c.birthday}, {"Age", "99"}, {"Frozen", c.frozen}});
        FBCalculations::CalcRow(grid_, 5, 1);
        EXPECT_EQ(cell("Age"), c.age);
        EXPECT_DOUBLE_EQ(number("FP"), c.fp);
        EXPECT_DOUBLE_EQ(number("effFP"), c.effFP);
    }
}

TEST_F(FBRowTest, AMissingParameterIsReportedOncePerRecalculation)
{
    // No I- parameters for "DB": each of the ten is reported once, however many rows score.
    row({{"Tackle", "50"}, {"Assist", "10"}, {"Sacks", "5"}, {"Fum Rec", "1"}, {"Safety", "0"}, {"Pass Def", "2"},
         {"All TD", "1"}, {"F Fumb", "1"}, {"Int", "0"}, {"TFL", "0"}, {"POS", "DB"}});
    {
        // The scope holds the messages back while rows are being scored: nothing is shown during
        // the five calls, and the reports appear when it closes.
        RecalcScope scope;
        for (int i = 0; i < 5; ++i)
            FBCalculations::CalcRow(grid_, 6, 1);
        EXPECT_TRUE(messages_.shown.empty());
    }
    // An assertion that stops the test, because the next line reads the first message.
    ASSERT_EQ(messages_.shown.size(), 10u);
    EXPECT_TRUE(messages_.shown[0].prompt.startsWith(QStringLiteral("Unknown ScoringParameter type: I-1-fantasy-DB")));
    EXPECT_TRUE(league_.errorLog().contains(QStringLiteral("I-10-fantasy-DB")));
    // A parameter that cannot be found scores 0 and does not abort the row.
    EXPECT_DOUBLE_EQ(number("FP"), 0);
}

TEST(FBAdpTextTest, RoundAndPickOfTheOverallRank)
{
    struct Case {
        const char* input;
        int16_t teams;
        const char* text;
    };
    // 30 is two rounds of 12 plus 6, hence 3.06. Fractions go up to the next pick, so 0.4 counts
    // as 1 and 12.5 as 13. A league of 0 teams gives 99.99 like an unusable rank, without a
    // division by zero.
    const Case cases[] = {
        {"1", 12, "1.01"}, {"12", 12, "1.12"}, {"13", 12, "2.01"}, {"30", 12, "3.06"}, {"12.5", 12, "2.01"},
        {"0.4", 12, "1.01"}, {"0", 12, "99.99"}, {"-3", 12, "99.99"}, {"", 12, "99.99"}, {"abc", 12, "99.99"},
        {"5", 0, "99.99"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FBCalculations::AdpText(QLatin1String(c.input), c.teams), QLatin1String(c.text)) << c.input;
}

}  // namespace
