/*
 * Writes the computed player values that moved to the league database and empties those that
 * belong to another scoring system. Two tables pair a grid column with a database field, and both
 * the clearing and the saving walk them. A save first gives each player a row, as an update of a
 * missing row would change nothing, then compares the current cells with the as-read copy. That
 * copy is brought up to date only after the commit.
 */
#include "players/InSeasonCalcs.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "league/LeagueInfo.h"
#include "platform/database/Transaction.h"
#include "platform/runtime/Convert.h"
#include "players/PlayerS.h"

#include <QStringList>

#include <cmath>
#include <span>
#include <vector>

namespace InSeasonCalcs {

namespace {

// The column is looked up in the player table, while the field goes into the SQL text as it stands
// and so must be a valid column name. Only the clearing looks at onlySystem; the saving takes
// every pair whose column exists.
struct CalcField {
    const char* column;  // of the player table
    const char* field;   // of InSeasonCalcs
    // The baseball scoring system whose row routines alone compute it; none: every system's.
    const char* onlySystem = nullptr;
};

constexpr const char* points = "fantasy";
constexpr const char* roto = "roto";

const CalcField baseFields[] = {
    {"$", "dollar"},     {"FP", "FP", points},        {"EAV$", "EAV"},
    {"rawEav", "rawEAV"}, {"VAM", "VAM"},             {"Percentile", "percentile"},
    {"Simple", "Simple", roto}, {"ADP", "ADP"},       {"RK", "rank"},
    {"INF$", "INF"},     {"AAV$", "AAV"},
};

// The season-to-date dollar column is spelled as the grid-columns data spells it.
const CalcField periodFields[] = {
    {"$_7", "dollar7"},     {"FP 7", "FP7", points},     {"EAV$ 7", "EAV7"},     {"VAM 7", "VAM7"},
    {"Percentile 7", "percentile7"},     {"Simple 7", "Simple7", roto},
    {"$_30", "dollar30"},   {"FP 30", "FP30", points},   {"EAV$ 30", "EAV30"},   {"VAM 30", "VAM30"},
    {"Percentile 30", "percentile30"},   {"Simple 30", "Simple30", roto},
    {"$ YTD", "dollarYTD"}, {"FP YTD", "FPYTD", points}, {"EAV$ YTD", "EAVYTD"}, {"VAM YTD", "VAMYTD"},
    {"Percentile YTD", "percentileYTD"}, {"Simple YTD", "SimpleYTD", roto},
};

}  // namespace

bool ShouldSave(double current, double saved)
{
    // The difference itself, so that a change of sign is stored too.
    return std::fabs(current - saved) > 0.0099;
}

// Builds a single update from both tables, in season or not. With "fantasy" the four Simple fields
// are emptied, with "roto" the four FP fields, and with any other text all eight. The where clause
// limits the update to rows that still hold one of these values.
void ClearOtherSystemsValues(db::Database& league, const QString& fantasySystem)
{
    QStringList cleared, stored;
    using Fields = std::span<const CalcField>;
    for (const Fields fields : {Fields(baseFields), Fields(periodFields)})
        for (const CalcField& pair : fields)
            if (pair.onlySystem && fantasySystem != QLatin1String(pair.onlySystem)) {
                cleared << QLatin1String(pair.field) + QStringLiteral("=NULL");
                stored << QLatin1String(pair.field) + QStringLiteral(" is not null");
            }
    if (!cleared.isEmpty())
        league.Execute(QStringLiteral("update InSeasonCalcs set ") + cleared.join(QStringLiteral(", ")) +
                       QStringLiteral(" where ") + stored.join(QStringLiteral(" or ")));
}

void SaveCalcChanges(PlayerS& table)
{
    const QString& s = Edition::SportCode();
    db::Database& league = GenericDb::Opened(gLeagueDb);
    db::Transaction save(league);
    const rt::Collection missing = GenericDb::QueryCollection(
        gLeagueDb, QStringLiteral("select playerId from ") + s +
                       QStringLiteral("players where playerId not in (select playerId from InSeasonCalcs)"));
    // The collection counts from 1, so the last index is Count itself.
    for (int32_t i = 1; i <= missing.Count(); ++i)
        league.Execute(QStringLiteral("insert into InSeasonCalcs (playerId) VALUES (?)"), {missing.Item(i)});

    struct Column {
        int32_t index;
        QString field;
    };
    std::vector<Column> columns;
    // A column the table does not have gives a negative index and is left out, so its stored
    // values stay as they are.
    const auto add = [&](const CalcField& pair) {
        const int32_t c = table.ColIndex(QLatin1String(pair.column));
        if (c >= 0)
            columns.push_back({c, QLatin1String(pair.field)});
    };
    for (const CalcField& pair : baseFields)
        add(pair);
    // Out of season the stored period values are neither compared nor written.
    if (League().InSeason() > 0) {
        for (const CalcField& pair : periodFields)
            add(pair);
    }
    const int32_t idCol = table.ColIndex(QStringLiteral("playerId"));
    const PlayerArray& current = table.getPlayerArray();
    // The as-read copy follows the database only once the values are stored.
    std::vector<std::pair<int32_t, int32_t>> stored;
    for (int32_t r = 0; r < table.rows(); ++r) {
        QString list;
        db::Params values;
        for (const Column& column : columns) {
            const rt::Variant& cell = current.Value(r, column.index);
            // A column the recalculation left empty (AAV$ of a league without picks) has
            // nothing to store; any other text that is not a number still fails.
            if (cell.isEmpty() || (cell.isString() && cell.stringValue().isEmpty()))
                continue;
            // As a missing stored value reads as 0, a new player's value of 0 is not written and
            // its field stays Null.
            const double now = rt::CDbl(cell);
            // A value never stored reads as 0.
            const double saved = table.getOrigPlayerArray().Number(r, column.index);
            if (!ShouldSave(now, saved))
                continue;
            // The parameters are bound by position, so each field added to the list needs its
            // value added in the same step.
            list += QStringLiteral(" ") + column.field + QStringLiteral("=?,");
            values.push_back(rt::Variant(now));
            stored.emplace_back(r, column.index);
        }
        if (list.isEmpty())
            continue;
        // Each assignment ends in a comma, and the last one must go before the where clause. The
        // player's id comes last to match the final placeholder.
        list.chop(1);
        values.push_back(current.Value(r, idCol));
        league.Execute(QStringLiteral("Update InSeasonCalcs  set ") + list + QStringLiteral(" where playerId = ?"), values);
    }
    save.Commit();
    // If a statement or the commit raises an error, this loop is not reached: the copy still
    // differs from the current cells, and the next save tries the same values again.
    for (auto [r, c] : stored)
        table.SetOrigRawRow(r, c, current.Value(r, c));
}

}  // namespace InSeasonCalcs
