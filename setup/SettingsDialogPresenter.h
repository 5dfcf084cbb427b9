#pragma once

#include "setup/ProgramSettingsPage.h"

// The logic of the modal "Settings" dialog: the seven program options of the settings page
// (IncludeReserves stays with the setup window), read when it opens and written on OK. F2 switches
// Quick Draft mode at once, as everywhere in the program.
class SettingsDialogPresenter {
public:
    SettingsDialogPresenter() { page.Load(); }

    ProgramSettingsPage page{false};

    // A key went down; f2Held tells whether it is F2. The switch is stored before OK, and Cancel
    // does not undo it.
    void KeyDown(bool f2Held);
    // Writes the options and sets their in-memory values; the setup window's page follows.
    void cmdOk_Click();
};
