/*
 * Holds the values of the option check boxes between the settings store and the screen. Three
 * arrays with one index work together: the value shown, the value last read, and whether the user
 * edited it. Load and LoadDialogOptions take stored values and drop edits, while Refresh keeps
 * edits. Save refreshes first, writes the options, sets the program's global flags and then makes
 * the shown values the new baseline.
 */
#include "setup/ProgramSettingsPage.h"

#include "common/Edition.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "draft/RosterBoardWindow.h"
#include "gridui/QuickDraft.h"
#include "league/DraftRoster.h"
#include "mockdraft/MockDraftPresenter.h"
#include "platform/runtime/Convert.h"

namespace {

// clang-format off
const ProgramSettingsPage::Entry entries[ProgramSettingsPage::OptionCount] = {
    {"chkPopupMenu", "After drafting a player view popup to specify cost", ProgramOption::PopupCost,
     "Check this option if you want to specify amount paid (and other options) while drafting"},
    {"chkToolTips", "Verbose tooltips", ProgramOption::Tooltips,
     "This option turns off some of the yellow tooltips throughout the program.  For advanced users."},
    {"chkReservePositions", "Specify Position when drafting reserves", ProgramOption::Reserves,
     "Check here if you wish to specify positions for reserves when right click/drafting"},
    {"chkQuickDraft", "Quick Draft Mode", ProgramOption::QuickDraft,
     "Quick Draft Mode allows you to remove all teams from the right click menu except your team and one other team"},
    {"chkColorCheatsheets", "Color cheatsheets", ProgramOption::ColorCheatSheets,
     "Use this option if you want to see the tier coloring on cheatsheets"},
    {"chkColorProjections", "Colorize Player Projections and other windows (restart app required)", ProgramOption::ColorProjections, "Unchecking this option removes all the colorizing for tiers"},
    {"chkRecalc", "During Mock or Live Draft recalculate to capture position scaricity", ProgramOption::RecalcMock,
     "This option specifies wether or not to periodically recalc during drafting to better capture position scarcity"},
    {"chkIncludeReserves", "Include Reserve Players in Budget", ProgramOption::IncludeReserves,
     "This option specifies wether or not to include reserve players in budget calculations "},
};
// clang-format on

// The baseball edition's own texts where its page words them otherwise.
const ProgramSettingsPage::Entry baseballRecalc = {
    "chkRecalc", "During Mock or Live Draft recalculate to capture position scarcity", ProgramOption::RecalcMock,
    "This option specifies wether or not to periodically recalc during drafting to better capture position scarcity"};
// Differs from the table's entry just in the tooltip, which has no trailing space here.
const ProgramSettingsPage::Entry baseballIncludeReserves = {
    "chkIncludeReserves", "Include Reserve Players in Budget", ProgramOption::IncludeReserves,
    "This option specifies wether or not to include reserve players in budget calculations"};

}  // namespace

// The table is indexed by the Option value, so its rows must stay in the order of that enum. The
// baseball variants carry the same option keys as the rows they replace, which lets stored and
// Save use the table directly in both editions.
const ProgramSettingsPage::Entry& ProgramSettingsPage::Describe(Option option)
{
    if (Edition::IsBaseball() && option == RecalcMock)
        return baseballRecalc;
    if (Edition::IsBaseball() && option == IncludeReserves)
        return baseballIncludeReserves;
    return entries[option];
}

int16_t ProgramSettingsPage::stored(int option) const
{
    // The baseball page shows the Quick Draft mode in force.
    if (Edition::IsBaseball() && option == QuickDraft)
        return gQuickDraft ? 1 : 0;
    // The Option index is turned into the program-wide option key, which gives the section, key
    // name and default in the store.
    const ProgramOption key = entries[option].option;
    const ProgramOptionKey& where = ProgramOptions::Key(key);
    // The baseball page shows a missing IncludeReserves unticked, though the program reads it as on.
    const QString absent = Edition::IsBaseball() && option == IncludeReserves ? QStringLiteral("0") : where.defaultValue;
    // A stored text that is not a number shows as the default.
    const auto number = rt::ParseNumber(Settings().GetSetting(Shared::ProgramTitle, where.section, where.key, absent));
    // The fallback is the same text used for an absent setting: an unreadable IncludeReserves
    // shows as 0 in baseball and as the option's default elsewhere.
    return int16_t(number ? *number : absent.toInt());
}

// Goes through setStored, so pending edits of the options it reads are dropped.
void ProgramSettingsPage::Load()
{
    for (int i = 0; i < OptionCount; ++i)
        if (Has(Option(i)))
            setStored(Option(i), stored(i));
}

void ProgramSettingsPage::Refresh()
{
    for (int i = 0; i < OptionCount; ++i) {
        if (!Has(Option(i)))
            continue;
        // The baseline moves even for an edited box. If 0 was read, the user ticked the box to 1
        // and another window stored 1 meanwhile, value and baseline are now both 1 and Changed no
        // longer counts this option.
        stored_[size_t(i)] = stored(i);
        if (!edited_[size_t(i)])
            values_[size_t(i)] = stored_[size_t(i)];
    }
}

// Edits of the options taken here are dropped, while IncludeReserves keeps its value, baseline and
// edit mark.
void ProgramSettingsPage::LoadDialogOptions()
{
    for (int i = 0; i < OptionCount; ++i)
        if (Option(i) != IncludeReserves && Has(Option(i)))
            setStored(Option(i), stored(i));
}

void ProgramSettingsPage::Save()
{
    // Must come before the writes: every option held is written, so an unedited box with an old
    // value would overwrite what another window stored since.
    Refresh();
    for (int i = 0; i < OptionCount; ++i) {
        if (!Has(Option(i)))
            continue;
        ProgramOptions::Write(entries[i].option, QString::number(values_[size_t(i)]));
    }
    // A flag is set by exactly 1; another number is written to the store as it is but turns the
    // flag off. ColorProjections has no flag set here.
    gPopupCost = values_[PopupCost] == 1;
    gShowTooltips = values_[Tooltips] == 1;
    gShowReserves = values_[Reserves] == 1;
    gQuickDraft = values_[QuickDraft] == 1;
    gColorCheatSheets = values_[ColorCheatSheets] == 1;
    gRecalcMock = values_[RecalcMock] == 1;
    // A page without IncludeReserves does not read it from the store, so its array value must not
    // reach the global flag.
    if (Has(IncludeReserves))
        gIncludeReserves = values_[IncludeReserves] == 1;
    // With no edit marks and the baseline equal to the values, Changed is false until the next
    // edit.
    edited_ = {};
    stored_ = values_;
    // Called last, when both the store and gRecalcMock hold the new choice.
    MockDraftPresenter::RecalcOptionStored();
}
