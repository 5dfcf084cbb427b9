#pragma once

#include <QString>

#include <cstdint>

class PlayerS;

// The current stat period: 0 "Preseason", 1 "7 Day", 2 "30 Day", 3 "YTD". Set by start-up and the
// period commands; the player tables and the column cache read it.
extern int32_t gStatPeriod;

// What belongs to the stat period: its codes, names and suffixes, the column-index cache
// gColumnIndexes (ColumnIndexes.h) and the look-up of a column with the period applied.
namespace InSeasonModule {

// Fills gColumnIndexes from the table for the period, by the league's in-season state.
void SetColumnIndexes(const PlayerS& table, int32_t period);
// The cached index where the name is one of the fixed names, else the table's column of the name
// followed by the period suffix; a column that does not exist is reported and gives -1.
int32_t GetColumnIndex(const PlayerS& table, const QString& name, int32_t period);
// "", "7", "30", "YTD"; nothing for another code.
QString GetPeriodSuffix(int32_t period);
// "Preseason", "7 Day", "30 Day", "YTD"; nothing for another code.
QString GetPeriodName(int32_t period);
// 0 to 3 for the four names exactly as written; -1 for any other text.
int32_t GetPeriodCode(const QString& name);
// Whether the period's values were computed before the last database update. Without an update
// stamp nothing needs computing; without a period stamp the values count as older than any update.
bool NeedsRecalc(int32_t period);

}  // namespace InSeasonModule
