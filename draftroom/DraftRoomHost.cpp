#include "draftroom/DraftRoomHost.h"

#include "common/ProcessingModule.h"
#include "draft/RosterBoardGrid.h"
#include "platform/grid/GridModel.h"
#include "shell/MainFormPresenter.h"
#include "shell/ProjectionsWindow.h"

namespace {

DraftRoomHost* installed = nullptr;

}  // namespace

grid::GridModel& DraftRoomHost::DragGrid()
{
    if (gMainForm)
        return gMainForm->floatingLbl();
    static grid::GridModel own;
    if (own.Cols() != DraftModule::kFieldsPerTeam) {
        own.SetRows(1);
        own.SetCols(DraftModule::kFieldsPerTeam);
        own.SetFixedRows(0);
        own.SetFixedCols(0);
    }
    return own;
}

void DraftRoomHost::RedrawProjections(int16_t)
{
    if (gProjections)
        gProjections->redraw();
}

void DraftRoomHost::UnFreezeProjections()
{
    if (gProjections)
        gProjections->UnFreeze();
}

bool DraftRoomHost::ProgressVisible() const
{
    // The window shows from its start to StopIt, the span of the busy state. The projections
    // window's own freeze (a pick from the player menu) is not a progress window on show.
    return ProcessingModule::gBusy;
}

DraftRoomHost& RoomHost()
{
    static DraftRoomHost fallback;
    return installed ? *installed : fallback;
}

void SetDraftRoomHost(DraftRoomHost* host)
{
    installed = host;
}
