/*
 * Writes team numbers into a player table's drafted column from the league's rosters, and takes
 * them out again while putting the effective values back. Both ways address cells by record, so
 * the sort order does not matter and no row becomes dirty. The table must be loaded first, because
 * players are found by the ids it has read.
 */
#include "players/PlayerRosters.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "common/MessageService.h"
#include "common/ProgramGlobals.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/PlayerS.h"

namespace PlayerRosters {

void ReadRosters(PlayerS& table)
{
    if (gDebugBoxes)
        Messages().SystemMessage(QStringLiteral("rosters"), QString());
    // A table without a "Drafted" column has nowhere to mark.
    const int32_t draftedCol = table.GetDraftedCol();
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(
        QStringLiteral("select * from ") + Edition::SportCode() +
        QStringLiteral("Rosters r, Teams t where   r.teamId=t.teamId"));
    // The column test is part of the loop condition: 0 stands for no such column, and then no
    // roster row is looked at.
    for (; !rs.Eof() && draftedCol > 0; rs.MoveNext()) {
        const int32_t record = table.PlayerIdToRow(rt::CLng(rs[QStringLiteral("playerId")]));
        if (record >= 0)
            table.SetTextMatrixRawRow(record, draftedCol, QString::number(rt::CLng(rs[QStringLiteral("teamNumber")])));
    }
    rs.Close();
    if (gDebugBoxes)
        Messages().SystemMessage(QStringLiteral("rosters done"), QString());
}

void ResetDrafted(PlayerS& table)
{
    const auto required = [&table](const char* name) {
        const int32_t column = table.ColIndex(QLatin1String(name));
        if (column < 0)
            rt::Raise(rt::errSubscript, {}, QStringLiteral("ResetDrafted"));
        return column;
    };
    // The required columns are looked up before the first cell changes, so a missing one raises
    // with the table untouched.
    const int32_t frozen = required("Frozen");
    const int32_t drafted = required("Drafted");
    const int32_t vam = required("VAM");
    const int32_t effVam = required("effVAM");
    const int32_t aav = required("AAV$");
    // Each effective column follows its computed one, where the table has both.
    std::vector<std::pair<int32_t, int32_t>> effective{{vam, effVam}};
    for (auto [from, to] : {std::pair{"$", "eff$"}, {"FP", "effFP"}, {"Simple", "effSimple"}}) {
        const int32_t source = table.ColIndex(QLatin1String(from));
        const int32_t target = table.ColIndex(QLatin1String(to));
        if (source >= 0 && target >= 0)
            effective.emplace_back(source, target);
    }
    for (int32_t r = 0; r < table.rows(); ++r) {
        const QString frozenText = table.TextMatrixRawRow(r, frozen);
        // An empty cell means not frozen and is not handed to CBool.
        const bool isFrozen = !frozenText.isEmpty() && rt::CBool(rt::Variant(frozenText));
        if (!isFrozen && !table.TextMatrixRawRow(r, drafted).isEmpty()) {
            table.SetTextMatrixRawRow(r, drafted, QString());
            // A player with VAM 12 and effVAM 15 goes back to effVAM 12. Players who are frozen or
            // carry no mark keep their effective values.
            for (auto [source, target] : effective)
                table.SetTextMatrixRawRow(r, target, table.TextMatrixRawRow(r, source));
        }
        table.SetTextMatrixRawRow(r, aav, QStringLiteral("0"));
    }
}

}  // namespace PlayerRosters
