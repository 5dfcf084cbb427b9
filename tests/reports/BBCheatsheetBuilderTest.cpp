/*
 * Checks the baseball cheat sheet grid that Build lays out from the global player tables, and the
 * colours given to percentile tiers. Build receives only the grid to fill, so a test first loads
 * hitters into gPlayerTables[0] and pitchers into gPlayerTables[1], changes single cells where it
 * needs a special case, and then builds. The position groups stand five columns apart, which is
 * how the checks find a block.
 */
#include "reports/BBCheatsheetBuilder.h"
#include "reports/SheetColors.h"

#include "platform/grid/GridModel.h"
#include "players/DemoLeagueTables.h"
#include "players/PlayerS.h"

#include <gtest/gtest.h>

namespace {

// The title row of a block in a group's rank column; -1 when it has none.
int titleRow(const grid::GridModel& fg, int group, const QString& title)
{
    // A title fills the rank cell and the one beside it with the same text, and both are compared.
    // For group 1 these are columns 5 * 1 + 1 = 6 and 7.
    for (int r = 0; r < fg.Rows(); ++r)
        if (fg.TextMatrix(r, 5 * group + 1) == title && fg.TextMatrix(r, 5 * group + 2) == title)
            return r;
    return -1;
}

void setCell(PlayerS& table, int32_t record, const char* key, const QString& text)
{
    table.SetTextMatrixRawRow(record, table.ColIndex(QString::fromLatin1(key)), text);
}

QString cell(const PlayerS& table, int32_t record, const char* key)
{
    return table.GetRawData(record, table.ColIndex(QString::fromLatin1(key)));
}

TEST(BBCheatsheetBuilderTest, BlocksFollowEachOtherAndThirdBaseWaitsForTheCatchers)
{
    DemoLeagueTables demo{"BB", "custombdb.mdb"};
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    gPlayerTables[0] = demo.load(0);
    gPlayerTables[1] = demo.load(1);
    PlayerS& hitters = *gPlayerTables[0];
    grid::GridModel fg;
    BBCheatsheetBuilder::Build(fg);
    const int firstBase = titleRow(fg, 0, QStringLiteral("1st Basemen"));
    const int thirdBase = titleRow(fg, 1, QStringLiteral("3rd Basemen"));
    int shortstops = 0;
    // Counts the filled rows under the heading in column 6, up to a blank or the next title. With
    // players in rows 1 to 20 the result is 20.
    while (!fg.TextMatrix(shortstops + 1, 6).isEmpty() && fg.TextMatrix(shortstops + 1, 6) != QStringLiteral("3rd Basemen"))
        ++shortstops;
    // The title stands no higher than the first basemen's and never inside the shortstops. With
    // first base at row 25 and 20 shortstops it is max(25, 21) = 25; with 30 shortstops it is 31.
    EXPECT_EQ(thirdBase, std::max(firstBase, shortstops + 1));

    // Every catcher drafted: the first basemen follow the catchers' title at once.
    for (int32_t record = 0; record < hitters.rows(); ++record)
        if (cell(hitters, record, "POS") == QStringLiteral("C"))
            setCell(hitters, record, "Drafted", QStringLiteral("3"));
    grid::GridModel drafted;
    BBCheatsheetBuilder::Build(drafted);
    EXPECT_EQ(titleRow(drafted, 0, QStringLiteral("1st Basemen")), 1);
}

TEST(BBCheatsheetBuilderTest, OverallListMergesByVamPitcherFirstOnTies)
{
    DemoLeagueTables demo{"BB", "custombdb.mdb"};
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    gPlayerTables[0] = demo.load(0);
    gPlayerTables[1] = demo.load(1);
    PlayerS& hitters = *gPlayerTables[0];
    PlayerS& pitchers = *gPlayerTables[1];
    // The two best of all, equal; the hitter's Drafted cell holds a text that is no team number.
    setCell(hitters, 0, "VAM", QStringLiteral("999"));
    setCell(pitchers, 0, "VAM", QStringLiteral("999"));
    setCell(hitters, 0, "Drafted", QStringLiteral("x"));
    grid::GridModel fg;
    BBCheatsheetBuilder::Build(fg);
    EXPECT_EQ(fg.TextMatrix(1, 27), cell(pitchers, 0, "PLAYER"));
    EXPECT_EQ(fg.TextMatrix(2, 27), cell(hitters, 0, "PLAYER"));
    // Equal values do not share a rank: the second of the tied pair is numbered 2.
    EXPECT_EQ(fg.TextMatrix(2, 26), QStringLiteral("2"));
    // Out of his position block.
    for (int r = 1; r < fg.Rows(); ++r)
        for (int group = 0; group < 3; ++group)
            EXPECT_FALSE(fg.TextMatrix(r, 5 * group + 2).startsWith(cell(hitters, 0, "PLAYER") + QStringLiteral("  (")));
}

TEST(SheetColorsTest, PercentileTiersColourTheRows)
{
    // The pairs sit on both sides of the limits: 0.9 is already in the top tier and 0.8999 falls
    // to the next, so a limit belongs to the tier above it. Empty text and text that is no number
    // come out white, like a value below 0.25.
    const std::pair<const char*, grid::OleColor> cases[] = {
        {"0.9", grid::Rgb(255, 102, 0)},   {"0.8999", grid::Rgb(255, 153, 0)}, {"0.75", grid::Rgb(255, 153, 0)},
        {"0.6", grid::Rgb(255, 204, 0)},   {"0.45", grid::Rgb(255, 255, 0)},   {"0.25", grid::Rgb(255, 255, 153)},
        {"0.2499", grid::colorWhite},      {"", grid::colorWhite},             {"n/a", grid::colorWhite},
    };
    for (const auto& [percentile, colour] : cases)
        EXPECT_EQ(SheetColors::TierColor(QString::fromLatin1(percentile)), colour) << percentile;
}

}  // namespace
