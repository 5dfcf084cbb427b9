#pragma once

#include "playermenu/PlayerMenuEntry.h"

// Shows a built menu at the pointer and answers the chosen button, or nullptr when the menu was
// closed without a choice.
class PlayerMenuPopup {
public:
    virtual ~PlayerMenuPopup() = default;

    virtual const PlayerMenuEntry* ShowAtPointer(const PlayerMenu& menu) = 0;
};
