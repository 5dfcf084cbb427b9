#pragma once

#include <QString>

#include <cstdint>

// The texts of the three strategy boxes of the mock-draft window.
struct StrategyBoxes {
    QString picks;         // picks after which "VAM" switches (txtPicks)
    QString midTierPicks;  // picks for which the mid-tier rank applies (txtMidTierPicks)
    QString midTier;       // the mid-tier rank (txtMidTier)
};

// The boxes' values as the chooser and the list use them.
struct StrategyValues {
    int32_t picks = 100;
    int32_t midTierPicks = 100;
    int32_t midTierRank = 35;
};

// The user's draft strategy as the strategy boxes and the factor caption give it.
namespace MockStrategy {

// A box's or a stored option's text as a whole number (halves to even); false, value untouched,
// when the text is no number.
bool WholeNumber(const QString& text, int32_t& value);

// Whole numbers, halves to even: picks (no number: 100, written back), mid-tier picks (a number
// not below 0, else 100) and mid-tier rank (a number above 0, else 35), both written back.
StrategyValues Validate(StrategyBoxes& boxes);
// The picks of the league's draft so far (the roster cache's count).
int32_t PicksMade();
// The factor the user drafts by and the places the mid-tier strategy passes over: "VAM Budget" is
// "VAM", with skip = rank - 1 while fewer than the mid-tier picks are made; in baseball "VAM" with
// the switch ticked becomes "EAV" once the picks made reach the picks box.
void GetMyStrategyAndSkip(const QString& caption, bool vamSwitch, StrategyBoxes& boxes, QString& strategy,
                          int32_t& skip);

}  // namespace MockStrategy
