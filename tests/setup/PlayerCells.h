#pragma once

#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <QStringList>

#include <string>

#include <algorithm>
#include <vector>

// Every cell of every player table, as shown and as stored (text and number), after the players'
// ids in record order: two snapshots are equal when the tables hold the same values. Without
// asStored only as shown: a value stays stored while it moves less than a cent.
inline std::vector<QStringList> PlayerCells(bool asStored = true)
{
    std::vector<QStringList> tables;
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        const PlayerS& table = PlayerModule::PlayerTable(t);
        QStringList cells;
        for (int32_t r = 0; r < table.rows(); ++r) {
            cells << QString::number(table.GetPlayerId(r));
            for (int32_t c = 0; c < table.cols(); ++c) {
                const auto add = [&](const auto& array) {
                    cells << table.colInfo(c).colKey() + QChar('=') + array.Text(r, c) + QChar('|') +
                                 QString::number(array.Number(r, c), 'g', 17);
                };
                add(table.getPlayerArray());
                if (asStored)
                    add(table.getOrigPlayerArray());
            }
        }
        tables.push_back(cells);
    }
    return tables;
}

// The first cell where two snapshots differ, as "table t, item k: before / after"; empty when
// they are equal.
inline std::string FirstDifference(const std::vector<QStringList>& before, const std::vector<QStringList>& after)
{
    for (size_t t = 0; t < before.size() && t < after.size(); ++t) {
        const qsizetype n = std::max(before[t].size(), after[t].size());
        for (qsizetype k = 0; k < n; ++k) {
            const QString a = before[t].value(k, QStringLiteral("<none>"));
            const QString b = after[t].value(k, QStringLiteral("<none>"));
            if (a != b)
                return QStringLiteral("table %1, item %2: %3 / %4").arg(t).arg(k).arg(a, b).toStdString();
        }
    }
    return before.size() == after.size() ? std::string() : std::string("another number of tables");
}
