#pragma once

#include "common/ProcessingSetupForm.h"
#include "shell/ShellWindow.h"

// The edition's league setup window as the shell drives it (the setup issues implement it). The
// long-operation guard switches its Save button (ProcessingSetupForm).
class SetupForm : public ShellWindow, public ProcessingSetupForm {
public:
    // Marks the window activated.
    virtual void Activate() = 0;
    // Opens the first page of its menu.
    virtual void JumpTabMain() = 0;
    // Turn to the scoring goals page and to the draft options, for the panes and the mock draft
    // to show the window there. Neither shows the window.
    virtual void JumpTabGoals() {}
    virtual void JumpTabDraftOptions() {}
    // Unsaved changes. SaveChanges is false when the save refused, was declined or failed: the
    // edits are still there.
    virtual bool Dirty() const = 0;
    virtual bool SaveChanges() = 0;
    // Reloads the controls from the current league.
    virtual void ReloadFromObjects() = 0;
    // The program settings dialog stored its options: the settings page shows them.
    virtual void ProgramSettingsChanged() {}
};

// The edition's setup window, created at start-up; null while none is registered.
extern SetupForm* gSetupForm;
