#include "draft/RosterList.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "draft/RosterBoardGrid.h"
#include "league/Converters.h"
#include "league/DraftRoster.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/PlayerModule.h"

namespace DraftModule {

namespace {

bool typeFromOwnPosition(const QString& slot)
{
    if (Edition::IsBaseball())
        return slot == QLatin1String("RZ");
    return slot == QLatin1String("RF") || slot == QLatin1String("Reserve") || IsFlexCode(slot);
}

}  // namespace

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
            entry.playerType = Converters::PlayerTypeFromPosition(entry.position);
            if (typeFromOwnPosition(entry.position)) {
                int32_t type = -1;
                int32_t record = -1;
                QString own;
                PlayerModule::GetPlayerLocation(entry.playerId, type, own, record);
                if (record >= 0)
                    entry.playerType = Converters::PlayerTypeFromPosition(own);
            }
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
