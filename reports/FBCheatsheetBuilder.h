#pragma once

#include <QString>

#include <cstdint>

class PlayerS;

namespace grid {
class GridModel;
}

// Fills the football cheat sheet: four block columns of position blocks and the overall block by
// VAM, in the condensed or the expanded layout, from the loaded player tables. The grid is a
// snapshot; nothing here refreshes it.
namespace FBCheatsheetBuilder {

constexpr int sheetCols = 31;

// The value the league's cheat-sheet option selects for the position blocks.
struct ValueOption {
    QString columnKey;
    QString heading;
    QString format;
    bool ascending = false;
    bool adpSuffix = false;
};
// An option the setup does not offer reads as "Fantasy Points".
ValueOption ValueOptionFor(const QString& displayOption);
// The dollar format of the cheat sheets ("$#", "$#.##" with two places).
QString CheatsheetDollarFormat();

// Throws rt::Error on a failure; the grid then holds a part of the sheet.
void Build(grid::GridModel& fg, bool condensed);

// Returns the row after the block's looked-at players (the next block's title row).
int16_t FillPositionBlock(grid::GridModel& fg, PlayerS& players, int blockColumn, const QString& positionCode,
                          const QString& title, int titleRow, bool showBye, int endRow);
void FillOverallBlock(grid::GridModel& fg, bool condensed);

}  // namespace FBCheatsheetBuilder
