/*
 * Start-up wiring: installs the panes' host, reads the stored minimums, then registers each
 * window.
 */
#include "panes/QtPanes.h"

#include "panes/QtPaneHost.h"
#include "panes/FilterPresenter.h"
#include "panes/frmPaneFilter.h"
#include "panes/frmPaneLists.h"
#include "panes/frmPaneSearch.h"
#include "panes/frmPaneTop100.h"
#include "panes/frmTiers.h"

namespace QtPanes {

void Register()
{
    // Static because SetPaneHost keeps only the pointer, which must stay valid after Register
    // returns.
    static QtPaneHost host;
    SetPaneHost(&host);
    FilterPresenter::ReadStoredMinimums();
    frmPaneSearch::Register();
    frmPaneLists::Register();
    frmPaneFilter::Register();
    frmPaneTop100::Register();
    frmTiers::Register();
}

}  // namespace QtPanes
