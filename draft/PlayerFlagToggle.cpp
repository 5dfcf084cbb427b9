#include "draft/PlayerFlagToggle.h"

#include "common/AppEventRaiser.h"
#include "common/Shared.h"
#include "draft/DraftWindows.h"
#include "platform/runtime/Convert.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <cmath>

namespace DraftModule {

namespace {

struct FlagCommand {
    int32_t id;
    const char* column;
};

constexpr FlagCommand kFlags[] = {
    {5005, "avoid"},    {5006, "rookie"},   {5007, "higherThanConsensus"},
    {5008, "lessThanConsensus"}, {5010, "wishList"}, {5012, "injuryRisk"},
};

}  // namespace

bool TogglePlayerFlag(const void* sender, const QString& playerId, int32_t commandId)
{
    const FlagCommand* flag = nullptr;
    for (const FlagCommand& f : kFlags)
        if (f.id == commandId)
            flag = &f;
    if (!flag)
        return false;
    const int32_t id = playerId.toInt();
    int32_t type = -1;
    int32_t record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(id, type, position, record);
    if (record < 0)
        return false;
    PlayerS& table = PlayerModule::PlayerTable(type);
    InSeasonModule::SetColumnIndexes(table, gStatPeriod);
    const int32_t column = table.ColIndex(QString::fromLatin1(flag->column));
    if (column < 0)
        return false;
    const QString text = table.TextMatrixRawRow(record, column);
    // An empty cell is a flag never set (a Null in the league's table, as for a player added to the
    // league) and counts as 0: refused, such a player could never be put on a list. A cell that
    // holds anything else but a number is refused before anything is written.
    const auto value = rt::ParseNumber(text.isEmpty() ? QStringLiteral("0") : text);
    if (!value) {
        Shared::ShowMessage(QStringLiteral("The ") + QLatin1String(flag->column) + QStringLiteral(" flag of this player is not a number: ")
                                + text,
                            0, {}, {}, 0, 48);
        return false;
    }
    const int32_t toggled = int32_t(rt::RoundHalfEven(*value + 1)) % 2;
    table.SetTextMatrixRawRow(record, column, QString::number(toggled < 0 ? -toggled : toggled));
    // The flag is saved with the row's other edits only when the row is marked changed.
    if (const int32_t position = table.PositionOfRecord(record); position >= 0)
        table.SetRowDirty(position, true);
    DraftEngineWindows().SaveProjections();
    DraftEngineWindows().UpdatePlayerColor(sender, id, int16_t(type));
    AppEventClass event;
    event.playerId = id;
    event.position = position;
    AppEvents().BroadcastAppEvent(sender, QStringLiteral("PlayerListUpdated"), event);
    return true;
}

}  // namespace DraftModule
