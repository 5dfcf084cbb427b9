/*
 * Compares the version the base database gives each delivered table with the one the league
 * database holds, and replaces the league's rows where the two differ. UpgradeLeagueTables drives
 * the work: it reads the version list through gBaseDb and hands each outdated table to
 * CopyDBTable, which attaches the base to the league's connection and copies the rows. The
 * callback passed along writes the new version inside the same transaction, so rows and version
 * change together. After the loop, a baseball program of season 2013 or 2014 runs its own step on
 * the grid columns.
 */
#include "common/DBModule.h"

#include "common/AppDefaultsClass.h"
#include "common/DataCheck.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "common/MessageService.h"
#include "common/ProgramSettings.h"
#include "common/Shared.h"
#include "platform/database/Transaction.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"

#include <QStringList>

#include <array>

namespace DBModule {

namespace {

struct InSeasonTable {
    const char* table;
    // Bound as the action of the UpdateStatus row to reset, so it must match that column's text.
    const char* period;
};

// Two tables share each period, so a copy of either one resets the period's status row.
constexpr std::array<InSeasonTable, 6> kInSeasonTables{{
    {"InSeasonBatter7", "7 Day"},
    {"InSeasonPitcher7", "7 Day"},
    {"InSeasonBatter30", "30 Day"},
    {"InSeasonPitcher30", "30 Day"},
    {"InSeasonBatterYTD", "YTD"},
    {"InSeasonPitcherYTD", "YTD"},
}};

// Looks for an exact, case-sensitive match; nullptr tells the caller that the table has no period
// to reset.
const char* periodOf(const QString& table)
{
    for (const InSeasonTable& entry : kInSeasonTables)
        if (table == QLatin1String(entry.table))
            return entry.period;
    return nullptr;
}

}  // namespace

// The new rows stay only if Commit is reached. An rt::Error before it, also one raised by the
// callback, leaves the transaction uncommitted and is shown here; exceptions of other types pass
// on to the caller.
bool CopyDBTable(const QString& table, const std::function<void()>& alsoInTransaction)
{
    try {
        db::Database& league = GenericDb::Opened(gLeagueDb);
        // Declared before the transaction, so the base stays attached until the transaction object
        // is gone.
        db::Attachment base(league, AppDefaults().dbname());
        db::Transaction transaction(league);
        db::ReplaceTableRows(league, base, table);
        if (alsoInTransaction)
            alsoInTransaction();
        transaction.Commit();
        return true;
    } catch (const rt::Error& e) {
        Messages().SystemMessage(QStringLiteral("Error in CopyDBTableSafe, sql=[") + e.source() + QStringLiteral("]: ") +
                                     e.description() + u' ' + QString::number(e.number()),
                                 Shared::ProgramTitle);
        return false;
    }
}

// A table whose copy fails does not stop the loop, as CopyDBTable shows the failure itself and its
// answer is not used here. Another rt::Error, such as one from a version query, ends the whole
// run, season steps included.
void UpgradeLeagueTables()
{
    // Declared outside the try so that the handler can name the table and both versions.
    QString table;
    QString baseVersionText;
    QString leagueVersionText;
    try {
        db::Recordset rs = GenericDb::Opened(gBaseDb).OpenRecordset(QStringLiteral("select * from UpgradeTables"));
        for (; !rs.Eof(); rs.MoveNext()) {
            table = rt::CStr(rs["tableName"]);
            rt::Variant baseVersion = rs["version"];
            // Taken as text before the conversion to a number, so the message can show a version
            // that CLng refuses.
            baseVersionText = baseVersion.isNull() ? QString() : rt::CStr(baseVersion);
            leagueVersionText.clear();
            const int32_t version = rt::CLng(baseVersion);
            rt::Variant leagueVersion = GenericDb::QueryValue(
                gLeagueDb, QStringLiteral("select version from UpgradeTables where tableName=?"), {rt::Variant(table)});
            // No row: the league has never had this table from the base; copy it and add the row.
            const bool missing = leagueVersion.isString() && leagueVersion.stringValue().isEmpty();
            if (!missing) {
                leagueVersionText = leagueVersion.isNull() ? QString() : rt::CStr(leagueVersion);
                // Only equality skips the copy: with base version 3 and league version 5 the table
                // is copied and the league records 3.
                if (rt::CLng(leagueVersion) == version)
                    continue;
            }
            DataCheck::DebugBox(QStringLiteral("init.1") + table);
            CopyDBTable(table, [&] {
                if (const char* period = periodOf(table))
                    GenericDb::Opened(gLeagueDb).Execute(QStringLiteral("update UpdateStatus set lastProcessedTime=? where action = ?"),
                                       {rt::Variant(rt::DateSerial(1990, 1, 1)), rt::Variant(period)});
                // An update would change nothing for a table without a version row, so that case
                // needs the insert.
                if (missing)
                    GenericDb::Opened(gLeagueDb).Execute(QStringLiteral("insert into UpgradeTables (tableName, version) values (?, ?)"),
                                       {rt::Variant(table), rt::Variant(version)});
                else
                    GenericDb::Opened(gLeagueDb).Execute(QStringLiteral("Update UpgradeTables set version =? where tableName = ?"),
                                       {rt::Variant(version), rt::Variant(table)});
            });
            DataCheck::DebugBox(QStringLiteral("init.2") + table);
        }
        rs.Close();
        if (Edition::IsBaseball() && Edition::Season() == 2013)
            UpgradeFrozenColumn();
        if (Edition::IsBaseball() && Edition::Season() == 2014)
            AddMissingBaseballColumns();
    } catch (const rt::Error& e) {
        Messages().SystemMessage(QStringLiteral("Error upgrading table='") + table + QStringLiteral("' ver='") +
                                     baseVersionText + QStringLiteral("', dest was ver='") + leagueVersionText +
                                     QStringLiteral("'\r\nMessage: ") + e.description() +
                                     QStringLiteral("\r\nPlease report this error to ") + ProgramSettings::SupportEmail(),
                                 Shared::ProgramTitle);
    }
}

// The condition looks for the text 'NULL', not a null value, and the update replaces that text, so
// another run changes nothing.
void UpgradeFrozenColumn()
{
    GenericDb::Opened(gLeagueDb).Execute(QStringLiteral("update BBGridColumns set databaseName='BBProjections.calc4', system=0, "
                                                        "editable=-1 where colKey='Frozen' and databaseName ='NULL'"));
}

// The keys are committed together, so a failure adds none of them. A key the league already has is
// passed over, which makes the step repeatable.
void AddMissingBaseballColumns()
{
    db::Database& league = GenericDb::Opened(gLeagueDb);
    QStringList columns;
    // colId is left out, so the new rows do not bring the base's ids along.
    for (const db::Database::FieldInfo& field : league.Fields(QStringLiteral("BBGridColumns")))
        if (field.name.compare(u"colId", Qt::CaseInsensitive) != 0)
            columns << db::QuoteName(field.name);
    // One list serves both the insert and the select, which keeps each value under its own column
    // name even if the two databases order their columns differently.
    const QString list = columns.join(u',');
    db::Attachment base(league, AppDefaults().dbname());
    db::Transaction transaction(league);
    for (const char* key : {"(2xS)+Holds-S", "Saves+Holds-BS", "K/PA", "BB/PA", "PA"}) {
        const QString colKey = QLatin1String(key);
        if (rt::CLng(GenericDb::QueryValue(gLeagueDb, QStringLiteral("select count(*) from BBGridColumns where colKey=?"),
                                           {rt::Variant(colKey)})) != 0)
            continue;
        league.Execute(QStringLiteral("insert into BBGridColumns (") + list + QStringLiteral(") select ") + list +
                           QStringLiteral(" from ") + base.schema() + QStringLiteral(".BBGridColumns where colKey=?"),
                       {rt::Variant(colKey)});
    }
    transaction.Commit();
}

}  // namespace DBModule
