/*
 * Lays stored user edits over a loaded player table and writes them back. Saving works by
 * comparison: a cell is stored when its current value differs from the as-read one, so reading
 * overrides must change the current cells alone, after the table is loaded. Dirty flags choose the
 * players to save, and a chosen player's stored rows are deleted and built again.
 */
#include "players/PlayerOverrides.h"

#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "league/Converters.h"
#include "platform/database/Recordset.h"
#include "platform/database/Transaction.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/PlayerS.h"

#include <QHash>

namespace PlayerOverrides {

namespace {

// Numbers are compared by value, so 3.5 and "3.50" are equal and a mere change of writing makes no
// override. If one side is no number, the texts must match exactly.
bool unchanged(const rt::Variant& read, const rt::Variant& current)
{
    if (rt::IsNumeric(read) && rt::IsNumeric(current))
        return rt::CDbl(read) == rt::CDbl(current);
    return rt::CStr(read) == rt::CStr(current);
}

}  // namespace

void ReadOverrides(PlayerS& table, const db::DatabaseRef& database, const QString& tableName)
{
    db::Database& target = GenericDb::Opened(database);
    // The name comes from the caller; only a table the database has goes into the SQL text.
    const QString checked = target.TableName(tableName);
    if (checked.isEmpty())
        rt::Raise(3078, QStringLiteral("The table '") + tableName + QStringLiteral("' does not exist"), tableName);
    QHash<QString, int32_t> columnOfKey;
    // Going from the last column down lets the lowest win a doubled key: with columns 2 and 7
    // alike, 7 goes in first and 2 replaces it.
    for (int32_t c = table.cols() - 1; c >= 0; --c)
        columnOfKey.insert(table.colInfo(c).colKey(), c);
    db::Recordset rs = target.OpenRecordset(QStringLiteral("select * from ") + db::QuoteName(checked));
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t record = table.PlayerIdToRow(rt::CLng(rs[QStringLiteral("playerId")]));
        const auto column = columnOfKey.constFind(rt::CStr(rs[QStringLiteral("overrideName")]));
        // This setter leaves the dirty flags alone, so laying overrides over the table gives it
        // nothing to save.
        if (record >= 0 && column != columnOfKey.constEnd())
            table.SetTextMatrixRawRow(record, *column, rt::CStr(rs[QStringLiteral("overrideValue")]));
    }
    rs.Close();
}

void SaveOverrides(PlayerS& table)
{
    if (!table.Dirty())
        return;
    db::Database& shared = GenericDb::Opened(gSharedDb);
    db::Database& league = GenericDb::Opened(gLeagueDb);
    db::Transaction sharedSave(shared);
    db::Transaction leagueSave(league);
    const QString insert = QStringLiteral(" (playerId, overrideName, overrideValue ) values (?, ?, ?)");
    const int32_t userOverridesCol = table.GetUserOverridesCol();
    for (int32_t r = 0; r < table.rows(); ++r) {
        if (!table.RowDirty(r))
            continue;
        const int32_t id = table.GetPlayerId(r);
        // The old rows go first; a cell set back to its loaded value is not inserted again, and
        // its override is gone.
        shared.Execute(QStringLiteral("delete from UserOverrides where playerId=?"), {id});
        league.Execute(QStringLiteral("delete from TeamUserOverrides where playerId=?"), {id});
        int n = 0;
        for (int32_t c = 0; c < table.cols(); ++c) {
            const ColumnInfo& info = table.colInfo(c);
            const rt::Variant& current = table.getPlayerArray().Value(r, c);
            if (!table.IsEditableCell(r, c) || info.colKey() == QLatin1String("UserOverrides") ||
                unchanged(table.getOrigPlayerArray().Value(r, c), current))
                continue;
            const bool frozen = info.colKey() == QLatin1String("Frozen");
            (frozen ? league : shared)
                .Execute(QStringLiteral("insert into ") +
                             (frozen ? QStringLiteral("TeamUserOverrides") : QStringLiteral("UserOverrides")) + insert,
                         {id, info.colKey(), rt::CStr(current)});
            if (!Converters::IsNotesColumn(info.fieldName()))
                ++n;
        }
        // The mark is stored as a row of its own, which ReadOverrides can bring back. A changed FP
        // and a changed note give n = 1 and the mark; a note alone gives n = 0 and none.
        if (n > 0)
            shared.Execute(QStringLiteral("insert into UserOverrides") + insert, {id, QStringLiteral("UserOverrides"), QStringLiteral("1")});
        if (userOverridesCol > 0)
            table.SetTextMatrixRawRow(r, userOverridesCol, n > 0 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    leagueSave.Commit();
    sharedSave.Commit();
    // Flags are cleared after both commits, so if either fails the players stay dirty and the next
    // save rewrites them.
    for (int32_t r = 0; r < table.rows(); ++r) {
        if (table.RowDirty(r))
            table.ClearRowDirty(r);
    }
}

}  // namespace PlayerOverrides
