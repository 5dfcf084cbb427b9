#include "valuation/Calculations.h"

#include "players/ColumnIndexes.h"
#include "players/PlayerTableFixture.h"
#include "valuation/FootballLeague.h"

#include <gtest/gtest.h>

namespace {

TEST(RanksTest, FootballRanksTheWholeTableByTheLeaguesRankValue)
{
    LeagueFixture league("FB");
    LoadFootballLeague(league);
    auto table = MakePlayerTable("1", {{"playerId"}, {"POS"}, {"FP", nullptr, "0.0"}, {"ADP", nullptr, "0.00"}, {"RK"}},
                                 {{1, "RB", 100.0, 3.02, ""}, {2, "RB", 250.0, 1.01, ""}, {3, "RB", 180.0, 9.5, ""}});
    struct Case {
        const char* option;
        const char* ranks;  // of players 1, 2, 3
    };
    for (const Case& c : {Case{"Fantasy Points", "3 1 2"}, Case{"ADP - (Not our Ranking!)", "2 1 3"}}) {
        League().SetValue(QStringLiteral("rankDisplayOption"), QString::fromLatin1(c.option));
        Calculations::CalcRanks(*table, 0);
        QStringList ranks;
        for (int32_t record = 0; record < 3; ++record)
            ranks << table->TextMatrixRawRow(record, gColumnIndexes.RK);
        EXPECT_EQ(ranks.join(u' '), QLatin1String(c.ranks)) << c.option;
    }
}

}  // namespace
