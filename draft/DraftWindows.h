#pragma once

#include <QString>

#include <cstdint>

class DraftStatusBar;

// The windows the draft engine calls beyond the roster board: the projections window, the draft
// summary, the draft advisor, the mock draft and the main window. The shell installs the
// implementation as those windows exist; every member does nothing until then, which is also
// what the engine asks of a window that is not open.
class DraftWindows {
public:
    virtual ~DraftWindows() = default;

    // The projections window.
    virtual bool ProjectionsFrozen() const { return false; }
    virtual void FreezeProjections() {}
    virtual void UnFreezeProjections() {}
    // Stores the user's unsaved changes of the player tables (flags, overrides).
    virtual void SaveProjections() {}
    // The full recalculation of the projections window.
    virtual void RecalcProjections() {}
    virtual void RedrawProjections() {}
    // Sorts the projections lists again by their sort columns, after a run of picks changed
    // many values at once.
    virtual void SortProjections() {}

    // Unloads the draft summary window when it is open.
    virtual void UnloadDraftSummary() {}
    // Refreshes the draft advisor window's grids when it is open.
    virtual void UpdateAdvisor() {}
    // Tells the mock draft window, when open, that the draft was cleared.
    virtual void ClearMockDraft() {}
    // The main window's event log to the maker's site.
    virtual void EventLog(const QString&) {}
    virtual void PumpEvents() {}
    // The main window's status bar; nullptr while there is none.
    virtual DraftStatusBar* StatusBar() { return nullptr; }
    // Asks the window whose player menu was used to recolour the player.
    virtual void UpdatePlayerColor(const void* /*sender*/, int32_t /*playerId*/, int16_t /*playerType*/) {}
};

DraftWindows& DraftEngineWindows();
// Installs the windows (not owned); nullptr restores the default.
void SetDraftWindows(DraftWindows* windows);
