#pragma once

#include "draft/DraftWindows.h"

// The windows the draft engine calls, as the shell holds them: the projections window (or the
// headless recalculation while it is missing), the draft summary, the event log, the status bar,
// and the windows above the shell that registered with DraftWindowTargets.
class ShellDraftWindows : public DraftWindows {
public:
    bool ProjectionsFrozen() const override;
    void FreezeProjections() override;
    void UnFreezeProjections() override;
    void SaveProjections() override;
    void RecalcProjections() override;
    void RedrawProjections() override;
    void SortProjections() override;
    void UnloadDraftSummary() override;
    void UpdateAdvisor() override;
    void ClearMockDraft() override;
    void PumpEvents() override;
    // Sends the message to the site's event log; a failure changes nothing else.
    void EventLog(const QString& msg) override;
    DraftStatusBar* StatusBar() override;
    void UpdatePlayerColor(const void* sender, int32_t playerId, int16_t playerType) override;
};
