#include "mockdraft/MockCandidates.h"

#include "platform/runtime/Convert.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

namespace MockCandidates {

namespace {

double number(const PlayerS& table, int32_t record, int32_t column)
{
    return column >= 0 ? table.NumberRawRow(record, column) : 0.0;
}

QString text(const PlayerS& table, int32_t record, int32_t column)
{
    return column >= 0 ? table.TextMatrixRawRow(record, column) : QString();
}

}  // namespace

std::unique_ptr<PlayerS> NewCompactTable()
{
    auto table = std::make_unique<PlayerS>();
    table->SetupDummyArray();
    return table;
}

bool IsDrafted(const QString& draftedText)
{
    return !draftedText.trimmed().isEmpty() && rt::IsNumeric(rt::Variant(draftedText));
}

void Collect(PlayerS& compact, bool withDrafted, const std::function<bool(const QString& position)>& fits)
{
    // The answer depends on the position alone: asked once per position.
    PositionMemo<bool> fitting;
    for (int16_t type = 0; type < gPlayerTypeCount; ++type) {
        const PlayerS& table = PlayerModule::PlayerTable(type);
        InSeasonModule::SetColumnIndexes(table, gStatPeriod);
        const ColumnIndexes c = gColumnIndexes;
        for (int32_t record = 0; record < table.rows(); ++record) {
            // The cheap tests first: most players are passed over by one of them.
            if (number(table, record, c.Frozen) != 0)
                continue;
            const QString drafted = text(table, record, c.Drafted);
            if (!withDrafted && IsDrafted(drafted))
                continue;
            const QString position = text(table, record, c.POS);
            if (!fitting.Get(position, [&] { return fits(position); }))
                continue;
            const QString name = text(table, record, c.PLAYER);
            if (name.contains(QLatin1String("Dummy")))
                continue;
            compact.AddPlayerByValue(int32_t(number(table, record, c.playerId)), type, name, position,
                                     number(table, record, c.VAM), number(table, record, c.effVAM),
                                     number(table, record, c.FP), number(table, record, c.EAVDollar),
                                     number(table, record, c.ADP), number(table, record, c.Percentile), drafted,
                                     record);
        }
    }
}

}  // namespace MockCandidates
