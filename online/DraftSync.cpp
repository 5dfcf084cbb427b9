#include "online/DraftSync.h"

#include "common/AppDefaultsClass.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/ProgressScope.h"
#include "common/ProgressService.h"
#include "draft/DraftPicks.h"
#include "draft/RosterList.h"
#include "draft/SlotFinder.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "link/Comm.h"
#include "online/LinkPlayerMap.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/PlayerModule.h"
#include "shell/MainModule.h"

#include <QSet>

#include <cmath>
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
    bool damaged = false;  // passed by the cursor, drafts nothing
};

bool InRange(const rt::Variant& value, double low, double high)
{
    return !value.isNull() && rt::IsNumeric(value) && !rt::CStr(value).trimmed().isEmpty() && rt::CDbl(value) >= low &&
           rt::CDbl(value) <= high;
}

bool WholeInRange(const rt::Variant& value, double low, double high)
{
    return InRange(value, low, high) && rt::CDbl(value) == std::floor(rt::CDbl(value));
}

enum class RowKind { Made, NotMade, Damaged };

// A made pick has a pick number the cursor can hold and a Yahoo id above 0; a row without the
// id waits for the companion. A row that cannot be a pick (a pick number, team or cost that is
// no number) is damaged: it is passed, so that it cannot hold up the picks after it.
RowKind ReadRow(const db::Recordset& row, CommPick& pick, QString& fault)
{
    const rt::Variant vendorId = row[4];
    if (!WholeInRange(row[0], 1, INT16_MAX)) {
        fault = QStringLiteral("a row with the pick number \"%1\" was passed").arg(row[0].isNull() ? QString() : rt::CStr(row[0]));
        return RowKind::Damaged;
    }
    pick.pick = rt::CLng(row[0]);
    if (!InRange(vendorId, 1e-9, 1e300))
        return RowKind::NotMade;
    pick.vendorPlayerId = rt::CStr(vendorId).trimmed();
    const QString passed = QStringLiteral("pick %1 (Yahoo player %2) not drafted: ").arg(pick.pick).arg(pick.vendorPlayerId);
    if (!WholeInRange(row[2], INT16_MIN, INT16_MAX)) {
        fault = passed + QStringLiteral("the team is not a team id");
        return RowKind::Damaged;
    }
    pick.team = rt::CInt(row[2]);
    if (!row[3].isNull() && !InRange(row[3], -1e300, 1e300)) {
        fault = passed + QStringLiteral("the cost is not a number");
        return RowKind::Damaged;
    }
    pick.cost = row[3].isNull() ? 0 : rt::CDbl(row[3]);
    return RowKind::Made;
}

// Logs each damaged row once, however often the poll reads it again.
void LogDamagedRow(const QString& fault)
{
    static QSet<QString> logged;
    if (!logged.contains(fault)) {
        logged.insert(fault);
        Calculations::WriteErrorLog(QStringLiteral("Yahoo link: ") + fault);
    }
}

// The rows after the cursor in pick order: made picks, damaged rows marked so that the cursor
// passes them, and the picks not made yet, which the cursor passes only once a later pick is made.
struct NewPicks {
    std::vector<CommPick> rows;
    std::vector<int32_t> notMade;
};

// The rows after the cursor; none when the comm database cannot be read now (logged once until a
// read succeeds again).
std::optional<NewPicks> ReadNewPicks(const db::DatabaseRef& commDb)
{
    static bool loggedUnreadable = false;
    NewPicks picks;
    try {
        db::Recordset rows = GenericDb::Opened(commDb).OpenRecordset(
            QStringLiteral("SELECT pick, round, team, cost, vendorPlayerId from CommDraftResults where pick >? order by pick"),
            {gLastSyncedPick});
        for (; !rows.Eof(); rows.MoveNext()) {
            CommPick pick;
            QString fault;
            const RowKind kind = ReadRow(rows, pick, fault);
            if (kind == RowKind::NotMade) {
                picks.notMade.push_back(pick.pick);
                continue;
            }
            if (kind == RowKind::Damaged) {
                LogDamagedRow(fault);
                if (pick.pick == 0)
                    continue;
                pick.damaged = true;
            }
            picks.rows.push_back(pick);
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

// A pick the companion never filled in before a later one was made is passed for good.
void LogPassedPicks(const std::vector<int32_t>& notMade)
{
    for (const int32_t pick : notMade)
        if (pick < gLastSyncedPick)
            LogDamagedRow(QStringLiteral("pick %1 was passed without a player: a later pick was made").arg(pick));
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
    const TeamRef team = League().TeamFromTeamNumber(teamNumber);
    if (pick.cost < 0 || (team && pick.cost > team->budget()))
        return SkipPick(pick, QStringLiteral("the cost %1 lies outside the budget of team %2").arg(pick.cost).arg(teamNumber));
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
    const std::optional<NewPicks> picks = ReadNewPicks(commDb);
    if (!picks)
        return;
    ++gLinkEmptyPolls;
    const std::vector<CommPick>& rows = picks->rows;
    if (!rows.empty()) {
        const ProgressScope progress(Progress(), QStringLiteral("Drafting..."), false);
        for (size_t d = 0; d < rows.size(); ++d) {
            const CommPick& pick = rows[d];
            gLastSyncedPick = int16_t(pick.pick);
            Progress().Value(double(d) / double(rows.size()));
            gLinkDraftActive = true;
            gLinkEmptyPolls = 0;
            if (!pick.damaged)
                DraftPick(pick);
        }
        LogPassedPicks(picks->notMade);
    }
    // A team on the clock is a draft going on, however long it takes.
    if (!picks->notMade.empty()) {
        gLinkDraftActive = true;
        gLinkEmptyPolls = 0;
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
