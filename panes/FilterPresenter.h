#pragma once

#include "platform/grid/GridModel.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The "Projections Filter" pane: the edition's three minimum-stat filters, stored in the shared
// minimums and the settings store and announced by "FilterChanged", and the colour key of the
// player grids with its tier grid.
class FilterPresenter {
public:
    struct Box {
        const char* caption;
        const char* key;  // the setting under section "filter"
        int32_t* minimum;
    };
    struct LegendEntry {
        const char* label;
        std::optional<grid::OleColor> swatch;
        const char* picture;
    };
    static constexpr int boxCount = 3;

    FilterPresenter();

    grid::GridModel& fg() { return fg_; }
    // The edition's boxes in the order they show.
    const std::array<Box, boxCount>& boxes() const { return boxes_; }
    static const std::array<LegendEntry, 7>& Legend();
    const QString& text(int box) const { return texts_[size_t(box)]; }
    bool saveEnabled() const { return saveEnabled_; }

    // The boxes from the shared minimums (a negative one shows "0"), the tier grid, Save off.
    // The pane's load: the boxes and the tier key, between the trace boxes of the load.
    void Load();
    void Update();
    // A typed change: Save comes on.
    void SetText(int box, const QString& text);
    // Stores the three boxes in the edition's order; a value that is no number from 0 to the
    // largest minimum is refused (its box shows the minimum it keeps), the others are stored.
    void Save();
    // Every box "0", then Save.
    void Clear();

    // A minimum as typed: the number rounded half to even; empty reads 0; none for text that is
    // no number or a number outside 32 bits.
    static std::optional<int32_t> ParseMinimum(const QString& text);
    // The six stored minimums into the shared ones at start-up; a stored text that is no number
    // keeps the default 0.
    static void ReadStoredMinimums();

private:
    void storeMinimum(int box);

    std::array<Box, boxCount> boxes_;
    std::array<QString, boxCount> texts_;
    grid::GridModel fg_;
    bool saveEnabled_ = false;
};
