/*
 * Checks the round trip of user edits: an edited cell is saved by SaveOverrides into the shared or
 * the league database, and ReadOverrides puts it back into a freshly loaded table. Setting a cell
 * back to its loaded value and saving again must remove the stored rows. The tests read the two
 * override tables directly through the global database references, so a DemoLeagueTables object
 * has to exist while they do.
 */
#include "players/PlayerOverrides.h"

#include "DemoLeagueTables.h"
#include "common/GenericDb.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

namespace {

// Every stored row of a player as "key=value", in key order.
QStringList stored(const db::DatabaseRef& database, const QString& table, int32_t playerId)
{
    QStringList rows;
    // A table name cannot be bound as a parameter, so it is put into the text, while the player id
    // is bound. The ordering makes the list comparable with a fixed expectation.
    db::Recordset rs = database->OpenRecordset(
        QStringLiteral("select overrideName, overrideValue from %1 where playerId=? order by overrideName").arg(table),
        {playerId});
    for (; !rs.Eof(); rs.MoveNext())
        rows << rt::CStr(rs[0]) + u'=' + rt::CStr(rs[1]);
    return rows;
}

struct SaveCase {
    const char* column;
    const char* value;
    QStringList shared;  // with "%1" for the column's key
    QStringList league;
    // The expected text of the player's UserOverrides cell after saving, "1" or "0".
    const char* marker;
};

TEST(PlayerOverridesTest, SaveStoresEditsWhereTheyBelongAndReadsThemBack)
{
    // The cases differ in where the edit lands. Pass YD goes to the shared table together with a
    // marker row. Frozen goes to the league table, yet its marker row is still shared. My Notes is
    // stored without a marker, and its apostrophes check that the text survives the SQL.
    const SaveCase cases[] = {
        {"Pass YD", "5200", {"%1=5200", "UserOverrides=1"}, {}, "1"},
        {"Frozen", "True", {"UserOverrides=1"}, {"Frozen=True"}, "1"},
        {"My Notes", "O'Brien's arm", {"%1=O'Brien's arm"}, {}, "0"},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.column);
        // Each case gets its own demo league, so rows stored by one case cannot appear in the
        // next.
        DemoLeagueTables demo("FB", "customfdb.mdb");
        if (!demo.present())
            GTEST_SKIP() << "the shipped databases are not built";
        auto table = demo.load(0);
        const int32_t column = table->ColIndex(QLatin1String(c.column));
        ASSERT_GE(column, 0);
        const int32_t id = table->GetPlayerId(0);
        // The table has not been sorted, so grid row 1 is record 0, the player whose id was just
        // taken.
        table->SetTextMatrix(1, column, QLatin1String(c.value));
        PlayerOverrides::SaveOverrides(*table);
        QStringList shared;
        for (const QString& row : c.shared)
            shared << row.arg(table->colInfo(column).colKey());
        // The expected rows are in name order, because stored() sorts them: the column's key comes
        // before "UserOverrides".
        EXPECT_EQ(stored(gSharedDb, QStringLiteral("UserOverrides"), id), shared);
        EXPECT_EQ(stored(gLeagueDb, QStringLiteral("TeamUserOverrides"), id), c.league);
        EXPECT_EQ(table->TextMatrixRawRow(0, table->GetUserOverridesCol()), QLatin1String(c.marker));
        EXPECT_FALSE(table->Dirty());

        // A new table shows the stored value once both tables are read.
        auto again = demo.load(0);
        // Both databases are read because an edit may be in either one; Frozen, for example, comes
        // back only with the second call.
        PlayerOverrides::ReadOverrides(*again, gSharedDb, QStringLiteral("UserOverrides"));
        PlayerOverrides::ReadOverrides(*again, gLeagueDb, QStringLiteral("TeamUserOverrides"));
        EXPECT_EQ(again->TextMatrixRawRow(0, column), QLatin1String(c.value));
        if (QLatin1String(c.marker) == QLatin1String("1")) {
            EXPECT_EQ(again->TextMatrixRawRow(0, again->GetUserOverridesCol()), QStringLiteral("1"));
        }

        // Set back to the loaded value, the override is gone on the next save.
        again->SetTextMatrix(1, column, again->getOrigPlayerArray().Text(0, column));
        PlayerOverrides::SaveOverrides(*again);
        EXPECT_TRUE(stored(gSharedDb, QStringLiteral("UserOverrides"), id).isEmpty());
        EXPECT_TRUE(stored(gLeagueDb, QStringLiteral("TeamUserOverrides"), id).isEmpty());
    }
}

TEST(PlayerOverridesTest, ProgramChangesAndUnknownTablesAreNotOverrides)
{
    DemoLeagueTables demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    auto table = demo.load(0);
    const int32_t id = table->GetPlayerId(0);
    // A computed column written by the program, then an edit that makes the record dirty.
    table->SetTextMatrixRawRow(0, table->GetVAMCol(), QStringLiteral("99"));
    // This edit makes the record dirty, so it is saved at all. The save must then pick out G alone
    // and leave the 99 written to VAM unsaved.
    table->SetTextMatrix(1, table->ColIndex(QStringLiteral("G")), QStringLiteral("17"));
    PlayerOverrides::SaveOverrides(*table);
    EXPECT_EQ(stored(gSharedDb, QStringLiteral("UserOverrides"), id),
              QStringList({table->colInfo(table->ColIndex(QStringLiteral("G"))).colKey() + QStringLiteral("=17"),
                           QStringLiteral("UserOverrides=1")}));
    // The table name is checked before use, so a name with extra SQL after it raises an error.
    EXPECT_THROW(PlayerOverrides::ReadOverrides(*table, gSharedDb, QStringLiteral("UserOverrides; drop table x")),
                 rt::Error);
}

}  // namespace
