/*
 * Compares the processor time of exporting a league's projections to a script with that of merely
 * reading the same tables. It works on a temporary copy of the demo league, times both in each
 * round, keeps the lowest time of each and prints them with their ratio. A failed copy or a
 * runtime error goes to stderr and ends with exit code 1.
 */
#include "tools/export/ExportCommands.h"
#include "tools/export/ScriptFile.h"

#include "bench/support/BenchArguments.h"
#include "bench/support/BenchMeasures.h"
#include "platform/database/Database.h"
#include "platform/runtime/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// Every field of every row of the tables, as the export reads them, with nothing written.
int64_t readRows(db::Database& database, const QStringList& tables)
{
    // Nulls are read but not counted: a row of 10 columns with 3 nulls adds 7.
    int64_t fields = 0;
    for (const QString& table : tables) {
        db::Recordset rs = database.OpenRecordset(QStringLiteral("SELECT * FROM ") + db::QuoteName(table));
        for (; !rs.Eof(); rs.MoveNext())
            for (int i = 0; i < rs.FieldCount(); ++i)
                fields += rs[i].isNull() ? 0 : 1;
    }
    return fields;
}

// The thread's processor time in milliseconds: the machine may be busy with other programs.
double cpuMs()
{
    timespec now{};
    // This clock stands still while the thread waits and leaves out work done on other threads.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // 2 s and 500000 ns give 2000.5 ms.
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = BenchArguments::Parse(app.arguments(), 20).runs;

    QTemporaryDir dir;
    const QString league = dir.filePath(QStringLiteral("custombdb.mdb"));
    if (!QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/custombdb.mdb"), league)) {
        std::fprintf(stderr, "the shipped demo league is not built\n");
        return 1;
    }
    try {
        db::DatabaseRef database = db::Database::Open(league, false, true);
        const QStringList tables = ExportCommands::ProjectionTables(QStringLiteral("BB"), true);
        const QString output = dir.filePath(QStringLiteral("schema.sql"));

        // Read and export take turns, and each keeps its best processor time.
        int64_t fields = readRows(*database, tables);
        // Higher than any real time, so the first round replaces it.
        double readMs = 1e300;
        double exportMs = 1e300;
        for (int i = 0; i < runs; ++i) {
            double start = cpuMs();
            fields = readRows(*database, tables);
            readMs = std::min(readMs, cpuMs() - start);
            start = cpuMs();
            // Opening and committing the script lie inside the timed span, so they count as part
            // of the export.
            ScriptFile file(output);
            ExportCommands::ExportProjectionsForMac(*database, QStringLiteral("BB"), true, file);
            file.Commit();
            exportMs = std::min(exportMs, cpuMs() - start);
        }

        PrintMeasure("fields_read", double(fields), "values");
        // Measured after the last round's commit.
        PrintMeasure("script_size", double(QFileInfo(output).size()) / 1024.0, "KiB");
        PrintMeasure("read_rows", readMs, "ms");
        PrintMeasure("export_projections", exportMs, "ms");
        PrintMeasure("export_to_read_ratio", exportMs / readMs, "x");
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
