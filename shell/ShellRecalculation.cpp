#include "shell/ShellRecalculation.h"

#include "common/AppEventRaiser.h"
#include "common/Edition.h"
#include "common/ProgramOptions.h"
#include "draft/DraftLookups.h"
#include "draft/RosterBoardWindow.h"
#include "shell/PaneWindow.h"
#include "shell/ProjectionsWindow.h"
#include "shell/ShellStatusBar.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

namespace ShellRecalculation {

namespace {

// One for the run: the baseball edition loads its roto lookup tables once.
FullRecalculation& recalculation()
{
    static FullRecalculation headless(AppEvents());
    return headless;
}

InflationModule::DraftedAmounts draftedAmounts()
{
    return InflationModule::SumDraftedAmounts(RosterBoard::Grid());
}

}  // namespace

void FullRecalc()
{
    if (gProjections) {
        gProjections->Recalc();
        return;
    }
    recalculation().Recalc(draftedAmounts());
    InflationModule::ShowInflation(StatusBar());
}

void RefreshAfterPick(int16_t playerType, int32_t playerId, PaneWindow* top100)
{
    // The full recalculation is the projections window's own while it exists: its lists redraw
    // once when it ends, not once for every value it writes.
    recalculation().CalcVamRoster(playerType, gRecalcMock, draftedAmounts(), FullRecalc);
    if (Edition::IsBaseball() && top100)
        top100->UpdateBB(playerType, DraftModule::PlayerGridRowFromId(playerType, playerId));
}

}  // namespace ShellRecalculation
