#include "summaries/RankPoints.h"

#include "platform/grid/GridModel.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Teams 1.. with one category in column 1 and the row key in column 2; the points grid in team
// order.
struct Ranking {
    const char* name;
    std::vector<const char*> totals;
    bool lowerIsBetter;
    std::vector<bool> hasStats;  // by team, from team 1
    std::vector<int> points;     // by team, from team 1
};

class RankPointsTest : public ::testing::TestWithParam<Ranking> {};

TEST_P(RankPointsTest, WorstFirstTiesInTeamOrderTeamsWithoutStatsTakeNoPlace)
{
    const Ranking& c = GetParam();
    const int teams = int(c.totals.size());
    grid::GridModel totals, points;
    totals.SetRows(teams + 1);
    totals.SetCols(3);
    points.SetRows(teams + 1);
    points.SetCols(2);
    // Rows start out of team order, as a previous category's sort leaves them.
    for (int row = 1; row <= teams; ++row) {
        const int team = teams + 1 - row;
        totals.SetTextMatrix(row, 1, QString::fromLatin1(c.totals[size_t(team - 1)]));
        totals.SetTextMatrix(row, 2, QString::number(team));
    }
    std::vector<bool> hasStats{false};
    hasStats.insert(hasStats.end(), c.hasStats.begin(), c.hasStats.end());
    double sum = 0;
    for (const char* t : c.totals)
        sum += QString::fromLatin1(t).toDouble();
    RankPoints::Assign(totals, 1, 2, c.lowerIsBetter, sum, hasStats, points);
    for (int team = 1; team <= teams; ++team)
        EXPECT_EQ(points.TextMatrix(team, 1), QString::number(c.points[size_t(team - 1)])) << "team " << team;
}

INSTANTIATE_TEST_SUITE_P(
    Categories, RankPointsTest,
    ::testing::Values(
        // "Pass TD" 10, 7, 7, 0 with D empty: D 0, B 1, C 2, A 3.
        Ranking{"HigherIsBetter", {"10", "7", "7", "0"}, false, {true, true, true, false}, {3, 1, 2, 0}},
        // "D Pts" ranks the smallest best: A 1, B 2, C 3, D 0.
        Ranking{"LowerIsBetter", {"10", "7", "7", "0"}, true, {true, true, true, false}, {1, 2, 3, 0}},
        // Equal non-zero totals: consecutive points in team order.
        Ranking{"EqualTotals", {"5", "5", "5"}, false, {true, true, true}, {1, 2, 3}},
        // A category nobody has gives 0 to everyone, teams with players too.
        Ranking{"NobodyHasTheCategory", {"0", "0", "0"}, false, {true, true, false}, {0, 0, 0}},
        // Twelve teams of which three drafted: 1, 2, 3 and 0 for nine.
        Ranking{"ThreeOfTwelveTeamsDrafted",
                {"0", "30", "0", "0", "10", "0", "0", "0", "20", "0", "0", "0"},
                false,
                {false, true, false, false, true, false, false, false, true, false, false, false},
                {0, 3, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<Ranking>& info) { return std::string(info.param.name); });

}  // namespace
