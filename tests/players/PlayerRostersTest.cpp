/*
 * Checks two roster operations on the demo quarterback table: clearing draft marks with
 * ResetDrafted, and listing the players left over once each team has its starters. Both tests
 * first write known values into raw records, so the results depend on those numbers and not on the
 * demo projections.
 */
#include "players/PlayerRosters.h"

#include "DemoLeagueTables.h"
#include "platform/runtime/Convert.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerRostersTest, ResetDraftedClearsMarksOfPlayersWhoAreNotFrozen)
{
    DemoLeagueTables demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    auto table = demo.load(0);
    // The column is looked up by name on each use, so the test does not depend on the order of the
    // loaded columns.
    const auto col = [&](const char* name) { return table->ColIndex(QLatin1String(name)); };
    // Two records get the same values, and freezing the second one below is the single difference
    // between them.
    for (int r : {0, 1}) {
        table->SetTextMatrixRawRow(r, col("Drafted"), QStringLiteral("4"));
        table->SetTextMatrixRawRow(r, col("VAM"), QStringLiteral("12.5"));
        table->SetTextMatrixRawRow(r, col("effVAM"), QStringLiteral("3"));
        table->SetTextMatrixRawRow(r, col("$"), QStringLiteral("30"));
        table->SetTextMatrixRawRow(r, col("eff$"), QStringLiteral("1"));
        table->SetTextMatrixRawRow(r, col("AAV$"), QStringLiteral("7"));
    }
    table->SetTextMatrixRawRow(1, col("Frozen"), QStringLiteral("True"));
    PlayerRosters::ResetDrafted(*table);
    EXPECT_EQ(table->TextMatrixRawRow(0, col("Drafted")), QString());
    // For the player who is not frozen, the effective columns go back to their base ones: effVAM
    // from 3 to VAM's 12.5, and eff$ from 1 to the 30 in $.
    EXPECT_EQ(table->TextMatrixRawRow(0, col("effVAM")), QStringLiteral("12.5"));
    EXPECT_EQ(table->TextMatrixRawRow(0, col("eff$")), QStringLiteral("30"));
    EXPECT_EQ(table->TextMatrixRawRow(1, col("Drafted")), QStringLiteral("4"));
    EXPECT_EQ(table->TextMatrixRawRow(1, col("effVAM")), QStringLiteral("3"));
    // AAV$ goes from 7 to 0 for both, so being frozen does not protect that column.
    for (int r : {0, 1})
        EXPECT_EQ(table->TextMatrixRawRow(r, col("AAV$")), QStringLiteral("0"));
}

TEST(PlayerRostersTest, RemainingPlayersAreThoseBeyondTheLeaguesStarters)
{
    DemoLeagueTables demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    auto table = demo.load(0);
    const int32_t vam = table->GetVAMCol();
    const int32_t pos = table->GetPositionCol();
    // Values rising with the record index, so the best are the last records.
    for (int r = 0; r < table->rows(); ++r)
        table->SetTextMatrixRawRow(r, vam, QString::number(r));
    // Starters per team come from the league's settings, so the expected counts are derived and
    // not fixed.
    const int starters = rt::CInt(League().vamGroup().Item(QStringLiteral("QB")));
    ASSERT_GT(starters, 0);
    const IndexVector remaining = table->getRemainingPlayers(QStringLiteral("QB"), 12, vam, pos);
    ASSERT_EQ(int(remaining.size()), table->rows() - 12 * starters);
    // The best of the remaining players comes first. With 40 records and one starter per team, 12
    // teams take records 28 to 39, so 28 players remain and the first is record 27.
    EXPECT_EQ(remaining.front(), table->rows() - 1 - 12 * starters);
    // With one starter per team, as many teams as there are records use up everybody, and the list
    // is empty.
    EXPECT_TRUE(table->getRemainingPlayers(QStringLiteral("QB"), int16_t(table->rows() / starters), vam, pos).empty());
}

}  // namespace
