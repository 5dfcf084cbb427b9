/*
 * Checks how the football cheat sheet turns a value option into a column, heading and sort order,
 * and how the sheet is laid out as a grid. The tests that build a sheet first load the seven demo
 * tables into gPlayerTables, because Build is handed only the grid and the condensed flag. Some
 * then edit the quarterback table in place and build again, so a changed result comes from that
 * edit. Row 0 holds headings, and the first block has the rank in column 1 and the name in column
 * 2. Without the demo league the tests skip.
 */
#include "reports/FBCheatsheetBuilder.h"

#include "platform/grid/GridModel.h"
#include "players/DemoLeagueTables.h"
#include "players/PlayerS.h"
#include "valuation/FBCalculations.h"

#include <gtest/gtest.h>

namespace {

TEST(FBCheatsheetBuilderTest, ValueOptionsPickColumnHeadingAndOrder)
{
    DemoLeagueTables demo{"FB", "customfdb.mdb"};
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    struct Case {
        const char* option;
        const char* key;
        const char* heading;
        bool ascending, suffix;
    };
    // An option text that matches none of the others gets the same result as "Fantasy Points", and
    // ADP is the one case here that sorts upward and takes the suffix.
    const Case cases[] = {
        {"Expected Auction Value", "EAV$", "EAV$", false, false},
        {"Adjusted Inflation Value", "INF$", "$", false, false},
        {"Fantasy Points", "effFP", "Pts", false, false},
        {"ADP - (Not our Ranking!)", "ADP", "ADP", true, true},
        {"something else", "effFP", "Pts", false, false},
    };
    for (const Case& c : cases) {
        const FBCheatsheetBuilder::ValueOption option = FBCheatsheetBuilder::ValueOptionFor(QString::fromUtf8(c.option));
        EXPECT_EQ(option.columnKey, QString::fromUtf8(c.key)) << c.option;
        EXPECT_EQ(option.heading, QString::fromUtf8(c.heading)) << c.option;
        EXPECT_EQ(option.ascending, c.ascending) << c.option;
        EXPECT_EQ(option.adpSuffix, c.suffix) << c.option;
    }
}

TEST(FBCheatsheetBuilderTest, DemoLeagueSheetsHoldTheirBlocksAndRowCounts)
{
    DemoLeagueTables demo{"FB", "customfdb.mdb"};
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    for (int type = 0; type <= 6; ++type)
        gPlayerTables[size_t(type)] = demo.load(type);
    const bool idp = FBCalculations::LeagueUsesIdp();
    struct Case {
        bool condensed;
        int rows;
        int defensesRow;
    };
    // The expected height depends on whether the league uses IDP: the condensed sheet has 137 rows
    // with it and 68 without. A count of -1 means the height goes unchecked, while the headings
    // are still compared.
    const Case cases[] = {{true, idp ? 137 : 68, 35}, {false, idp ? -1 : 104, 58}};
    for (const Case& c : cases) {
        grid::GridModel fg;
        FBCheatsheetBuilder::Build(fg, c.condensed);
        if (c.rows > 0) {
            EXPECT_EQ(fg.Rows(), c.rows);
        }
        EXPECT_EQ(fg.Cols(), 31);
        EXPECT_EQ(fg.TextMatrix(0, 1), QStringLiteral("Quarterbacks"));
        EXPECT_EQ(fg.TextMatrix(0, 25), QStringLiteral("Overall Draft Rank"));
        EXPECT_EQ(fg.TextMatrix(0, 29), QStringLiteral("VAM"));
        EXPECT_EQ(fg.TextMatrix(0, 7), QStringLiteral("Running Backs"));
        EXPECT_EQ(fg.TextMatrix(0, 19), QStringLiteral("Kickers"));
        EXPECT_EQ(fg.TextMatrix(c.defensesRow, 1), QStringLiteral("Defenses"));
        EXPECT_EQ(fg.TextMatrix(1, 25), QStringLiteral("1"));
        EXPECT_FALSE(fg.TextMatrix(1, 26).isEmpty());
        EXPECT_EQ(fg.TextMatrix(1, 6), QStringLiteral(" "));
        EXPECT_FALSE(fg.MergedRange(0, 1).IsSingle());
    }
}

// Gives the record index of the first quarterback with exactly this name, or -1. It reads
// gPlayerTables[0], so that table must be loaded.
int32_t quarterbackNamed(const QString& name)
{
    PlayerS& qb = *gPlayerTables[0];
    const int32_t col = qb.ColIndex(QStringLiteral("PLAYER"));
    for (int32_t record = 0; record < qb.rows(); ++record)
        if (qb.GetRawData(record, col) == name)
            return record;
    return -1;
}

TEST(FBCheatsheetBuilderTest, BlocksSkipDraftedAndDummyPlayersKeepingTheirRanks)
{
    DemoLeagueTables demo{"FB", "customfdb.mdb"};
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    for (int type = 0; type <= 6; ++type)
        gPlayerTables[size_t(type)] = demo.load(type);
    PlayerS& qb = *gPlayerTables[0];
    grid::GridModel before;
    FBCheatsheetBuilder::Build(before, true);
    // The records are looked up by the names on the untouched sheet, before the loop renames the
    // first player and his old name can no longer be found.
    const int32_t third = quarterbackNamed(before.TextMatrix(3, 2));
    const int32_t first = quarterbackNamed(before.TextMatrix(1, 2));
    const int32_t second = quarterbackNamed(before.TextMatrix(2, 2));
    ASSERT_GE(third, 0);
    // Drafted for all three cases, so rank 3 is missing from each expected list.
    qb.SetTextMatrixRawRow(third, qb.ColIndex(QStringLiteral("Drafted")), QStringLiteral("1"));

    struct Case {
        const char* name;
        bool listed;
    };
    // Only a name that starts with "Dummy", in that letter case, hides the player here.
    const Case cases[] = {{"Dummy X", false}, {"dummy X", true}, {"X Dummy", true}};
    for (const Case& c : cases) {
        qb.SetTextMatrixRawRow(first, qb.ColIndex(QStringLiteral("PLAYER")), QString::fromLatin1(c.name));
        grid::GridModel fg;
        FBCheatsheetBuilder::Build(fg, true);
        QStringList ranks;
        for (int r = 1; r <= 3; ++r)
            ranks << fg.TextMatrix(r, 1);
        // Ranks are not closed up after a skip: with 3 drafted the rows read 1,2,4, and with the
        // first player hidden as well they read 2,4,5.
        EXPECT_EQ(ranks.join(u','), c.listed ? QStringLiteral("1,2,4") : QStringLiteral("2,4,5")) << c.name;
        EXPECT_EQ(fg.TextMatrix(1, 2) == QString::fromLatin1(c.name), c.listed) << c.name;
        EXPECT_EQ(fg.TextMatrix(c.listed ? 2 : 1, 2), qb.GetRawData(second, qb.ColIndex(QStringLiteral("PLAYER"))));
        // The block looked at 34 players whoever it listed.
        EXPECT_EQ(fg.TextMatrix(35, 1), QStringLiteral("Defenses")) << c.name;
    }
}

TEST(FBCheatsheetBuilderTest, DefensesFollowTheQuarterbacksLookedAt)
{
    DemoLeagueTables demo{"FB", "customfdb.mdb"};
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    for (int type = 0; type <= 6; ++type)
        gPlayerTables[size_t(type)] = demo.load(type);
    // Only 30 quarterbacks: the others get a position no block shows.
    PlayerS& qb = *gPlayerTables[0];
    const int32_t posCol = qb.ColIndex(QStringLiteral("POS"));
    int kept = 0;
    // The count goes up only for quarterbacks, since && tests the position first. The 31st and
    // later ones are changed, and kept ends as the number there were at the start.
    for (int32_t record = 0; record < qb.rows(); ++record)
        if (qb.GetRawData(record, posCol) == QStringLiteral("QB") && ++kept > 30)
            qb.SetTextMatrixRawRow(record, posCol, QStringLiteral("XQ"));
    // With 30 or fewer quarterbacks nothing would have been changed and the row check below would
    // prove nothing.
    ASSERT_GT(kept, 30);
    grid::GridModel fg;
    FBCheatsheetBuilder::Build(fg, true);
    // One heading row plus 30 quarterbacks puts the next block at row 31, where 34 players looked
    // at put it at row 35.
    EXPECT_EQ(fg.TextMatrix(31, 1), QStringLiteral("Defenses"));
    EXPECT_EQ(fg.TextMatrix(0, 1), QStringLiteral("Quarterbacks"));
}

}  // namespace
