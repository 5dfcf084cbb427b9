/*
 * Checks the table of multipliers that EAVMultiplier reads from the global league database. Each
 * test creates its own database in a temporary folder, fills the ranges out of order or in order,
 * and loads them. Loading sorts the ranges from the highest down, and a lookup depends on that
 * order, as it takes the first range that starts at or below the percentile.
 */
#include "league/EAVMultiplier.h"

#include "common/AppDefaultsClass.h"
#include "platform/database/Database.h"
#include "platform/runtime/Error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(EAVMultiplierTest, LoadReadsTheRangesHighestFirstAndReplacesThem)
{
    QTemporaryDir dir;
    gLeagueDb = db::Database::Create(dir.filePath(QStringLiteral("league.mdb")));
    gLeagueDb->Execute("create table EAVMultiplier (fromValue real, toValue real, aggressive real, typical real, "
                       "conservative real);"
                       "insert into EAVMultiplier values (0.1, 0.5, 0.8, 0.7, 0.6);"
                       "insert into EAVMultiplier values (0.9, 1, 1.5, 1.3, 1.1);"
                       "insert into EAVMultiplier values (0.5, 0.9, 1, 1, 0.9)");
    EAVMultiplier table;
    table.load();
    // The second load must replace the ranges: there are 3 afterwards, not 6.
    table.load();
    ASSERT_EQ(table.rangeCount(), 3);
    EXPECT_EQ(table.ranges()[0].fromValue, 0.9);
    // The multipliers follow the order aggressive, typical, conservative.
    EXPECT_EQ(table.ranges()[0].multipliers[0], 1.5);
    EXPECT_EQ(table.ranges()[0].multipliers[1], 1.3);
    EXPECT_EQ(table.ranges()[0].multipliers[2], 1.1);
    EXPECT_EQ(table.ranges()[1].fromValue, 0.5);
    EXPECT_EQ(table.ranges()[2].fromValue, 0.1);

    gLeagueDb->Execute("drop table EAVMultiplier");
    EXPECT_THROW(table.load(), rt::Error);
    // A failed load leaves the table empty instead of keeping the ranges of the load before.
    EXPECT_EQ(table.rangeCount(), 0);
    // The database is let go before the temporary folder is removed at the end of the test.
    gLeagueDb.reset();
}

TEST(EAVMultiplierTest, LookupTakesTheFirstRangeAtOrBelowThePercentile)
{
    QTemporaryDir dir;
    gLeagueDb = db::Database::Create(dir.filePath(QStringLiteral("league.mdb")));
    gLeagueDb->Execute("create table EAVMultiplier (fromValue real, toValue real, aggressive real, typical real, "
                       "conservative real);"
                       "insert into EAVMultiplier values (0.9, 1, 1.5, 1.3, 1.1);"
                       "insert into EAVMultiplier values (0.5, 0.9, 1.1, 1, 0.9);"
                       "insert into EAVMultiplier values (0.1, 0.5, 0.8, 0.7, 0.6)");
    EAVMultiplier table;
    // Without any range the answer is 0, even for the percentile 0, which takes the lowest range
    // once the table is loaded.
    EXPECT_EQ(table.lookup(0.5, 2), 0) << "empty table";
    EXPECT_EQ(table.lookup(0, 2), 0) << "empty table";
    table.load();
    struct Case {
        double percentile;
        int16_t option;
        double multiplier;
    };
    // A range's start belongs to it: 0.9 gives 1.3 from the top range, though the middle one ends
    // there. 0.05 lies below all ranges and gives 0, but exactly 0 gives the lowest range's 0.7.
    // Options 1 to 3 pick the multiplier at index option - 1, and options 0 and 4 give 0.
    const Case cases[] = {{0.95, 2, 1.3}, {0.9, 2, 1.3}, {0.6, 2, 1.0}, {0.05, 2, 0}, {0, 2, 0.7},
                          {0.6, 1, 1.1}, {0.6, 3, 0.9}, {0.6, 4, 0}, {0.6, 0, 0}};
    for (const Case& c : cases) {
        // Each case starts from a reset, so its result does not depend on the lookup before it.
        table.resetLookup();
        EXPECT_EQ(table.lookup(c.percentile, c.option), c.multiplier) << c.percentile << " option " << c.option;
    }
    gLeagueDb.reset();
}

}  // namespace
