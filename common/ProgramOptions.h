#pragma once

#include <QString>

#include <cstdint>

// The program options of the per-user settings store, one table of their sections, keys and
// defaults, read by start-up, the main window and the settings editors alike. A stored value that
// is neither a number nor a Boolean word reads as the option's default.
enum class ProgramOption {
    RecalcMock,        // recalculate everything after each pick of a mock or live draft
    ColorProjections,  // colour the projections grid
    IncludeReserves,   // reserve slots count for money and the maximum bid
    MinIPP,            // the filter minimums of the baseball panes
    MinIPRP,
    MinAB,
    PopupCost,         // offer the cost popup after a pick
    Tooltips,
    Reserves,          // show the reserve rows
    QuickDraft,
    ColorCheatSheets,
};

struct ProgramOptionKey {
    QString section;
    QString key;
    QString defaultValue;
};

// Options the common layer keeps; the others live with their layers (gIncludeReserves and
// gPopupCost with the draft engine, gQuickDraft with the interface helpers).
extern bool gRecalcMock;
extern bool gColorProjections;
extern int32_t gMinIPP;
extern int32_t gMinIPRP;
extern int32_t gMinAB;
// The football filter minimums of the panes: 0 at each start, not stored.
extern int32_t gMinPassing;
extern int32_t gMinRushing;
extern int32_t gMinReceiving;
extern bool gShowTooltips;
extern bool gShowReserves;
extern bool gColorCheatSheets;

namespace ProgramOptions {

const ProgramOptionKey& Key(ProgramOption option);
QString ReadText(ProgramOption option);
// On for a number equal to 1 (ColorProjections: any number but 0) or the word "True".
bool ReadFlag(ProgramOption option);
int32_t ReadNumber(ProgramOption option);
// A yes/no setting kept outside the options' table: "True", "False" or a number (any but 0 is on); any
// other text reads as the default, logged once.
bool ReadOtherFlag(const QString& section, const QString& key, bool defaultValue);
// The same, of another application's settings.
bool ReadOtherFlag(const QString& application, const QString& section, const QString& key, bool defaultValue);
void Write(ProgramOption option, const QString& value);
void WriteFlag(ProgramOption option, bool on);

// The options of this layer the main window reads at its first activation: Tooltips, Reserves and
// ColorCheatSheets.
void ReadWindowOptions();

}  // namespace ProgramOptions
