/*
 * Checks the two ways ranks get into player tables: CalcRanks numbers the rows of the table it is
 * given, and LoadAdpInput numbers players from the league database and writes to the loaded
 * tables. Both take their choice of source from a League() setting, which therefore has to be set
 * before the call.
 */
#include "valuation/Calculations.h"

#include "common/ProgramGlobals.h"
#include "platform/database/Recordset.h"
#include "players/ColumnIndexes.h"
#include "players/DemoLeagueTables.h"
#include "players/InSeasonModule.h"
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
    // Points rank from high to low, so 250, 180 and 100 give players 2, 3 and 1; ADP ranks from
    // low to high, so 1.01, 3.02 and 9.5 give 2, 1 and 3. The second run must overwrite the ranks
    // of the first.
    for (const Case& c : {Case{"Fantasy Points", "3 1 2"}, Case{"ADP - (Not our Ranking!)", "2 1 3"}}) {
        League().SetValue(QStringLiteral("rankDisplayOption"), QString::fromLatin1(c.option));
        Calculations::CalcRanks(*table, 0);
        QStringList ranks;
        for (int32_t record = 0; record < 3; ++record)
            ranks << table->TextMatrixRawRow(record, gColumnIndexes.RK);
        EXPECT_EQ(ranks.join(u' '), QLatin1String(c.ranks)) << c.option;
    }
}

// The demo league ranks its players by the Yahoo ADP: three players have one, the second of them
// in no loaded player table; a player whose Yahoo ADP is 0 and one without any keep the ADP input
// their rows hold.
TEST(RanksTest, AdpInputRanksThePlayersOfTheSourceOnly)
{
    DemoLeagueTables demo("FB", "customfdb.mdb");
    // Stops the test here, since the steps below read players from these databases.
    ASSERT_TRUE(demo.present()) << "shipped databases not built";
    gPlayerTypeCount = 7;
    gStatPeriod = 0;
    PlayerModule::CreatePlayerTypeMap();
    // The defensive players' table stays empty.
    for (int16_t t = 0; t < 6; ++t)
        PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);
    const auto idOf = [&](const char* position) {
        return rt::CLng(demo.league().OpenRecordset(
            QStringLiteral("select min(playerId) from FBPlayers where position=?"), {QString::fromLatin1(position)})[0]);
    };
    PlayerS& qbs = PlayerModule::PlayerTable(0);
    // The names follow the ADP order set below, not the table: the player called third is in the
    // second row, because the unloaded one comes between them.
    const int32_t first = qbs.GetPlayerId(0), third = qbs.GetPlayerId(1), zero = qbs.GetPlayerId(2),
                  missing = qbs.GetPlayerId(3), unloaded = idOf("LB");
    // Has to come before the single updates, which it would otherwise wipe out; afterwards three
    // players have an ADP above 0.
    demo.league().Execute(QStringLiteral("update FBProjections set adpInputYahoo=0"));
    const std::pair<int32_t, rt::Variant> adp[] = {
        {first, 1.5}, {unloaded, 2.0}, {third, 7.0}, {missing, rt::Variant::null()}};
    for (const auto& [id, value] : adp)
        demo.league().Execute(QStringLiteral("update FBProjections set adpInputYahoo=? where playerId=?"), {value, id});
    const int32_t adpCol = qbs.ColIndex(QStringLiteral("adpInput"));
    // Neither 42 nor 17 can be mistaken for a rank here, so these cells show whether the row was
    // left alone.
    qbs.SetTextMatrixRawRow(qbs.PlayerIdToRow(zero), adpCol, QStringLiteral("42"));
    qbs.SetTextMatrixRawRow(qbs.PlayerIdToRow(missing), adpCol, QStringLiteral("17"));
    League().SetValue(QStringLiteral("adpType"), QStringLiteral("Yahoo"));

    Calculations::LoadAdpInput();
    // The ADP order is 1.5, 2.0, 7.0. The player at 2.0 has no row and uses up no number, so the
    // one at 7.0 gets 2, not 3.
    const std::pair<int32_t, const char*> expected[] = {{first, "1"}, {third, "2"}, {zero, "42"}, {missing, "17"}};
    for (const auto& [id, text] : expected)
        EXPECT_EQ(qbs.TextMatrixRawRow(qbs.PlayerIdToRow(id), adpCol), QLatin1String(text)) << id;
}

}  // namespace
