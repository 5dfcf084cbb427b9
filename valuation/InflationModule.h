#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class DraftStatusBar;

namespace grid {
class GridModel;
}

// The draft inflation: money still to spend against value still to draft, as a percentage above
// or below par, kept in the inflation object and the league's one-row Inflation table.
namespace InflationModule {

struct Rgb {
    int red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// What a status-bar label shows.
struct LabelText {
    QString text;
    std::optional<Rgb> colour;  // none: the label keeps its own
    int fontSize = 0;           // 0: the label keeps its own
};

// (budget - spent) / (budget - value) x 100 - 100, clamped to -100 to 400; 0 when budget and
// value are equal.
double CalcInflationPercent(double budget, double spent, double value);
// "INF: " and the like followed by the whole percentage ("13%"), red below -0.5, else blue.
LabelText InflationLabel(const QString& caption, double percent);

// The money spent on and the EAV$ of the players drafted so far, from the roster board.
struct DraftedAmounts {
    double spentAll = 0, spentHitting = 0, spentPitching = 0;
    double valueAll = 0, valueHitting = 0, valuePitching = 0;
};

// The sums of the Cost and EAV$ fields over every team's block of the roster board; all 0 while
// there is no board.
DraftedAmounts SumDraftedAmounts(const grid::GridModel* board);

// In an auction: the inflation of the league budget against what the board holds (from the board
// itself, nothing drafted while there is none), stored in the inflation object and the table.
// Other drafts leave both as they are.
void CalcInflation(const DraftedAmounts& drafted);
void CalcInflation(const grid::GridModel* board);

// The inflation pane shown in an auction draft, hidden otherwise, then DisplayInflation; a failing
// step is logged and the next one runs.
void ShowInflation(DraftStatusBar& bar);
// The three inflation labels from the inflation object, then the draft status line.
void DisplayInflation(DraftStatusBar& bar);
// Round and pick on the clock, who is up and who is on deck, from the league's draft order and
// draft position. A draft position below 1 counts as the first pick; without a draft order the
// three labels are blank.
void DisplayDraftStatus(DraftStatusBar& bar);

// Copies the table's row into the inflation object; without a row the object keeps its values.
void LoadInflation();
// Writes the inflation object into the table, adding its row when the table has none.
void SaveInflation();

}  // namespace InflationModule
