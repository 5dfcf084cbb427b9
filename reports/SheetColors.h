#pragma once

#include "platform/grid/GridTypes.h"

#include <QString>

namespace grid {
class GridModel;
}

// The cheat sheets' look and cell readings: navy headings in white type, blue bars, the
// percentile tiers' colours.
namespace SheetColors {

constexpr grid::OleColor navy = grid::Rgb(0, 0, 64);
constexpr grid::OleColor blue = grid::Rgb(0, 0, 255);

// Navy with white type over the row's columns.
void Heading(grid::GridModel& fg, int row, int firstCol, int lastCol);
// The column blue from row 1 to the last row.
void Bar(grid::GridModel& fg, int col);
// The tier colour of the percentile text over the row's columns.
void Tier(grid::GridModel& fg, int row, int firstCol, int lastCol, const QString& percentile);
grid::OleColor TierColor(const QString& percentile);

// A text that does not read as a number counts as no value: it sorts last and gets no tier.
double Number(const QString& text);
// A Boolean cell: "True" in any case, or -1.
bool IsTrue(const QString& text);

}  // namespace SheetColors
