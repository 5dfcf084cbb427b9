/*
 * Calls each subsystem's static Register in turn, so that the shell can open their windows without
 * this program naming them anywhere else. A new window of this kind is added to the list here.
 */
#include "apps/tolvern/ProgramWindows.h"

#include "details/QtTopProjCtl.h"
#include "draftroom/frmDraftSelector.h"
#include "mockdraft/frmMockDraft.h"
#include "online/QtWebViews.h"
#include "online/QtYahooLink.h"
#include "online/frmHttpFile.h"
#include "online/frmRTSports.h"
#include "panes/QtPanes.h"
#include "projections/frmProjections.h"
#include "reports/QtReportWindows.h"
#include "setup/frmWizardBB.h"
#include "setup/frmWizardFB.h"
#include "summaries/QtDraftSummaryCommand.h"

void RegisterProgramWindows(ProcessStarter& processes, const QString& programFile)
{
    frmProjections::Register();
    QtTopProjCtl::Register();
    frmDraftSelector::Register();
    QtDraftSummaryCommand::Register();
    QtPanes::Register();
    frmMockDraft::Register();
    frmHttpFile::Register();
    frmRTSports::Register();
    QtWebViews::Register();
    QtReportWindows::Register();
    // Gets the address of the caller's process starter, not a copy; RunProgram keeps that object
    // until it returns.
    QtYahooLink::Register(&processes);
    frmWizardFB::Register(&processes, programFile);
    frmWizardBB::Register();
}
