#pragma once

// For a window that recomputes on the board's "RosterChange" and on the pick events: the engine
// saves the board, which announces "RosterChange", just before it announces a pick or an undone
// pick, so while there is a board the pick needs no second recomputation.
class PickAfterRosterChange {
public:
    // The window has recomputed for a "RosterChange".
    void RosterChangeShown() { shown_ = true; }
    // Whether the pick event now being handled needs its own recomputation.
    bool PickNeedsRecompute();

private:
    bool shown_ = false;
};
