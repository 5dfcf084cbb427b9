/*
 * Times the work on the data folder's databases: opening and closing them, reading a query into a
 * dictionary, walking a recordset by field name, and copying a table into the league database. The
 * benchmarks share one temporary folder of generated databases, built on the first call of
 * folder() and removed at program exit. Each of them calls folder() before its timed loop, because
 * that call also sets the data path that AppDefaults().OpenDB() works from.
 */
#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "platform/database/Database.h"
#include "platform/database/Transaction.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPlayers = 5000;

// The three databases of a data folder, the base and the league with a players table of a
// few thousand rows.
struct DataFolder {
    DataFolder()
    {
        kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
        for (const char* name : {"fdb.mdb", "customfdb.mdb"}) {
            db::DatabaseRef database = db::Database::Create(dir.filePath(name));
            database->Execute("create table FBPlayers (playerId integer primary key, name text collate nocase,"
                              " position text collate nocase, FP real, active boolean, updated datetime)");
            // One transaction spans the 5000 inserts of a database, so they are committed together
            // rather than one by one.
            db::Transaction transaction(*database);
            // The values follow from the id: player 3 is a QB, inactive, with FP 1.11 and the date
            // serial 42586. Ids divisible by 3 give 1666 QB rows, which leaves 3334 WR rows.
            for (int id = 1; id <= kPlayers; ++id)
                database->Execute("insert into FBPlayers values (?, ?, ?, ?, ?, ?)",
                                  {rt::Variant(id), rt::Variant(QStringLiteral("Player %1").arg(id)),
                                   rt::Variant(id % 3 ? "WR" : "QB"), rt::Variant(id * 0.37),
                                   rt::Variant(id % 2 == 0), rt::Variant(rt::Date{42583.0 + id % 30})});
            transaction.Commit();
        }
        db::Database::Create(dir.filePath("shareddb.mdb"))->Execute("create table UserOverrides (playerId integer)");
        AppDefaults().SetDataPath(dir.path(), dir.path());
    }

    QTemporaryDir dir;
};

DataFolder& folder()
{
    // Built once and kept, since the library may call a benchmark function several times while it
    // settles the number of iterations.
    static DataFolder data;
    return data;
}

void BM_OpenDBAndCloseDB(benchmark::State& state)
{
    folder();
    for (auto _ : state) {
        AppDefaults().OpenDB();
        AppDefaults().CloseDB();
    }
}
BENCHMARK(BM_OpenDBAndCloseDB)->Unit(benchmark::kMicrosecond);

void BM_QueryDictionary(benchmark::State& state)
{
    folder();
    AppDefaults().OpenDB();
    for (auto _ : state) {
        kv::FastDicPtr names = GenericDb::QueryDictionary(gLeagueDb, "select playerId, name from FBPlayers");
        benchmark::DoNotOptimize(names.Count());
    }
    AppDefaults().CloseDB();
    state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(BM_QueryDictionary)->Unit(benchmark::kMillisecond);

void BM_RecordsetByFieldName(benchmark::State& state)
{
    folder();
    AppDefaults().OpenDB();
    for (auto _ : state) {
        double total = 0;
        // The lower-case 'wr' still finds the 3334 WR rows, because the position column is
        // declared collate nocase.
        for (db::Recordset rs = gLeagueDb->OpenRecordset("select * from FBPlayers where position = 'wr'"); !rs.Eof();
             rs.MoveNext())
            total += rs["FP"].doubleValue() + (rs["active"].boolValue() ? 1 : 0) + rs["updated"].dateValue().serial;
        benchmark::DoNotOptimize(total);
    }
    AppDefaults().CloseDB();
}
BENCHMARK(BM_RecordsetByFieldName)->Unit(benchmark::kMillisecond);

void BM_CopyTableFromBase(benchmark::State& state)
{
    folder();
    AppDefaults().OpenDB();
    for (auto _ : state)
        gLeagueDb->CopyTableFrom(AppDefaults().dbname(), "FBPlayers");
    AppDefaults().CloseDB();
    state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(BM_CopyTableFromBase)->Unit(benchmark::kMillisecond);

}  // namespace
