/*
 * Holds a fixed table of the setup window's scoring boxes and turns it into one list sorted by box
 * number, built at the first request and shared by later callers. The table is written page by
 * page in its own row order, so its rows do not follow the box numbers; build() copies them into
 * QString-based records and sorts those. ScoringBoxes() hands out the finished list, and
 * ScoringBoxCaption() searches that same list when a box has to borrow the caption of another.
 */
#include "setup/ScoringBoxes.h"

#include <algorithm>

// Joins caption and field with a bar that is present even when the caption is empty, so the field
// is always what follows the bar. Box 73 gives "\7Points per Passing TD:|pointsPerPassingTD", box
// 9 gives "|interceptionsDB". The caption keeps its colon here, unlike in ScoringBoxCaption().
QString ScoringBox::Tag() const
{
    // The doubled backslash puts a real backslash and the digit 7 into the text, not a control
    // character. The parentheses end the conditional before the bar; without them a box without a
    // caption would return an empty text and lose its field.
    return (caption.isEmpty() ? QString() : QStringLiteral("\\7") + caption) + QLatin1Char('|') + field;
}

namespace {

using P = ScoringPage;

// One table line in plain literals, so the table needs no QString construction of its own. The
// members stand in the same order as those of ScoringBox, which build() fills by position.
struct Row {
    // The box number, 0 to 131, used once each. A gap or a duplicate would break the match between
    // a box's number and its place in the sorted list.
    int index;
    // Empty where the box has no caption of its own: the DB and LB boxes of Individual Defense and
    // the Auction boxes. ScoringBoxCaption() then finds another name.
    const char* caption;
    // On the Individual Defense page the last two letters are the column (DL, DB or LB) and the
    // rest is shared by the three boxes of a row, as in sacksDL, sacksDB and sacksLB.
    // ScoringBoxCaption() relies on that spelling, so a field renamed in one column must be
    // renamed in the other two.
    const char* field;
    // Kept as text because it is not always a bare number: the allocation boxes carry a percent
    // sign, as in "12%".
    const char* placeholder;
    P page;
    // Counts from 0 within the page, so the same value means different positions on different
    // pages: 1 is RB under Rushing, WR under Receiving and DB under Individual Defense.
    int subTab;
};

// clang-format off
const Row rows[] = {
    {73, "Points per Passing TD:", "pointsPerPassingTD", "4.0", P::Passing, 0},
    {74, "Points per Interception:", "pointsPerInterception", "-2.0", P::Passing, 0},
    {72, "Bonus for each 300 yd game:", "bonus300", "0.0", P::Passing, 0},
    {71, "Bonus points for 1-9 yd TD:", "bonus1to9", "0.0", P::Passing, 0},
    {70, "Bonus points for 10-19 yd TD:", "bonus10to19", "0.0", P::Passing, 0},
    {69, "Bonus points for 20-29 yd TD:", "bonus20to29", "0.0", P::Passing, 0},
    {68, "Bonus points for 30-39 yd TD:", "bonus30to39", "0.0", P::Passing, 0},
    {67, "Bonus points for 40-49 yd TD:", "bonus40to49", "0.0", P::Passing, 0},
    {66, "Bonus points for 50+ yd TD:", "bonus50", "0.0", P::Passing, 0},
    {108, "Two Point Conversions:", "2PointConversionsPassing", "0.0", P::Passing, 0},

    {56, "Points per Rushing TD:", "pointsPerRushingTDforQB", "0.0", P::Rushing, 0},
    {83, "Bonus points each 100 yd game:", "bonus100RushingQB", "0.0", P::Rushing, 0},
    {84, "Bonus points for 1-9 yd TD:", "bonus1to9RushingQB", "0.0", P::Rushing, 0},
    {85, "Bonus points for 10-19 yd TD:", "bonus10to19RushingQB", "0.0", P::Rushing, 0},
    {86, "Bonus points for 20-29 yd TD:", "bonus20to29RushingQB", "0.0", P::Rushing, 0},
    {87, "Bonus points for 30-39 yd TD:", "bonus30to39RushingQB", "0.0", P::Rushing, 0},
    {88, "Bonus points for 40-49 yd TD:", "bonus40to49RushingQB", "0.0", P::Rushing, 0},
    {89, "Bonus points for 50+ yd TD:", "bonus50RushingQB", "0.0", P::Rushing, 0},
    {105, "Two Point Conversions:", "2PointConversionsRushingQB", "0.0", P::Rushing, 0},

    {65, "Points per Rushing TD:", "pointsPerRushingTDforRB", "0.0", P::Rushing, 1},
    {64, "Bonus points each 100 yd game:", "bonus100Rushing", "0.0", P::Rushing, 1},
    {63, "Bonus points for 1-9 yd TD:", "bonus1to9Rushing", "0.0", P::Rushing, 1},
    {62, "Bonus points for 10-19 yd TD:", "bonus10to19Rushing", "0.0", P::Rushing, 1},
    {61, "Bonus points for 20-29 yd TD:", "bonus20to29Rushing", "0.0", P::Rushing, 1},
    {60, "Bonus points for 30-39 yd TD:", "bonus30to39Rushing", "0.0", P::Rushing, 1},
    {59, "Bonus points for 40-49 yd TD:", "bonus40to49Rushing", "0.0", P::Rushing, 1},
    {58, "Bonus points for 50+ yd TD:", "bonus50Rushing", "0.0", P::Rushing, 1},
    {104, "Two Point Conversions:", "2PointConversionsRushing", "0.0", P::Rushing, 1},

    {75, "Points per Rushing TD:", "pointsPerRushingTDforWR", "0.0", P::Rushing, 2},
    {90, "Bonus points each 100 yd game:", "bonus100RushingWR", "0.0", P::Rushing, 2},
    {91, "Bonus points for 1-9 yd TD:", "bonus1to9RushingWR", "0.0", P::Rushing, 2},
    {92, "Bonus points for 10-19 yd TD:", "bonus10to19RushingWR", "0.0", P::Rushing, 2},
    {93, "Bonus points for 20-29 yd TD:", "bonus20to29RushingWR", "0.0", P::Rushing, 2},
    {94, "Bonus points for 30-39 yd TD:", "bonus30to39RushingWR", "0.0", P::Rushing, 2},
    {95, "Bonus points for 40-49 yd TD:", "bonus40to49RushingWR", "0.0", P::Rushing, 2},
    {96, "Bonus points for 50+ yd TD:", "bonus50RushingWR", "0.0", P::Rushing, 2},
    {106, "Two Point Conversions:", "2PointConversionsRushingWR", "0.0", P::Rushing, 2},

    {57, "Points per Rushing TD:", "pointsPerRushingTDforTE", "0.0", P::Rushing, 3},
    {97, "Bonus points each 100 yd game:", "bonus100RushingTE", "0.0", P::Rushing, 3},
    {98, "Bonus points for 1-9 yd TD:", "bonus1to9RushingTE", "0.0", P::Rushing, 3},
    {99, "Bonus points for 10-19 yd TD:", "bonus10to19RushingTE", "0.0", P::Rushing, 3},
    {100, "Bonus points for 20-29 yd TD:", "bonus20to29RushingTE", "0.0", P::Rushing, 3},
    {101, "Bonus points for 30-39 yd TD:", "bonus30to39RushingTE", "0.0", P::Rushing, 3},
    {102, "Bonus points for 40-49 yd TD:", "bonus40to49RushingTE", "0.0", P::Rushing, 3},
    {103, "Bonus points for 50+ yd TD:", "bonus50RushingTE", "0.0", P::Rushing, 3},
    {107, "Two Point Conversions:", "2PointConversionsRushingTE", "0.0", P::Rushing, 3},

    {39, "Points per Receiving TD:", "pointsPerReceivingTDforRB", "0.0", P::Receiving, 0},
    {76, "Bonus points each 100 yd game:", "bonus100ReceivingforRB", "0.0", P::Receiving, 0},
    {77, "Bonus points for 1-9 yd TD:", "bonus1to9ReceivingforRB", "0.0", P::Receiving, 0},
    {78, "Bonus points for 10-19 yd TD:", "bonus10to19ReceivingforRB", "0.0", P::Receiving, 0},
    {79, "Bonus points for 20-29 yd TD:", "bonus20to29ReceivingforRB", "0.0", P::Receiving, 0},
    {80, "Bonus points for 30-39 yd TD:", "bonus30to39ReceivingforRB", "0.0", P::Receiving, 0},
    {81, "Bonus points for 40-49 yd TD:", "bonus40to49ReceivingforRB", "0.0", P::Receiving, 0},
    {82, "Bonus points for 50+ yd TD:", "bonus50ReceivingforRB", "0.0", P::Receiving, 0},
    {111, "Two Point Conversions:", "2PointConversionsReceivingforRB", "0.0", P::Receiving, 0},

    {54, "Points per Receiving TD:", "pointsPerReceivingTDforWR", "0.0", P::Receiving, 1},
    {55, "Bonus points each 100 yd game:", "bonus100ReceivingforWR", "0.0", P::Receiving, 1},
    {53, "Bonus points for 1-9 yd TD:", "bonus1to9ReceivingforWR", "0.0", P::Receiving, 1},
    {52, "Bonus points for 10-19 yd TD:", "bonus10to19ReceivingforWR", "0.0", P::Receiving, 1},
    {51, "Bonus points for 20-29 yd TD:", "bonus20to29ReceivingforWR", "0.0", P::Receiving, 1},
    {50, "Bonus points for 30-39 yd TD:", "bonus30to39ReceivingforWR", "0.0", P::Receiving, 1},
    {49, "Bonus points for 40-49 yd TD:", "bonus40to49ReceivingforWR", "0.0", P::Receiving, 1},
    {48, "Bonus points for 50+ yd TD:", "bonus50ReceivingforWR", "0.0", P::Receiving, 1},
    {109, "Two Point Conversions:", "2PointConversionsReceivingforWR", "0.0", P::Receiving, 1},

    {41, "Points per Receiving TD:", "pointsPerReceivingTDforTE", "0.0", P::Receiving, 2},
    {40, "Bonus points each 100 yd game:", "bonus100ReceivingforTE", "0.0", P::Receiving, 2},
    {42, "Bonus points for 1-9 yd TD:", "bonus1to9ReceivingforTE", "0.0", P::Receiving, 2},
    {43, "Bonus points for 10-19 yd TD:", "bonus10to19ReceivingforTE", "0.0", P::Receiving, 2},
    {44, "Bonus points for 20-29 yd TD:", "bonus20to29ReceivingforTE", "0.0", P::Receiving, 2},
    {45, "Bonus points for 30-39 yd TD:", "bonus30to39ReceivingforTE", "0.0", P::Receiving, 2},
    {46, "Bonus points for 40-49 yd TD:", "bonus40to49ReceivingforTE", "0.0", P::Receiving, 2},
    {47, "Bonus points for 50+ yd TD:", "bonus50ReceivingforTE", "0.0", P::Receiving, 2},
    {110, "Two Point Conversions:", "2PointConversionsReceivingforTE", "0.0", P::Receiving, 2},

    {33, "Points for XP Made:", "xpMade", "0.0", P::Kicking, 0},
    {32, "Points for XP Missed:", "xpMissed", "0.0", P::Kicking, 0},
    {37, "Field Goals 1-29 yds:", "fieldGoals1to29", "0.0", P::Kicking, 0},
    {38, "Field Goals 30to39 yds:", "fieldGoals30to39", "0.0", P::Kicking, 0},
    {36, "Field Goals 40-49 yds:", "fieldGoals40to49", "0.0", P::Kicking, 0},
    {35, "Field Goals 50+:", "fieldGoals50", "0.0", P::Kicking, 0},
    {34, "Points for FG Missed:", "fgMissed", "0.0", P::Kicking, 0},

    {27, "Interception:", "interceptions", "-2.0", P::TeamDefense, 0},
    {28, "Defensive TD's:", "defensiveTDs", "4.0", P::TeamDefense, 0},
    {29, "Sacks:", "sacks", "0.0", P::TeamDefense, 0},
    {30, "Fumbles Recovered:", "fumblesRecovered", "0.0", P::TeamDefense, 0},
    {31, "Safeties:", "safeties", "0.0", P::TeamDefense, 0},
    {126, "Special Teams TDs:", "specialTeamsTDs", "0.0", P::TeamDefense, 0},

    {18, "Interceptions:", "interceptionsDL", "4.0", P::IndividualDefense, 0},
    {19, "Forced Fumbles:", "forcedFumblesDL", "4.0", P::IndividualDefense, 0},
    {20, "Passes Defended:", "passesDefendedDL", "4.0", P::IndividualDefense, 0},
    {21, "Safeties:", "safetiesDL", "4.0", P::IndividualDefense, 0},
    {22, "Tackles:", "tacklesDL", "-2.0", P::IndividualDefense, 0},
    {23, "Touchdowns Scored:", "touchdownsScoredDL", "4.0", P::IndividualDefense, 0},
    {24, "Assists:", "assistsDL", "0.0", P::IndividualDefense, 0},
    {25, "Sacks:", "sacksDL", "0.0", P::IndividualDefense, 0},
    {26, "Fumbles Recovered:", "fumblesRecoveredDL", "0.0", P::IndividualDefense, 0},
    {129, "Tackles for Loss (TFL):", "tflDL", "4.0", P::IndividualDefense, 0},
    {9, "", "interceptionsDB", "4.0", P::IndividualDefense, 1},
    {10, "", "forcedFumblesDB", "4.0", P::IndividualDefense, 1},
    {12, "", "passesDefendedDB", "4.0", P::IndividualDefense, 1},
    {13, "", "safetiesDB", "4.0", P::IndividualDefense, 1},
    {17, "", "tacklesDB", "-2.0", P::IndividualDefense, 1},
    {11, "", "touchdownsScoredDB", "4.0", P::IndividualDefense, 1},
    {16, "", "assistsDB", "0.0", P::IndividualDefense, 1},
    {15, "", "sacksDB", "0.0", P::IndividualDefense, 1},
    {14, "", "fumblesRecoveredDB", "0.0", P::IndividualDefense, 1},
    {130, "", "tflDB", "4.0", P::IndividualDefense, 1},
    {0, "", "interceptionsLB", "4.0", P::IndividualDefense, 2},
    {1, "", "forcedFumblesLB", "4.0", P::IndividualDefense, 2},
    {3, "", "passesDefendedLB", "4.0", P::IndividualDefense, 2},
    {4, "", "safetiesLB", "4.0", P::IndividualDefense, 2},
    {8, "", "tacklesLB", "-2.0", P::IndividualDefense, 2},
    {2, "", "touchdownsScoredLB", "4.0", P::IndividualDefense, 2},
    {7, "", "assistsLB", "0.0", P::IndividualDefense, 2},
    {6, "", "sacksLB", "0.0", P::IndividualDefense, 2},
    {5, "", "fumblesRecoveredLB", "0.0", P::IndividualDefense, 2},
    {131, "", "tflLB", "4.0", P::IndividualDefense, 2},

    {127, "Punt Return TD:", "pointsPerPuntReturnTD", "0.0", P::SpecialTeams, 0},
    {128, "Kickoff Return TD:", "pointsPerKickoffReturnTD", "0.0", P::SpecialTeams, 0},

    {112, "", "qbAlloc", "12%", P::Auction, 0},
    {113, "", "rbAlloc", "12%", P::Auction, 0},
    {114, "", "wrAlloc", "12%", P::Auction, 0},
    {115, "", "teAlloc", "12%", P::Auction, 0},
    {116, "", "kAlloc", "12%", P::Auction, 0},
    {117, "", "dAlloc", "12%", P::Auction, 0},
    {118, "", "idpAlloc", "12%", P::Auction, 0},
    {119, "", "idpRatio", "12", P::Auction, 0},
    {120, "", "dRatio", "12", P::Auction, 0},
    {121, "", "kRatio", "12", P::Auction, 0},
    {122, "", "teRatio", "12", P::Auction, 0},
    {123, "", "wrRatio", "12", P::Auction, 0},
    {124, "", "rbRatio", "12", P::Auction, 0},
    {125, "", "qbRatio", "12", P::Auction, 0},
};
// clang-format on

std::vector<ScoringBox> build()
{
    // Filled in table order first and sorted afterwards, so a new row can be added beside its
    // related rows whatever its number is.
    std::vector<ScoringBox> boxes;
    // The braces fill ScoringBox by position. Caption, field and placeholder are all QString
    // there, so two of them swapped would still compile and show up only as wrong text on screen.
    for (const Row& r : rows)
        boxes.push_back({r.index, QString::fromUtf8(r.caption), QString::fromLatin1(r.field),
                         QString::fromLatin1(r.placeholder), r.page, r.subTab});
    // After the sort the box numbered n stands at position n, because the numbers run from 0
    // without gaps: box 0, interceptionsLB, comes first although its row is near the end of the
    // table. The numbers are unique, so it does not matter that std::sort may reorder equal
    // elements.
    std::sort(boxes.begin(), boxes.end(), [](const ScoringBox& a, const ScoringBox& b) { return a.index < b.index; });
    return boxes;
}

}  // namespace

// Returns a reference to the one shared list, so a call after the first costs no copy. Callers can
// keep references to its boxes, since the list is const and stays in place until the program ends.
const std::vector<ScoringBox>& ScoringBoxes()
{
    // A function-local static is built when control first reaches it, and the language makes that
    // safe when several threads arrive together. It also lets code that runs during static
    // initialization elsewhere call this function and still get a full list.
    static const std::vector<ScoringBox> boxes = build();
    return boxes;
}

// Tries three names in turn: the box's own caption, the caption of the DL box in the same row, and
// last the field name. Box 73 gives "Points per Passing TD", box 10 gives "Forced Fumbles (DB)"
// and box 112, which has no caption and is on the Auction page, gives "qbAlloc".
QString ScoringBoxCaption(const ScoringBox& box)
{
    // Takes the caption by value, so cutting the colon changes a copy and the shared list keeps
    // its text.
    auto shown = [](QString caption) {
        // Only one closing colon is cut; a caption that ends otherwise passes unchanged.
        if (caption.endsWith(QLatin1Char(':')))
            caption.chop(1);
        return caption;
    };
    // The DL boxes have captions and leave here, so the lookup below serves the DB and LB columns
    // and never looks for a box's own field.
    if (!box.caption.isEmpty())
        return shown(box.caption);
    // The DB and LB boxes of Individual Defense stand in the row the DL box captions.
    if (box.page == ScoringPage::IndividualDefense) {
        // Swaps the two-letter column ending for DL to get the field of the captioned box: tflLB
        // becomes tflDL, whose caption "Tackles for Loss (TFL):" gives "Tackles for Loss (TFL)
        // (LB)". The comparison is case-sensitive and scans the list from the start, which is
        // cheap at this size.
        const QString dl = box.field.chopped(2) + QStringLiteral("DL");
        for (const ScoringBox& other : ScoringBoxes())
            if (other.field == dl)
                return shown(other.caption) + QStringLiteral(" (") + box.field.right(2) + QLatin1Char(')');
    }
    // Reached by the boxes without a caption on other pages, and by an Individual Defense box
    // whose field has no DL partner, so the name is not empty as long as the field is set.
    return box.field;
}
