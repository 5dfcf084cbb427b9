/*
 * Turns the roster board into each team's money figures and position counts. Spending and slots
 * are read from the board's cells and stored in the league's team objects, which are therefore
 * only as fresh as the last UpdateTeamBudget; MostTeamCanPay runs that update before it reads
 * them. The position counts live apart, in a dictionary keyed by code and team that
 * GetPositionCounts builds and the two accessors read and change.
 */
#include "draft/TeamBudgets.h"

#include "common/Edition.h"
#include "common/MessageService.h"
#include "common/Shared.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "draft/TeamSlots.h"
#include "league/Converters.h"
#include "league/DraftMoney.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "valuation/InflationModule.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace DraftModule {

namespace {

// The one place that forms the key, so that the builder and both accessors agree on it.
QString countKey(const QString& code, int16_t n)
{
    return code + QChar('.') + QString::number(n);
}

void unknownKey(const QString& key, const char* procedure)
{
    Messages().SystemMessage(QStringLiteral("Unknown key: ") + key + QStringLiteral(" in ") + QLatin1String(procedure),
                             Shared::ProgramTitle);
}

}  // namespace

void UpdateTeamBudget(int32_t teamNumber)
{
    const grid::GridModel* board = RosterBoard::Grid();
    const TeamRef team = League().TeamFromTeamNumber(int16_t(teamNumber));
    // The last field of the team's block must lie on the board, or the reads below would run past
    // its right edge. After this return the team object keeps its earlier figures.
    if (!board || !team || GetRosterCol(teamNumber, kFieldsPerTeam - 1) >= board->Cols())
        return;
    TeamSlotCounts counts;
    CountTeamSlots(*board, teamNumber, counts);
    const double spentType0 = GetTeamSpent(*board, teamNumber, 0);
    const double spentType1 = GetTeamSpent(*board, teamNumber, 1);
    team->setEav(SumTeamStarterField(*board, teamNumber, fieldEAV));
    // Football asks once with type -1, so its total is not built from the two figures stored as
    // hitting and pitching.
    const double spent = Edition::IsBaseball() ? spentType0 + spentType1 : GetTeamSpent(*board, teamNumber, -1);
    const double remaining = team->budget() - spent;
    const double minBid = rt::CDbl(League().val(QStringLiteral("MinBidValue")));
    // The slot being bid on needs no minimum set aside, hence the 1 taken off. With 5 open starter
    // slots, 60 left and a minimum bid of 1, open is 4 and the highest bid 56.
    double open = counts.starterSlots - counts.filledStarters - 1;
    if (gIncludeReserves)
        open = counts.starterSlots + counts.reserveSlots - counts.filledStarters - counts.filledReserves - 1;
    // A full team has open at -1, which would lift the bid above the money left; the second
    // argument of min holds it at remaining.
    team->setMaxBid(std::min(remaining - minBid * open, remaining));
    team->setBudgetRemaining(remaining);
    team->setSpentHitting(spentType0);
    team->setSpentPitching(spentType1);
    team->setOpenStarters(counts.starterSlots - counts.filledStarters);
    team->setOpenReserves(counts.reserveSlots - counts.filledReserves);
    team->setSpentTotal(spent);
    team->setStarters(counts.filledStarters);
    team->setReserves(counts.filledReserves);
    team->setTotalStarters(counts.starterSlots);
    team->setTotalReserves(counts.reserveSlots);
}

void UpdateAllTeamBudgets()
{
    const int32_t teams = League().GetNumberFantasyTeams();
    for (int32_t team = 1; team <= teams; ++team)
        UpdateTeamBudget(team);
}

double MostTeamCanPay(int32_t teamNumber, int32_t row)
{
    const grid::GridModel* board = RosterBoard::Grid();
    // A price outside the budget takes nothing from the money left: no budget bounds it.
    if (!board || !SlotCountsInBudget(board->TextMatrix(row, 0), gIncludeReserves))
        return std::numeric_limits<double>::infinity();
    // The price is given back below because the money left has already been reduced by it; a cell
    // that is no number gives back 0.
    const double paid = rt::ParseNumber(board->TextMatrix(row, GetRosterCol(teamNumber, fieldCost))).value_or(0);
    UpdateTeamBudget(teamNumber);
    const TeamRef team = League().TeamFromTeamNumber(int16_t(teamNumber));
    if (!team)
        return paid;
    // The row's player already fills his slot, so unlike in UpdateTeamBudget no slot is taken off.
    // Paid 12, with 60 left, 4 open slots and a minimum bid of 1, gives 12 + 60 - 4 = 68.
    const double open = team->OpenStarters() + (gIncludeReserves ? team->OpenReserves() : 0);
    const double minBid = rt::CDbl(League().val(QStringLiteral("MinBidValue")));
    return paid + team->BudgetRemaining() - minBid * std::max(0.0, open);
}

void CalcDraftInflation()
{
    const grid::GridModel* board = RosterBoard::Grid();
    // A null board passes this test and goes on to CalcInflation; only a board too narrow for the
    // last team's block stops here.
    if (board && GetRosterCol(League().GetNumberFantasyTeams(), kFieldsPerTeam - 1) >= board->Cols())
        return;
    InflationModule::CalcInflation(board);
}

kv::FastDicPtr GetPositionCounts()
{
    static const char* const kFootball[] = {"QB", "RB", "WR", "TE", "K", "D", "DL", "DB", "LB"};
    static const char* const kBaseball[] = {"C", "1B", "2B", "SS", "3B", "OF", "DH", "P", "RP"};
    kv::FastDicPtr counts = kv::FastDicPtr::Create();
    const int16_t teams = int16_t(rt::CInt(League().val(QStringLiteral("NumberTeams"))));
    // Each counted position starts at 0, so a key missing later means a position outside the
    // edition's list, not a count of none. Two football teams give 18 keys.
    for (int16_t t = 1; t <= teams; ++t) {
        if (Edition::IsBaseball())
            for (const char* code : kBaseball)
                counts.Add(countKey(QString::fromLatin1(code), t), int16_t(0));
        else
            for (const char* code : kFootball)
                counts.Add(countKey(QString::fromLatin1(code), t), int16_t(0));
    }
    const grid::GridModel* board = RosterBoard::Grid();
    if (!board)
        return counts;
    QSet<QString> reported;
    for (int16_t t = 1; t <= teams; ++t) {
        const int32_t col = GetRosterCol(t, fieldPos);
        // Ends the count for the remaining teams too; they keep their zeros.
        if (col >= board->Cols())
            break;
        for (int32_t row = kFirstSlotRow; row < board->Rows(); ++row) {
            const QString code = Converters::PositionCodeFromLabel(board->TextMatrix(row, col));
            if (code.isEmpty())
                continue;
            const QString key = countKey(code, t);
            if (!counts.Exists(key)) {
                // One message per unknown key and call, not two per row.
                if (!reported.contains(key))
                    unknownKey(key, "GetPositionCounts");
                reported.insert(key);
                continue;
            }
            counts.SetItem(key, int16_t(rt::CInt(counts.Item(key)) + 1));
        }
    }
    return counts;
}

void SetDictIntValue(const kv::FastDicPtr& dictionary, const QString& code, int16_t n, int16_t value)
{
    const QString key = countKey(code, n);
    if (!dictionary.Exists(key)) {
        unknownKey(key, "SetDictIntValue");
        return;
    }
    // The old entry goes first, so Add does not meet a key that is already there. The caller's own
    // dictionary changes.
    dictionary.Remove(key);
    dictionary.Add(key, value);
}

int16_t GetDictIntValue(const kv::FastDicPtr& dictionary, const QString& code, int16_t n)
{
    const QString key = countKey(code, n);
    if (!dictionary.Exists(key)) {
        unknownKey(key, "GetDictIntValue");
        // The same result as a true count of none; only the message tells them apart.
        return 0;
    }
    return int16_t(rt::CInt(dictionary.Item(key)));
}

}  // namespace DraftModule
