#include "online/DraftSync.h"

#include "common/AppDefaultsClass.h"
#include "common/Calculations.h"
#include "common/GenericDb.h"
#include "common/ProgressScope.h"
#include "common/ProgressService.h"
#include "draft/DraftModule.h"
#include "draft/engine/DraftPicks.h"
#include "draft/engine/RosterList.h"
#include "draft/engine/SlotFinder.h"
#include "league/LeagueInfo.h"
#include "online/LinkPlayerMap.h"
#include "online/link/Comm.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/PlayerModule.h"
#include "shell/MainModule.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Comm {

namespace {

constexpr int32_t kPollsUntilDraftEnds = 30;

struct CommPick {
    int32_t pick = 0;
    int16_t team = 0;
    double cost = 0;
    QString vendorPlayerId;
};

bool InRange(const rt::Variant& value, double low, double high)
{
    return !value.isNull() && rt::IsNumeric(value) && !rt::CStr(value).trimmed().isEmpty() && rt::CDbl(value) >= low &&
           rt::CDbl(value) <= high;
}

// Only a pick number the cursor can hold, a 16-bit team and a Yahoo id above 0 make a made pick.
bool MadePick(const db::Recordset& row, CommPick& pick)
{
    const rt::Variant vendorId = row[4];
    if (!InRange(row[0], 1, INT16_MAX) || !InRange(row[2], INT16_MIN, INT16_MAX) || !InRange(vendorId, 1e-9, 1e300))
        return false;
    pick.pick = rt::CLng(row[0]);
    pick.team = rt::CInt(row[2]);
    pick.cost = row[3].isNull() ? 0 : rt::CDbl(row[3]);
    pick.vendorPlayerId = rt::CStr(vendorId).trimmed();
    return true;
}

// The made picks after the cursor, in order, up to the first pick not made; none when the comm
// database cannot be read now (logged once until a read succeeds again).
std::optional<std::vector<CommPick>> ReadNewPicks(const db::DatabaseRef& commDb)
{
    static bool loggedUnreadable = false;
    std::vector<CommPick> picks;
    try {
        db::Recordset rows = GenericDb::Opened(commDb).OpenRecordset(
            QStringLiteral("SELECT pick, round, team, cost, vendorPlayerId from CommDraftResults where pick >? order by pick"),
            {gLastSyncedPick});
        for (; !rows.Eof(); rows.MoveNext()) {
            CommPick pick;
            if (!MadePick(rows, pick))
                break;
            picks.push_back(pick);
        }
    } catch (const rt::Error& error) {
        if (!loggedUnreadable)
            Calculations::WriteErrorLog(QStringLiteral("Yahoo link: the picks could not be read, trying again at the next poll: ") +
                                        error.description());
        loggedUnreadable = true;
        return std::nullopt;
    }
    loggedUnreadable = false;
    return picks;
}

bool OnRoster(int32_t playerId)
{
    DraftModule::GetRosterList();
    for (int32_t i = 0; i < gRosterListCount; ++i)
        if (gRosterList[size_t(i)].playerId == playerId)
            return true;
    return false;
}

void SkipPick(const CommPick& pick, const QString& reason)
{
    Calculations::WriteErrorLog(QStringLiteral("Yahoo link: pick %1 (Yahoo player %2) not drafted: ").arg(pick.pick).arg(pick.vendorPlayerId) +
                                reason);
}

void DraftPick(const CommPick& pick)
{
    const int16_t teamNumber = League().TeamNumberFromTeamId(pick.team);
    const rt::Variant mapped = gLinkPlayerMap.Item(pick.vendorPlayerId);
    const int32_t playerId = rt::IsNumeric(mapped) && !rt::CStr(mapped).isEmpty() ? rt::CLng(mapped) : 0;
    if (playerId <= 0)
        return SkipPick(pick, QStringLiteral("not in the player map"));
    if (League().isKeeper(playerId))
        return;  // a keeper stands on his team already
    if (teamNumber <= 0)
        return SkipPick(pick, QStringLiteral("unknown team %1").arg(pick.team));
    if (OnRoster(playerId))
        return SkipPick(pick, QStringLiteral("player %1 is on a roster already").arg(playerId));
    int32_t playerType = -1, record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(playerId, playerType, position, record);
    if (record < 0)
        return SkipPick(pick, QStringLiteral("player %1 is in no player table").arg(playerId));
    QString slot;
    int32_t lastOpenRow = 0;
    bool usedFlex = false;
    const int16_t row = DraftModule::FindOpenRosterRow(playerId, teamNumber, position, slot, false, lastOpenRow, usedFlex);
    if (row < 0)
        return SkipPick(pick, QStringLiteral("no open slot for %1 on team %2").arg(position).arg(teamNumber));
    if (!DraftModule::DraftPlayer(nullptr, row, teamNumber, slot, playerId, pick.pick, pick.cost, false, QString()))
        return SkipPick(pick, QStringLiteral("the draft refused player %1").arg(playerId));
    MainModule::PumpEvents();
}

}  // namespace

void ApplyDraftResults(const db::DatabaseRef& commDb)
{
    if (!gLinkMapLoaded)
        LoadPlayerMap(commDb);
    const std::optional<std::vector<CommPick>> picks = ReadNewPicks(commDb);
    if (!picks)
        return;
    ++gLinkEmptyPolls;
    if (!picks->empty()) {
        const ProgressScope progress(Progress(), QStringLiteral("Drafting..."), false);
        for (size_t d = 0; d < picks->size(); ++d) {
            const CommPick& pick = (*picks)[d];
            gLastSyncedPick = int16_t(pick.pick);
            Progress().Value(double(d) / double(picks->size()));
            gLinkDraftActive = true;
            gLinkEmptyPolls = 0;
            DraftPick(pick);
        }
    }
    if (gLinkEmptyPolls > kPollsUntilDraftEnds)
        gLinkDraftActive = false;
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("UPDATE VendorConfig set commDraftResultsSeq=?"), {GetNowText()});
}

void SyncDraftResults(const db::DatabaseRef& commDb)
{
    ApplyDraftResults(commDb);
}

}  // namespace Comm
