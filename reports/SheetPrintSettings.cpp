/*
 * Switches a grid to a print font and back. The constructor saves the font size, SetFontSize notes
 * which rows it rescales, and the destructor resets only those that still have the scaled height.
 */
#include "reports/SheetPrintSettings.h"

#include <cmath>

SheetPrintSettings::SheetPrintSettings(grid::GridModel& grid, std::function<void()> resizeCols)
    : grid_(grid), resizeCols_(std::move(resizeCols)), redraw_(grid), fontSize_(grid.Options().FontSize)
{
}

// The body runs before redraw_ is destroyed, so the grid is restored within the redraw scope.
SheetPrintSettings::~SheetPrintSettings()
{
    grid_.Options().FontSize = fontSize_;
    // An exception leaving a destructor would end the program.
    try {
        for (int r : defaultRows_)
            if (r < grid_.Rows() && grid_.RowHeight(r) == scaledHeight_)
                grid_.SetRowHeight(r, grid::defaultRowHeight);
        resizeCols_();
    } catch (...) {
        // The grid keeps the print widths; nothing else is left changed.
    }
}

void SheetPrintSettings::SetFontSize(double points)
{
    grid_.Options().FontSize = points;
    resizeCols_();
    // At 11 points a row gets 11 / 8.25, or 4/3, of the default height; at 8.25 it is unchanged.
    scaledHeight_ = grid::Twips(std::lround(grid::defaultRowHeight * points / 8.25));
    for (int r = 0; r < grid_.Rows(); ++r)
        if (grid_.RowHeight(r) == grid::defaultRowHeight) {
            defaultRows_.push_back(r);
            grid_.SetRowHeight(r, scaledHeight_);
        }
}
