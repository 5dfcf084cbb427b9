#pragma once

#include <QString>

#include <vector>

// Where a scoring box stands in the setup window.
enum class ScoringPage { Passing, Rushing, Receiving, Kicking, TeamDefense, IndividualDefense, SpecialTeams, Combination, Auction };

// One of the setup window's bound scoring boxes: its place in the box array, the caption shown
// beside it, the screen field name of the scoring parameter it edits and its design text.
struct ScoringBox {
    int index = 0;
    QString caption;
    QString field;
    QString placeholder;
    ScoringPage page = ScoringPage::Passing;
    // The position sub-tab (Rushing: QB, RB, WR, TE; Receiving: RB, WR, TE; Individual Defense:
    // DL, DB, LB); 0 elsewhere.
    int subTab = 0;

    // "\7<caption>|<field>", or "|<field>" for a box without its own caption.
    QString Tag() const;
};

// The 132 boxes, in box-number order.
const std::vector<ScoringBox>& ScoringBoxes();
inline constexpr int ScoringBoxCount = 132;

// The name a box's messages give it: its caption without the colon; a DB or LB box of Individual
// Defense by its row's caption and its column; a box without a caption by its field.
QString ScoringBoxCaption(const ScoringBox& box);
