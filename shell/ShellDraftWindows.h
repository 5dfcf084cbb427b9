#pragma once

#include "draft/engine/DraftWindows.h"

// The windows the draft engine calls, as the shell holds them: the projections window (or the
// headless recalculation while it is missing), the draft summary and the event log.
class ShellDraftWindows : public DraftWindows {
public:
    bool ProjectionsFrozen() const override;
    void FreezeProjections() override;
    void UnFreezeProjections() override;
    void SaveProjections() override;
    void RecalcProjections() override;
    void RedrawProjections() override;
    void UnloadDraftSummary() override;
    void PumpEvents() override;
    // Sends the message to the site's event log; a failure changes nothing else.
    void EventLog(const QString& msg) override;
};
