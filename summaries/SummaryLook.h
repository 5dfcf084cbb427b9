#pragma once

#include "platform/grid/GridTypes.h"
#include "platform/runtime/Variant.h"

#include <QString>

namespace grid {
class GridModel;
}

// The colours and the shared cell look of the draft summaries.
namespace SummaryLook {

constexpr grid::OleColor Rgb(unsigned r, unsigned g, unsigned b)
{
    return grid::OleColor(r | (g << 8) | (b << 16));
}

// A colour as a cell setting takes it.
inline rt::Variant Cell(grid::OleColor colour)
{
    return rt::Variant(int32_t(colour));
}

constexpr grid::OleColor Teal = Rgb(0, 128, 128);
constexpr grid::OleColor LightYellow = Rgb(255, 255, 153);
constexpr grid::OleColor Orange = Rgb(255, 153, 0);
constexpr grid::OleColor Red = Rgb(255, 0, 0);
constexpr grid::OleColor Green = Rgb(0, 255, 0);
constexpr grid::OleColor NearBlack = Rgb(3, 3, 3);
constexpr grid::OleColor LightCyan = Rgb(128, 255, 255);

// The name cell of every team row orange, the user's team (myTeam, empty for none) red.
void PaintTeamNames(grid::GridModel& grid, const QString& myTeam);
// Heading row bold in the given colours, column 0 bold.
void PaintHeading(grid::GridModel& grid, grid::OleColor back, grid::OleColor fore);
// Appends one column with the heading in row 0 and the key; returns its index.
int AppendColumn(grid::GridModel& grid, const QString& heading, const QString& key = {});
// Every column right-aligned and vertically centred.
void AlignRight(grid::GridModel& grid);

}  // namespace SummaryLook
