#pragma once

#include <cstdint>

// A window shown in one of the main window's docking panes. The Top 100 pane redraws on Update
// and, in baseball, follows a pick of one player through UpdateBB; other panes keep the no-ops.
class PaneWindow {
public:
    virtual ~PaneWindow() = default;

    virtual void Update() {}
    virtual void UpdateBB(int16_t playerType, int32_t projectionsRow)
    {
        (void)playerType;
        (void)projectionsRow;
    }
};
