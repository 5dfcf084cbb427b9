#pragma once

#include <cstdint>

class PaneWindow;

// The valuation runs the shell starts: a full recalculation (the projections window's own while
// it exists, else the headless one) and the value refresh after one pick.
namespace ShellRecalculation {

// Either way the status bar then shows the inflation the recalculation computed.
void FullRecalc();
// The refresh of the player type after a pick or an undone pick: a full recalculation (as
// FullRecalc) while gRecalcMock is on, else the values of the remaining players of that type. In baseball the Top 100
// pane, when there is one, then shows them: only the full recalculation announces new values.
void RefreshAfterPick(int16_t playerType, int32_t playerId, PaneWindow* top100);

}  // namespace ShellRecalculation
