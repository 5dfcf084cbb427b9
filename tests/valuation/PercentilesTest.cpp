/*
 * Checks how ranked players are turned into percentiles and tiers. The helper builds a small
 * table, hands its rows to CalcPercentiles in the order given and reads the Percentile cells back
 * as text, so the cases list their rows best first. The tier tables are shared static arrays,
 * which a test must fill before it can see them cleared.
 */
#include "valuation/Calculations.h"

#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/PlayerTableFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Row {
    const char* position;
    double value;
};

// A table of the rows in order, valued on FP; returns the percentiles in that order.
std::vector<QString> percentiles(std::initializer_list<Row> rows, int32_t n)
{
    auto table = MakePlayerTable("0", {{"playerId"}, {"POS"}, {"FP"}, {"Percentile"}}, {});
    IndexVector order;
    int32_t id = 1;
    for (const Row& r : rows) {
        const int32_t record = table->AddRecord(id++);
        table->StoreReadValue(record, 0, id);
        table->StoreReadValue(record, 1, QString::fromLatin1(r.position));
        table->StoreReadValue(record, 2, r.value);
        // Starts at a value that none of the cases expects in the wrong place unnoticed: a row
        // left alone would read 0.5.
        table->StoreReadValue(record, 3, QStringLiteral("0.5"));
        order.push_back(record);
    }
    // Must run before gColumnIndexes is read, since it points the shared indexes at this table's
    // columns.
    InSeasonModule::SetColumnIndexes(*table, 0);
    Calculations::CalcPercentiles(order, *table, gColumnIndexes.FP, n);
    std::vector<QString> result;
    for (int32_t record : order)
        result.push_back(table->TextMatrixRawRow(record, gColumnIndexes.Percentile));
    return result;
}

using Texts = std::vector<QString>;

TEST(PercentilesTest, EqualStepsTiesAndRelievers)
{
    EXPECT_EQ(percentiles({{"QB", 40}, {"RB", 30}, {"WR", 20}, {"TE", 10}, {"K", 5}}, 4),
              (Texts{"1", "0.75", "0.5", "0.25", "0"}));
    // The second QB is within 0.01 of the first and shares his percentile, but still uses up a
    // step: the third gets 1 - 2/3.
    EXPECT_EQ(percentiles({{"QB", 40}, {"QB", 39.995}, {"QB", 30}}, 3), (Texts{"1", "1", QString::number(1 - 2.0 / 3, 'g', 15)}));
    // The same gap between different positions is no tie.
    EXPECT_EQ(percentiles({{"QB", 40}, {"RB", 39.995}}, 2), (Texts{"1", "0.5"}));
    EXPECT_EQ(percentiles({{"QB", 10}, {"QB", 9.995}, {"QB", 9.99}, {"QB", 1}}, 4), (Texts{"1", "1", "1", "0.25"}));
    // All three RP rows get 0.75, whatever their place or value.
    EXPECT_EQ(percentiles({{"RP", 10}, {"RP", 9.995}, {"RP", 5}}, 10), (Texts{"0.75", "0.75", "0.75"}));
    EXPECT_EQ(percentiles({{"QB", 10}, {"RB", 5}}, 0), (Texts{"0", "0"}));
    EXPECT_EQ(percentiles({{"QB", 10}, {"RB", 5}}, -1), (Texts{"0", "0"}));
    // The step remains 1/5 with two rows present, hence 1 - 1/5 = 0.8.
    EXPECT_EQ(percentiles({{"QB", 10}, {"RB", 5}}, 5), (Texts{"1", "0.8"})) << "n cut to the rows";
}

TEST(PercentilesTest, TiersAndBuckets)
{
    struct Case {
        double percentile;
        int16_t tier;
    };
    // A lower bound belongs to the better tier: 0.25 is tier 5, 0.2499 is tier 6.
    for (const Case& c : {Case{1, 1}, Case{0.9, 1}, Case{0.75, 2}, Case{0.6, 3}, Case{0.45, 4}, Case{0.25, 5},
                          Case{0.2499, 6}, Case{0, 6}})
        EXPECT_EQ(Calculations::PercentileTier(c.percentile), c.tier) << c.percentile;

    Calculations::gTierCount[3][7] = 4;
    Calculations::gTierSumEAV[6][9] = 1;
    Calculations::ResetPercentileTables();
    EXPECT_EQ(Calculations::gTierCount[3][7], 0);
    EXPECT_EQ(Calculations::gTierSumEAV[6][9], 0);
}

}  // namespace
