/*
 * Builds small in-memory player tables for a 12-team football league and checks how many extra
 * players of each position the flex allocation grants under different flex definitions. The tables
 * go into the global gPlayerTables and the definition into the shared league, so AllocateFlexSlots
 * takes no argument, and its result is read back per position through AdditionalPosAllowed.
 */
#include "valuation/FBCalculations.h"

#include "players/PlayerModule.h"
#include "players/PlayerTableFixture.h"
#include "valuation/FootballLeague.h"

#include <gtest/gtest.h>

namespace {

// Twelve teams with one QB, RB, WR and TE slot and one flex slot each. Beyond the twelve starters
// of each position: a QB worth 100, RBs worth 50 and 40, a WR worth 45, no TE; no kickers or
// defensive players.
void fillTable(int16_t type, const char* position, std::initializer_list<double> surplus, int starters = 12)
{
    auto table = MakePlayerTable(QByteArray::number(type).constData(),
                                 {{"playerId"}, {"POS"}, {"PLAYER"}, {"effFP", nullptr, "0.0"}}, {});
    // Ids start just above a hundred times the type (RB rows get 101, 102 and so on), so no id
    // repeats between types while a table stays below a hundred rows.
    int32_t id = type * 100;
    auto add = [&](double value) {
        const int32_t record = table->AddRecord(++id);
        table->StoreReadValue(record, 0, id);
        table->StoreReadValue(record, 1, QString::fromLatin1(position));
        table->StoreReadValue(record, 2, QStringLiteral("P%1").arg(id));
        table->StoreReadValue(record, 3, value);
    };
    for (int i = 0; i < starters; ++i)
        add(200 + i);
    for (double value : surplus)
        add(value);
    gPlayerTables[size_t(type)] = std::move(table);
}

TEST(FlexSlotsTest, TheBestEligibleSurplusPlayersTakeTheSlots)
{
    LeagueFixture league("FB");
    league.positions({{"RB", 1, "RB", 1}, {"WR", 1, "WR", 2}, {"TE", 1, "TE", 3}, {"UF", 1, "UF", 7},
                      {"UF2", 0, "UF2", 7}, {"UF3", 0, "UF3", 7}, {"K", 0, "K", 4}, {"DL", 0, "DL", 6},
                      {"LB", 0, "LB", 6}, {"DB", 0, "DB", 6}});
    LoadFootballLeague(league);
    gPlayerTypeCount = 7;
    fillTable(0, "QB", {100});
    fillTable(1, "RB", {50, 40});
    fillTable(2, "WR", {45});
    fillTable(3, "TE", {});
    // Types 4 to 6 get empty tables, so that each of the seven types counted in gPlayerTypeCount
    // has a table in place.
    for (int16_t t = 4; t < 7; ++t)
        fillTable(t, t == 4 ? "K" : t == 5 ? "D" : "LB", {}, 0);

    struct Case {
        const char* definition;
        double qb, rb, wr, te;
    };
    // Twelve flex slots face only four surplus players, so eligibility decides the counts:
    // RB,WR,TE grants 2 + 1 = 3 places, All Positions adds the QB for 4, and QB alone grants 1.
    // The last case also needs the RB and WR counts of the earlier ones to be cleared.
    for (const Case& c : {Case{"RB,WR,TE", 0, 2, 1, 0}, Case{"All Positions", 1, 2, 1, 0}, Case{"QB", 1, 0, 0, 0}}) {
        League().SetValue(QStringLiteral("flexDefinition"), QString::fromLatin1(c.definition));
        FBCalculations::AllocateFlexSlots();
        EXPECT_EQ(League().AdditionalPosAllowed(QStringLiteral("QB")), c.qb) << c.definition;
        EXPECT_EQ(League().AdditionalPosAllowed(QStringLiteral("RB")), c.rb) << c.definition;
        EXPECT_EQ(League().AdditionalPosAllowed(QStringLiteral("WR")), c.wr) << c.definition;
        EXPECT_EQ(League().AdditionalPosAllowed(QStringLiteral("TE")), c.te) << c.definition;
    }
    for (auto& table : gPlayerTables)
        table.reset();
}

}  // namespace
