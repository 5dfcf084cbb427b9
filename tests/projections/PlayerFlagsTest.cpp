/*
 * Pins down the picture and name colour a player gets from his flags, and how a grid row is styled
 * from them. ChooseFlag works on a record of the table alone, while UpdatePlayerColor writes
 * pictures, bold type and the List cell into a grid bound to that table. Both tests build the same
 * four players, whose flags overlap on purpose so that the order of precedence shows.
 */
#include "projections/PlayerFlags.h"

#include "platform/grid/GridModel.h"
#include "players/PlayerTableFixture.h"

#include <gtest/gtest.h>

namespace {

// Columns are used by number below: 1 is TM, 2 PLAYER, 3 List and 12 FP. Records count from 0 and
// grid rows from 1 after the heading, so record 2 is row 3.
std::unique_ptr<PlayerS> flagsTable()
{
    return MakePlayerTable("0",
                           {{"playerId"}, {"TM"}, {"PLAYER"}, {"List"}, {"RK"}, {"UserOverrides"}, {"injuryRisk"},
                            {"rookie"}, {"avoid"}, {"higherThanConsensus"}, {"lessThanConsensus"}, {"wishList"},
                            {"FP", nullptr, "#.0"}},
                           {{1, "was", "Injured Rookie", "x", 1, "0", 1, 1, 0, 0, 0, 0, 10},
                            {2, "was", "Wished", "x", 2, "1", 0, 0, 0, 0, 0, 1, 10},
                            {3, "was", "Nobody", "x", 3, "0", 0, 0, 0, 0, 0, 0, 10},
                            {4, "was", "Avoided", "x", 3, "0", 0, 0, 1, 1, 0, 0, 10}});
}

TEST(PlayerFlagsTest, TheFirstFlagThatHoldsChoosesPictureAndColour)
{
    auto table = flagsTable();
    struct Case {
        bool keeper;
        int32_t record;
        const char* picture;
        grid::OleColor color;
    };
    const Case cases[] = {
        {true, 0, "imgKeeper", grid::colorBlack},   // a keeper who is injured shows as a keeper
        {false, 0, "imgInjury", 0xCC0066},          // injured before rookie
        {false, 1, "imgIdea", grid::colorBlack},
        {false, 3, "imgAvoid", 0x666666},           // avoid before higher than consensus
        {false, 2, "imgBlank", grid::colorBlack},
    };
    for (const Case& c : cases) {
        const PlayerFlags::Flag flag = PlayerFlags::ChooseFlag(c.keeper, *table, c.record);
        EXPECT_EQ(flag.picture, QLatin1String(c.picture)) << c.record;
        EXPECT_EQ(flag.nameColor, c.color) << c.record;
    }
}

TEST(PlayerFlagsTest, RowWithoutFlagBlanksListAndEditedRowGoesBold)
{
    auto table = flagsTable();
    grid::GridModel grid;
    table->FormatGrid(grid);
    grid.SetFlexDataSource(&table->FlexDataSource());
    bool keyColsBold = false;
    PlayerFlags::UpdatePlayerColor(grid, *table, 3, 3, keyColsBold);
    EXPECT_EQ(grid.TextMatrix(3, 3), QString());
    EXPECT_EQ(grid.Style(3, 2).picture, QStringLiteral("imgBlank"));
    EXPECT_FALSE(grid.Style(3, 12).bold);
    // The first call bolds the identifying columns on the whole grid, row 4 included though the
    // range was 3 to 3, and sets the flag to say so.
    EXPECT_TRUE(keyColsBold);
    EXPECT_TRUE(grid.Style(4, 1).bold);  // identifying columns RK to TM on every row

    PlayerFlags::UpdatePlayerColor(grid, *table, 2, 2, keyColsBold);
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("x"));
    // This row has "1" in UserOverrides, so its statistics go bold; its wish-list flag keeps the
    // List mark.
    EXPECT_TRUE(grid.Style(2, 12).bold);
    EXPECT_EQ(grid.Style(2, 2).picture, QStringLiteral("imgIdea"));
}

}  // namespace
