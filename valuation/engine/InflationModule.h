#pragma once

#include <QString>

#include <cstdint>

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
    Rgb colour;
    int fontSize = 0;  // 0: the label keeps its own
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

// In an auction: the inflation of the league budget against what the board holds, stored in the
// inflation object and the table. Other drafts leave both as they are.
void CalcInflation(const DraftedAmounts& drafted);

// Copies the table's row into the inflation object; without a row the object keeps its values.
void LoadInflation();
// Writes the inflation object into the table, adding its row when the table has none.
void SaveInflation();

}  // namespace InflationModule
