#include "draft/RosterList.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "league/Converters.h"
#include "league/DraftRoster.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/PlayerModule.h"

namespace DraftModule {

void GetRosterList()
{
    if (gRosterListCount > 1)
        return;
    const QString sport = Edition::SportCode();
    gRosterList.assign(1, RosterListEntry());
    gRosterListCount = 0;
    try {
        // Named columns: a select * over the join would name the two teamId columns apart.
        db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(
            QStringLiteral("select a.playerId, a.teamId, a.draftOrder, a.position, b.name, b.teamNumber, a.cost, "
                           "a.draftRound from ")
            + sport + QStringLiteral("Rosters a, Teams b where a.teamId=b.teamId order by draftOrder, a.rowid"));
        for (; !rs.Eof(); rs.MoveNext()) {
            RosterListEntry& entry = gRosterList.back();
            entry.playerId = rt::CLng(rs[0]);
            entry.teamId = rt::CLng(rs[1]);
            entry.draftOrder = rt::CLng(rs[2]);
            entry.position = rt::CStr(rs[3]);
            entry.teamName = rt::CStr(rs[4]);
            entry.teamNumber = rt::CLng(rs[5]);
            entry.cost = rt::CDbl(rs[6]);
            entry.draftRound = rt::CLng(rs[7]);
            // The slot a pick stands in may be another position's or none's (a flex, a reserve,
            // an RB in the QB slot): the player's own table gives his type.
            int32_t type = -1;
            int32_t record = -1;
            QString own;
            PlayerModule::GetPlayerLocation(entry.playerId, type, own, record);
            entry.playerType = record >= 0 ? int16_t(type) : Converters::PlayerTypeFromPosition(entry.position);
            gRosterList.emplace_back();
            ++gRosterListCount;
        }
        rs.Close();
    } catch (const rt::Error&) {
        gRosterListCount = -1;
        throw;
    }
}

}  // namespace DraftModule
