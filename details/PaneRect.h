#pragma once

#include "platform/grid/GridTypes.h"

// A control's place inside its pane, in twips.
struct PaneRect {
    grid::Twips left = 0, top = 0, width = 0, height = 0;
};
