#include "draft/PickAfterRosterChange.h"

#include "draft/RosterBoardWindow.h"

#include <utility>

bool PickAfterRosterChange::PickNeedsRecompute()
{
    // Without a board nothing announced the pick; a "RosterChange" shown covers one pick only.
    return !std::exchange(shown_, false) || !RosterBoard::Exists();
}
