/*
 * Fills the summary grid under the roster board with each team's money, roster counts and points.
 * RebuildSummaryGrid takes over the board's column layout; ComputeSummary chooses the visible rows
 * and writes the cells, calling for a new layout first when the sizes differ. The application
 * events end in ComputeSummary, directly or through PumpPace, and the scroll methods keep both
 * grids at the same left column. Without a board, layout and figures are left alone.
 */
#include "draftroom/DraftSelectorPanePresenter.h"

#include "common/Edition.h"
#include "common/PumpPace.h"
#include "draft/DraftLookups.h"
#include "draft/RosterBoardGrid.h"
#include "draft/TeamBudgets.h"
#include "draft/TeamSlots.h"
#include "league/DraftMoney.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

#include <QLocale>

#include <cmath>

namespace {

// In the order of the Row enum, which starts at 1: row r shows captions[r - 1], so
// rowFantasyPoints (13) takes the last entry, 12. A new row needs its caption at the same place.
const char* const captions[] = {"Budget",          "Budget Remaining",   "Max Bid",          "Spent Hitting",
                                "Spent Pitching",  "Spent",              "Remaining",        "Avg $ Remaining",
                                "Relative Value",  "Relative Gain",      "# Drafted (Reserve)", "# Needed (Reserve)",
                                "Fantasy Points"};

const QString dollarKey = QStringLiteral("reportsDollarPlaces");

QString money(double amount)
{
    return DraftModule::FormatDollars(amount, dollarKey);
}

// The fraction as a whole percentage in the regional percent form.
QString percentage(double fraction)
{
    const QLocale locale;
    // Rounded to a whole number: 0.256 becomes 25.6 and shows as 26.
    return locale.toString(std::round(fraction * 100), 'f', 0) + locale.percent();
}

// The amount, followed by its share of the divisor in parentheses when there is a divisor.
QString moneyWithShare(double amount, double divisor)
{
    // Dividing by zero would put an infinite or undefined percentage into the cell.
    if (divisor == 0)
        return money(amount);
    return money(amount) + QStringLiteral(" (") + percentage(amount / divisor) + QStringLiteral(")");
}

QString count(double value)
{
    return rt::CStr(rt::Variant(value));
}

}  // namespace

DraftSelectorPanePresenter::~DraftSelectorPanePresenter()
{
    // The callback given to PumpPace captures this object, so it is withdrawn before the object
    // goes.
    PumpPace::Forget(this);
}

void DraftSelectorPanePresenter::Update()
{
    RebuildSummaryGrid();
    ComputeSummary();
}

void DraftSelectorPanePresenter::RebuildSummaryGrid()
{
    if (!board_)
        return;
    grid::RedrawScope redraw(fgSumm_);
    fgSumm_.SetFixedRows(0);
    fgSumm_.SetFixedCols(1);
    fgSumm_.SetCols(board_->Cols());
    fgSumm_.SetRows(rowCount);
    fgSumm_.SetColWidthMin(board_->ColWidthMin());
    fgSumm_.Options().HighLight = 0;
    fgSumm_.Options().BorderStyle = 1;
    // A board without slot rows has no slot colour to copy; reading that row would go past its
    // end.
    const bool hasSlotRow = board_->Rows() > DraftModule::kFirstSlotRow;
    for (int c = 0; c < board_->Cols(); ++c) {
        // One slot cell's colour fills the whole summary column, so team blocks look the same in
        // both grids.
        if (hasSlotRow)
            fgSumm_.SetCell(grid::CellSetting::BackColor, 0, c, rowCount - 1, c,
                            board_->Cell(grid::CellSetting::BackColor, DraftModule::kFirstSlotRow, c));
        fgSumm_.SetColWidth(c, board_->ColWidth(c));
        fgSumm_.SetColHidden(c, board_->ColHidden(c));
    }
    // Row 0 exists but stays hidden, so that grid row numbers equal the Row values.
    fgSumm_.SetRowHidden(0, true);
}

void DraftSelectorPanePresenter::ComputeSummary()
{
    if (!board_)
        return;
    // A pane not yet built, or built for another number of teams, is laid out first.
    if (fgSumm_.Cols() != board_->Cols() || fgSumm_.Rows() != rowCount)
        RebuildSummaryGrid();
    for (int row = rowBudget; row < rowCount; ++row)
        fgSumm_.SetTextMatrix(row, 0, QString::fromLatin1(captions[row - 1]));
    const bool auction = DraftModule::IsAuctionDraft();
    const bool baseball = Edition::IsBaseball();
    // Everything is shown first because the steps below only hide: a row hidden under an earlier
    // draft type would otherwise stay hidden.
    for (int row = rowBudget; row < rowCount; ++row)
        fgSumm_.SetRowHidden(row, false);
    for (int row : {rowBudget, rowBudgetRemaining, rowSpent, rowMaxBid, rowRelativeValue, rowRelativeGain,
                    rowAvgRemaining})
        if (!auction)
            fgSumm_.SetRowHidden(row, true);
    // Hidden in every mode, though its cells are still filled; the Budget Remaining row shows the
    // same amount with its share.
    fgSumm_.SetRowHidden(rowRemaining, true);
    if (!baseball) {
        for (int row : {rowSpentHitting, rowSpentPitching, rowRelativeValue, rowRelativeGain})
            fgSumm_.SetRowHidden(row, true);
    } else {
        // Baseball shows spending split into hitting and pitching instead of one total. Outside an
        // auction only the drafted and needed counts remain visible here.
        fgSumm_.SetRowHidden(rowFantasyPoints, true);
        fgSumm_.SetRowHidden(rowSpent, true);
        if (!auction) {
            fgSumm_.SetRowHidden(rowSpentHitting, true);
            fgSumm_.SetRowHidden(rowSpentPitching, true);
        }
    }

    // Open reserve slots count in the average per open slot only when reserves are included.
    const double inc = gIncludeReserves ? 1 : 0;
    const int32_t teams = League().GetNumberFantasyTeams();
    const std::vector<TeamRef> fantasyTeams = League().GetFantasyTeams();
    // The hitting and pitching shares are measured against this league figure, not against the
    // team's own budget.
    const double dollarsAllowed = baseball ? rt::CDbl(League().val(QStringLiteral("DollarsAllowed"))) : 0;
    for (int32_t t = 1; t <= teams; ++t) {
        // Team t is taken from place t - 1, so the list must be in team number order and hold at
        // least that many teams; at() throws if it is shorter.
        const TeamClass& team = *fantasyTeams.at(size_t(t - 1));
        const double budget = team.budget();
        // With a budget of 260, 150 spent on hitting and 60 on pitching, 50 is left; over 5 open
        // slots the average is 10.
        const double left = baseball ? budget - team.SpentHitting() - team.SpentPitching() : budget - team.SpentTotal();
        setTeamSummaryCell(rowBudget, t, money(budget));
        // A zero budget has no share to show; the amount stands alone.
        setTeamSummaryCell(rowBudgetRemaining, t, moneyWithShare(left, budget));
        setTeamSummaryCell(rowRemaining, t, money(left));
        const double open = team.OpenStarters() + inc * team.OpenReserves();
        // A full roster has no open slot to divide by and shows an average of zero.
        setTeamSummaryCell(rowAvgRemaining, t, money(open > 0 ? left / open : 0));
        setTeamSummaryCell(rowMaxBid, t, money(team.MaxBid()));
        if (baseball) {
            setTeamSummaryCell(rowSpentHitting, t, moneyWithShare(team.SpentHitting(), dollarsAllowed));
            setTeamSummaryCell(rowSpentPitching, t, moneyWithShare(team.SpentPitching(), dollarsAllowed));
        }
        setTeamSummaryCell(rowSpent, t, money(team.SpentTotal()));
        setTeamSummaryCell(rowRelativeValue, t, money(team.eav()));
        setTeamSummaryCell(rowRelativeGain, t, money(team.eav() - team.SpentHitting() - team.SpentPitching()));
        setTeamSummaryCell(rowDrafted, t, DraftModule::AppendParenthesized(count(team.starters()), count(team.reserves())));
        setTeamSummaryCell(rowNeeded, t,
                           DraftModule::AppendParenthesized(count(team.TotalStarters() - team.starters()),
                                                            count(team.TotalReserves() - team.reserves())));
        // Unlike the other figures, points are summed from the board's cells, so the board must be
        // up to date before this runs.
        const double points = DraftModule::SumTeamStarterField(*board_, t, DraftModule::fieldFP);
        setTeamSummaryCell(rowFantasyPoints, t, rt::Format(rt::Variant(points), u"#"));
    }
    CopyGridSettingsToSummary();
}

void DraftSelectorPanePresenter::CopyGridSettingsToSummary()
{
    if (!board_)
        return;
    grid::RedrawScope redraw(fgSumm_, grid::RedrawMode::Buffered);
    // The two grids can differ in column count until the next rebuild, so only the columns both
    // have are touched.
    const int cols = std::min(fgSumm_.Cols(), board_->Cols());
    for (int c = 0; c < cols; ++c)
        fgSumm_.SetColWidth(c, board_->ColWidth(c));
}

void DraftSelectorPanePresenter::SummaryScrolled(bool visible)
{
    if (!visible || !board_)
        return;
    board_->SetLeftCol(fgSumm_.LeftCol());
    // The board may stop short of the requested column. If the summary is at 30 and the board ends
    // up at 28, the summary goes back to 28.
    if (board_->LeftCol() != fgSumm_.LeftCol())
        fgSumm_.SetLeftCol(board_->LeftCol());
    CopyGridSettingsToSummary();
}

void DraftSelectorPanePresenter::FollowBoardLeftColumn()
{
    if (board_ && board_->LeftCol() < fgSumm_.Cols())
        fgSumm_.SetLeftCol(board_->LeftCol());
}

void DraftSelectorPanePresenter::PlayerDraftedEvent(AppEventClass&)
{
    // Both handlers share rosterChange_: RosterChangeEvent reports its refresh there, and a pick
    // asks it whether another computation is needed.
    if (rosterChange_.PickNeedsRecompute())
        computeSummarySoon();
}

void DraftSelectorPanePresenter::RosterChangeEvent(AppEventClass&)
{
    computeSummarySoon();
    rosterChange_.RosterChangeShown();
}

void DraftSelectorPanePresenter::computeSummarySoon()
{
    PumpPace::Refresh(this, [this] { ComputeSummary(); });
}

void DraftSelectorPanePresenter::RosterClearedEvent()
{
    // Rebuilt even when the sizes match, a case in which ComputeSummary would keep the old colours
    // and hidden columns.
    RebuildSummaryGrid();
    ComputeSummary();
}

void DraftSelectorPanePresenter::SettingsChangedEvent()
{
    // Budgets go first, since ComputeSummary reads them from the team objects.
    DraftModule::UpdateAllTeamBudgets();
    ComputeSummary();
}

void DraftSelectorPanePresenter::setTeamSummaryCell(int row, int teamNumber, const QString& text)
{
    // Team 1 writes to column 2, team 2 to column 16.
    const int col = ValueColumn(teamNumber);
    fgSumm_.SetTextMatrix(row, col, text);
    fgSumm_.SetColAlignment(col, grid::alignRightCenter);
}
