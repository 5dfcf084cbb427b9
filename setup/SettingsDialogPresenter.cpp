#include "setup/SettingsDialogPresenter.h"

#include "gridui/QuickDraft.h"
#include "shell/SetupForm.h"

void SettingsDialogPresenter::KeyDown(bool f2Held)
{
    if (!f2Held)
        return;
    // The switch stores the new mode itself.
    page.setStored(ProgramSettingsPage::QuickDraft, gQuickDraft ? 0 : 1);
    GuiUtility::ToggleQuickDraft();
}

void SettingsDialogPresenter::cmdOk_Click()
{
    // As the setup windows' saves: what the user did not change here is read again before it is
    // written, so an option stored meanwhile by another window stays.
    page.Save();
    // The setup window's page would otherwise write its older values back at its next save.
    if (gSetupForm)
        gSetupForm->ProgramSettingsChanged();
}
