/*
 * Holds the Quick Draft flag and keeps the stored setting and the setup window's check box in step
 * with it. Loading sets the flag alone; toggling also saves, mirrors and reports the new mode.
 */
#include "gridui/QuickDraft.h"

#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "gridui/KeyState.h"
#include "gridui/QuickDraftSetup.h"

bool gQuickDraft = false;

namespace GuiUtility {

namespace {

QuickDraftSetup* setupForm = nullptr;

constexpr int32_t virtualKeyF2 = 0x71;
constexpr int32_t informationIcon = 64;

const QString appName = QStringLiteral("Quorvantel");
const QString section = QStringLiteral("Settings");
const QString key = QStringLiteral("QuickDraft");

}  // namespace

void ToggleQuickDraft()
{
    // Flipped first, since the saved text, the check box and the message all follow the new value.
    gQuickDraft = !gQuickDraft;
    Settings().SaveSetting(appName, section, key, gQuickDraft ? QStringLiteral("1") : QStringLiteral("0"));
    if (setupForm) {
        // Setting the check box marks the window as changed, so the flag is read before and put
        // back after; unsaved edits of the user stay marked.
        const bool dirty = setupForm->Dirty();
        setupForm->SetChkQuickDraft(gQuickDraft ? 1 : 0);
        setupForm->SetDirty(dirty);
    }
    Shared::ShowMessage(gQuickDraft ? QStringLiteral("Quick Draft Mode enabled, which means the computer will select "
                                                     "opponent team and positions during the draft")
                                    : QStringLiteral("Quick Draft Mode disabled"),
                        0, QString(), QString(), 0, informationIcon);
}

void LoadQuickDraftSetting()
{
    const QString text = Settings().GetSetting(appName, section, key, QStringLiteral("0")).trimmed();
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    // Compared as a number, so "1.0" also switches the mode on while "2" does not.
    gQuickDraft = isNumber && value == 1;
}

void CheckQuickDraftKey()
{
    if (Keys().IsKeyDown(virtualKeyF2))
        ToggleQuickDraft();
}

void SetQuickDraftSetup(QuickDraftSetup* setup)
{
    setupForm = setup;
}

}  // namespace GuiUtility
