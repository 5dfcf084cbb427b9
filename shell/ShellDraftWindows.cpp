/*
 * Forwards the draft engine's calls to the shell objects that do the work. Calls that need the
 * projections window or the draft summary test its global pointer first and do nothing, or answer
 * false, while it is null. RecalcProjections makes no such test, because FullRecalc falls back to
 * a headless run.
 */
#include "shell/ShellDraftWindows.h"

#include "platform/net/HttpFileTransfer.h"
#include "shell/DraftSummaryWindow.h"
#include "shell/DraftWindowTargets.h"
#include "shell/EventLog.h"
#include "shell/MainModule.h"
#include "shell/ProjectionsWindow.h"
#include "shell/ShellRecalculation.h"
#include "shell/ShellStatusBar.h"

bool ShellDraftWindows::ProjectionsFrozen() const
{
    return gProjections && gProjections->frozen();
}

void ShellDraftWindows::FreezeProjections()
{
    if (gProjections)
        gProjections->Freeze();
}

void ShellDraftWindows::UnFreezeProjections()
{
    if (gProjections)
        gProjections->UnFreeze();
}

void ShellDraftWindows::SaveProjections()
{
    if (!gProjections)
        return;
    bool cancel = false;
    // SaveProjections returns nothing, so the caller does not learn whether cancel was set.
    gProjections->CheckSaveChanges(cancel);
}

void ShellDraftWindows::RecalcProjections()
{
    ShellRecalculation::FullRecalc();
}

void ShellDraftWindows::RedrawProjections()
{
    if (gProjections)
        gProjections->redraw();
}

void ShellDraftWindows::SortProjections()
{
    if (gProjections)
        gProjections->SortLists();
}

void ShellDraftWindows::UnloadDraftSummary()
{
    if (!gDraftSummary)
        return;
    gDraftSummary->Unload();
    // Cleared so that a second call stops at the test above instead of unloading the window again.
    gDraftSummary = nullptr;
}

void ShellDraftWindows::UpdateAdvisor()
{
    DraftWindowTargets::UpdateAdvisor();
}

void ShellDraftWindows::ClearMockDraft()
{
    DraftWindowTargets::ResetMockDraft();
}

void ShellDraftWindows::PumpEvents()
{
    MainModule::PumpEvents();
}

void ShellDraftWindows::EventLog(const QString& msg)
{
    HttpFileTransfer transfer;
    QString text = msg;
    ::EventLog::Send(text, transfer);
}

DraftStatusBar* ShellDraftWindows::StatusBar()
{
    // The leading :: picks the free function; the plain name would find this method.
    return &::StatusBar();
}

void ShellDraftWindows::UpdatePlayerColor(const void* sender, int32_t playerId, int16_t)
{
    DraftWindowTargets::RecolourPlayer(sender, playerId);
}
