/*
 * Fills the pane that lists the best players at a chosen position, beside a grid of counts.
 * LoadBest prepares the position choices and the columns; Redraw_FgBest then builds the rows from
 * the sorted player table, and ChoosePosition starts it again for another position. A redraw does
 * its work only while the pane's tab is selected, and until one has gone through, choosing a
 * position has no effect. The edition, the roto setting and the auction setting decide which
 * figure ranks the players and which columns show.
 */
#include "panes/BestRemainingPresenter.h"

#include "common/CpuTime.h"
#include "common/DataCheck.h"
#include "common/Edition.h"
#include "league/Converters.h"
#include "league/DraftMoney.h"
#include "league/LeagueInfo.h"
#include "panes/NeededModule.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "shell/HourglassScope.h"
#include "shell/MainModule.h"
#include "valuation/FBCalculations.h"

#include <algorithm>
#include <array>

namespace {

// These values are grid column numbers, and headers below lists its texts in the same order, so a
// new column needs a place in both.
enum Column : int {
    colRK = 0, colPlayerId, colPlayer, colPos, colEAV, colADP, colImpact, colR, colFrozen, colDrafted, colDrop,
    colValue, colPercentile, colPlayerType, colINN, colAB, columnCount
};
constexpr std::array<const char*, columnCount> headers{"RK",   "playerId", "PLAYER",     "POS",        "EAV$", "ADP",
                                                       "Impact", "R",      "Frozen",     "drafted",    "Drop", "FP",
                                                       "Percentile", "playerType", "INN", "AB"};

// The EAV$ column of the Top 100 grid, whose width the view copies.
constexpr int top100EavCol = 7;

bool isRoto() { return rt::CStr(League().val(QStringLiteral("fantasySystem"))) == QLatin1String("roto"); }

// A column the table doesn't have carries a negative index and reads as empty text.
QString cellText(const PlayerArray& cells, int32_t record, int32_t column)
{
    return column >= 0 ? cells.Text(record, column) : QString();
}

// Text that isn't a number, such as an empty cell, counts as 0.
double value(const PlayerArray& cells, int32_t record, int32_t column)
{
    const std::optional<double> number = rt::ParseNumber(cellText(cells, record, column));
    return number ? *number : 0;
}

}  // namespace

BestRemainingPresenter::BestRemainingPresenter(Top100PaneState& state, const grid::GridModel& fgRight)
    : state_(state), fgRight_(fgRight),
      mouse_(fgBest_, {.caption = QStringLiteral("Top 100"), .idCol = colPlayerId, .posCol = colPos, .locateImpact = true})
{
    fgBest_.Options().Name = QStringLiteral("fgBest");
    fgBest_.Options().SelectionMode = 1;
    fgBest_.Options().ExplorerBar = 5;
    fgCounts_.Options().Name = QStringLiteral("fgCounts");
}

void BestRemainingPresenter::LoadBest()
{
    DataCheck::DebugBox(QStringLiteral("enter frmPaneTop100.LoadBest"));
    grid::RedrawScope off(fgBest_);
    state_.maxListed = Edition::IsBaseball() ? 2000 : 100;
    items_.clear();
    // Both editions start on their first position. In the baseball list a key that would begin
    // with a digit gets an x in front, while the caption stays plain.
    if (Edition::IsBaseball()) {
        position_ = QStringLiteral("1B");
        items_ = {{"x1B", "1B"}, {"x2B", "2B"}, {"SS", "SS"}, {"x3B", "3B"}, {"C", "C"},
                  {"OF", "OF"},  {"DH", "DH"},  {"P", "P"},   {"RP", "RP"}};
    } else {
        position_ = QStringLiteral("QB");
        for (const char* code : {"QB", "RB", "WR", "TE", "K", "TDEF"})
            items_.push_back({QLatin1String(code), QLatin1String(code)});
        addIdpItem();
    }
    BestColumnSetup();
    fgBest_.AutoSize(0, columnCount - 1);
    DataCheck::DebugBox(QStringLiteral("exit frmPaneTop100.LoadBest"));
}

// Runs at load and again after each redraw, so a league that starts to use IDP gets the choice
// without a reload. The search by key keeps it from being added twice.
void BestRemainingPresenter::addIdpItem()
{
    if (Edition::IsBaseball() || !FBCalculations::LeagueUsesIdp())
        return;
    if (std::none_of(items_.begin(), items_.end(), [](const PositionItem& item) { return item.key == QLatin1String("IDP"); }))
        items_.push_back({QStringLiteral("IDP"), QStringLiteral("IDP")});
}

// Puts headers, formats and hidden columns back to their defaults. Redraw_FgBest calls it first
// and then sets what differs for the league, so a "$" header from an earlier draw doesn't linger.
void BestRemainingPresenter::BestColumnSetup()
{
    {
        grid::RedrawScope off(fgBest_);
        fgBest_.SetCols(columnCount);
        fgBest_.SetFixedCols(0);
        // The header needs a row to stand in before it can be made a fixed one.
        if (fgBest_.Rows() < 1)
            fgBest_.SetRows(1);
        fgBest_.SetFixedRows(1);
        for (int col = 0; col < columnCount; ++col)
            fgBest_.SetTextMatrix(0, col, QLatin1String(headers[size_t(col)]));
        fgBest_.SetColFormat(colEAV, QStringLiteral("#.#"));
        fgBest_.SetColFormat(colADP, QStringLiteral("0.00"));
        fgBest_.SetColFormat(colDrop, QStringLiteral("0"));
        fgBest_.SetColFormat(colValue, QStringLiteral("0"));
        for (int col : {colPlayerId, colImpact, colR, colFrozen, colDrafted, colPercentile, colPlayerType, colINN, colAB})
            fgBest_.SetColHidden(col, true);
        fgBest_.SetColHidden(colDrop, isRoto());
        // Keys are taken from the default headers. The value column therefore keeps the key FP
        // even when a redraw later titles it "$".
        for (int col = 0; col < columnCount; ++col)
            fgBest_.SetColKey(col, fgBest_.TextMatrix(0, col));
    }
    NeededModule::LoadCounts(fgCounts_);
    NeededModule::FormatCounts(fgCounts_);
    fgCounts_.SetFixedCols(1);
    fgCounts_.AutoSize(0, fgCounts_.Cols() - 1);
}

void BestRemainingPresenter::Redraw_FgBest()
{
    DataCheck::DebugMessage(QStringLiteral("62"));
    // Leaves before loaded_ is set, so a call made while another tab is in front doesn't count as
    // a first draw.
    if (state_.selectedTab != 2)
        return;
    loaded_ = true;
    const HourglassScope hourglass;
    MainModule::PumpEvents();
    grid::RedrawScope off(fgBest_);
    BestColumnSetup();
    NeededModule::UpdateCounts(fgCounts_);
    // Drops the old players and keeps the header; the loop below adds its rows one at a time.
    fgBest_.SetRows(1);
    DataCheck::DebugMessage(QStringLiteral("63"));

    const bool baseball = Edition::IsBaseball();
    // The position decides which player table is read. In football that is its whole effect; in
    // baseball it also goes into the sort.
    const int16_t type = Converters::PlayerTypeFromPosition(position_);
    DataCheck::DebugMessage(QStringLiteral("64"));
    PlayerS& table = PlayerModule::PlayerTable(type);
    InSeasonModule::SetColumnIndexes(table, gStatPeriod);
    // A copy of the global, read right after it is set for this table and period, so a later
    // change to it can't shift the columns halfway through the list.
    const ColumnIndexes columns = gColumnIndexes;
    fgBest_.SetColHidden(colEAV, !DraftModule::IsAuctionDraft());
    fgBest_.SetColHidden(colDrop, isRoto());

    // Two columns are kept apart: rankingCol orders the list and fills the value column, valueCol
    // feeds the Drop figure. They differ for baseball in a roto or auction league, where ranking
    // goes by dollars and Drop stays in points.
    int32_t valueCol = columns.effFP;
    int32_t rankingCol = valueCol;
    IndexVector order;
    if (!baseball) {
        order = table.SortByField(valueCol, false);
    } else {
        if (isRoto() || DraftModule::IsAuctionDraft()) {
            rankingCol = columns.effDollar;
            fgBest_.SetTextMatrix(0, colValue, QStringLiteral("$"));
            fgBest_.SetColFormat(colValue, QStringLiteral("0.00"));
        }
        order = table.SortByFieldByGroup(rankingCol, columns.POS, position_, false);
    }
    const PlayerArray& cells = table.getPlayerArray();
    DataCheck::DebugMessage(QStringLiteral("66"));
    // The list keeps 100 rows beyond the rostered players; a row's figures depend on the rows
    // above it only, so the rows it would cut are not made.
    const size_t kept = size_t(100 + std::max(0, state_.rosteredCount));
    const size_t count = std::min({order.size(), size_t(std::max(0, table.rows())), kept});
    double best = -1000.0;
    for (size_t k = 0; k < count; ++k) {
        const int32_t record = order[k];
        const double own = value(cells, record, valueCol);
        // Holds the highest points among undrafted players so far. It is updated before Drop is
        // written, so the leader gets 0: undrafted 300, drafted 290 and undrafted 280 give 0, 10
        // and 20.
        if (own > best && cellText(cells, record, columns.Drafted).isEmpty())
            best = own;
        const int row = fgBest_.Rows();
        fgBest_.SetRows(row + 1);
        const QString position = cellText(cells, record, columns.POS);
        fgBest_.SetTextMatrix(row, colRK, QString::number(k + 1));
        fgBest_.SetTextMatrix(row, colR, QString::number(k + 1));
        fgBest_.SetTextMatrix(row, colPlayerId, cellText(cells, record, columns.playerId));
        fgBest_.SetTextMatrix(row, colPlayer, cellText(cells, record, columns.PLAYER));
        fgBest_.SetTextMatrix(row, colPos, position);
        fgBest_.SetTextMatrix(row, colEAV, cellText(cells, record, columns.EAVDollar));
        fgBest_.SetTextMatrix(row, colADP, cellText(cells, record, columns.ADP));
        fgBest_.SetTextMatrix(row, colFrozen, cellText(cells, record, columns.Frozen));
        fgBest_.SetTextMatrix(row, colDrafted, cellText(cells, record, columns.Drafted));
        fgBest_.SetTextMatrix(row, colValue, cellText(cells, record, rankingCol));
        fgBest_.SetTextMatrix(row, colPercentile, cellText(cells, record, columns.Percentile));
        fgBest_.SetTextMatrix(row, colPlayerType, QString::number(Converters::PlayerTypeFromPosition(position)));
        fgBest_.SetTextMatrix(row, colDrop, QString::number(best - own));
        // Innings and at-bats are read without cellText, so the check for a missing column has to
        // be made here.
        if (columns.IP >= 0)
            fgBest_.SetTextMatrix(row, colINN, cells.Text(record, columns.IP));
        if (columns.AB >= 0)
            fgBest_.SetTextMatrix(row, colAB, cells.Text(record, columns.AB));
    }
    // 101 is the header row plus the 100 players.
    if (fgBest_.Rows() > 101 + state_.rosteredCount)
        fgBest_.SetRows(101 + state_.rosteredCount);
    DataCheck::DebugMessage(QStringLiteral("67"));
    for (int row = 1; row < fgBest_.Rows(); ++row)
        PlayerModule::FormatPlayerGridRow(fgBest_, QStringLiteral("fgBest"),
                                          int32_t(rt::Val(fgBest_.TextMatrix(row, colPlayerId))), row);
    fgBest_.AutoSize(0, columnCount - 1);
    // Fixed widths come after AutoSize, which would otherwise replace them.
    fgBest_.SetColWidth(colPlayer, baseball ? 1300 : 1600);
    fgBest_.SetColWidth(colEAV, fgRight_.ColWidth(top100EavCol));
    // With no players the range would run from row 1 to row 0, so the bold font is skipped.
    if (fgBest_.Rows() > 1)
        fgBest_.SetCell(grid::CellSetting::FontBold, 1, colPlayer, fgBest_.Rows() - 1, colPlayer, rt::Variant(true));
    addIdpItem();
    DataCheck::DebugMessage(QStringLiteral("68"));
    UpdateGridShowHide(0);
    gCpuTime.EndTime(QStringLiteral("UpdateGridShowHide"));
    DataCheck::DebugMessage(QStringLiteral("69"));
}

// The leading :: is needed, because inside the class this member hides the free function of the
// same name.
void BestRemainingPresenter::UpdateGridShowHide(int32_t playerId)
{
    ::UpdateGridShowHide(fgBest_, QStringLiteral("fgBest"), playerId, state_);
}

// Before the first draw the choice is dropped, not stored. Afterwards it is kept even if another
// tab is in front, and the next redraw uses it.
void BestRemainingPresenter::ChoosePosition(const QString& caption)
{
    if (!loaded_)
        return;
    position_ = caption;
    Redraw_FgBest();
}
