/*
 * Answers money and pick questions for the draft from two sources: the league model, for price
 * formats, the draft type and the next open pick, and the roster board grid, for what a team has
 * spent or drafted. The board totals all go through one walk over a team's block of columns, and
 * the budget rule for reserve slots is kept in one function, so spent money and drafted value
 * count the same rows.
 */
#include "league/DraftMoney.h"

#include "common/Shared.h"
#include "league/Converters.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"

#include <algorithm>
#include <optional>

namespace DraftModule {

namespace {

// Field columns of the board: a block of 14 per team after the label column.
constexpr int32_t fieldsPerTeam = 14;
// Offsets from 0 within a team's block; rosterCol turns them into board columns.
constexpr int16_t eavField = 4;
constexpr int16_t typeField = 9;
constexpr int16_t costField = 12;
constexpr int32_t firstSlotRow = 3;

// Team numbers start at 1 and column 0 holds the slot labels, so team 1 fills columns 1 to 14 and
// the cost of team 2 is in 14 * 2 + 12 - 13 = 27.
int32_t rosterCol(int32_t teamNumber, int32_t field)
{
    return fieldsPerTeam * teamNumber + field - (fieldsPerTeam - 1);
}

// The board's reserve slots of either edition.
bool isReserveLabel(const QString& label)
{
    return label == QLatin1String("Reserve") || label == QLatin1String("RZ");
}

}  // namespace

bool SlotCountsInBudget(const QString& slotLabel, bool includeReserves)
{
    return includeReserves || !isReserveLabel(slotLabel);
}

// With digit "0" and 2 places the result is "$0.00"; with 0 places it is "$0".
QString GetDollarFormat(const QString& digit, const QString& key)
{
    int16_t places = rt::CInt(League().formattingDict().Item(key));
    QString format = QStringLiteral("$") + digit;
    if (places > 0)
        format += QChar('.') + digit.repeated(places);
    return format;
}

bool IsAuctionDraft()
{
    const rt::Variant type = League().val(QStringLiteral("draftType"));
    return type.isString() && type.stringValue() == QLatin1String("Auction");
}

int16_t GetNextOpenPick(int16_t startIndex, bool skipMine)
{
    const LeagueInfo& league = League();
    const std::vector<DraftPickRef> picks = league.GetDraftOrder();
    const int16_t last = int16_t(picks.size()) - 1;
    std::optional<int32_t> myTeamId;
    if (skipMine)
        if (const std::optional<int16_t> mine = league.GetMyTeamNumber())
            if (const TeamRef team = league.TeamFromTeamNumber(int16_t(*mine + 1)))
                myTeamId = team->id();
    for (int16_t i = std::max<int16_t>(startIndex, 0); i <= last; ++i) {
        const DraftOrderClass& pick = *picks[size_t(i)];
        if (pick.KeeperId == 0 && !(myTeamId && pick.teamId == *myTeamId))
            return i;
    }
    // This index may itself be a keeper's or the user's pick, so callers that need an open one
    // must check it.
    return last;
}

double RosterSpentByCol(const grid::GridModel& board, int32_t teamNumber, int16_t playerType, int16_t field,
                        bool includeReserves)
{
    try {
        const int32_t col = rosterCol(teamNumber, field);
        const int32_t typeCol = rosterCol(teamNumber, typeField);
        const QString typeText = QString::number(playerType);
        double sum = 0;
        for (int32_t row = firstSlotRow; row < board.Rows(); ++row) {
            const QString label = board.TextMatrix(row, 0);
            const rt::Variant cell(board.TextMatrix(row, col));
            if (!SlotCountsInBudget(label, includeReserves))
                continue;
            // A reserve label names no position, so the type comes from the row's Type field; a
            // starter row is typed by its label.
            const bool counts = playerType == -1 || (isReserveLabel(label) ? board.TextMatrix(row, typeCol) == typeText
                                                                           : Converters::PlayerTypeFromPosition(label) == playerType);
            // Empty and other non-numeric cells add nothing.
            if (counts && rt::IsNumeric(cell))
                sum += rt::CDbl(cell);
        }
        return sum;
    } catch (const rt::Error& e) {
        Shared::ShowMessage(QStringLiteral("Error RosterSpentByCol:") + e.description(), 0, Shared::ProgramTitle, {},
                            0, 32);
        return 0;
    }
}

double GetTeamSpent(const grid::GridModel& board, int32_t teamNumber, int16_t playerType)
{
    return RosterSpentByCol(board, teamNumber, playerType, costField, gIncludeReserves);
}

double GetTeamEAV(const grid::GridModel& board, int32_t teamNumber, int16_t playerType)
{
    return RosterSpentByCol(board, teamNumber, playerType, eavField, gIncludeReserves);
}

}  // namespace DraftModule
