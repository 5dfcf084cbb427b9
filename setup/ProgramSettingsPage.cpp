#include "setup/ProgramSettingsPage.h"

#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "draft/DraftModule.h"
#include "draft/engine/RosterBoardWindow.h"
#include "gridui/QuickDraft.h"
#include "platform/runtime/Convert.h"

namespace {

// clang-format off
const ProgramSettingsPage::Entry entries[ProgramSettingsPage::OptionCount] = {
    {"chkPopupMenu", "After drafting a player view popup to specify cost", "Settings", "PopupCost", "1",
     "Check this option if you want to specify amount paid (and other options) while drafting"},
    {"chkToolTips", "Verbose tooltips", "Settings", "Tooltips", "1",
     "This option turns off some of the yellow tooltips throughout the program.  For advanced users."},
    {"chkReservePositions", "Specify Position when drafting reserves", "Settings", "Reserves", "0",
     "Check here if you wish to specify positions for reserves when right click/drafting"},
    {"chkQuickDraft", "Quick Draft Mode", "Settings", "QuickDraft", "0",
     "Quick Draft Mode allows you to remove all teams from the right click menu except your team and one other team"},
    {"chkColorCheatsheets", "Color cheatsheets", "Settings", "ColorCheatSheets1", "1",
     "Use this option if you want to see the tier coloring on cheatsheets"},
    {"chkColorProjections", "Colorize Player Projections and other windows (restart app required)", "Settings",
     "ColorProjections", "1", "Unchecking this option removes all the colorizing for tiers"},
    {"chkRecalc", "During Mock or Live Draft recalculate to capture position scaricity", "RecalcMock", "RecalcMock", "1",
     "This option specifies wether or not to periodically recalc during drafting to better capture position scarcity"},
    {"chkIncludeReserves", "Include Reserve Players in Budget", "Settings", "IncludeReserves", "1",
     "This option specifies wether or not to include reserve players in budget calculations "},
};
// clang-format on

}  // namespace

const ProgramSettingsPage::Entry& ProgramSettingsPage::Describe(Option option)
{
    return entries[option];
}

void ProgramSettingsPage::Load()
{
    for (int i = 0; i < OptionCount; ++i) {
        if (!Has(Option(i)))
            continue;
        const Entry& e = entries[i];
        const QString text = Settings().GetSetting(Shared::ProgramTitle, QLatin1String(e.section), QLatin1String(e.key),
                                                   QLatin1String(e.defaultValue));
        // A stored text that is not a number shows as the default.
        const auto number = rt::ParseNumber(text);
        values_[size_t(i)] = int16_t(number ? *number : QString::fromLatin1(e.defaultValue).toInt());
    }
}

void ProgramSettingsPage::Save() const
{
    for (int i = 0; i < OptionCount; ++i) {
        if (!Has(Option(i)))
            continue;
        const Entry& e = entries[i];
        Settings().SaveSetting(Shared::ProgramTitle, QLatin1String(e.section), QLatin1String(e.key),
                               QString::number(values_[size_t(i)]));
    }
    gPopupCost = values_[PopupCost] == 1;
    gQuickDraft = values_[QuickDraft] == 1;
    if (Has(IncludeReserves))
        gIncludeReserves = values_[IncludeReserves] == 1;
}
