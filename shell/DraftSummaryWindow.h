#pragma once

#include "shell/ShellWindow.h"

// The edition's draft summary window as the shell opens it (the summaries issue implements it).
class DraftSummaryWindow : public ShellWindow {
public:
    // Builds the category columns from the scoring tables.
    virtual void Setup() = 0;
    // Sums each team's points into the total column.
    virtual void LeftSubtotals() = 0;
    // Unloads the window; the shell forgets it after this call.
    virtual void Unload() = 0;
};

// The open draft summary; null while there is none.
extern DraftSummaryWindow* gDraftSummary;
