/*
 * Checks which player rows a projection list shows and how the visible ones are striped. The
 * position rule and the stripe rule are tested alone as plain calls, then RowFilter::Apply runs on
 * a small table bound to a grid model. In those tests bind must come before Apply, and visible
 * reads the outcome back from the hidden flags on the grid.
 */
#include "projections/RowFilter.h"

#include "league/EditionFixture.h"
#include "platform/grid/GridModel.h"
#include "players/PlayerTableFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The last argument, 20, is an inclusive minimum of games at one position: a 1B with 20 games at
// SS shows under MI, while 19 at SS and 19 at 2B are not added together and fail.
TEST(RowFilterTest, PositionCaptions)
{
    struct Case {
        const char* sport;
        const char* caption;
        const char* position;
        std::map<std::string, int32_t> games;
        bool shows;
    };
    const Case cases[] = {
        {"FB", "Team Def", "Team", {}, true},
        {"FB", "Team Def", "D", {}, true},
        {"FB", "Team Def", "QB", {}, false},
        {"FB", "DB", "DB", {}, true},
        {"FB", "DB", "DL", {}, false},
        {"FB", "DB", "LB", {}, false},
        {"BB", "All Batters", "C", {}, true},
        {"BB", "MI", "2B", {}, true},
        {"BB", "MI", "1B", {{"SS", 20}}, true},
        {"BB", "MI", "1B", {{"SS", 19}, {"2B", 19}}, false},
        {"BB", "CN", "3B", {}, true},
        {"BB", "CN", "C", {{"1B", 20}}, true},
        {"BB", "OF", "OF", {}, true},
        {"BB", "OF", "1B", {{"OF", 25}}, true},
        {"BB", "LF", "OF", {{"LF", 19}}, false},
        {"BB", "LF", "OF", {{"LF", 20}}, true},
        {"BB", "P", "RP", {}, false},
    };
    for (const Case& c : cases) {
        EditionScope edition(c.sport);
        // A position absent from the map counts as 0 games.
        auto games = [&c](const char* at) {
            const auto it = c.games.find(at);
            return it == c.games.end() ? 0 : it->second;
        };
        EXPECT_EQ(RowFilter::PositionShows(QString::fromLatin1(c.caption), QString::fromLatin1(c.position), games, 20),
                  c.shows)
            << c.caption << " " << c.position;
    }
}

// A small running-back list: the filter pass decides the rows and paints the stripes.
class RowFilterPassTest : public ::testing::Test {
protected:
    void bind(std::initializer_list<std::initializer_list<rt::Variant>> rows)
    {
        table = MakePlayerTable("1", {{"playerId"}, {"POS"}, {"Rush", nullptr, "#"}, {"Drafted"}, {"Percentile", nullptr, "#.00"}},
                                rows);
        table->FormatGrid(grid);
        grid.SetFlexDataSource(&table->FlexDataSource());
    }
    std::vector<int> visible() const
    {
        std::vector<int> rows;
        for (int r = 1; r < grid.Rows(); ++r)
            if (!grid.RowHidden(r))
                rows.push_back(r);
        return rows;
    }

    std::unique_ptr<PlayerS> table;
    // Declared after table so that it is destroyed first, because bind hands the grid a pointer to
    // the table's data source.
    grid::GridModel grid;
};

// With row 2 hidden, the first four visible rows are grid rows 1, 3, 4 and 5. Grid row 5 is
// therefore striped; if hidden rows counted it would be fifth and white. Grid rows 6 to 9 are
// white, and 10 and 11 are striped again.
TEST_F(RowFilterPassTest, StripesGoInBlocksOfFourVisibleRows)
{
    bind({{1, "RB", 10, "", 0.5}, {2, "RB", 10, "3", 0.5}, {3, "RB", 10, "", 0.5}, {4, "RB", 10, "", 0.5},
          {5, "RB", 10, "", 0.5}, {6, "RB", 10, "", 0.5}, {7, "RB", 10, "", 0.5}, {8, "RB", 10, "", 0.5},
          {9, "RB", 10, "", 0.5}, {10, "RB", 10, "", 0.5}, {11, "RB", 10, "", 0.5}});
    RowFilter::Options options;
    options.colorProjections = false;
    options.stripeColor = 0x123456;
    RowFilter::Apply(grid, *table, 1, QStringLiteral("RB"), false, options, {});
    // The drafted player's row 2 is hidden and does not count.
    const std::vector<int> rows = visible();
    ASSERT_EQ(rows.size(), 10u);
    for (size_t n = 0; n < rows.size(); ++n) {
        const bool striped = n < 4 || n >= 8;
        EXPECT_EQ(rt::CLng(grid.Cell(grid::CellSetting::BackColor, rows[n], 0)),
                  striped ? 0x123456 : int32_t(grid::colorWhite))
            << "visible row " << n + 1;
    }
}

TEST_F(RowFilterPassTest, MinimaAndDraftedRows)
{
    bind({{1, "RB", -5, "", 0.5}, {2, "RB", 0, "", 0.5}, {3, "RB", 40, "2", 0.5}, {4, "WR", 40, "", 0.5}});
    RowFilter::Options options;
    // With all minima 0 a negative rushing total is below the minimum.
    RowFilter::Apply(grid, *table, 1, QStringLiteral("RB"), false, options, {});
    EXPECT_EQ(visible(), (std::vector<int>{2}));
    EXPECT_FALSE(grid.Style(3, 0).strikethru);

    // The same grid is filtered again, so this also checks that a pass brings back row 3 after an
    // earlier one hid it.
    options.hideDrafted = false;
    RowFilter::Apply(grid, *table, 1, QStringLiteral("RB"), false, options, {});
    EXPECT_EQ(visible(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(grid.Style(3, 0).strikethru);
    EXPECT_FALSE(grid.Style(2, 0).strikethru);
}

// The row number counts from 1, and the block is (n - 1) / 4 in whole numbers, striped when even:
// 17 gives 4 and is striped, 16 gives 3 and is white.
TEST(RowFilterStripeTest, StripeColorByVisibleRow)
{
    const int striped[] = {1, 2, 3, 4, 9, 10, 11, 12, 17};
    const int white[] = {5, 6, 7, 8, 13, 16};
    for (int n : striped)
        EXPECT_EQ(RowFilter::StripeColor(n, 7), 7u) << n;
    for (int n : white)
        EXPECT_EQ(RowFilter::StripeColor(n, 7), grid::colorWhite) << n;
}

}  // namespace
