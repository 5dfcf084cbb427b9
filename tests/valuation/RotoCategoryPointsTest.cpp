/*
 * Checks how a category value becomes points through a lookup table of break points. The fixture
 * fills one grid for pitchers (player type "1") and one for batters ("0"), and each test then sets
 * weights and calls RotoCategoryPoints. The result is the points of the matching row times the
 * category's weight, and lookup problems show up in the fixture's message list.
 */
#include "valuation/RotoCategoryPoints.h"

#include "valuation/BBCalculationsFixture.h"

namespace {

using BBCalculations::RotoCategoryPoints;

// The grids pair row by row: 18 wins stand beside 10 points for a pitcher but beside 2 for a
// batter, so a result reveals which table was used.
class RotoCategoryPointsTest : public BBCalculationsFixture {
protected:
    void SetUp() override
    {
        useSystem(QStringLiteral("roto"));
        loadLookup(PitcherRotoLookup(), pitcherLookupGrid, {12, 10, 8},
                   {{QStringLiteral("Wins"), {20, 18, 16}}, {QStringLiteral("ERA"), {2.5, 3.0, 3.5}}});
        loadLookup(BatterRotoLookup(), batterLookupGrid, {3, 2, 1}, {{QStringLiteral("Wins"), {20, 18, 16}}});
        weigh(QStringLiteral("Wins"), QStringLiteral("1"), 1);
        weigh(QStringLiteral("ERA"), QStringLiteral("1"), 1);
        weigh(QStringLiteral("Wins"), QStringLiteral("0"), 1);
    }
};

TEST_F(RotoCategoryPointsTest, BreakPointsOfBothDirections)
{
    // The row taken is the one with the largest break point not above the value: 17 wins reach 16
    // and give 8, an ERA of 3.2 reaches 3.0 and gives 10. Values outside the table take the
    // nearest end row, so 10 wins give 8 and an ERA of 2.0 gives 12.
    const struct {
        const char* category;
        double value;
        bool lower;
        double points;
    } cases[] = {{"Wins", 17, false, 8}, {"Wins", 25, false, 12}, {"Wins", 10, false, 8}, {"Wins", 18, false, 10},
                 {"ERA", 3.2, true, 10}, {"ERA", 2.0, true, 12},  {"ERA", 4.0, true, 8},   {"ERA", 3.0, true, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(RotoCategoryPoints(QStringLiteral("1"), QString::fromUtf8(c.category), c.value, c.lower), c.points)
            << c.category << " " << c.value;
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RotoCategoryPointsTest, WeightsScaleAndThePlayerTypeChoosesTheTable)
{
    // 18 wins are worth 10 in the pitcher table, so the weights 2 and -1 give 20 and -10. The
    // batter weight is still 1 from SetUp, which leaves its 2 points unscaled.
    weigh(QStringLiteral("Wins"), QStringLiteral("1"), 2);
    EXPECT_EQ(RotoCategoryPoints(QStringLiteral("1"), QStringLiteral("Wins"), 18, false), 20);
    weigh(QStringLiteral("Wins"), QStringLiteral("1"), -1);
    EXPECT_EQ(RotoCategoryPoints(QStringLiteral("1"), QStringLiteral("Wins"), 18, false), -10);
    EXPECT_EQ(RotoCategoryPoints(QStringLiteral("0"), QStringLiteral("Wins"), 18, false), 2);
}

TEST_F(RotoCategoryPointsTest, AnUnscoredCategoryNeedsNoColumn)
{
    // With weight 0 the missing Saves column goes unnoticed. With weight 1 the result is still 0,
    // but a message appears, and the second identical call adds no other.
    weigh(QStringLiteral("Saves"), QStringLiteral("1"), 0);
    EXPECT_EQ(RotoCategoryPoints(QStringLiteral("1"), QStringLiteral("Saves"), 30, false), 0);
    EXPECT_TRUE(messages.shown.empty());
    weigh(QStringLiteral("Saves"), QStringLiteral("1"), 1);
    EXPECT_EQ(RotoCategoryPoints(QStringLiteral("1"), QStringLiteral("Saves"), 30, false), 0);
    EXPECT_EQ(RotoCategoryPoints(QStringLiteral("1"), QStringLiteral("Saves"), 30, false), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].prompt.startsWith(QStringLiteral("Invalid lookuptable value Saves")));
}

}  // namespace
