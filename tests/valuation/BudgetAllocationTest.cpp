/*
 * Follows one position's share of the league budget from raw values to dollar amounts. Thirteen
 * QBs are stored in a table, AllocateBudgetByPosition derives dollars per raw unit from the best
 * twelve, and the capped and inflated prices are read back from the EAV$ and INF$ columns. The
 * second half switches the draft type and calls CalcInflatedValues alone, which builds on the
 * factor left in gBudgetFactor, so the order of the two calls matters.
 */
#include "valuation/Calculations.h"

#include "league/InflationClass.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/NoBaselineVam.h"
#include "players/PlayerTableFixture.h"
#include "players/ScoringParamterList.h"
#include "valuation/FootballLeague.h"

#include <gtest/gtest.h>

namespace {

// Sets a score whether or not the parameter is already in the list: an existing entry is found by
// the key of the new object and updated in place, otherwise the new object is added.
void setScore(const char* name, const char* category, double points)
{
    auto p = std::make_shared<ScoringParameter>();
    p->setParameterName(QLatin1String(name));
    p->setFantasySystem(QStringLiteral("fantasy"));
    p->setPositionCategoryId(QLatin1String(category));
    p->setScore(points);
    if (ScoringList().Exists(p->parameterName(), p->positionCategoryId()))
        ScoringList().list().Item(p->MakeKey()).objectAs<ScoringParameter>()->setScore(points);
    else
        ScoringList().Add(p);
}

// Twelve teams of 100 with nine starters each, one of them a QB; "qbAlloc" 25 and "qbRatio" 0.4.
// The twelve best raw values of the QBs sum to 150, so each unit is worth 1200 x 0.25 / 150 = 2.
TEST(BudgetAllocationTest, FactorCapAndInflation)
{
    LeagueFixture league("FB");
    // These rows give 2 + 3 + 1 + 1 + 1 = 8 starters, and the QB makes nine.
    league.positions({{"RB", 2, "RB", 1}, {"WR", 3, "WR", 2}, {"TE", 1, "TE", 3}, {"K", 1, "K", 4}, {"D", 1, "D", 5}});
    LoadFootballLeague(league, 100);
    League().SetValue(QStringLiteral("DollarsAllowed"), 100.0);
    setScore("qbAlloc", "QB", 25);
    setScore("qbRatio", "QB", 0.4);
    auto table = MakePlayerTable("0",
                                 {{"playerId"}, {"POS"}, {"Percentile"}, {"FP"}, {"VAM"}, {"Frozen"}, {"Drafted"},
                                  {"rawEav", nullptr, "0.0"}, {"EAV$"}, {"INF$"}},
                                 {});
    // The first twelve add up to 30 + 20 + 10 x 10 = 150. The thirteenth, 5, is beyond the twelve
    // starting slots and must stay out of that sum.
    const double raw[] = {30, 20, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 5};
    for (int32_t i = 0; i < 13; ++i) {
        // Ids run from 1 to 13 but records from 0 to 12, so record 12 is the last QB.
        const int32_t record = table->AddRecord(i + 1);
        for (auto [column, value] : {std::pair<int32_t, rt::Variant>{0, i + 1}, {1, "QB"}, {2, 0.5}, {3, 1.0},
                                     {4, 1.0}, {5, "False"}, {6, ""}, {7, raw[i]}})
            table->StoreReadValue(record, column, value);
    }
    // The last QB's group has no baseline: his VAM is no amount to add up.
    table->StoreReadValue(12, 4, NoBaselineVam);
    PlayerS* tables[] = {table.get()};
    auto eavOf = [&](int32_t record) { return table->NumberRawRow(record, gColumnIndexes.EAVDollar); };
    auto infOf = [&](int32_t record) { return table->NumberRawRow(record, gColumnIndexes.INFDollar); };

    Inflation().overall = 10;
    Calculations::AllocateBudgetByPosition(tables, 0);
    EXPECT_DOUBLE_EQ(Calculations::gBudgetFactor[0], 2);
    EXPECT_DOUBLE_EQ(eavOf(0), 40) << "auction cap 100 x 9 / 9 x 0.4";
    // The 10 percent goes on top of the capped price, 40 x 1.1, not on the uncapped 60.
    EXPECT_DOUBLE_EQ(infOf(0), 44);
    // 20 x 2 lands exactly on the cap.
    EXPECT_DOUBLE_EQ(eavOf(1), 40);
    // A player outside the twelve is still priced with the same factor, 5 x 2, even without a VAM
    // baseline.
    EXPECT_DOUBLE_EQ(eavOf(12), 10);

    League().SetValue(QStringLiteral("draftType"), QStringLiteral("Serpentine"));
    // The price is now 30 x 2 = 60 although 40 is passed in. Inflation of 10 gives 66, and -20
    // gives 60 x 0.8 = 48.
    for (auto [inflation, inflated] : {std::pair{10.0, 66.0}, std::pair{-20.0, 48.0}}) {
        Inflation().overall = inflation;
        Calculations::CalcInflatedValues(*table, 40);
        EXPECT_DOUBLE_EQ(eavOf(0), 60) << "no cap outside auctions";
        EXPECT_DOUBLE_EQ(infOf(0), inflated);
    }
    // The inflation is shared state, so it is set back to 0.
    Inflation().overall = 0;
    EXPECT_EQ(Calculations::gTierCount[3][0], 13) << "every QB in tier 4 at percentile 0.5";
    // The QB without a baseline counts in the tier but not in its VAM figures, which leaves 12
    // players at 1.0 each. The totals also have not grown with the extra CalcInflatedValues calls.
    EXPECT_EQ(Calculations::gTierCountVAM[3][0], 12);
    EXPECT_DOUBLE_EQ(Calculations::gTierSumVAM[3][0], 12);
}

}  // namespace
