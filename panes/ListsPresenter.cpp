/*
 * Fills one grid with a row for every player and shows a list by hiding the rows that do not
 * belong to it, so switching lists changes visibility and not membership of the grid. Load, Update
 * and the settings and league events all go through FillListGrid, which appends, formats, filters,
 * sorts and stripes. Draft, projection and flag events instead find the player's row by the id in
 * its playerId cell and rework that row alone. Row visibility is decided in showOrHide from the
 * player tables, the chosen list name and the shared Hide Drafted choice, so those must be current
 * before an event arrives.
 */
#include "panes/ListsPresenter.h"

#include "common/DataCheck.h"
#include "common/Edition.h"
#include "gridui/PercentileColors.h"
#include "league/LeagueInfo.h"
#include "panes/PaneSettings.h"
#include "panes/PlayerListGrid.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "players/ColumnIndexes.h"
#include "players/NoBaselineVam.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

namespace {

// The order must match headers below, since both are indexed by column; columnCount stays last
// because it sizes that array and bounds the column loops.
enum Column : int {
    colBlank = 0, colRK, colPlayerId, colPlayer, colPos, colProd, colP, colDollar, colFP, colFP04, colVAM, colEmpty,
    colSort, colBye, colPercentile, colEAV, colTM, columnCount
};
constexpr std::array<const char*, columnCount> headers{"",   "RK",   "playerId", "PLAYER", "POS",        "PROD",
                                                       "P",  "$",    "FP",       "'04 FP", "VAM",        "",
                                                       "SORT", "Bye", "Percentile", "EAV$", "TM"};

}  // namespace

const std::array<ListsPresenter::ListKind, 6>& ListsPresenter::Lists()
{
    static const std::array<ListKind, 6> lists{{
        {"Wish List", "wishList"},
        {"Avoid", "avoid"},
        {"Injury Prone", "injuryRisk"},
        {"Rookie", "rookie"},
        {"Higher Than Consensus", "higherThanConsensus"},
        {"Less Than Consensus", "lessThanConsensus"},
    }};
    return lists;
}

// The Hide Drafted box is bound to gListHideDrafted itself, the variable showOrHide reads, and its
// refill is Update, so a click after loading reapplies the rule to every row.
ListsPresenter::ListsPresenter()
    : mouse_(fgList_, {.caption = QStringLiteral("Lists"), .idCol = colPlayerId, .posCol = colPos}),
      hideDrafted_(gListHideDrafted, QStringLiteral("ListHideDrafted"), [this] { Update(); })
{
    fgList_.Options().Name = QStringLiteral("fgList");
    fgList_.Options().SelectionMode = 1;
    fgList_.Options().ExplorerBar = 5;
}

void ListsPresenter::Load()
{
    DataCheck::DebugBox(QStringLiteral("enter frmPaneLists.Form_Load"));
    hideDrafted_.Load();
    // Needed before Update, whose fill already stripes the rows with it.
    stripeColor_ = PaneSettings::StripeColor();
    listType_ = QStringLiteral("Wish List");
    Update();
    DataCheck::DebugBox(QStringLiteral("exit frmPaneLists.Form_Load"));
    // Comes last so that a click arriving during the load only records the tick and does not store
    // it or start another fill.
    hideDrafted_.Loaded();
}

void ListsPresenter::Update() { FillListGrid(); }

void ListsPresenter::FillListGrid()
{
    grid::RedrawScope off(fgList_);
    PlayerListGrid::SetupHeadings(fgList_, headers);
    fgList_.SetColKey(colPlayerId, QStringLiteral("playerId"));
    fgList_.SetColKey(colPlayer, QStringLiteral("PLAYER"));
    fgList_.SetColKey(colPos, QStringLiteral("POS"));
    fgList_.SetColHidden(colEAV, !Edition::IsBaseball());
    // Fantasy points are shown only when the league's scoring system is exactly "fantasy".
    fgList_.SetColHidden(colFP, rt::CStr(League().val(QStringLiteral("fantasySystem"))) != QLatin1String("fantasy"));
    for (int col : {colBlank, colPlayer, colPos})
        fgList_.SetColHidden(col, false);
    // Drops the rows of an earlier fill and leaves the heading, so a refill does not append the
    // players twice.
    fgList_.SetRows(1);
    for (int col : {colFP, colFP04, colVAM, colSort})
        fgList_.SetColFormat(col, QStringLiteral("#"));
    fgList_.SetColNoValue(colVAM, NoBaselineVam);
    fgList_.SetColFormat(colDollar, QStringLiteral("#.##"));
    fgList_.SetColFormat(colEAV, QStringLiteral("#.#"));

    PlayerListGrid::AppendEveryPlayer(fgList_, [&](int row, const PlayerS& table, const ColumnIndexes& columns, int32_t display) {
        // A negative source column means the player's table has no such column; the cell is then
        // left blank.
        auto copy = [&](int col, int32_t column) {
            fgList_.SetTextMatrix(row, col, column >= 0 ? table.TextMatrix(display, column) : QString());
        };
        copy(colPlayerId, columns.playerId);
        copy(colPlayer, columns.PlayerName);
        copy(colPos, columns.POS);
        copy(colTM, columns.TM);
        copy(colDollar, columns.Dollar);
        if (columns.Bye >= 0)
            copy(colBye, columns.Bye);
        copy(colPercentile, columns.Percentile);
        copy(colFP, columns.FP);
        copy(colVAM, columns.VAM);
        copy(colEAV, columns.EAVDollar);
        // Read back from the cell just written; later events find the row through the same text.
        const int32_t id = int32_t(rt::Val(fgList_.TextMatrix(row, colPlayerId)));
        PlayerModule::FormatPlayerGridRow(fgList_, QStringLiteral("fglist"), id, row);
        // Runs after the formatting so that the list rule has the last word on whether the row
        // shows.
        UpdatePlayerShowHideByRow(id, row);
    });
    for (int col = 0; col < columnCount; ++col)
        fgList_.SetColKey(col, fgList_.TextMatrix(0, col));
    fgList_.AutoSize(0, columnCount - 1);
    fgList_.SetColWidth(colBlank, 40);
    fgList_.SetColWidth(colP, 200);
    fgList_.SetColWidth(colPlayer, 1830);
    SortfgList();
    if (fgList_.Rows() > 1)
        fgList_.SetCell(grid::CellSetting::FontBold, 1, colPlayer, fgList_.Rows() - 1, colPlayer, rt::Variant(true));
    colorRows(0);
}

void ListsPresenter::SortfgList()
{
    grid::RedrawScope off(fgList_);
    // With only the heading present there is no row 1 to select or sort.
    if (fgList_.Rows() > 1) {
        fgList_.Select(1, colEAV, fgList_.Rows() - 1, colEAV);
        fgList_.Sort(grid::SortKind::GenericDescending, colEAV);
    }
    // Ranks are given after the sort and count hidden rows too: a member in row 17 by EAV$ shows
    // rank 17 even if he is the third one visible.
    for (int row = 1; row < fgList_.Rows(); ++row)
        fgList_.SetTextMatrix(row, colRK, QString::number(row));
    colorRows(1);
}

void ListsPresenter::colorRows(int firstCol) { GuiUtility::ColorGridRows(fgList_, 2, 1, firstCol, stripeColor_); }

bool ListsPresenter::showOrHide(int32_t playerId, int32_t row)
{
    QString position;
    // Stays -1 when the player is not found; he then counts as no member and his row is hidden.
    int32_t record = -1;
    PlayerModule::LocatePlayerRow(playerId, position, record);
    bool member = false, drafted = false;
    if (record >= 0) {
        PlayerS& table = PlayerModule::PlayerTable(PlayerModule::GetPlayerTypeIndex(playerId));
        // A list name that matches no entry leaves member false, which hides every row.
        for (const ListKind& list : Lists())
            if (listType_ == QLatin1String(list.name))
                member = IsMember(table.TextMatrixRawRow(record, table.ColIndex(QLatin1String(list.flagColumn))));
        // Any text that reads as a number counts as drafted, even "0".
        drafted = rt::ParseNumber(table.TextMatrixRawRow(record, table.ColIndex(QStringLiteral("Drafted")))).has_value();
    }
    // Membership comes first: an undrafted non-member is hidden regardless of the box, and a
    // drafted member is hidden only while Hide Drafted is on.
    const bool hidden = !member || (gListHideDrafted && drafted);
    fgList_.SetRowHidden(row, hidden);
    return !hidden;
}

bool ListsPresenter::UpdatePlayerShowHideByRow(int32_t playerId, int32_t row)
{
    const bool shown = showOrHide(playerId, row);
    QString position;
    int32_t record = -1;
    PlayerModule::LocatePlayerRow(playerId, position, record);
    bool wished = false;
    if (record >= 0) {
        const PlayerS& table = PlayerModule::PlayerTable(PlayerModule::GetPlayerTypeIndex(playerId));
        // The bold follows the wish-list flag whichever list is chosen, hence a second lookup
        // separate from the one in showOrHide.
        wished = IsMember(table.TextMatrixRawRow(record, table.ColIndex(QStringLiteral("wishList"))));
    }
    fgList_.SetCell(grid::CellSetting::FontBold, row, colPlayer, rt::Variant(wished));
    fgList_.SetIsSelected(row, false);
    return shown;
}

void ListsPresenter::ChooseList(const QString& name)
{
    // The name must be set before the refill, as showOrHide compares it for each row.
    listType_ = name;
    Update();
}

// Formatting only: the list rule is not applied again here.
void ListsPresenter::UpdatePlayerColor(int32_t playerId)
{
    for (int row = 1; row < fgList_.Rows(); ++row)
        if (int32_t(rt::Val(fgList_.TextMatrix(row, colPlayerId))) == playerId)
            PlayerModule::FormatPlayerGridRow(fgList_, QStringLiteral("fglist"), playerId, row);
}

int ListsPresenter::reformatAndShow(int32_t playerId)
{
    // Formatting can make a row visible again, so showOrHide has to follow it.
    PlayerModule::FormatPlayerInGrid(fgList_, QStringLiteral("fglist"), playerId);
    for (int row = 1; row < fgList_.Rows(); ++row)
        if (int32_t(rt::Val(fgList_.TextMatrix(row, colPlayerId))) == playerId) {
            showOrHide(playerId, row);
            return row;
        }
    return -1;
}

void ListsPresenter::PlayerDraftedEvent(AppEventClass& record) { reformatAndShow(record.playerId); }

void ListsPresenter::PlayerUnDraftedEvent(AppEventClass& record)
{
    // The row formatting only shows a player again while the projections hide drafted players; a
    // strike-through from a pick made before that setting was switched on must not outlive the pick.
    const int row = reformatAndShow(record.playerId);
    if (row >= 1)
        fgList_.SetCell(grid::CellSetting::FontStrikethru, row, 0, row, columnCount - 1, rt::Variant(false));
}

void ListsPresenter::ProjectionsEditedEvent(AppEventClass& record) { reformatAndShow(record.playerId); }

// Beyond what reformatAndShow does, this sets the wish-list bold, clears the row's selection and
// restripes the grid, because a flag change may have shown or hidden the row. Only the first
// matching row is handled, and a player without a row changes nothing.
void ListsPresenter::PlayerListUpdatedEvent(AppEventClass& record)
{
    for (int row = 1; row < fgList_.Rows(); ++row)
        if (int32_t(rt::Val(fgList_.TextMatrix(row, colPlayerId))) == record.playerId) {
            grid::RedrawScope off(fgList_);
            PlayerModule::FormatPlayerInGrid(fgList_, QStringLiteral("fglist"), record.playerId);
            UpdatePlayerShowHideByRow(record.playerId, row);
            colorRows(0);
            return;
        }
}

void ListsPresenter::RosterClearedEvent()
{
    grid::RedrawScope off(fgList_);
    if (fgList_.Rows() > 1)
        fgList_.SetCell(grid::CellSetting::FontStrikethru, 1, 0, fgList_.Rows() - 1, columnCount - 1, rt::Variant(false));
    fgList_.Select(0, 0);
    // Reads the Drafted cells of the player tables, so they must be emptied before this event for
    // drafted members to return.
    for (int row = 1; row < fgList_.Rows(); ++row)
        showOrHide(int32_t(rt::Val(fgList_.TextMatrix(row, colPlayerId))), row);
}

void ListsPresenter::SettingsChangedEvent()
{
    grid::RedrawScope off(fgList_);
    FillListGrid();
}

void ListsPresenter::LeagueChangedEvent(AppEventClass&) { FillListGrid(); }
