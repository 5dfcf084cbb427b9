#pragma once

#include "draft/engine/DraftWindows.h"

// The windows the draft engine calls, as the shell holds them: the projections window (or the
// headless recalculation while it is missing) and the draft summary.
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
};
