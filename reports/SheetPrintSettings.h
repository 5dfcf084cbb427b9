#pragma once

#include "platform/grid/GridModel.h"
#include "platform/grid/RedrawScope.h"

#include <functional>
#include <vector>

// A cheat sheet's screen settings for the length of a print: redraw off, and on the way out the
// font size, the heights of rows never given one (unless changed meanwhile) and the fitted column widths come back, also
// when printing fails. Rows of the default height follow the print font in proportion.
class SheetPrintSettings {
public:
    SheetPrintSettings(grid::GridModel& grid, std::function<void()> resizeCols);
    ~SheetPrintSettings();
    SheetPrintSettings(const SheetPrintSettings&) = delete;
    SheetPrintSettings& operator=(const SheetPrintSettings&) = delete;

    // Sets the font, fits the columns to it and scales the default-height rows.
    void SetFontSize(double points);

private:
    grid::GridModel& grid_;
    std::function<void()> resizeCols_;
    grid::RedrawScope redraw_;
    double fontSize_;
    std::vector<int> defaultRows_;
    grid::Twips scaledHeight_ = grid::defaultRowHeight;
};
