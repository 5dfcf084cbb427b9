/*
 * Recalculates the shipped demo leagues as in-season leagues, once for each stat period of both
 * editions, and saves the results. A copy of every cell is taken after loading; it later shows
 * whether a row changed its player or a column of another period was written. The stored values
 * are then read from InSeasonCalcs by player id and compared with the table. League, period,
 * tables and inflation are global, so each case sets them up before the recalculation object is
 * made.
 */
#include "valuation/FullRecalculation.h"

#include "valuation/InflationModule.h"

#include "common/AppEventRaiser.h"
#include "common/ProgramGlobals.h"
#include "league/InflationClass.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"
#include "players/advScoringParameterList.h"
#include "players/AdvScoringWeights.h"
#include "players/DemoLeagueTables.h"
#include "players/InSeasonCalcs.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/ScoringParamterList.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Swallows the completion event, which these tests do not look at.
class NoEvents : public AppEventRaiser {
public:
    void BroadcastAppEvent(const void*, const QString&, AppEventClass&) override {}
};

// Columns that every stat period writes: the age, the ADP input and text, the rank, the EAV
// multiplier and the EAV pipeline's raw and inflated values, which the column cache finds by their
// names alone.
const QStringList kSharedByEveryPeriod = {"Age", "ADPInput", "ADP", "RK", "Mult", "rawEav", "AAV$", "INF$"};

// The stored field of each value column of a period, as the save names them.
struct StoredValue {
    const char* column;  // before the period's suffix
    const char* field;
};
const StoredValue kStoredValues[] = {{"VAM", "VAM"}, {"EAV$", "EAV"}, {"Percentile", "percentile"}};

// Builds the table's column name from a base name and the period's suffix with a space between
// them; an empty suffix leaves the base name as it is.
QString periodColumn(const char* column, int32_t period)
{
    const QString suffix = InSeasonModule::GetPeriodSuffix(period);
    return QString::fromLatin1(column) + (suffix.isEmpty() ? QString() : u' ' + suffix);
}

// One run: the edition, its demo database, how many player types it has (7 in football, 2 in
// baseball) and the stat period from 0 to 3.
struct Case {
    const char* sport;
    const char* file;
    int16_t playerTypes;
    int32_t period;
};

class InSeasonRecalcTest : public testing::TestWithParam<Case> {};

// An in-season copy of a shipped demo league valued in one stat period: every row keeps its
// player's id, every player's values of the period are stored, and nothing is written into a
// column of another period.
TEST_P(InSeasonRecalcTest, ValuesThePeriodOnlyAndStoresEveryPlayer)
{
    const Case c = GetParam();
    DemoLeagueTables demo(c.sport, c.file);
    ASSERT_TRUE(demo.present()) << "shipped databases not built";
    // A day number above the start turns the demo league into an in-season one. The change is made
    // in the database, so the league is reloaded before InSeason is asked.
    demo.league().Execute(QStringLiteral("update InSeason set dayNo=14"));
    demo.reload();
    ASSERT_GT(League().InSeason(), 0);
    ScoringList().reload();
    // Advanced scoring is loaded for football alone; the baseball cases run without it.
    if (!Edition::IsBaseball()) {
        AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
        ScoringWeights().load();
    }
    gPlayerTypeCount = c.playerTypes;
    gStatPeriod = c.period;
    PlayerModule::CreatePlayerTypeMap();
    // Indexed by type, record and column, with the rows in raw order so that they line up with the
    // table after the recalculation.
    std::vector<std::vector<QStringList>> loaded(size_t(c.playerTypes));
    for (int16_t t = 0; t < c.playerTypes; ++t) {
        PlayerS& table = PlayerModule::PlayerTable(t);
        table.ReadData(QString::number(t), c.period);
        for (int32_t record = 0; record < table.rows(); ++record) {
            QStringList cells;
            for (int32_t column = 0; column < table.cols(); ++column)
                cells << table.TextMatrixRawRow(record, column);
            loaded[size_t(t)].push_back(cells);
        }
    }
    NoEvents events;
    FullRecalculation recalculation(events, QStringLiteral(TOLVERN_BIN_DIR));
    recalculation.Recalc({});
    // Recalc changes the tables in memory; this writes them to InSeasonCalcs, which the queries
    // below read.
    for (int16_t t = 0; t < c.playerTypes; ++t)
        InSeasonCalcs::SaveCalcChanges(PlayerModule::PlayerTable(t));
    EXPECT_TRUE(demo.messages.shown.empty()) << demo.messages.prompts().join(u'\n').toStdString();

    for (int16_t t = 0; t < c.playerTypes; ++t) {
        const PlayerS& table = PlayerModule::PlayerTable(t);
        const int32_t idCol = table.ColIndex(QStringLiteral("playerId"));
        QStringList foreign;
        for (int32_t column = 0; column < table.cols(); ++column) {
            const ColumnInfo& info = table.colInfo(column);
            // The period is taken from the column's view name. A negative code means that the
            // column belongs to no period, and such columns are skipped, as are those of the
            // current period and the shared ones.
            const int32_t owner = InSeasonModule::GetPeriodCode(info.viewName());
            if (owner < 0 || owner == c.period || kSharedByEveryPeriod.contains(info.colKey()))
                continue;
            for (int32_t record = 0; record < table.rows(); ++record) {
                if (table.TextMatrixRawRow(record, column) != loaded[size_t(t)][size_t(record)][column]) {
                    foreign << info.colKey();
                    // One changed cell is enough to report the column, so each column appears at
                    // most once per type.
                    break;
                }
            }
        }
        EXPECT_TRUE(foreign.isEmpty()) << "type " << t << " wrote " << foreign.join(u", ").toStdString();

        int32_t wrongIds = 0;
        int32_t notStored = 0;
        for (int32_t record = 0; record < table.rows(); ++record) {
            // The id comes from the copy and not from the table, so a row that now holds another
            // player is noticed.
            const QString id = loaded[size_t(t)][size_t(record)][idCol];
            if (table.TextMatrixRawRow(record, idCol) != id) {
                ++wrongIds;
                // Values in a row with the wrong id belong to someone else; comparing them would
                // only count the same fault again.
                continue;
            }
            for (const StoredValue& value : kStoredValues) {
                // The field takes the suffix without a space and has none in period 0, unlike the
                // column name from periodColumn.
                const QString field = QString::fromLatin1(value.field) +
                                      (c.period == 0 ? QString() : InSeasonModule::GetPeriodSuffix(c.period));
                db::Recordset rs = gLeagueDb->OpenRecordset(
                    QStringLiteral("select %1 from InSeasonCalcs where playerId = ?").arg(field), {id.toInt()});
                const rt::Variant stored = rs.Eof() ? rt::Variant::null() : rs[0];
                // A value that never moved from 0 is never written; the next load reads it as 0.
                const double storedValue = stored.isNull() ? 0.0 : rt::CDbl(stored);
                const int32_t column = table.ColIndex(periodColumn(value.column, c.period));
                // A missing row counts as not stored even if the value is 0, while an empty field
                // in an existing row is read as 0. Differences up to 0.0099 pass, which leaves
                // room for rounding in the stored value.
                if (rs.Eof() || std::abs(storedValue - table.NumberRawRow(record, column)) > 0.0099)
                    ++notStored;
            }
        }
        EXPECT_EQ(wrongIds, 0) << "type " << t;
        EXPECT_EQ(notStored, 0) << "type " << t;
    }
    Inflation() = {};
}

INSTANTIATE_TEST_SUITE_P(EveryPeriodOfBothEditions, InSeasonRecalcTest,
                         testing::Values(Case{"FB", "customfdb.mdb", 7, 0}, Case{"FB", "customfdb.mdb", 7, 1},
                                         Case{"FB", "customfdb.mdb", 7, 2}, Case{"FB", "customfdb.mdb", 7, 3},
                                         Case{"BB", "custombdb.mdb", 2, 0}, Case{"BB", "custombdb.mdb", 2, 1},
                                         Case{"BB", "custombdb.mdb", 2, 2}, Case{"BB", "custombdb.mdb", 2, 3}),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Gives test names such as FBPeriod0; the names must be unique and
                             // may hold only letters, digits and underscores.
                             return std::string(info.param.sport) + "Period" + std::to_string(info.param.period);
                         });

}  // namespace
