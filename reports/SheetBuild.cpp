/*
 * Runs a cheat sheet's build callback inside three scopes and turns an rt::Error into a log entry,
 * a message and false; other exceptions pass through.
 */
#include "reports/SheetBuild.h"

#include "common/ErrorLog.h"
#include "common/ProgressScope.h"
#include "common/ProgressService.h"
#include "common/Shared.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Error.h"
#include "shell/HourglassScope.h"

bool BuildSheet(grid::GridModel& fg, const QString& place, const std::function<void()>& build)
{
    try {
        // The three scopes end in reverse order before the handler runs, so the message comes
        // after them.
        HourglassScope hourglass;
        ProgressScope progress(Progress(), QStringLiteral("Creating Report..."), false);
        grid::RedrawScope redraw(fg);
        build();
        return true;
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(place, error);
        Shared::ShowMessage(QStringLiteral("The cheatsheet could not be built: ") + error.description());
        return false;
    }
}
