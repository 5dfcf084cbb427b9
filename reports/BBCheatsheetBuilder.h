#pragma once

#include <QString>

#include <cstdint>

class PlayerS;

namespace grid {
class GridModel;
}

// Fills the baseball cheat sheet: nine position blocks in five column groups and one overall
// list merging hitters and pitchers by VAM, from the two loaded player tables.
namespace BBCheatsheetBuilder {

constexpr int sheetCols = 32;

struct ValueOption {
    QString columnKey;
    QString heading;
    QString blockFormat;
    QString overallFormat;
    bool ascending = false;
    bool adpSuffix = true;
};
ValueOption ValueOptionFor(const QString& displayOption);
// The reports' dollar format ("$#", "$#.##" with two places).
QString ReportsDollarFormat();

// Throws rt::Error on a failure; the grid then holds a part of the sheet.
void Build(grid::GridModel& fg);

// Returns the row below the block's listed players.
int16_t FillPositionBlock(grid::GridModel& fg, PlayerS& players, int group, const QString& positionCode,
                          const QString& title, int firstRow);
void FillOverallBlock(grid::GridModel& fg, PlayerS& hitters, PlayerS& pitchers, int firstCol);

}  // namespace BBCheatsheetBuilder
