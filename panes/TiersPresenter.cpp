/*
 * Keeps four grids for the draft: the next best players of each position, a summary by tier, the
 * teams' money and open places, and the position counts. Load builds them in an order where the
 * row labels come before the data, since a position finds its row by label. Afterwards events keep
 * them current: most lead to RefreshForPosition, while a pick may refresh just the rows it
 * touches. A position text is turned into a player type, which selects the player table and the
 * tier figures. A change of league or settings closes the window instead of refreshing it.
 */
#include "panes/TiersPresenter.h"

#include "common/Edition.h"
#include "common/Shared.h"
#include "draft/DraftLookups.h"
#include "draft/RosterBoardGrid.h"
#include "draft/TeamBudgets.h"
#include "gridui/PercentileColors.h"
#include "league/Converters.h"
#include "league/DraftMoney.h"
#include "league/LeagueInfo.h"
#include "league/TeamClass.h"
#include "panes/NeededModule.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "valuation/Calculations.h"

#include <array>

// Does not own the window. close() and the destructor reset it, each only while it still points to
// their own object.
TiersPresenter* gTiers = nullptr;

namespace {

// Each group takes three columns for player, value and drop. Group g starts at column 3 * g + 1,
// after the label column, so five groups need 16 columns.
constexpr int groupCount = 5;
// Cell data of a place without a player, where a filled place has the player's id.
constexpr int noPlayer = -100;
constexpr grid::OleColor headerBack = grid::Rgb(0, 128, 128);
constexpr grid::OleColor headerText = grid::Rgb(255, 255, 153);
constexpr grid::OleColor labelBack = grid::Rgb(255, 153, 0);
constexpr grid::OleColor paleYellow = grid::Rgb(255, 255, 153);
constexpr grid::OleColor paleOrange = grid::Rgb(255, 204, 153);

// The order is the row order of the grid. The texts are also looked up again as labels and handed
// to the player table as position groups, so they have to match its positions.
const std::vector<QString>& bestRowPositions()
{
    static const std::vector<QString> football{"RB", "QB", "WR", "TE", "K", "D", "IDP"};
    static const std::vector<QString> baseball{"1B", "2B", "SS", "3B", "C", "OF", "DH", "P", "RP"};
    return Edition::IsBaseball() ? baseball : football;
}

bool isRoto() { return rt::CStr(League().val(QStringLiteral("fantasySystem"))) == QLatin1String("roto"); }

// Accepts "True" in any case and every number but zero: "-1" is true, while "0" and an empty text
// are not.
bool readsTrue(const QString& text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    const std::optional<double> number = rt::ParseNumber(text);
    return number && *number != 0;
}

// Colours the heading row, and makes both that row and the whole first column bold. The bold range
// uses the present number of rows, so a grid should have its rows before this is called.
void styleHeader(grid::GridModel& grid)
{
    const int lastCol = grid.Cols() - 1;
    grid.SetCell(grid::CellSetting::BackColor, 0, 0, 0, lastCol, rt::Variant(int32_t(headerBack)));
    grid.SetCell(grid::CellSetting::ForeColor, 0, 0, 0, lastCol, rt::Variant(int32_t(headerText)));
    grid.SetCell(grid::CellSetting::FontBold, 0, 0, 0, lastCol, rt::Variant(true));
    grid.SetCell(grid::CellSetting::FontBold, 0, 0, grid.Rows() - 1, 0, rt::Variant(true));
    grid.Options().BorderStyle = 0;
}

// Leaves the heading row alone; a grid with nothing but headings is skipped because its range
// would be reversed.
void fill(grid::GridModel& grid, int col, grid::OleColor colour)
{
    if (grid.Rows() > 1)
        grid.SetCell(grid::CellSetting::BackColor, 1, col, grid.Rows() - 1, col, rt::Variant(int32_t(colour)));
}

}  // namespace

// fgRem_ has no id column, as one row holds several players. The mouse handling therefore takes
// the id from the cell data that UpdateBestRemaining stores.
TiersPresenter::TiersPresenter()
    : mouse_(fgRem_, {.caption = QStringLiteral("Draft Advisor"), .idFromCellData = true})
{
    fgRem_.Options().Name = QStringLiteral("fgRem");
    fgTier_.Options().Name = QStringLiteral("fgTier");
    fgTeams_.Options().Name = QStringLiteral("fgTeams");
    fgCounts_.Options().Name = QStringLiteral("fgCounts");
}

TiersPresenter::~TiersPresenter()
{
    // Another window may have taken the pointer meanwhile; that one must stay registered.
    if (gTiers == this)
        gTiers = nullptr;
}

// Team budgets are computed first because the team grid shows amounts that depend on them. The
// best-player rows get their labels before refreshPositions, which searches for them, and their
// colours once the rows exist.
void TiersPresenter::Load()
{
    DraftModule::UpdateAllTeamBudgets();
    setupTierGrid();
    NeededModule::LoadCounts(fgCounts_);
    {
        grid::RedrawScope off(fgRem_);
        fgRem_.SetCols(1 + 3 * groupCount);
        fgRem_.SetRows(1);
        fgRem_.SetFixedRows(1);
        fgRem_.SetFixedCols(0);
        fgRem_.SetTextMatrix(0, 0, QStringLiteral("Top"));
        // The drop column of the first group. The first player is the one the drops are measured
        // from, so it would read 0 in every row.
        fgRem_.SetColHidden(3, true);
    }
    setupBestRows();
    refreshPositions(Edition::IsBaseball() ? QStringLiteral("1B") : QStringLiteral("QB"));
    setupTeamHeader();
    formatBestGrid();
    styleHeader(fgTier_);
    NeededModule::FormatCounts(fgCounts_);
    for (grid::GridModel* grid : {&fgRem_, &fgTier_, &fgTeams_}) {
        grid->SetFixedCols(1);
        grid->AutoSize(0, grid->Cols() - 1);
    }
    NeededModule::UpdateCounts(fgCounts_);
    RebuildTeamGrid();
}

// Labels only; the position at index 0 lands in row 1, below the heading.
void TiersPresenter::setupBestRows()
{
    grid::RedrawScope off(fgRem_);
    const std::vector<QString>& positions = bestRowPositions();
    fgRem_.SetRows(int(positions.size()) + 1);
    for (size_t i = 0; i < positions.size(); ++i)
        fgRem_.SetTextMatrix(int(i) + 1, 0, positions[i]);
}

void TiersPresenter::formatBestGrid()
{
    grid::RedrawScope off(fgRem_);
    const QString valueHeading = isRoto() ? QStringLiteral("EAV$") : QStringLiteral("FP");
    // Headings and formats repeat for each group, and the alternating colours keep neighbouring
    // groups apart.
    for (int g = 0; g < groupCount; ++g) {
        fgRem_.SetTextMatrix(0, 3 * g + 1, QStringLiteral("Next Best"));
        fgRem_.SetTextMatrix(0, 3 * g + 2, valueHeading);
        fgRem_.SetTextMatrix(0, 3 * g + 3, QStringLiteral("Drop"));
        fgRem_.SetColFormat(3 * g + 2, QStringLiteral("0"));
        // A drop is zero or less: in brackets, without the minus sign "(0)" alone would put before them.
        fgRem_.SetColFormat(3 * g + 3, QStringLiteral("0;(0)"));
        for (int col = 3 * g + 1; col <= 3 * g + 3; ++col)
            fill(fgRem_, col, g % 2 == 0 ? paleYellow : paleOrange);
    }
    // Replaces the "Next Best" that the loop gave the first group, so this must follow it.
    fgRem_.SetTextMatrix(0, 1, QStringLiteral("Player"));
    fill(fgRem_, 0, labelBack);
    styleHeader(fgRem_);
}

// One heading row and six tiers, in six columns. The selectable positions are set up here too, and
// the first is chosen at once, so the grid has figures from the start.
void TiersPresenter::setupTierGrid()
{
    grid::RedrawScope off(fgTier_);
    fgTier_.SetRows(7);
    fgTier_.SetCols(6);
    fgTier_.SetFixedRows(1);
    fgTier_.SetFixedCols(1);
    const QString average = isRoto() ? QStringLiteral("Avg EAV$") : QStringLiteral("Avg FP");
    const std::array<QString, 6> headings{QStringLiteral("Tier"), QString(), QStringLiteral("Selected"),
                                          QStringLiteral("Remaining"), average, QStringLiteral("Avg VAM")};
    for (int col = 0; col < 6; ++col)
        fgTier_.SetTextMatrix(0, col, headings[size_t(col)]);
    items_.clear();
    if (Edition::IsBaseball()) {
        // One position stands for its whole player type here, since UpdateTiers needs the key only
        // to find the type.
        items_ = {{"P", "Select Position: Pitchers"}, {"SS", "Select Position: Hitters"}};
    } else {
        for (const char* key : {"RB", "QB", "WR", "TE", "K"})
            items_.push_back({QLatin1String(key), QStringLiteral("Select Position: ") + QLatin1String(key)});
        items_.push_back({QStringLiteral("D"), QStringLiteral("Select Position: Team D")});
        items_.push_back({QStringLiteral("IDP"), QStringLiteral("Select Position: IDP")});
    }
    // Needs items_ filled; with an empty list the call would return without doing anything.
    ChoosePosition(0);
    for (int tier = 1; tier <= 6; ++tier) {
        fgTier_.SetTextMatrix(tier, 0, QStringLiteral("Tier ") + QString::number(tier));
        fgTier_.SetCell(grid::CellSetting::BackColor, tier, 0, tier, 5,
                        rt::Variant(int32_t(GuiUtility::TierColor(int16_t(tier)))));
    }
    fgTier_.AutoSize(0, 5);
}

// Empty while no item is chosen or the index lies outside the list.
QString TiersPresenter::GetSelectedPosition() const
{
    return checked_ >= 0 && checked_ < int(items_.size()) ? items_[size_t(checked_)].key : QString();
}

void TiersPresenter::ChoosePosition(int item)
{
    if (item < 0 || item >= int(items_.size()))
        return;
    // Has to be set before UpdateTiers, which compares the position it gets with the selected one
    // and returns if their types differ.
    checked_ = item;
    caption_ = items_[size_t(item)].caption;
    const QString key = items_[size_t(item)].key;
    UpdateTiers(key);
    if (Edition::IsBaseball())
        fgTier_.SetTextMatrix(0, 1, caption_.contains(QLatin1String("Pitchers")) ? QStringLiteral("Pitchers")
                                                                                 : QStringLiteral("Hitters"));
    else
        fgTier_.SetTextMatrix(0, 1, key);
    fgTier_.AutoSize(0, 5);
}

// Baseball looks for the exact label and shows a message if there is none. Football compares
// player types instead, so a position without a label of its own finds the first row that shares
// its type, and a miss is silent. Callers must check for -1.
int TiersPresenter::FindPositionRow(const QString& position) const
{
    if (Edition::IsBaseball()) {
        for (int row = 1; row < fgRem_.Rows(); ++row)
            if (fgRem_.TextMatrix(row, 0) == position)
                return row;
        Shared::ShowMessage(QStringLiteral("Position ") + position + QStringLiteral(" not found when updating draft advisor"), 0);
        return -1;
    }
    const int16_t type = Converters::PlayerTypeFromPosition(position);
    for (int row = 1; row < fgRem_.Rows(); ++row)
        if (Converters::PlayerTypeFromPosition(fgRem_.TextMatrix(row, 0)) == type)
            return row;
    return -1;
}

// Fills one row with up to five available players, best value first. The table is sorted by value,
// drafted and frozen players are passed over, and the places left at the end are blanked.
void TiersPresenter::UpdateBestRemaining(const QString& position)
{
    const int16_t type = Converters::PlayerTypeFromPosition(position);
    PlayerS& table = PlayerModule::PlayerTable(type);
    // Fills gColumnIndexes for this table. It must precede the choice of valueCol, which reads the
    // global.
    InSeasonModule::SetColumnIndexes(table, gStatPeriod);
    const int32_t frozenCol = table.ColIndex(QStringLiteral("Frozen"));
    const int32_t draftedCol = table.ColIndex(QStringLiteral("Drafted"));
    const int32_t posCol = table.ColIndex(QStringLiteral("POS"));
    const int32_t playerCol = table.ColIndex(QStringLiteral("PLAYER"));
    const int32_t idCol = table.ColIndex(QStringLiteral("playerId"));
    const int32_t valueCol = isRoto() ? gColumnIndexes.EAVDollar : gColumnIndexes.effFP;
    const int row = FindPositionRow(position);
    if (row < 0)
        return;
    const QString label = fgRem_.TextMatrix(row, 0);
    // The IDP row draws on every player of its table; the other rows only on those of their own
    // position.
    const IndexVector candidates = label == QLatin1String("IDP") ? table.SortByField(valueCol, false)
                                                                  : table.SortByFieldByGroup(valueCol, posCol, position, false);
    grid::RedrawScope off(fgRem_);
    int group = 0;
    double top = 0;
    auto raw = [&table](int32_t record, int32_t column) { return column >= 0 ? table.GetRawData(record, column) : QString(); };
    for (const int32_t record : candidates) {
        if (group == groupCount)
            break;
        // A drafted marker counts as soon as it is a number, zero included, while an empty one
        // means available. Such players do not use up a group.
        if (rt::ParseNumber(raw(record, draftedCol)) || readsTrue(raw(record, frozenCol)))
            continue;
        const QString valueText = raw(record, valueCol);
        const double value = rt::ParseNumber(valueText).value_or(0);
        if (group == 0)
            top = value;
        const rt::Variant id(rt::CLng(rt::Variant(raw(record, idCol))));
        fgRem_.SetTextMatrix(row, 3 * group + 1, raw(record, playerCol));
        fgRem_.SetTextMatrix(row, 3 * group + 2, valueText);
        // The difference to the first player, not to the one before: values of 30, 26 and 25 give
        // drops of 0, -4 and -5.
        fgRem_.SetTextMatrix(row, 3 * group + 3, QString::number(value - top));
        // All three cells carry the id, so a press on the value or the drop finds the player as
        // well.
        for (int col = 3 * group + 1; col <= 3 * group + 3; ++col)
            fgRem_.SetCellData(row, col, id);
        ++group;
    }
    // Continues where the players ran out. Without it a row with fewer players than before would
    // keep old names and ids.
    for (; group < groupCount; ++group)
        for (int col = 3 * group + 1; col <= 3 * group + 3; ++col) {
            fgRem_.SetTextMatrix(row, col, QString());
            fgRem_.SetCellData(row, col, rt::Variant(int32_t(noPlayer)));
        }
}

// Returns without a change if the position's type is not the one on show, so a refresh for one
// position cannot overwrite the tiers of another.
void TiersPresenter::UpdateTiers(const QString& position)
{
    const int16_t type = Converters::PlayerTypeFromPosition(position);
    if (type != Converters::PlayerTypeFromPosition(GetSelectedPosition()))
        return;
    using namespace Calculations;
    grid::RedrawScope off(fgTier_);
    const bool roto = isRoto();
    for (int tier = 1; tier <= 6; ++tier) {
        // Tiers count from 1 and the figures from 0, so tier 1 reads bucket 0.
        const size_t bucket = size_t(tier - 1);
        const int n = gTierCount[bucket][size_t(type)];
        const int remaining = gTierAvailable[bucket][size_t(type)];
        fgTier_.SetTextMatrix(tier, 1, QString::number(n));
        // Selected are those no longer available: 12 players in a tier with 9 remaining give 3.
        fgTier_.SetTextMatrix(tier, 2, QString::number(n - remaining));
        fgTier_.SetTextMatrix(tier, 3, QString::number(remaining));
        // An empty tier would divide by zero. Otherwise a sum of 240 over 12 players shows an
        // average of 20; the players already taken stay in the average.
        if (n != 0) {
            const double sum = roto ? gTierSumEAV[bucket][size_t(type)] : gTierSumFP[bucket][size_t(type)];
            fgTier_.SetTextMatrix(tier, 4, rt::Format(rt::Variant(sum / n), u"#"));
            // Players without a VAM baseline have no VAM to average.
            const int withVam = gTierCountVAM[bucket][size_t(type)];
            fgTier_.SetTextMatrix(tier, 5, withVam == 0 ? QString()
                                                        : rt::Format(rt::Variant(gTierSumVAM[bucket][size_t(type)] / withVam), u"#"));
        } else {
            fgTier_.SetTextMatrix(tier, 4, QStringLiteral("0"));
            fgTier_.SetTextMatrix(tier, 5, QStringLiteral("0"));
        }
    }
    fgTier_.AutoSize(0, 5);
}

// An id of 0 means that no single pick is behind the refresh, and every row is rebuilt.
void TiersPresenter::refreshPositions(const QString& position, int32_t pickedId)
{
    // A pick changes the rows whose players include the picked one: his position's and his
    // table's IDP row. The other rows' players and values are as the last refresh left them.
    int32_t pickedType = -1, pickedRecord = -1;
    QString pickedPosition;
    if (pickedId != 0)
        PlayerModule::GetPlayerLocation(pickedId, pickedType, pickedPosition, pickedRecord);
    const auto changed = [&](const QString& row) {
        // A picked player whom no table holds also leaves the record at -1. All rows are then
        // refreshed, since the affected ones cannot be told.
        return pickedRecord < 0 || (Converters::PlayerTypeFromPosition(row) == pickedType &&
                                    (row == pickedPosition || row == QLatin1String("IDP")));
    };
    {
        grid::RedrawScope off(fgRem_);
        for (const QString& row : bestRowPositions())
            if (changed(row))
                UpdateBestRemaining(row);
        // Once for all the rows: a fit measures every cell of the grid.
        fgRem_.AutoSize(0, fgRem_.Cols() - 1);
    }
    // Baseball brings the counts and the team grid up to date here as well; football leaves both
    // to the caller.
    if (Edition::IsBaseball()) {
        UpdateTiers(Converters::PlayerTypeFromPosition(position) == 1 ? QStringLiteral("Pitchers") : QStringLiteral("Hitters"));
        NeededModule::UpdateCounts(fgCounts_);
        RebuildTeamGrid();
    } else {
        UpdateTiers(position);
    }
}

// Passes no picked player, so all the best-player rows are rebuilt, and then renews the teams and
// the counts too.
void TiersPresenter::RefreshForPosition(const QString& position)
{
    refreshPositions(position);
    RebuildTeamGrid();
    NeededModule::UpdateCounts(fgCounts_);
}

// The whole window, for the position the user has selected: the clear command re-drafts the
// keepers without raising a pick's events, so a refresh of the rows and of one fixed position's
// tiers (QB, 1B) would leave the tiers shown, the teams' money and the position counts stale.
void TiersPresenter::UpdateAll() { RefreshForPosition(GetSelectedPosition()); }

void TiersPresenter::setupTeamHeader()
{
    grid::RedrawScope off(fgTeams_);
    fgTeams_.SetRows(1);
    fgTeams_.SetCols(4);
    fgTeams_.SetFixedRows(1);
    const std::array<const char*, 4> headings{"Team Name", "Max Bid", "Dollars Remaining", "Open Positions (Reserves)"};
    for (int col = 0; col < 4; ++col)
        fgTeams_.SetTextMatrix(0, col, QLatin1String(headings[size_t(col)]));
    fgTeams_.AutoSize(0, 3);
    // Widths set by hand come after AutoSize, which would replace them. The last line of the
    // method likewise widens the measured column a little.
    fgTeams_.SetColWidth(0, 2300);
    fgTeams_.SetColAlignment(1, grid::alignRightCenter);
    fgTeams_.SetColAlignment(2, grid::alignRightCenter);
    fgTeams_.SetCell(grid::CellSetting::Alignment, 0, 0, 0, 3, rt::Variant(int32_t(grid::alignCenterCenter)));
    fgTeams_.SetColWidth(2, fgTeams_.ColWidth(2) + 20);
}

// Sizes the grid to one row per fantasy team plus the heading, so 12 teams make 13 rows. The
// colours follow because they cover the rows that exist at that moment.
void TiersPresenter::RebuildTeamGrid()
{
    grid::RedrawScope off(fgTeams_);
    fgTeams_.SetRows(League().GetNumberFantasyTeams() + 1);
    fgTeams_.SetColAlignment(3, grid::alignCenterCenter);
    UpdateTeamData();
    styleHeader(fgTeams_);
    fill(fgTeams_, 0, labelBack);
    fill(fgTeams_, 1, paleYellow);
    fill(fgTeams_, 2, paleOrange);
    fill(fgTeams_, 3, paleYellow);
    fgTeams_.SetFixedCols(1);
    fgTeams_.AutoSize(0, 3);
    // Bids and money mean something only in an auction. Both columns are filled either way and
    // just hidden otherwise.
    const bool auction = DraftModule::IsAuctionDraft();
    fgTeams_.SetColHidden(1, !auction);
    fgTeams_.SetColHidden(2, !auction);
}

// Without a roster grid the rows keep what they have. The check inside the loop stops at the last
// grid row if the league lists more teams than the grid was sized for.
void TiersPresenter::UpdateTeamData()
{
    if (!DraftModule::GetRosterGrid())
        return;
    const QString key = QStringLiteral("reportsDollarPlaces");
    int row = 1;
    for (const TeamRef& team : League().GetFantasyTeams()) {
        if (row >= fgTeams_.Rows())
            break;
        fgTeams_.SetTextMatrix(row, 0, team->name());
        fgTeams_.SetTextMatrix(row, 1, DraftModule::FormatDollars(team->MaxBid(), key));
        fgTeams_.SetTextMatrix(row, 2, DraftModule::FormatDollars(team->BudgetRemaining(), key));
        // Five open starters and two open reserves read "5 (2)".
        fgTeams_.SetTextMatrix(row, 3, QString::number(team->OpenStarters()) + QStringLiteral(" (") +
                                           QString::number(team->OpenReserves()) + QLatin1Char(')'));
        ++row;
    }
}

// The global pointer is reset before the callback, so nobody reaches a closing window through it.
// The callback comes last and no member is used after it, which matters if it destroys this
// object.
void TiersPresenter::close()
{
    if (gTiers == this)
        gTiers = nullptr;
    if (closeRequested_)
        closeRequested_();
}

void TiersPresenter::LeagueChangedEvent(AppEventClass&) { close(); }
void TiersPresenter::SettingsChangedEvent() { close(); }
void TiersPresenter::RosterClearedEvent() { UpdateAll(); }
void TiersPresenter::RecalcCompletedEvent(AppEventClass&) { UpdateAll(); }
void TiersPresenter::PlayerDraftedEvent(AppEventClass& record) { pickEvent(record); }
void TiersPresenter::PlayerUnFrozenEvent(AppEventClass& record) { RefreshForPosition(record.position); }
void TiersPresenter::PlayerFrozenEvent(AppEventClass& record) { RefreshForPosition(record.position); }
void TiersPresenter::PlayerUnDraftedEvent(AppEventClass& record) { pickEvent(record); }
void TiersPresenter::ProjectionsEditedEvent(AppEventClass& record) { RefreshForPosition(record.position); }
void TiersPresenter::RosterChangeEvent(AppEventClass&)
{
    // The teams' row data is rebuilt first, and only then is rosterChange_ told that the change is
    // shown.
    RebuildTeamGrid();
    rosterChange_.RosterChangeShown();
}

// rosterChange_ decides between the two ways. Either everything is refreshed, teams included, or
// just the rows that could have held the picked player, the tiers and the counts. In football the
// short way leaves the team grid to RosterChangeEvent.
void TiersPresenter::pickEvent(const AppEventClass& record)
{
    if (rosterChange_.PickNeedsRecompute()) {
        RefreshForPosition(record.position);
        return;
    }
    refreshPositions(record.position, record.playerId);
    NeededModule::UpdateCounts(fgCounts_);
}
void TiersPresenter::InSeasonChangedEvent(AppEventClass&) { UpdateAll(); }
