#pragma once

#include <cstdint>

// The valuation runs the shell starts: a full recalculation (the projections window's own while
// it exists, else the headless one) and the value refresh after one pick.
namespace ShellRecalculation {

void FullRecalc();
// The refresh of the player type after a pick or an undone pick: a full recalculation while
// gRecalcMock is on, else the values of the remaining players of that type.
void RefreshAfterPick(int16_t playerType);

}  // namespace ShellRecalculation
