#include "players/PlayerModule.h"

#include "common/Edition.h"
#include "platform/runtime/Convert.h"
#include "players/PlayerS.h"

std::array<std::unique_ptr<PlayerS>, 10> gPlayerTables;
int16_t gPlayerTypeCount = 0;
kv::FastDicPtr gPlayerTypeMap;

namespace PlayerModule {

bool IsDummyPlayerId(int32_t playerId)
{
    const int32_t first = Edition::IsBaseball() ? 30000 : 50000;
    return playerId >= first && playerId < first + 10000;
}

void CreatePlayerTypeMap()
{
    gPlayerTypeMap = kv::FastDicPtr::Create();
}

void SetPlayerTypeIndex(int32_t playerId, int32_t playerType)
{
    if (!gPlayerTypeMap)
        CreatePlayerTypeMap();
    const rt::Variant id(playerId);
    if (gPlayerTypeMap.Exists(id))
        gPlayerTypeMap.Remove(id);
    gPlayerTypeMap.Add(id, rt::Variant(playerType));
}

int32_t GetPlayerTypeIndex(int32_t playerId)
{
    if (!gPlayerTypeMap)
        return -1;
    const rt::Variant type = gPlayerTypeMap.Item(rt::Variant(playerId));
    return type.isEmpty() ? -1 : rt::CLng(type);
}

}  // namespace PlayerModule
