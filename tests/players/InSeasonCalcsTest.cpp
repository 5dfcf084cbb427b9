/*
 * Checks how recalculated player values are stored in the league database: which values count as
 * moved, what a save writes, what the next load shows, and what a change of baseball scoring
 * system empties. The database tests open a league through DemoLeagueTables and skip when the
 * shipped databases are absent. They edit cells of a loaded table, call SaveCalcChanges and then
 * query InSeasonCalcs through the global gLeagueDb, which has to be the league that the demo
 * object opened.
 */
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
    // A move of 0.0099 is not saved and one of 0.02 is, so the threshold lies between the two. The
    // row from -5 to 5 would fail if only the magnitudes were compared.
    const Case cases[] = {
        {180.0, 180.005, false}, {180.0, 180.02, true}, {-5, 5, true}, {5, 5, false}, {0, -0.0099, false},
    };
    // ShouldSave takes the current value first and the saved one second, the reverse of the
    // struct's order.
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
        // A name the table lacks gives a negative index, and the loop condition then runs no pass
        // for it. QString::number keeps six significant digits by default, so a longer value is
        // rounded here.
        const int32_t c = table->ColIndex(QLatin1String(name));
        for (int r = 0; c >= 0 && r < table->rows(); ++r)
            table->SetTextMatrixRawRow(r, c, QString::number(table->NumberRawRow(r, c)));
    }
    table->SetTextMatrixRawRow(0, fp, QStringLiteral("181.25"));
    table->SetTextMatrixRawRow(1, vam, QStringLiteral("-3.5"));
    InSeasonCalcs::SaveCalcChanges(*table);
    const int32_t first = table->GetPlayerId(0);
    EXPECT_DOUBLE_EQ(rt::CDbl(GenericDb::QueryValue(gLeagueDb, QStringLiteral("select FP from InSeasonCalcs where playerId=?"), {first})), 181.25);
    // The save must also bring the as-read cell up to the value just stored, or it would no longer
    // mirror the database.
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
    // The row is found by player id, since nothing here promises that a second load puts the
    // players in the same order.
    EXPECT_DOUBLE_EQ(again->NumberRawRow(again->PlayerIdToRow(table->GetPlayerId(1)), vam), -3.5);
}

TEST(InSeasonCalcsTest, EmptyComputedCellsAreLeftAsStored)
{
    DemoLeagueTables demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    auto table = demo.load(1);
    // The table calls this column AAV$, while the database field queried below is AAV.
    const int32_t aav = table->ColIndex(QStringLiteral("AAV$"));
    ASSERT_GE(aav, 0);
    const int32_t id = table->GetPlayerId(0);
    // A save that took the empty text for zero would store 0, and the null check at the end would
    // fail.
    table->SetTextMatrixRawRow(0, aav, QString());
    EXPECT_NO_THROW(InSeasonCalcs::SaveCalcChanges(*table));
    // The player's row exists now, but the empty cell wrote nothing into it.
    const rt::Variant stored = GenericDb::QueryValue(gLeagueDb, QStringLiteral("select AAV from InSeasonCalcs where playerId=?"), {id});
    EXPECT_TRUE(stored.isNull()) << stored.debugText().toStdString();
}

// A change of the baseball scoring system leaves stored only what the new system computes too: a
// rotisserie league reads no points, a points league no Simple totals, in any stat period.
TEST(InSeasonCalcsTest, AChangeOfSystemEmptiesWhatOnlyTheOtherSystemComputed)
{
    DemoLeagueTables demo("BB", "custombdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    const QStringList fields = {"FP", "FP7", "FP30", "FPYTD", "Simple", "Simple7", "Simple30", "SimpleYTD", "dollar", "VAM"};
    // In SQL a null joined by || makes the whole text null, so each field is first turned into '-'
    // where it is null. An emptied field then shows as a dash in its own place.
    QStringList shown;
    for (const QString& field : fields)
        shown << QStringLiteral("coalesce(") + field + QStringLiteral(", '-')");
    // Each distinct stored row, as its fields' texts.
    const QString storedRows = QStringLiteral("select group_concat(stored, ';') from (select distinct ") +
                               shown.join(QStringLiteral(" || ' ' || ")) + QStringLiteral(" as stored from InSeasonCalcs)");
    // The insert below stores 1 to 10 in field order. For roto the points fields 1 to 4 become
    // dashes and the Simple fields 5 to 8 stay; for fantasy it is the reverse. Both keep dollar
    // and VAM, 9 and 10.
    const struct {
        const char* fantasySystem;
        const char* stored;
    } cases[] = {
        {"roto", "- - - - 5.0 6.0 7.0 8.0 9.0 10.0"},
        {"fantasy", "1.0 2.0 3.0 4.0 - - - - 9.0 10.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fantasySystem);
        // Each case needs a fresh fill, because the case before has emptied fields that this one
        // expects to be kept.
        demo.league().Execute(QStringLiteral("delete from InSeasonCalcs"));
        demo.league().Execute(QStringLiteral("insert into InSeasonCalcs (playerId, ") + fields.join(QStringLiteral(", ")) +
                              QStringLiteral(") select playerId, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 from BBPlayers"));
        InSeasonCalcs::ClearOtherSystemsValues(demo.league(), QString::fromLatin1(c.fantasySystem));
        EXPECT_EQ(rt::CStr(GenericDb::QueryValue(gLeagueDb, storedRows)).toStdString(), c.stored);
    }
}

}  // namespace
