/*
 * Holds the players of all tables in one grid, sorted by EAV$, and narrows it by hiding rows
 * instead of removing them. FillSearchGrid rebuilds everything, while the events for a single
 * player find his row and rewrite just that. The Drafted column is the state they share: it gives
 * the team name and, together with the search text and the Hide Drafted box, decides through
 * applySearchRule whether a row shows. That rule has to run after the row formatting, which can
 * change a row's visibility too.
 */
#include "panes/SearchPresenter.h"

#include "common/DataCheck.h"
#include "common/Edition.h"
#include "draft/GuiHelper.h"
#include "gridui/PercentileColors.h"
#include "league/LeagueInfo.h"
#include "league/TeamClass.h"
#include "panes/PaneSettings.h"
#include "panes/PlayerListGrid.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "players/ColumnIndexes.h"
#include "players/NoBaselineVam.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Parallel to headers below. colDrafted holds the number of the drafting team and colTM the name
// derived from it.
enum Column : int {
    colBlank = 0, colRK, colPlayerId, colPlayer, colPos, colADP, colP, colDollar, colFP, colFP04, colVAM,
    colDrafted, colSort, colEAV, colBye, colPercentile, colProd, colTM, columnCount
};
// These texts also serve as the column keys; the two empty ones stand for colBlank and colDrafted.
constexpr std::array<const char*, columnCount> headers{"",  "RK",   "playerId", "PLAYER", "POS", "ADP",
                                                       "P", "$",    "FP",       "'04 FP", "VAM", "",
                                                       "SORT", "EAV$", "Bye",   "Percentile", "PROD", "TM"};

// The name of the team whose number the drafted marker holds; empty for none.
QString teamName(const QString& marker)
{
    // A marker of "3" gives the name of team 3; one that is no number, or whose team is not found,
    // gives an empty name.
    const std::optional<double> number = rt::ParseNumber(marker);
    if (!number)
        return QString();
    const TeamRef team = League().TeamFromTeamNumber(int16_t(*number));
    return team ? team->name() : QString();
}

// Beside a bold name in the PLAYER column, for its flag picture.
constexpr grid::Twips pictureRoom = 300;

// The "Player Name" the player's table holds, which a fill shows; none for a player no table holds.
std::optional<QString> tableName(int32_t playerId)
{
    // The record starts at -1, so it still reads as not found if the lookup leaves it untouched.
    int32_t type = -1, record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(playerId, type, position, record);
    if (record < 0)
        return std::nullopt;
    const PlayerS& table = PlayerModule::PlayerTable(type);
    const int32_t column = table.ColIndex(QStringLiteral("Player Name"));
    // A table without the column gives an empty name, which differs from no value: the caller
    // would write it into the row.
    return column >= 0 ? table.TextMatrixRawRow(record, column) : QString();
}

}  // namespace

// A change of the Hide Drafted box comes back through the callback to Update and refills the grid.
// The callback holds this presenter's address, and mouse_ refers to fgsearch_, which is declared
// before it.
SearchPresenter::SearchPresenter()
    : mouse_(fgsearch_, {.caption = QStringLiteral("Search"),
                             .idCol = colPlayerId,
                             .posCol = colPos,
                             .pressSelectsWholeRow = true,
                             .cancelHeaderPress = true}),
      hideDrafted_(gSearchHideDrafted, QStringLiteral("SearchHideDrafted"), [this] { Update(); })
{
    fgsearch_.Options().Name = QStringLiteral("fgsearch");
    fgsearch_.Options().SelectionMode = 1;
}

void SearchPresenter::Load()
{
    DataCheck::DebugBox(QStringLiteral("enter frmPaneSearch.Form_Load"));
    // The saved tick and the stripe colour must be there before the fill, which uses both. The box
    // is told that loading is over only after the fill.
    hideDrafted_.Load();
    stripeColor_ = PaneSettings::StripeColor();
    FillSearchGrid();
    DataCheck::DebugBox(QStringLiteral("exit frmPaneSearch.Form_Load"));
    hideDrafted_.Loaded();
}

void SearchPresenter::Update() { FillSearchGrid(); }

// Builds the grid anew: headings and formats, one row per player, then widths, sorting and the
// search text still in force. Formatting and the bold names precede AutoSize because they affect
// the measured widths.
void SearchPresenter::FillSearchGrid()
{
    grid::RedrawScope off(fgsearch_);
    PlayerListGrid::SetupHeadings(fgsearch_, headers);
    fgsearch_.SetColHidden(colEAV, !Edition::IsBaseball());
    // Points are shown only under the "fantasy" system; the column is filled in either case.
    fgsearch_.SetColHidden(colFP, rt::CStr(League().val(QStringLiteral("fantasySystem"))) != QLatin1String("fantasy"));
    for (int col : {colBlank, colPlayer, colPos, colTM})
        fgsearch_.SetColHidden(col, false);
    // Removes the players of the last fill, since rows are appended below.
    fgsearch_.SetRows(1);
    for (int col : {colFP, colFP04, colVAM, colSort})
        fgsearch_.SetColFormat(col, QStringLiteral("#"));
    // Names the value that marks a player without a VAM baseline as the column's "no value".
    fgsearch_.SetColNoValue(colVAM, NoBaselineVam);
    fgsearch_.SetColFormat(colDollar, QStringLiteral("#.##"));
    fgsearch_.SetColFormat(colEAV, QStringLiteral("#.##"));
    for (int col = 0; col < columnCount; ++col)
        fgsearch_.SetColKey(col, fgsearch_.TextMatrix(0, col));

    PlayerListGrid::AppendEveryPlayer(fgsearch_, [&](int row, const PlayerS& table, const ColumnIndexes& columns, int32_t display) {
        // A column the player's table lacks is written as blank, so tables with different columns
        // can share this grid.
        auto copy = [&](int col, int32_t column) {
            fgsearch_.SetTextMatrix(row, col, column >= 0 ? table.TextMatrix(display, column) : QString());
        };
        copy(colPlayerId, columns.playerId);
        copy(colPlayer, columns.PlayerName);
        copy(colPos, columns.POS);
        copy(colDollar, columns.Dollar);
        copy(colPercentile, columns.Percentile);
        copy(colADP, columns.ADP);
        copy(colDrafted, columns.Drafted);
        // Reads back the marker copied just before, so it has to stay below that line.
        fgsearch_.SetTextMatrix(row, colTM, teamName(fgsearch_.TextMatrix(row, colDrafted)));
        if (columns.Bye >= 0)
            copy(colBye, columns.Bye);
        copy(colFP, columns.FP);
        copy(colVAM, columns.VAM);
        copy(colEAV, columns.EAVDollar);
        // The id is taken from the row itself, so the cells must be written first.
        PlayerModule::FormatPlayerGridRow(fgsearch_, QStringLiteral("fgsearch"),
                                          int32_t(rt::Val(fgsearch_.TextMatrix(row, colPlayerId))), row);
    });
    // The names are bold before they are measured.
    if (fgsearch_.Rows() > 1)
        fgsearch_.SetCell(grid::CellSetting::FontBold, 1, colPlayer, fgsearch_.Rows() - 1, colPlayer, rt::Variant(true));
    // The fixed widths that follow override what is measured here. PLAYER keeps its measured width
    // as a minimum: in baseball a longest name of 1300 gives 1600, one of 800 gives the design's
    // 1230.
    fgsearch_.AutoSize(0, columnCount - 1);
    fgsearch_.SetColWidth(colBlank, 40);
    fgsearch_.SetColWidth(colP, 200);
    fgsearch_.SetColWidth(colPos, 400);
    fgsearch_.SetColWidth(colFP, 400);
    // The design's width, or the longest bold name's with room for its flag picture.
    fgsearch_.SetColWidth(colPlayer, std::max<grid::Twips>(Edition::IsBaseball() ? 1230 : 1460,
                                                           fgsearch_.ColWidth(colPlayer) + pictureRoom));
    SortFgSearch();
    // The fill made new rows that know nothing of the text typed earlier, so the rule is applied
    // to them again.
    if (!searchText_.isEmpty())
        applySearchRule();
}

// Numbers the rows after sorting, so RK is the place by EAV$ among all players. Hidden rows are
// counted too, which is why ranks can skip while a search is active. The stripes come last because
// sorting moves the rows.
void SearchPresenter::SortFgSearch()
{
    grid::RedrawScope off(fgsearch_);
    if (fgsearch_.Rows() > 1) {
        fgsearch_.Select(1, colEAV, fgsearch_.Rows() - 1, colEAV);
        fgsearch_.Sort(grid::SortKind::GenericDescending, colEAV);
    }
    for (int row = 1; row < fgsearch_.Rows(); ++row)
        fgsearch_.SetTextMatrix(row, colRK, QString::number(row));
    colorRows();
}

void SearchPresenter::colorRows() { GuiUtility::ColorGridRows(fgsearch_, 2, 1, 1, stripeColor_); }

// Both sides are put in upper case: "rb" finds every RB by position and also a player named
// Corbin. A matching row is still hidden if it has a drafted marker and the box is ticked. The
// stripes are left to the caller.
void SearchPresenter::applySearchRule(int row)
{
    const QString wanted = searchText_.toUpper();
    const bool matches = wanted.isEmpty() || fgsearch_.TextMatrix(row, colPlayer).toUpper().contains(wanted) ||
                         fgsearch_.TextMatrix(row, colPos).toUpper().contains(wanted);
    const bool drafted = !fgsearch_.TextMatrix(row, colDrafted).isEmpty();
    const bool hidden = !matches || (drafted && hideDrafted_.ticked());
    fgsearch_.SetRowHidden(row, hidden);
}

void SearchPresenter::applySearchRule()
{
    grid::RedrawScope off(fgsearch_);
    for (int row = 1; row < fgsearch_.Rows(); ++row)
        applySearchRule(row);
    // Once after the whole pass, not once per row.
    colorRows();
}

void SearchPresenter::SetSearchText(const QString& text)
{
    searchText_ = text;
    applySearchRule();
}

// Goes on after a match, so every row with this id is treated. The rule follows the formatting, to
// have the last word on whether the row shows.
void SearchPresenter::UpdatePlayerColor(int32_t playerId)
{
    for (int row = 1; row < fgsearch_.Rows(); ++row)
        if (int32_t(rt::Val(fgsearch_.TextMatrix(row, colPlayerId))) == playerId) {
            PlayerModule::FormatPlayerInGrid(fgsearch_, QStringLiteral("fgsearch"), playerId);
            applySearchRule(row);
        }
}

void SearchPresenter::reformatPlayer(int32_t playerId)
{
    PlayerModule::FormatPlayerInGrid(fgsearch_, QStringLiteral("fgsearch"), playerId);
    const int row = GuiHelper::FindPlayerRow(fgsearch_, playerId);
    // Row 0 is the heading, so anything below 1 means that the player is not listed.
    if (row >= 1)
        applySearchRule(row);
}

void SearchPresenter::SettingsChangedEvent()
{
    grid::RedrawScope off(fgsearch_);
    FillSearchGrid();
}

void SearchPresenter::LeagueChangedEvent(AppEventClass&) { FillSearchGrid(); }

void SearchPresenter::ProjectionsEditedEvent(AppEventClass& record)
{
    // The edit may be a new name, the user's or that of a player added in a placeholder's row: the
    // row shows the name his table holds now, as a fill would (the formatting writes his position).
    const int row = GuiHelper::FindPlayerRow(fgsearch_, record.playerId);
    // The name is replaced only if a table holds the player and he has a row here; the formatting
    // below runs regardless.
    if (const std::optional<QString> name = tableName(record.playerId); name && row >= 1) {
        fgsearch_.SetTextMatrix(row, colPlayer, *name);
        // The column only grows. A shorter new name keeps the width that the other names may need.
        fgsearch_.SetColWidth(colPlayer,
                              std::max(fgsearch_.ColWidth(colPlayer), fgsearch_.TextWidth(*name, true) + pictureRoom));
    }
    reformatPlayer(record.playerId);
}

void SearchPresenter::PlayerListUpdatedEvent(AppEventClass& record) { reformatPlayer(record.playerId); }

// Updates the one row without sorting again, as a pick does not change the order. Marker and team
// name are written before the rule, which reads the marker to decide whether the row is hidden.
void SearchPresenter::PlayerDraftedEvent(AppEventClass& record)
{
    grid::RedrawScope off(fgsearch_);
    PlayerModule::FormatPlayerInGrid(fgsearch_, QStringLiteral("fgsearch"), record.playerId);
    const int row = GuiHelper::FindPlayerRow(fgsearch_, record.playerId);
    if (row < 1)
        return;
    // The event carries the 0-based team index; the column holds the team number, as the fill writes it.
    const std::optional<double> index = rt::ParseNumber(record.teamNo);
    // An index of "4" is stored as team number "5". A text that is no number is stored unchanged
    // and gets no team name.
    const QString number = index ? QString::number(*index + 1) : record.teamNo;
    fgsearch_.SetTextMatrix(row, colDrafted, number);
    fgsearch_.SetTextMatrix(row, colTM, teamName(number));
    applySearchRule(row);
}

void SearchPresenter::PlayerUnDraftedEvent(AppEventClass& record)
{
    grid::RedrawScope off(fgsearch_);
    PlayerModule::FormatPlayerInGrid(fgsearch_, QStringLiteral("fgsearch"), record.playerId);
    const int row = GuiHelper::FindPlayerRow(fgsearch_, record.playerId);
    if (row < 1)
        return;
    // With the marker gone, the rule below treats the player as available and shows him again if
    // he fits the search text.
    fgsearch_.SetTextMatrix(row, colDrafted, QString());
    fgsearch_.SetTextMatrix(row, colTM, QString());
    // The row formatting only shows a player again while the projections hide drafted players; a
    // strike-through from a pick made before that setting was switched on must not outlive the pick.
    fgsearch_.SetCell(grid::CellSetting::FontStrikethru, row, 0, row, columnCount - 1, rt::Variant(false));
    applySearchRule(row);
}

// Does for all rows at once what an undone pick does for one. Since no marker is left, only the
// search text can still hide a row when the rule runs at the end.
void SearchPresenter::RosterClearedEvent()
{
    grid::RedrawScope off(fgsearch_);
    for (int row = 1; row < fgsearch_.Rows(); ++row) {
        fgsearch_.SetTextMatrix(row, colDrafted, QString());
        fgsearch_.SetTextMatrix(row, colTM, QString());
    }
    // Without players the range would end above its first row.
    if (fgsearch_.Rows() > 1)
        fgsearch_.SetCell(grid::CellSetting::FontStrikethru, 1, 0, fgsearch_.Rows() - 1, columnCount - 1,
                          rt::Variant(false));
    fgsearch_.Select(0, 0);
    applySearchRule();
}
