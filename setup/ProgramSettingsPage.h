#pragma once

#include "common/ProgramOptions.h"

#include <QString>

#include <array>
#include <cstdint>

// The per-user program options both settings screens edit, each a check box value (1 ticked,
// 0 clear) stored as text under the program options' keys.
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
    void setValue(Option option, int16_t v) { values_[size_t(option)] = v; }
    bool Has(Option option) const { return includeReserves_ || option != IncludeReserves; }

    // Reads every shown option from the settings store, its default where absent.
    void Load();
    // Takes the stored values of the dialog's options, IncludeReserves left as it is.
    void LoadDialogOptions();
    // Writes them in table order and sets the in-memory options.
    void Save() const;

private:
    bool includeReserves_;
    std::array<int16_t, OptionCount> values_{};
};
