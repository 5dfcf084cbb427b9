/*
 * Caches text widths per grid row and sizes the columns from them. An empty entry marks a row
 * still to measure; Fit fills those entries and then takes the maximum over all rows.
 */
#include "mockdraft/GridRowWidths.h"

#include "platform/grid/GridModel.h"

#include <algorithm>

void GridRowWidths::RowChanged(int row)
{
    if (row >= 0 && row < int(widths_.size()))
        widths_[size_t(row)].clear();
}

void GridRowWidths::RowsArranged(const std::vector<int>& sources)
{
    std::vector<std::vector<grid::Twips>> arranged;
    arranged.reserve(sources.size() + 1);
    arranged.push_back(widths_.empty() ? std::vector<grid::Twips>() : std::move(widths_.front()));
    // With sources 3, -1, 1 the new row 1 takes the widths of old row 3, row 2 is left to measure
    // and row 3 takes those of old row 1.
    for (int source : sources)
        arranged.push_back(source > 0 && source < int(widths_.size()) ? std::move(widths_[size_t(source)])
                                                                      : std::vector<grid::Twips>());
    widths_ = std::move(arranged);
}

void GridRowWidths::Fit(grid::GridModel& grid)
{
    widths_.resize(size_t(grid.Rows()));
    for (int r = 0; r < grid.Rows(); ++r) {
        std::vector<grid::Twips>& row = widths_[size_t(r)];
        if (!row.empty())
            continue;
        for (int col : columns_)
            row.push_back(grid.TextWidth(grid.DisplayText(r, col), grid.Style(r, col).bold));
    }
    for (size_t j = 0; j < columns_.size(); ++j) {
        // Starts from 0 in each Fit, so a column narrows again once its widest text is gone.
        grid::Twips width = 0;
        for (const std::vector<grid::Twips>& row : widths_)
            width = std::max(width, row[j]);
        grid.SetColWidth(columns_[j], std::max(width, grid.ColWidthMin()));
    }
}
