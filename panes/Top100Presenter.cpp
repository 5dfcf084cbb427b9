/*
 * Fills and keeps current a ranked list of players in the grid fgRight_, and drives two companion
 * views, best remaining and scoring needs, that are handed the same state_ and grid. A full fill
 * runs through Redraw_FgRight: the tables of all player types are sorted, merged into one order by
 * the sort column's texts and written row by row, then a show/hide pass settles which rows are
 * visible. A pick takes a shorter path that marks and hides one player's row at once, while a
 * finished recalculation schedules a full refill through PumpPace. Load comes first, since it sets
 * up columns and sort kinds; Activate then does the first fill that fits widths and formats rows.
 */
#include "panes/Top100Presenter.h"

#include "common/AppDefaultsClass.h"
#include "common/CpuTime.h"
#include "common/DataCheck.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/PumpPace.h"
#include "draft/DraftLookups.h"
#include "draft/RosterBoardGrid.h"
#include "gridui/PercentileColors.h"
#include "league/Converters.h"
#include "league/DraftMoney.h"
#include "league/LeagueInfo.h"
#include "panes/PaneSettings.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/NoBaselineVam.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "projections/PlayerFlags.h"
#include "shell/MainFormPresenter.h"

#include <algorithm>
#include <array>
#include <utility>

using grid::SortKind;

namespace {

// Positions in fgRight_, also used to choose the text in cellText. A new column goes before
// columnCount, which sizes the grid and bounds the loops, and needs a case in cellText or its
// cells stay blank.
enum Column : int {
    colRK = 0, colPlayerId = 1, colPlayer = 2, colPos = 3, colProd = 4, colADP = 5, colDollar = 6, colEAV = 7,
    colINF = 8, colFP = 9, colDrafted = 10, colSimple = 11, colVAM = 12, colVAM2 = 13, colFrozen = 14, colBye = 15,
    colPercentile = 16, colCDM = 17, colOrder = 18, colSort = 19, colPlayerType = 20, colINN = 21, colAB = 22,
    colFP04 = 23, columnCount = 24
};

// The headings in the order they are written.
struct Heading {
    int column;
    const char* text;
};
// These texts do double duty: Redraw_FgRight copies row 0 into the column keys, and
// MarkPlayerDrafted finds its columns by the keys "playerId" and "drafted". Rewording one of those
// headings would stop picks from being marked. colOrder has no heading here.
constexpr std::array<Heading, 23> headings{{
    {colRK, "RK"}, {colPlayerId, "playerId"}, {colPlayer, "PLAYER"}, {colPos, "POS"}, {colProd, "PROD"},
    {colADP, "ADP"}, {colSimple, "Simple"}, {colEAV, "EAV$"}, {colINF, "INF$"}, {colBye, "Bye"},
    {colPercentile, "Percentile"}, {colCDM, "CDM"}, {colFP04, "'04 FP"}, {colFP, "FP"}, {colDollar, "$"},
    {colFrozen, "Frozen"}, {colVAM, "VAM"}, {colVAM2, "VAM2"}, {colSort, "SORT"}, {colDrafted, "drafted"},
    {colPlayerType, "playerType"}, {colAB, "AB"}, {colINN, "INN"},
}};
// Hidden, yet still part of the row: the drag code, the drafted mark and the player lookups read
// their texts. For colEAV and colINF this is just the starting state, as Redraw_FgRight shows them
// again where the sport or draft type calls for it.
constexpr std::array<int, 18> hiddenColumns{colPlayerId, colProd,    colSimple, colEAV,      colINF, colBye,
                                            colPercentile, colCDM, colFP04,   colSort,     colDollar, colDrafted,
                                            colFrozen,   colVAM2,    colOrder,  colPlayerType, colAB, colINN};

bool isRoto() { return rt::CStr(League().val(QStringLiteral("fantasySystem"))) == QLatin1String("roto"); }

// A cap of 100 or less shows decimals, a larger one whole figures: 100 gives "#.##", 260 gives
// "#". A cap that is not numeric counts as 0 and so takes the decimal format.
QString dollarFormat()
{
    const rt::Variant allowed = League().val(QStringLiteral("DollarsAllowed"));
    const double dollars = rt::IsNumeric(allowed) ? rt::CDbl(allowed) : 0;
    return dollars <= 100 ? QStringLiteral("#.##") : QStringLiteral("#");
}

}  // namespace

Top100Presenter::Top100Presenter()
    : mouse_(fgRight_, {.caption = QStringLiteral("Top 100"),
                        .idCol = colPlayerId,
                        .posCol = colPos,
                        .loadDrag = [this] { return LoadDragGrid(); }}),
      best_(state_, fgRight_), needs_(state_, fgRight_)
{
    fgRight_.Options().Name = QStringLiteral("fgRight");
    fgRight_.Options().SelectionMode = 1;
    fgRight_.AddListener(this);
}

// The refill handed to PumpPace in refillSoon captures this and is registered under this, so it
// has to be dropped before the object goes.
Top100Presenter::~Top100Presenter()
{
    PumpPace::Forget(this);
}

void Top100Presenter::setTitle(const QString& title)
{
    title_ = title;
    if (titleChanged_)
        titleChanged_(title_);
}

// The count widens the baseball list beyond 100 rows in Redraw_FgRight. If the query fails the
// count falls to 0 and the error is logged, so the pane still fills, with at most 100 rows in
// baseball.
void Top100Presenter::readRosteredCount()
{
    try {
        state_.rosteredCount = rt::CLng(GenericDb::QueryValue(
            gLeagueDb, QStringLiteral("select count(*) from ") + Edition::SportCode() + QStringLiteral("Rosters")));
    } catch (const rt::Error& error) {
        state_.rosteredCount = 0;
        Calculations::WriteErrorLog(QStringLiteral("Top 100: rosters count"), error);
    }
}

void Top100Presenter::Load()
{
    DataCheck::DebugMessage(QStringLiteral("30"));
    DataCheck::DebugBox(QStringLiteral("enter frmPaneTop100.Form_Load"));
    state_.passCount = 0;
    // The list is filled again at the pane's first activation, before it is ever drawn: that
    // fill sizes the columns, once, for the rows the user sees.
    columnsSized_ = true;
    grid::RedrawScope off(fgRight_);
    state_.maxListed = Edition::IsBaseball() ? 2000 : 100;
    readRosteredCount();
    state_.stripeColor = PaneSettings::StripeColor();
    // Set before the first fill, because Redraw_Fg looks at the tab to decide which companion view
    // to redraw.
    state_.selectedTab = tabVAM;
    DataCheck::DebugMessage(QStringLiteral("31"));
    ColumnSetup();
    needs_.NeededColumnSetup();
    DataCheck::DebugMessage(QStringLiteral("32"));
    Redraw_Fg();
    // The pane's layout is its window's; the trace keeps its place.
    DataCheck::DebugMessage(QStringLiteral("33"));
    columnsSized_ = false;
    // The sort kinds are set after the fill above; the refill in Activate is the one that orders
    // the rows by them.
    setupSortColumns();
    DataCheck::DebugBox(QStringLiteral("exit frmPaneTop100.Form_Load"));
    DataCheck::DebugMessage(QStringLiteral("35"));
}

// Takes effect once; later activations return at the flag, and from then on the events keep the
// list current.
void Top100Presenter::Activate()
{
    if (activated_)
        return;
    DataCheck::DebugMessage(QStringLiteral("36"));
    readRosteredCount();
    if (Edition::IsBaseball())
        DataCheck::DebugMessage(QStringLiteral("37"));
    // Must be set before Update: formatShownRows does nothing until it is, so the rows of this
    // fill would otherwise stay unformatted.
    activated_ = true;
    Update();
    DataCheck::DebugMessage(QStringLiteral("38"));
}

void Top100Presenter::Update()
{
    grid::RedrawScope off(fgRight_);
    Redraw_Fg();
}

// The main list is refilled whichever tab is chosen, but a companion view only while it is
// showing. The category menu is refreshed before the needs grid is redrawn, the same order as in
// ShowViewForTab.
void Top100Presenter::Redraw_Fg()
{
    DataCheck::DebugMessage(QStringLiteral("30a"));
    Redraw_FgRight();
    if (state_.selectedTab == tabScoringNeeds) {
        DataCheck::DebugMessage(QStringLiteral("30b"));
        needs_.RefreshCategoryMenu();
        DataCheck::DebugMessage(QStringLiteral("30d"));
        needs_.Redraw_FgNeeded();
    } else if (state_.selectedTab == tabBestRemaining) {
        best_.Redraw_FgBest();
    }
    tellButtonsChanged();
}

void Top100Presenter::tellButtonsChanged()
{
    if (buttonsChanged_)
        buttonsChanged_();
}

// A companion view is loaded at its first showing and redrawn at every showing. The main list
// needs no step here, since the events refill it even while another tab is chosen.
void Top100Presenter::ShowViewForTab(int tab)
{
    state_.selectedTab = tab;
    // A view that was not showing missed the picks and recalculations made meanwhile.
    if (tab == tabScoringNeeds) {
        if (!needs_.loaded())
            needs_.LoadNeeded();
        else
            needs_.RefreshCategoryMenu();
        needs_.Redraw_FgNeeded();
    } else if (tab == tabBestRemaining) {
        if (!best_.loaded())
            best_.LoadBest();
        best_.Redraw_FgBest();
    }
    tellButtonsChanged();
}

void Top100Presenter::Form_MouseUp(int button)
{
    // Only the scoring-needs tab in baseball has its own handler here; every other case, the
    // best-remaining tab included, goes to the main list's.
    PanePlayerGrid& visible = state_.selectedTab == tabScoringNeeds && Edition::IsBaseball() ? needs_.mouse() : mouse_;
    visible.BackgroundMouseUp(button);
}

// Works as a pair with RecalcCompletedEvent. With recalculation on, a pick runs pickEvent (flag
// false), then RecalcCompletedEvent (refill asked for, flag true), then this method, which clears
// the flag and returns. With it off the flag is still false and the refill is asked for here.
// Reading and clearing in one step lets one recalculation cancel one call, not the next pick's as
// well.
void Top100Presenter::UpdateBB(int16_t playerType, int32_t)
{
    // With the recalculation on, the list was refilled as it completed after the pick.
    if (std::exchange(refilledAfterPick_, false))
        return;
    PlayerModule::PlayerTable(playerType);
    refillSoon();
    gCpuTime.EndTime(QStringLiteral("Redraw_FgRight"));
}

// Runs at every fill, so it has to leave existing data rows alone: it adds a row only when there
// is none, because the heading row must exist before it can be made fixed.
void Top100Presenter::ColumnSetup()
{
    grid::RedrawScope off(fgRight_);
    fgRight_.SetCols(columnCount);
    fgRight_.SetFixedCols(0);
    if (fgRight_.Rows() < 1)
        fgRight_.SetRows(1);
    fgRight_.SetFixedRows(1);
    for (const Heading& heading : headings)
        fgRight_.SetTextMatrix(0, heading.column, QLatin1String(heading.text));
    for (int column : hiddenColumns)
        fgRight_.SetColHidden(column, true);
}

void Top100Presenter::setupSortColumns()
{
    // A click on a heading sorts by it and shows the arrow.
    fgRight_.Options().ExplorerBar = 5;
    // Descending is the rule, with the best figure on top. ADP is the exception below, since a
    // lower average draft position means an earlier pick, and names and positions get no sort kind
    // at all.
    for (int column = 0; column < columnCount; ++column)
        fgRight_.SetColSort(column, SortKind::NumericDescending);
    fgRight_.SetColSort(colADP, SortKind::NumericAscending);
    fgRight_.SetColSort(colPlayer, SortKind::None);
    fgRight_.SetColSort(colPos, SortKind::None);
    sortColumn_ = colVAM;
}

// Rebuilds the list from the player tables in one go. Each stage leans on the one before: column
// indexes, sources, sort keys, rows, ranks, widths, and last the show/hide pass. Any rt::Error on
// the way leaves just the heading row.
void Top100Presenter::Redraw_FgRight()
{
    grid::RedrawScope off(fgRight_);
    const bool baseball = Edition::IsBaseball();
    try {
        ColumnSetup();
        // In season the title carries the period; before the season baseball gets a fixed title,
        // and other sports keep the title they already have.
        if (League().InSeason() > 0)
            setTitle(QStringLiteral("Top 100 VAM (") + InSeasonModule::GetPeriodName(gStatPeriod) + QLatin1Char(')'));
        else if (baseball)
            setTitle(QStringLiteral("Top 100"));
        // These lines come after ColumnSetup, which has just hidden colEAV and colINF again. FP
        // disappears only in baseball leagues whose system is not "fantasy"; EAV$ shows in
        // baseball and in auction drafts of other sports.
        fgRight_.SetColHidden(colDollar, true);
        fgRight_.SetColHidden(colFP, baseball && rt::CStr(League().val(QStringLiteral("fantasySystem"))) != QLatin1String("fantasy"));
        fgRight_.SetColHidden(colINF, !baseball);
        fgRight_.SetColHidden(colEAV, !baseball && !DraftModule::IsAuctionDraft());
        // The rows are about to hold other players, so the record of who is already formatted
        // starts over; otherwise formatShownRows would skip players whose new row has never been
        // formatted.
        formatted_.clear();

        std::vector<TableCells> tables;
        tables.reserve(size_t(gPlayerTypeCount));
        // One set of texts per player type, kept from fill to fill and started afresh only when
        // the number of types changes.
        if (numberTexts_.size() != size_t(gPlayerTypeCount))
            numberTexts_.assign(size_t(gPlayerTypeCount), NumberTexts(columnCount));
        std::vector<RowSource> sources;
        for (int16_t type = 0; type < gPlayerTypeCount; ++type) {
            PlayerS& table = PlayerModule::PlayerTable(type);
            // gColumnIndexes is shared by all tables, so it has to be set for this table and
            // period before the TableCells below takes it. Swapping the two would read this table
            // through the previous table's columns.
            InSeasonModule::SetColumnIndexes(table, gStatPeriod);
            const TableCells& cells = tables.emplace_back(TableCells{&table.getPlayerArray(), &numberTexts_[size_t(type)],
                                                                     gColumnIndexes, table.ColIndex(QStringLiteral("Bye"))});
            const ColumnIndexes& columns = cells.columns;
            const bool preseason = League().InSeason() <= 0;
            // This key orders the players within one type, and their place in that order becomes
            // colOrder. The order of the whole list comes later, from SortOrder on the shown
            // texts. Sort columns without a case, such as FP, rank within the type by VAM.
            int32_t keyColumn = columns.VAM;
            bool ascending = false;
            switch (sortColumn_) {
            case colADP: keyColumn = columns.ADP; ascending = true; break;
            case colEAV: keyColumn = columns.EAVDollar; break;
            case colINF: keyColumn = columns.INFDollar; break;
            // Before the season the ranking within the type uses effVAM, although the cell shows
            // the text of VAM.
            case colVAM: keyColumn = preseason ? columns.effVAM : columns.VAM; break;
            default: break;
            }
            sortAscending_ = ascending;
            const IndexVector order = table.SortByField(keyColumn, ascending);
            for (size_t k = 0; k < order.size(); ++k)
                sources.push_back({type, order[k], int32_t(k)});
        }
        gCpuTime.EndTime(QStringLiteral("For i = 0 To g_gridsPerSport - 1"));
        // The rows in the order the grid's sort by the sort column's texts gives them, so that
        // each row is filled once, in its place, mostly with the texts it showed before.
        std::vector<QString> keys;
        keys.reserve(sources.size());
        // Keys are pushed in the order of sources, so the indexes that SortOrder returns can be
        // used directly on sources.
        for (const RowSource& source : sources)
            keys.push_back(cellText(sortColumn_, tables[size_t(source.type)], source));
        const std::vector<int> order = grid::GridModel::SortOrder(fgRight_.ColSort(sortColumn_), keys);
        // Baseball keeps the first rows only.
        int listed = int(order.size());
        // The room for rostered players keeps the list full after they are hidden. With 30
        // rostered the list holds 130 rows, so even if all 30 are among them 100 remain. A shorter
        // list is not padded.
        if (baseball && listed > 100 + state_.rosteredCount)
            listed = 100 + state_.rosteredCount;
        // Row 0 holds the headings, so the players take rows 1 to listed; with 130 listed the end
        // passed is 131.
        fgRight_.RefillRows(1, 1 + listed);
        for (size_t k = 0; k < size_t(listed); ++k) {
            const RowSource& source = sources[size_t(order[k])];
            fillRow(1 + int(k), tables[size_t(source.type)], source);
        }
        for (int column = 0; column < columnCount; ++column)
            fgRight_.SetColKey(column, fgRight_.TextMatrix(0, column));
        // The sort column selected, as the grid's own sort leaves it.
        if (fgRight_.Rows() > 1)
            fgRight_.Select(1, sortColumn_, fgRight_.Rows() - 1, sortColumn_);
        // Names show in bold, and the fit measures them so, shown or hidden. A row's styles are
        // kept in column order: styled from left to right, none moves.
        if (fgRight_.Rows() > 1)
            for (int bold : {colRK, colPlayer, colPos, colFP})
                fgRight_.SetCell(grid::CellSetting::FontBold, 1, bold, fgRight_.Rows() - 1, bold, rt::Variant(true));
        if (!baseball)
            for (int row = 1; row < fgRight_.Rows(); ++row)
                PlayerModule::SetPositionCellColor(fgRight_, row, colPos);
        // Ranks only: the show/hide pass colours the rows it shows.
        renumberRanks();
        // Widths are fitted at the first fill after activation and after a settings or league
        // change. An ordinary refill skips this, so the columns do not jump with every pick.
        if (!columnsSized_) {
            fitColumns();
            columnsSized_ = true;
        }
        applyColumnLayout();
        // An id of 0 stands for no single player here. The pass also formats the rows left
        // showing, which is why it follows the fill and the ranks.
        UpdateGridShowHide(0);
        gCpuTime.EndTime(QStringLiteral("UpdateGridShowHide"));
    } catch (const rt::Error& error) {
        // A table without one of the columns: the list stays empty rather than half filled.
        DataCheck::DebugMessage(QStringLiteral("40"));
        fgRight_.SetRows(1);
        Calculations::WriteErrorLog(QStringLiteral("Top 100: fill"), error);
    }
}

// Hands out stored texts by reference. counts_[i] holds the text of i, and the list grows on
// demand: asking for 3 when it is empty adds "0" to "3". Negative numbers share one member, so the
// next negative call overwrites the text returned before.
const QString& Top100Presenter::countText(int count)
{
    if (count < 0) {
        negativeCount_ = QString::number(count);
        return negativeCount_;
    }
    while (counts_.size() <= size_t(count))
        counts_.push_back(QString::number(counts_.size()));
    return counts_[size_t(count)];
}

// Gives the text for one grid column of one player, for the sort keys as well as the cells, so the
// order always agrees with what is shown. It returns a reference, which is why the empty and "-1"
// texts are static.
const QString& Top100Presenter::cellText(int column, const TableCells& table, const RowSource& source)
{
    static const QString none;
    static const QString noStat = QStringLiteral("-1");
    const PlayerArray& cells = *table.cells;
    const ColumnIndexes& columns = table.columns;
    const int32_t record = source.record;
    const auto cell = [&](int32_t cellColumn) -> const QString& {
        // A negative index means the table lacks the column; the cell is then blank instead of a
        // read outside the table.
        return cellColumn >= 0 ? table.texts->Text(cells, record, cellColumn, column) : none;
    };
    switch (column) {
    case colPlayerId: return cell(columns.playerId);
    case colOrder: return countText(source.order + 1);
    case colPos: return cell(columns.POS);
    case colVAM:
    case colVAM2: return cell(columns.VAM);
    case colDollar: return cell(columns.Dollar);
    case colPlayer: return cell(columns.PLAYER);
    case colADP: return cell(columns.ADP);
    case colPercentile: return cell(columns.Percentile);
    case colCDM: return cell(columns.CDM);
    case colFP: return cell(columns.FP);
    case colEAV: return cell(columns.EAVDollar);
    case colINF: return cell(columns.INFDollar);
    case colPlayerType: return countText(Converters::PlayerTypeFromPosition(cell(columns.POS)));
    // AB and INN differ from the other columns: where the table lacks them the cell reads "-1",
    // not blank.
    case colAB: return columns.AB >= 0 ? cell(columns.AB) : noStat;
    case colINN: return columns.IP >= 0 ? cell(columns.IP) : noStat;
    case colBye: return !Edition::IsBaseball() && table.byeCol >= 0 ? cell(table.byeCol) : none;
    case colSimple: return cell(columns.Simple);
    // Columns without a case, such as RK and drafted, are blanked at each fill. The ranks are
    // written afterwards by renumberRanks and the drafted mark by MarkPlayerDrafted.
    default: return none;
    }
}

void Top100Presenter::fillRow(int row, const TableCells& table, const RowSource& source)
{
    // Every cell, empty ones too: the row holds the texts of the last fill.
    for (int column = 0; column < columnCount; ++column)
        if (column != colVAM2)
            fgRight_.SetTextMatrix(row, column, cellText(column, table, source));
    // VAM2 repeats VAM, so it is left out of the loop and copied once the VAM cell has its new
    // text.
    fgRight_.CopyCell(row, colVAM, colVAM2);
}

void Top100Presenter::fitColumns()
{
    fgRight_.AutoSize(0, columnCount - 1);
    // The fit measures a name alone; the flag in front of it takes room too.
    fgRight_.SetColWidth(colPlayer, fgRight_.ColWidth(colPlayer) + PlayerFlags::pictureRoom);
}

// Repeated at every fill, but mostly it can only widen: with a minimum of 480 a fitted width of
// 430 becomes 480 and one of 610 stays. RK and POS are the exceptions, with one fixed width
// whatever their content.
void Top100Presenter::applyColumnLayout()
{
    // The number columns keep their fitted width where the fixed one would cut their figures.
    auto atLeast = [this](int column, grid::Twips width) {
        fgRight_.SetColWidth(column, std::max(width, fgRight_.ColWidth(column)));
    };
    atLeast(colADP, 480);
    fgRight_.SetColWidth(colRK, 330);
    fgRight_.SetColWidth(colPos, 420);
    atLeast(colPlayer, Edition::IsBaseball() ? (isRoto() ? 1230 : 1080) : 1495);
    for (int column : {colVAM, colVAM2, colINF})
        atLeast(column, 480);
    atLeast(colEAV, 500);
    fgRight_.SetColFormat(colFP04, QStringLiteral("#"));
    fgRight_.SetColFormat(colFP, QStringLiteral("#"));
    fgRight_.SetColFormat(colVAM, QStringLiteral("#.#"));
    fgRight_.SetColFormat(colVAM2, QStringLiteral("#.#"));
    fgRight_.SetColNoValue(colVAM, NoBaselineVam);
    fgRight_.SetColNoValue(colVAM2, NoBaselineVam);
    fgRight_.SetColFormat(colSort, QStringLiteral("#"));
    fgRight_.SetColFormat(colCDM, QStringLiteral("#.#"));
    fgRight_.SetColFormat(colDollar, dollarFormat());
    fgRight_.SetColFormat(colEAV, QStringLiteral("#.#"));
    fgRight_.SetColFormat(colINF, QStringLiteral("#.#"));
}

void Top100Presenter::colorRows() { GuiUtility::ColorGridRows(fgRight_, 2, 1, 0, state_.stripeColor); }

// No pending window events run here, nor does the hourglass show: a sort runs inside a pick's
// event handlers, and a handler of another event let in at this point would work on a list half
// renumbered.
void Top100Presenter::renumberRanks()
{
    const bool unranked = sortColumn_ == colRK || sortColumn_ == colPlayer || sortColumn_ == colPos;
    if (!Edition::IsBaseball()) {
        // A list sorted by rank, name or position has no ranking to show, so outside baseball the
        // cells stay as they are.
        if (unranked)
            return;
        // Outside baseball the rank is the row number, hidden rows counted: with row 2 hidden the
        // visible ranks read 1, 3, 4.
        for (int row = 1; row < fgRight_.Rows(); ++row)
            fgRight_.SetTextMatrix(row, colRK, countText(row));
        return;
    }
    // Baseball counts visible rows only: with row 2 hidden the visible ranks read 1, 2, 3. Hidden
    // rows keep their old text, and an unranked sort blanks the visible ones.
    int rank = 0;
    for (int row = 1; row < fgRight_.Rows(); ++row) {
        if (fgRight_.RowHidden(row))
            continue;
        fgRight_.SetTextMatrix(row, colRK, unranked ? QString() : countText(++rank));
    }
}

// A new sort column needs a full refill, not just a reordering: the baseball list holds the top
// rows by the old column, and the leaders by ADP may not be among the top by VAM. sortColumn_ is
// set first because the refill reads it. A second click on the same column skips the refill.
void Top100Presenter::BeforeSort(int col, int& order)
{
    if (col != sortColumn_) {
        sortColumn_ = col;
        Redraw_FgRight();
    }
    order = col == colPlayer || col == colPos || col == colADP ? 1 : 2;
}

// The grid's sort moves whole rows with their old ranks, so the numbers have to be written again
// from the top.
void Top100Presenter::AfterSort(int, int) { renumberRanks(); }

// The leading :: reaches the free function of the same name; without it this method would be the
// one found. Formatting follows, since the pass may bring up rows that were hidden at the fill.
void Top100Presenter::UpdateGridShowHide(int32_t playerId, bool fullPass)
{
    ::UpdateGridShowHide(fgRight_, QStringLiteral("fgRight"), playerId, state_, fullPass);
    formatShownRows();
}

// Formats a row when it first shows, not at the fill, so hidden rows cost nothing. formatted_
// holds the ids done since the last fill, which makes repeated calls after each pick cheap.
void Top100Presenter::formatShownRows()
{
    if (!activated_)
        return;
    grid::RedrawScope off(fgRight_);
    for (int row = fgRight_.NextShownRow(1); row >= 0; row = fgRight_.NextShownRow(row + 1)) {
        const int32_t playerId = rt::CLng(rt::Variant(fgRight_.TextMatrix(row, colPlayerId)));
        if (formatted_.contains(playerId))
            continue;
        formatted_.insert(playerId);
        PlayerModule::FormatPlayerGridRow(fgRight_, QStringLiteral("fgRight"), playerId, row);
        // The formatting hides a row by the table's drafted mark; the show/hide pass decided.
        fgRight_.SetRowHidden(row, false);
    }
}

void Top100Presenter::MarkPlayerDrafted(grid::GridModel& grid, int32_t playerId, bool drafted)
{
    // An empty first key means the view's grid has not been filled yet. It is drawn first, because
    // the columns are looked up by key just below.
    if (&grid == &needs_.fgNeeded() && grid.ColKey(0).isEmpty())
        needs_.Redraw_FgNeeded();
    else if (&grid == &best_.fgBest() && grid.ColKey(0).isEmpty())
        best_.Redraw_FgBest();
    const int idCol = grid.ColIndex(QStringLiteral("playerId"));
    const int draftedCol = grid.ColIndex(QStringLiteral("drafted"));
    if (idCol < 0 || draftedCol < 0)
        return;
    grid.SetRedraw(grid::RedrawMode::Off);
    const QString idText = QString::number(playerId);
    // The search goes on after a match, so a player listed in several rows is marked in each of
    // them.
    for (int row = grid.FindRow(idText, 1, idCol); row >= 0; row = grid.FindRow(idText, row + 1, idCol)) {
        // Only the first 100 rows are hidden or shown directly. A player in row 40 vanishes at
        // once; one in row 140 just gets the mark, and the show/hide pass decides whether his row
        // is visible.
        if (row <= 100)
            grid.SetRowHidden(row, drafted);
        grid.SetTextMatrix(row, draftedCol, drafted ? QStringLiteral("-1") : QStringLiteral("0"));
    }
}

bool Top100Presenter::LoadDragGrid()
{
    if (!gMainForm)
        return false;
    const int row = fgRight_.MouseRow();
    // The heading row and a pointer outside the rows start no drag.
    if (row <= 0 || row >= fgRight_.Rows())
        return false;
    LoadDragRow(gMainForm->floatingLbl(), row);
    return true;
}

// Translates a list row into the draft board's field layout, in row 0 of the drag grid.
void Top100Presenter::LoadDragRow(grid::GridModel& drag, int row)
{
    if (drag.Rows() < 1)
        drag.SetRows(1);
    using namespace DraftModule;
    // All fields are emptied first, because only some are copied below and the rest would keep the
    // previously dragged player's values.
    for (int field = 0; field < kFieldsPerTeam; ++field)
        drag.SetTextMatrix(0, field, QString());
    const struct {
        int field;
        int column;
    } copied[] = {{fieldId, colPlayerId}, {fieldPlayer, colPlayer}, {fieldPos, colPos}, {fieldEAV, colEAV},
                  {fieldFP, colFP},       {fieldVAM, colVAM},       {fieldBye, colBye}, {fieldCDM, colCDM},
                  {fieldDollar, colDollar}, {fieldType, colPlayerType}};
    for (const auto& pair : copied)
        drag.SetTextMatrix(0, pair.field, fgRight_.TextMatrix(row, pair.column));
    const int16_t type = int16_t(rt::Val(fgRight_.TextMatrix(row, colPlayerType)));
    const int32_t id = int32_t(rt::Val(fgRight_.TextMatrix(row, colPlayerId)));
    // The board needs the player's row in his type's table, found by type and id. A negative
    // result is stored as 0.
    drag.SetTextMatrix(0, fieldRow, QString::number(std::max(0, PlayerDataRowFromId(type, id))));
    drag.AutoSize(0, kFieldsPerTeam - 1);
}

// Goes past formatted_ on purpose: the player may have been formatted since the last fill, and his
// new colour must show all the same. The first matching row ends the search.
void Top100Presenter::UpdatePlayerColor(int32_t playerId)
{
    const QString idText = QString::number(playerId);
    for (int row = 1; row < fgRight_.Rows(); ++row)
        if (fgRight_.TextMatrix(row, colPlayerId) == idText) {
            PlayerModule::FormatPlayerGridRow(fgRight_, QStringLiteral("fgRight"), playerId, row);
            return;
        }
}

// Hides or shows the player without touching his drafted mark, and like MarkPlayerDrafted only
// within the first 100 rows. A row shown again may never have been formatted, and the stripes
// shift when a row goes or comes, hence the two calls at the end.
void Top100Presenter::setRowHiddenByPlayerId(int32_t playerId, bool hide)
{
    grid::RedrawScope off(fgRight_);
    for (int row = 1; row < fgRight_.Rows(); ++row)
        if (rt::CLng(rt::Variant(fgRight_.TextMatrix(row, colPlayerId))) == playerId) {
            if (row <= 100)
                fgRight_.SetRowHidden(row, hide);
            break;
        }
    formatShownRows();
    colorRows();
}

void Top100Presenter::pickEvent(int32_t playerId, bool drafted)
{
    // Showing a row again needs the full pass, so the display limit holds.
    const bool fullPass = !drafted;
    // Clears what an earlier recalculation may have left, so that UpdateBB skips its refill only
    // for a recalculation that follows this pick.
    refilledAfterPick_ = false;
    grid::RedrawScope off(fgRight_);
    MarkPlayerDrafted(fgRight_, playerId, drafted);
    UpdateGridShowHide(playerId, fullPass);
    if (Edition::IsBaseball()) {
        grid::RedrawScope needsOff(needs_.fgNeeded());
        MarkPlayerDrafted(needs_.fgNeeded(), playerId, drafted);
        needs_.UpdateGridShowHide(playerId, fullPass);
    }
}

// Formats the player where he stands; the list is neither refilled nor sorted again here.
void Top100Presenter::formatPlayerRows(int32_t playerId)
{
    PlayerModule::FormatPlayerInGrid(fgRight_, QStringLiteral("fgRight"), playerId);
    if (Edition::IsBaseball())
        PlayerModule::FormatPlayerInGrid(needs_.fgNeeded(), QStringLiteral("fgNeeded"), playerId);
}

void Top100Presenter::RecalcCompletedEvent(AppEventClass&)
{
    refillSoon();
    refilledAfterPick_ = true;
}

void Top100Presenter::refillSoon()
{
    // During a mock draft the refill follows the picks at the pace the windows paint, not after each.
    PumpPace::Refresh(this, [this] {
        grid::RedrawScope off(fgRight_);
        // The fresh count from the database replaces the running one that the pick events adjust
        // by one.
        readRosteredCount();
        // The list's own pass comes with its refill.
        if (!Edition::IsBaseball() && best_.loaded())
            best_.UpdateGridShowHide(0);
        Redraw_Fg();
    });
}

void Top100Presenter::SettingsChangedEvent()
{
    columnsSized_ = false;
    Update();
}

// The count is read before Update because the refill uses it to limit the baseball list, and the
// new league has its own rosters.
void Top100Presenter::LeagueChangedEvent(AppEventClass&)
{
    readRosteredCount();
    columnsSized_ = false;
    Update();
}

void Top100Presenter::PlayerFrozenEvent(AppEventClass& record)
{
    --state_.rosteredCount;
    setRowHiddenByPlayerId(record.playerId, true);
}

void Top100Presenter::PlayerUnFrozenEvent(AppEventClass& record)
{
    ++state_.rosteredCount;
    setRowHiddenByPlayerId(record.playerId, false);
}

void Top100Presenter::RosterClearedEvent()
{
    state_.rosteredCount = 0;
    if (Edition::IsBaseball())
        return;
    grid::RedrawScope off(fgRight_);
    for (int row = 1; row < fgRight_.Rows(); ++row) {
        fgRight_.SetTextMatrix(row, colDrafted, QStringLiteral("-1"));
        fgRight_.SetRowHidden(row, false);
    }
    // Every row has just been shown, including those hidden since the fill and so never formatted.
    formatShownRows();
    colorRows();
}

void Top100Presenter::PlayerDraftedEvent(AppEventClass& record)
{
    // Raised before pickEvent, whose show/hide pass is given state_ with this count in it.
    ++state_.rosteredCount;
    pickEvent(record.playerId, true);
    if (state_.selectedTab == tabBestRemaining)
        best_.Redraw_FgBest();
}

void Top100Presenter::PlayerUnDraftedEvent(AppEventClass& record)
{
    --state_.rosteredCount;
    pickEvent(record.playerId, false);
}

void Top100Presenter::ProjectionsEditedEvent(AppEventClass& record) { formatPlayerRows(record.playerId); }

void Top100Presenter::PlayerListUpdatedEvent(AppEventClass& record) { ProjectionsEditedEvent(record); }

void Top100Presenter::InSeasonChangedEvent(AppEventClass&)
{
    // The refill in Update sets the title again in season and in baseball, so this text lasts only
    // for other sports before the season.
    setTitle((Edition::IsBaseball() ? QStringLiteral("Top 100") : QStringLiteral("Top 100 VAM (Vam is Recommended Sort)")) +
             QStringLiteral(" (") + InSeasonModule::GetPeriodName(gStatPeriod) + QLatin1Char(')'));
    Update();
}

void Top100Presenter::FilterChangedEvent() { Update(); }
