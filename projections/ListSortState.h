#pragma once

#include <cstdint>

// The remembered sort of one list, kept for the window's life: a primary and a secondary column of
// the list's table with their order codes (2 ascending, any other code descending; 0 unset).
struct ListSortState {
    int32_t sortCol1 = 0;
    int16_t sortOrder1 = 0;
    int32_t sortCol2 = 0;
    int16_t sortOrder2 = 0;
    // The secondary column was applied last (a two-key sort-bar request), so a re-sort applies it
    // last again and reproduces the order the request first gave.
    bool secondaryLast = false;
    // Sorted and filtered since the flag was last cleared.
    bool listSorted = false;
};
