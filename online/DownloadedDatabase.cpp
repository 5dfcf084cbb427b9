/*
 * Judges whether a downloaded file can be used, in two stages. Sound asks SQLite about the file's
 * structure and, on request, one table; BaseDatabaseFault calls it first and only then opens the
 * file again to look at the tables and rows a base database needs. Sound answers yes or no, while
 * the second check returns the first fault it meets as text for the user, empty when there is
 * none.
 */
#include "online/DownloadedDatabase.h"

#include "platform/database/Database.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"

#include <cmath>

namespace DownloadedDatabase {

namespace {

bool hasTable(db::Database& database, const QString& table)
{
    return !database.TableName(table).isEmpty();
}

bool wholeNumber(const rt::Variant& value)
{
    // Null and blank values are sorted out before the conversion to a number.
    if (value.isNull() || !rt::IsNumeric(value) || rt::CStr(value).trimmed().isEmpty())
        return false;
    const double number = rt::CDbl(value);
    // Accepts 3 and 3.0 but not 3.5, and keeps the size below 2^31 so that the value fits a 32-bit
    // integer.
    return number == std::floor(number) && std::fabs(number) < 2147483648.0;
}

QString baseFault(db::Database& database, const QString& sportCode)
{
    // Read from the base by every league: the table copy, the player query, the version line.
    for (const char* suffix : {"Players", "Projections", "Positions", "Teams", "GridColumns"})
        if (const QString table = sportCode + QLatin1String(suffix); !hasTable(database, table))
            return QStringLiteral("it has no table ") + table;
    for (const char* table : {"UpgradeTables", "DatabaseVersion"})
        if (!hasTable(database, QLatin1String(table)))
            return QStringLiteral("it has no table ") + QLatin1String(table);

    db::Recordset listed = database.OpenRecordset(QStringLiteral("select tableName, version from UpgradeTables"));
    bool listsPlayers = false;
    // One bad row condemns the file. A null table name is treated as empty and reported with empty
    // quotes.
    for (; !listed.Eof(); listed.MoveNext()) {
        const QString table = listed[0].isNull() ? QString() : rt::CStr(listed[0]);
        if (table.isEmpty() || !hasTable(database, table))
            return QStringLiteral("its upgrade list names the table \"") + table + QStringLiteral("\", which it does not hold");
        if (!wholeNumber(listed[1]))
            return QStringLiteral("its upgrade list gives the table ") + table + QStringLiteral(" no whole version");
        // Once found, the players table stays found; the rows after it are still checked.
        listsPlayers = listsPlayers || table.compare(sportCode + QStringLiteral("Players"), Qt::CaseInsensitive) == 0;
    }
    if (!listsPlayers)
        return QStringLiteral("its upgrade list does not name the table ") + sportCode + QStringLiteral("Players");

    const QString noDate = QStringLiteral("its DatabaseVersion table does not hold one date");
    db::Recordset version = database.OpenRecordset(QStringLiteral("select asOfDate from DatabaseVersion"));
    // Exactly one row is wanted: no row or a value that is no date fails here, and a second row
    // fails after the MoveNext below.
    if (version.Eof() || !rt::IsDate(version[0]))
        return noDate;
    version.MoveNext();
    return version.Eof() ? QString() : noDate;
}

}  // namespace

bool Sound(const QString& path, const QString& requiredTable)
{
    try {
        db::DatabaseRef database = db::Database::Open(path);
        bool sound = false;
        {
            db::Recordset check = database->OpenRecordset(QStringLiteral("PRAGMA quick_check"));
            // On a database without faults quick_check returns the single row "ok"; otherwise its
            // rows describe the faults. The surrounding block ends the recordset before the
            // database is closed.
            sound = !check.Eof() && rt::CStr(check[0]) == u"ok";
        }
        if (sound && !requiredTable.isEmpty()) {
            db::Recordset tables = database->OpenRecordset(
                QStringLiteral("select count(*) from sqlite_master where type = 'table' and name = ? collate nocase"), {requiredTable});
            // SQLite treats table names that differ only in case as the same, so the count is 0 or
            // 1.
            sound = rt::CLng(tables[0]) == 1;
        }
        database->Close();
        return sound;
    } catch (const std::exception&) {
        // A file that cannot be opened or queried is an answer here, not an error, so callers get
        // false instead of an exception.
        return false;
    }
}

QString BaseDatabaseFault(const QString& path, const QString& sportCode)
{
    // Comes first so that the queries on tables and rows run on a file whose structure has passed.
    if (!Sound(path))
        return QStringLiteral("the downloaded file is not a sound database");
    try {
        db::DatabaseRef database = db::Database::Open(path);
        const QString fault = baseFault(*database, sportCode);
        database->Close();
        return fault.isEmpty() ? fault : QStringLiteral("the downloaded file is no player database: ") + fault;
    } catch (const rt::Error& error) {
        return QStringLiteral("the downloaded file could not be read: ") + error.description();
    }
}

}  // namespace DownloadedDatabase
