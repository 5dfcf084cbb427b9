#include "reports/WeeklyPoints.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

WeeklyPoints::Weights evenWeights(double weight)
{
    WeeklyPoints::Weights weights;
    weights.fill(weight);
    return weights;
}

TEST(WeeklyPointsTest, SpreadsBySeasonWeights)
{
    // 160 points over the season, an eighth of them in week 17; the table holds 140 when week 17
    // is left out.
    WeeklyPoints::Weights lateSeason = evenWeights(0.875 / 16);
    lateSeason[16] = 0.125;
    // Weights for the first five weeks only, a tenth each.
    WeeklyPoints::Weights earlyOnly;
    for (int k = 0; k < 5; ++k)
        earlyOnly[size_t(k)] = 0.1;
    struct Case {
        const char* name;
        double fp;
        WeeklyPoints::Weights weights;
        bool exclude17;
        double week1, week17, total;
    };
    // A week without a weight takes a seventeenth of the base: the points, or with week 17 left
    // out the points over the weights of weeks 1 to 16 (0.5 here, so a base of 160).
    const Case cases[] = {
        {"even weights", 170, evenWeights(1.0 / 17), false, 10, 10, 170},
        {"week 17 left out", 140, lateSeason, true, 8.75, 20, 140},
        {"no weights", 85, WeeklyPoints::Weights{}, false, 5, 5, 85},
        {"no weights, week 17 left out", 80, WeeklyPoints::Weights{}, true, 5, 0, 80},
        {"counted weeks weigh nothing", 32, evenWeights(0), true, 2, 0, 32},
        {"weights weighing nothing, week 17 counted", 85, evenWeights(0), false, 0, 0, 0},
        {"weights for some weeks", 170, earlyOnly, false, 17, 10, 5 * 17 + 12 * 10},
        {"weights for some weeks, week 17 left out", 80, earlyOnly, true, 16, 160.0 / 17, 5 * 16 + 11 * 160.0 / 17},
    };
    for (const Case& c : cases) {
        const WeeklyPoints::Points points = WeeklyPoints::Spread(c.fp, c.weights, c.exclude17);
        EXPECT_NEAR(points[0], c.week1, 1e-9) << c.name;
        EXPECT_NEAR(points[16], c.week17, 1e-9) << c.name;
        const double counted =
            std::accumulate(points.begin(), points.begin() + WeeklyPoints::CountedWeeks(c.exclude17), 0.0);
        EXPECT_NEAR(counted, c.total, 1e-9) << c.name;
    }
}

TEST(WeeklyPointsTest, RoundsHalvesAwayFromZero)
{
    const std::pair<double, const char*> cases[] = {{2.5, "3"}, {-2.5, "-3"}, {12.5, "13"}, {0.4, "0"},
                                                    {-0.4, "0"}, {8.75, "9"}, {1.2, "1"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(WeeklyPoints::Rounded(value), QString::fromLatin1(text)) << value;
}

}  // namespace
