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

// The raiser installed when an event is raised, not the one installed when the recalculation
// was made: the recalculation lasts the run, a main window and its broadcast may not.
class InstalledRaiser : public AppEventRaiser {
public:
    void BroadcastAppEvent(const void* sender, const QString& eventName, AppEventClass& record) override
    {
        AppEvents().BroadcastAppEvent(sender, eventName, record);
    }
};

// One for the run: the baseball edition loads its roto lookup tables once.
FullRecalculation& recalculation()
{
    static InstalledRaiser events;
    static FullRecalculation headless(events);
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
