#include "online/LinkPlayerMap.h"

#include "common/GenericDb.h"
#include "draft/RosterList.h"
#include "league/DraftRoster.h"
#include "link/Comm.h"

#include <algorithm>

namespace Comm {

void LoadPlayerMap(const db::DatabaseRef& commDb)
{
    gLinkPlayerMap = kv::FastDicPtr::Create();
    gLinkMapLoaded = true;
    gLinkUsed = true;
    DraftModule::GetRosterList();
    // The cursor is the highest pick number on the rosters, not their count: a skipped pick
    // leaves a gap, and counting would take the pick after it again.
    int32_t lastPick = 0;
    for (int32_t i = 0; i < gRosterListCount; ++i)
        lastPick = std::max(lastPick, gRosterList[size_t(i)].draftOrder);
    gLastSyncedPick = int16_t(std::min<int32_t>(lastPick, INT16_MAX));
    gLinkPlayerMap = GenericDb::QueryDictionaryCountDups(commDb, QStringLiteral("select yahooId, playerId from CommPlayerMap"));
}

}  // namespace Comm
