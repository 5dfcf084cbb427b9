#include "players/InSeasonCalcs.h"

#include "DemoLeagueTables.h"
#include "common/GenericDb.h"
#include "platform/runtime/Convert.h"

#include <gtest/gtest.h>

namespace {

TEST(InSeasonCalcsTest, OnlyValuesThatMovedMoreThanTheThresholdAreSaved)
{
    struct Case {
        double saved, current;
        bool save;
    };
    const Case cases[] = {
        {180.0, 180.005, false}, {180.0, 180.02, true}, {-5, 5, true}, {5, 5, false}, {0, -0.0099, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InSeasonCalcs::ShouldSave(c.current, c.saved), c.save) << c.saved << " -> " << c.current;
}

TEST(InSeasonCalcsTest, SaveWritesMovedValuesAndTheNextLoadShowsThem)
{
    DemoLeagueTables demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    auto table = demo.load(2);
    const int32_t fp = table->ColIndex(QStringLiteral("FP"));
    const int32_t vam = table->ColIndex(QStringLiteral("VAM"));
    ASSERT_GE(fp, 0);
    ASSERT_GE(vam, 0);
    // As a recalculation leaves them: every computed column holds a number.
    for (const char* name : {"$", "FP", "EAV$", "rawEav", "VAM", "Percentile", "Simple", "ADP", "RK", "INF$", "AAV$"}) {
        const int32_t c = table->ColIndex(QLatin1String(name));
        for (int r = 0; c >= 0 && r < table->rows(); ++r)
            table->SetTextMatrixRawRow(r, c, QString::number(table->NumberRawRow(r, c)));
    }
    table->SetTextMatrixRawRow(0, fp, QStringLiteral("181.25"));
    table->SetTextMatrixRawRow(1, vam, QStringLiteral("-3.5"));
    InSeasonCalcs::SaveCalcChanges(*table);
    const int32_t first = table->GetPlayerId(0);
    EXPECT_DOUBLE_EQ(rt::CDbl(GenericDb::QueryValue(gLeagueDb, QStringLiteral("select FP from InSeasonCalcs where playerId=?"), {first})), 181.25);
    EXPECT_EQ(table->getOrigPlayerArray().Text(0, fp), QStringLiteral("181.25"));
    // Every player of the sport has a row.
    EXPECT_EQ(rt::CLng(GenericDb::QueryValue(gLeagueDb, QStringLiteral("select count(*) from FBPlayers where playerId not in "
                                                                        "(select playerId from InSeasonCalcs)"))),
              0);
    // A second save without changes writes nothing: the stored value stays when the cell moves
    // less than the threshold.
    table->SetTextMatrixRawRow(0, fp, QStringLiteral("181.255"));
    InSeasonCalcs::SaveCalcChanges(*table);
    EXPECT_DOUBLE_EQ(rt::CDbl(GenericDb::QueryValue(gLeagueDb, QStringLiteral("select FP from InSeasonCalcs where playerId=?"), {first})), 181.25);
    auto again = demo.load(2);
    EXPECT_DOUBLE_EQ(again->NumberRawRow(again->PlayerIdToRow(table->GetPlayerId(1)), vam), -3.5);
}

TEST(InSeasonCalcsTest, EmptyComputedCellsAreLeftAsStored)
{
    DemoLeagueTables demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    auto table = demo.load(1);
    const int32_t aav = table->ColIndex(QStringLiteral("AAV$"));
    ASSERT_GE(aav, 0);
    const int32_t id = table->GetPlayerId(0);
    table->SetTextMatrixRawRow(0, aav, QString());
    EXPECT_NO_THROW(InSeasonCalcs::SaveCalcChanges(*table));
    // The player's row exists now, but the empty cell wrote nothing into it.
    const rt::Variant stored = GenericDb::QueryValue(gLeagueDb, QStringLiteral("select AAV from InSeasonCalcs where playerId=?"), {id});
    EXPECT_TRUE(stored.isNull()) << stored.debugText().toStdString();
}

}  // namespace
