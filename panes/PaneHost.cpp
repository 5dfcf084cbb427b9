/*
 * One global pointer, not owning, picks the host; null selects the do-nothing base object.
 */
#include "panes/PaneHost.h"

namespace {

PaneHost* installed = nullptr;

}  // namespace

PaneHost& PaneHosts()
{
    static PaneHost fallback;
    return installed ? *installed : fallback;
}

void SetPaneHost(PaneHost* host) { installed = host; }
