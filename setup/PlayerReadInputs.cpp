/*
 * Takes a snapshot of league data as plain texts and later compares it with a fresh one to decide
 * whether the players must be read again. Read builds the snapshot from the league settings and
 * several queries. ReadAgainNeeded then looks at the player tables in memory and compares the two
 * snapshots, so the first must be taken before the writes it is to judge.
 */
#include "setup/PlayerReadInputs.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "league/LeagueInfo.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Strings.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

namespace {

// Every row of the query as its fields' texts joined, in the query's order.
QStringList rowsOf(const QString& sql)
{
    QStringList rows;
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(sql);
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList fields;
        // A null gets a text of its own so that it differs from an empty field: 12, null, 3
        // becomes "12|<null>|3".
        for (int k = 0; k < rs.FieldCount(); ++k)
            fields << (rs[k].isNull() ? QStringLiteral("<null>") : rt::CStr(rs[k]));
        rows << fields.join(QChar('|'));
    }
    rs.Close();
    return rows;
}

bool tablesReadAndStored()
{
    for (int16_t type = 0; type < gPlayerTypeCount; ++type) {
        const auto& table = gPlayerTables[size_t(type)];
        if (!table || table->Dirty())
            return false;
    }
    return true;
}

}  // namespace

PlayerReadInputs PlayerReadInputs::Read()
{
    const QString& s = Edition::SportCode();
    PlayerReadInputs inputs;
    inputs.fantasySystem_ = rt::CStr(League().val(QStringLiteral("fantasySystem")));
    inputs.inSeason_ = League().InSeason();
    // The fixed order matters because the lists are compared element by element; the same picks in
    // another row order would count as a change. The left join keeps a pick whose team has no
    // Teams row.
    inputs.picks_ = rowsOf(QStringLiteral("select r.playerId, r.teamId, t.teamNumber from ") + s +
                           QStringLiteral("Rosters r left join Teams t on r.teamId=t.teamId order by r.playerId, r.teamId"));
    // In other sports the fields below stay empty, so they compare equal and filtersPlayers is
    // false.
    if (!Edition::IsBaseball())
        return inputs;
    inputs.proTeamLeagues_ = rowsOf(QStringLiteral("select teamName, league from BBTeams order by teamName"));
    inputs.leagueType_ = rt::CStr(League().val(QStringLiteral("leagueType")));
    // Upper case, sorting and dropping duplicates make the comparison blind to letter case, row
    // order and repeated names.
    for (const QString& team : rowsOf(QStringLiteral("select teamName from ExcludeTeams")))
        inputs.excludedTeams_ << rt::UCase(team);
    inputs.excludedTeams_.sort();
    inputs.excludedTeams_.removeDuplicates();
    inputs.keepers_ = rowsOf(QStringLiteral("select keeperId from DraftOrder where keeperId<>0 order by keeperId"));
    return inputs;
}

bool PlayerReadInputs::ReadAgainNeeded() const
{
    // The tables are checked first, so the queries of a second Read are skipped when a missing or
    // dirty table already decides the answer.
    return !tablesReadAndStored() || !sameRead(Read());
}

bool PlayerReadInputs::filtersPlayers() const
{
    return leagueType_ == QLatin1String("AL") || leagueType_ == QLatin1String("NL") || !excludedTeams_.isEmpty();
}

bool PlayerReadInputs::sameRead(const PlayerReadInputs& now) const
{
    if (fantasySystem_ != now.fantasySystem_ || inSeason_ != now.inSeason_ || picks_ != now.picks_ ||
        proTeamLeagues_ != now.proTeamLeagues_)
        return false;
    // The league type, the exclusions and the keepers decide only which players a filter drops.
    if (!filtersPlayers() && !now.filtersPlayers())
        return true;
    // Reached when either snapshot filters: going from "AL" to a type that filters nothing still
    // counts as a change, since players dropped before must come back.
    return leagueType_ == now.leagueType_ && excludedTeams_ == now.excludedTeams_ && keepers_ == now.keepers_;
}
