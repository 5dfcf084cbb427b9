#include "setup/SettingsDialogPresenter.h"

#include "gridui/QuickDraft.h"
#include "shell/SetupForm.h"

void SettingsDialogPresenter::KeyDown(bool f2Held)
{
    if (!f2Held)
        return;
    page.setValue(ProgramSettingsPage::QuickDraft, gQuickDraft ? 0 : 1);
    GuiUtility::ToggleQuickDraft();
}

void SettingsDialogPresenter::cmdOk_Click()
{
    page.Save();
    // The setup window's page would otherwise write its older values back at its next save.
    if (gSetupForm)
        gSetupForm->ProgramSettingsChanged();
}
