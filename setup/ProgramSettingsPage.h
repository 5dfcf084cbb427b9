#pragma once

#include "common/ProgramOptions.h"

#include <QString>

#include <array>
#include <cstdint>

// The per-user program options both settings screens edit, each a check box value (1 ticked,
// 0 clear) stored as text under the program options' keys. Other windows store some of them too
// (the cost popup, the Quick Draft switch, the other screen), so the page tells the user's own
// edits from the values it read: only the edits are kept over what is stored meanwhile.
class ProgramSettingsPage {
public:
    enum Option { PopupCost, Tooltips, Reserves, QuickDraft, ColorCheatSheets, ColorProjections, RecalcMock, IncludeReserves };
    static constexpr int OptionCount = 8;

    struct Entry {
        const char* box;
        const char* caption;
        ProgramOption option;
        const char* toolTip;
    };
    static const Entry& Describe(Option option);

    // The dialog leaves IncludeReserves out.
    explicit ProgramSettingsPage(bool includeReserves = true) : includeReserves_(includeReserves) {}

    int16_t value(Option option) const { return values_[size_t(option)]; }
    // The user's edit of a box.
    void setValue(Option option, int16_t v)
    {
        values_[size_t(option)] = v;
        edited_[size_t(option)] = true;
    }
    // Another window stored the option: the box shows it, and an edit of it here is forgotten.
    void setStored(Option option, int16_t v)
    {
        values_[size_t(option)] = stored_[size_t(option)] = v;
        edited_[size_t(option)] = false;
    }
    bool Edited(Option option) const { return edited_[size_t(option)]; }
    // A box shows another value than the one last read from the settings store: a box ticked and
    // cleared again is no change.
    bool Changed() const { return values_ != stored_; }
    bool Has(Option option) const { return includeReserves_ || option != IncludeReserves; }

    // Reads every shown option from the settings store, its default where absent; no edits.
    void Load();
    // Reads again the options the user has not edited here.
    void Refresh();
    // Takes the stored values of the dialog's options, IncludeReserves left as it is.
    void LoadDialogOptions();
    // Reads again what the user has not edited, then writes every option in table order and sets
    // the in-memory options.
    void Save();

private:
    int16_t stored(int option) const;

    bool includeReserves_;
    std::array<int16_t, OptionCount> values_{};
    std::array<int16_t, OptionCount> stored_{};
    std::array<bool, OptionCount> edited_{};
};
