#include "players/PlayerModule.h"

#include "common/Edition.h"
#include "platform/runtime/Convert.h"
#include "league/LeagueInfo.h"
#include "players/InSeasonModule.h"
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

PlayerS& PlayerTable(int32_t playerType)
{
    auto& slot = gPlayerTables.at(size_t(playerType));
    if (!slot)
        slot = std::make_unique<PlayerS>();
    return *slot;
}

void LocatePlayerRow(int32_t playerId, QString& position, int32_t& record)
{
    int32_t playerType = -1;
    GetPlayerLocation(playerId, playerType, position, record);
}

void GetPlayerLocation(int32_t playerId, int32_t& playerType, QString& position, int32_t& record)
{
    playerType = GetPlayerTypeIndex(playerId);
    record = -1;
    position.clear();
    if (playerType < 0)
        return;
    const PlayerS& table = PlayerTable(playerType);
    record = table.PlayerIdToRow(playerId);
    if (record >= 0)
        position = table.TextMatrixRawRow(record, table.ColIndex(QStringLiteral("POS")));
}

int32_t FindPlayerRowByName(const QString& name)
{
    for (int32_t t = 0; t < gPlayerTypeCount; ++t) {
        const PlayerS& table = PlayerTable(t);
        const int32_t column = table.ColIndex(QStringLiteral("PLAYER"));
        if (column < 0)
            continue;
        for (int32_t row = 1; row <= table.rows(); ++row) {
            if (table.TextMatrix(row, column) == name)
                return row;
        }
    }
    return -1;
}

void GetKeeperValues(const LeagueInfo& league, double& amountSpent, double& fairMarketValue)
{
    amountSpent = 0;
    fairMarketValue = 0;
    for (const auto& pick : league.GetDraftOrder()) {
        if (!pick || pick->KeeperId <= 0)
            continue;
        amountSpent += pick->KeeperCost;
        int32_t playerType = -1;
        int32_t record = -1;
        QString position;
        GetPlayerLocation(pick->KeeperId, playerType, position, record);
        if (record < 0)
            continue;
        const PlayerS& table = PlayerTable(playerType);
        InSeasonModule::SetColumnIndexes(table, gStatPeriod);
        const int32_t column = InSeasonModule::GetColumnIndex(table, QStringLiteral("EAV$"), gStatPeriod);
        fairMarketValue += rt::CDbl(rt::Variant(table.TextMatrixRawRow(record, column)));
    }
}

}  // namespace PlayerModule
