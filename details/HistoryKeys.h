#pragma once

#include <QString>

#include <cstdint>

// The columns of the season history grid: per player type the key of each column, which is at
// once its heading, the field of the season table and the column of the player table.
namespace HistoryKeys {

// 11 columns in football, 7 in baseball.
int Columns();
// The key of a column for a player type; empty for a type without keys.
QString Key(int16_t playerType, int col);
// The number format of a key's values.
QString GetStatFormat(const QString& key);
// Keys whose projection stays empty: the player table has no projection of them.
bool IsBlankProjectionRow(const QString& key);
// The value formatted by the key's format when it is a number, else unchanged.
QString FormatStat(const QString& key, const QString& value);

}  // namespace HistoryKeys
