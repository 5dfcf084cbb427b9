/*
 * Ranks the players of one type by one scoring category, beside a menu of categories whose
 * captions tell how much of each goal is still needed. LoadNeeded prepares the menu and the
 * headings but no player rows; Redraw_FgNeeded fills the rows once its tab is the selected one.
 * The choices meet in selectedCategory_, categoryTag_ and playerTypeCaption_: the menu handlers
 * set them first and then redraw, and the redraw reads them to pick the table, the sort column and
 * the position filter. Until a first redraw has set needsLoaded_, the handlers do nothing.
 */
#include "panes/ScoringNeedsPresenter.h"

#include "common/CpuTime.h"
#include "common/DataCheck.h"
#include "common/Edition.h"
#include "common/Shared.h"
#include "draft/DraftLookups.h"
#include "draft/RosterBoardGrid.h"
#include "draft/TeamTotals.h"
#include "league/Converters.h"
#include "league/LeagueInfo.h"
#include "panes/PaneHost.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/ScoringParameter.h"
#include "players/ScoringParamterList.h"
#include "shell/HourglassScope.h"
#include "shell/MainModule.h"

#include <algorithm>
#include <array>

namespace {

// The order must match headers below, because NeededColumnSetup writes the heading of each column
// by its number.
enum Column : int {
    colRK = 0, colPlayerId, colPlayer, colPos, colIP, colAB, colEAV, colCategory, colImpact, colR, colFrozen,
    colDrafted, colPercentile, colPlayerType, columnCount
};
// The headings also become the column keys. The empty one belongs to colCategory, which gets the
// chosen category's name at every setup.
constexpr std::array<const char*, columnCount> headers{"RK",  "playerId", "PLAYER", "POS",    "IP",      "AB",
                                                       "EAV$", "",        "Impact", "R",      "Frozen",  "drafted",
                                                       "Percentile", "playerType"};
// Compared whole and with regard to case, so "SB%" is left out while a plain "SB" would stay. The
// array size is spelled out and has to change with the list.
constexpr std::array<const char*, 16> excludedCategories{
    "ER",       "HA",       "K/IP",          "K-BB",    "TotalBases", "OSLG",    "HR/9",  "Holds+Saves",
    "Hits/IP",  "Saves+Wins-BS", "Saves-BS", "2xWins-Losses", "Wins+Saves", "Wins+QS", "SB+BB", "SB%"};
// The column of fgRight_ whose width the EAV$ column here takes over.
constexpr int top100EavCol = 7;

QString fantasySystem() { return rt::CStr(League().val(QStringLiteral("fantasySystem"))); }

// Column indexes are negative when a table lacks the column; such a cell shows blank instead of
// being read.
QString cellText(const PlayerArray& cells, int32_t record, int32_t column)
{
    return column >= 0 ? cells.Text(record, column) : QString();
}

}  // namespace

// The pane state and fgRight are held by reference and must outlive the presenter. mouse_ takes
// fgNeeded_, which is declared before it and so is already constructed.
ScoringNeedsPresenter::ScoringNeedsPresenter(Top100PaneState& state, const grid::GridModel& fgRight)
    : state_(state), fgRight_(fgRight),
      mouse_(fgNeeded_, {.caption = QStringLiteral("Top 100"), .idCol = colPlayerId, .posCol = colPos, .locateImpact = true})
{
    fgNeeded_.Options().Name = QStringLiteral("fgNeeded");
    fgNeeded_.Options().SelectionMode = 1;
    fgNeeded_.Options().ExplorerBar = 5;
}

const std::vector<QString>& ScoringNeedsPresenter::PlayerTypeItems()
{
    static const std::vector<QString> items{QStringLiteral("Batters"), QStringLiteral("Pitchers"),
                                            QStringLiteral("Relief Pitchers")};
    return items;
}

bool ScoringNeedsPresenter::IsExcluded(const QString& name)
{
    for (const char* excluded : excludedCategories)
        if (name == QLatin1String(excluded))
            return true;
    return false;
}

// The caption "Batters" and the type 0 given to LoadCategoryMenu have to agree, as the redraw
// works out its type from the caption. The menu comes before the column setup, which needs the
// category and format it chooses.
void ScoringNeedsPresenter::LoadNeeded()
{
    DataCheck::DebugBox(QStringLiteral("enter frmPaneTop100.LoadNeeded"));
    {
        grid::RedrawScope off(fgNeeded_);
        state_.maxListed = Edition::IsBaseball() ? 2000 : 100;
        playerTypeCaption_ = QStringLiteral("Batters");
        LoadCategoryMenu(0, fantasySystem());
        NeededColumnSetup();
        fgNeeded_.AutoSize(0, columnCount - 1);
    }
    DataCheck::DebugBox(QStringLiteral("exit frmPaneTop100.LoadNeeded"));
}

// For a lower-is-better category a team total of 4.00 against a goal of 3.50 is 87.5 percent
// progress, so 12.5 is returned. Without a roster grid or a matching scoring parameter the
// progress stays 0 and 100 is returned. A goal that has been passed gives a negative result, which
// CategoryCaption shows as reached.
double ScoringNeedsPresenter::NeededPercent(int16_t playerType, const QString& category)
{
    const std::optional<int16_t> mine = League().GetMyTeamNumber();
    if (!mine)
        return 100;
    double progress = 0;
    if (DraftModule::IsLowerBetter(category, playerType)) {
        const QString type = QString::number(playerType);
        const grid::GridModel* board = DraftModule::GetRosterGrid();
        if (board && ScoringList().Exists(category, type)) {
            const double total =
                DraftModule::GetTeamCategoryTotal(*board, *mine + 1, category, playerType, 0, 0, false);
            progress = GoalProgress(total, ScoringList().goal(category, type), true);
        }
    } else {
        progress = DraftModule::GetTeamGoalPercent(*mine + 1, playerType, category);
    }
    return 100 - progress;
}

// The zero checks avoid a division by zero. The result is not capped: a total of 120 against a
// goal of 100 gives 120.
double ScoringNeedsPresenter::GoalProgress(double total, double goal, bool lowerIsBetter)
{
    if (lowerIsBetter)
        return total == 0 ? 0 : goal / total * 100;
    return goal == 0 ? 0 : total / goal * 100;
}

// Takes percent, while the "0%" format multiplies by 100 itself, hence the division: 65 becomes
// 0.65 and reads "65%". Zero and negative needs both read as reached.
QString ScoringNeedsPresenter::CategoryCaption(const QString& name, double neededPercent)
{
    if (neededPercent > 0)
        return name + QStringLiteral(" (") + rt::Format(rt::Variant(neededPercent / 100), u"0%") +
               QStringLiteral(" Needed)");
    return name + QStringLiteral(" - Goal Reached");
}

// Rebuilds the menu from the scoring list, keeping a choice already made and refreshing its
// caption. To have the first offered category chosen, a caller empties selectedCategory_
// beforehand, as ChoosePlayerType does.
void ScoringNeedsPresenter::LoadCategoryMenu(int16_t playerType, const QString& system)
{
    // The button shows the chosen category from its first choice on; emptied, the first offered one is chosen.
    const bool chosen = !selectedCategory_.isEmpty();
    DataCheck::DebugMessage(QStringLiteral("30a1"));
    needsPlayerType_ = playerType;
    categoryItems_.clear();
    for (const rt::Collection::Entry& entry : ScoringList().list()) {
        const std::shared_ptr<ScoringParameter> parameter = entry.item.objectAs<ScoringParameter>();
        // Only categories that belong to this player type, carry a score and are part of the
        // league's fantasy system are offered.
        if (!parameter || rt::Val(parameter->positionCategoryId()) != playerType || parameter->score() == 0 ||
            parameter->fantasySystem() != system)
            continue;
        const QString& name = parameter->parameterName();
        if (IsExcluded(name))
            continue;
        const QString caption = CategoryCaption(name, NeededPercent(playerType, name));
        // The list is still empty only for the first category that passes the filters, so at most
        // one is chosen here, and its format is stored along with it.
        if (categoryItems_.empty() && !chosen) {
            selectedCategory_ = name;
            categoryCaption_ = caption;
            categoryTag_ = parameter->summaryFormat();
        } else if (name == selectedCategory_) {
            categoryCaption_ = caption;
        }
        // ChooseCategory cuts the one-letter prefix off again, so both places must keep the same
        // length.
        categoryItems_.push_back({QStringLiteral("x") + name, caption, parameter->summaryFormat()});
    }
    DataCheck::DebugMessage(QStringLiteral("30a2"));
}

// Runs at load and before every fill, since the category heading, its number format and the AB or
// IP choice change with the selection.
void ScoringNeedsPresenter::NeededColumnSetup()
{
    grid::RedrawScope off(fgNeeded_);
    fgNeeded_.SetCols(columnCount);
    fgNeeded_.SetFixedCols(0);
    // A grid without rows gets one first, so that there is a row to fix as the heading.
    if (fgNeeded_.Rows() < 1)
        fgNeeded_.SetRows(1);
    fgNeeded_.SetFixedRows(1);
    for (int col = 0; col < columnCount; ++col)
        fgNeeded_.SetTextMatrix(0, col, QLatin1String(headers[size_t(col)]));
    fgNeeded_.SetTextMatrix(0, colCategory, selectedCategory_);
    fgNeeded_.SetColFormat(colCategory, categoryTag_);
    fgNeeded_.SetColFormat(colIP, QStringLiteral("0"));
    fgNeeded_.SetColFormat(colAB, QStringLiteral("0"));
    for (int col : {colPlayerId, colImpact, colR, colFrozen, colDrafted, colPercentile, colPlayerType})
        fgNeeded_.SetColHidden(col, true);
    // Batters are shown with AB and pitchers with IP; the other column is hidden.
    const bool batters = playerTypeCaption_ == QLatin1String("Batters");
    fgNeeded_.SetColHidden(colAB, !batters);
    fgNeeded_.SetColHidden(colIP, batters);
    // The keys are read back from the heading row, so this has to follow the headings, the
    // category's name included.
    for (int col = 0; col < columnCount; ++col)
        fgNeeded_.SetColKey(col, fgNeeded_.TextMatrix(0, col));
}

// Sorts the whole player table by the chosen category, copies the rows that pass the position
// filter, cuts the list to its limit and only then formats the rows. The order matters: formatting
// reads the ids from the grid, and the widths set by hand must follow AutoSize.
void ScoringNeedsPresenter::Redraw_FgNeeded()
{
    DataCheck::DebugMessage(QStringLiteral("63n"));
    // While another tab is selected nothing is drawn and needsLoaded_ keeps its value, so the
    // drop-downs stay inactive until the first real draw.
    if (state_.selectedTab != 1)
        return;
    needsLoaded_ = true;
    const HourglassScope hourglass;
    DataCheck::DebugMessage(QStringLiteral("64n"));
    MainModule::PumpEvents2();
    DataCheck::DebugMessage(QStringLiteral("65n"));
    grid::RedrawScope off(fgNeeded_);
    NeededColumnSetup();
    DataCheck::DebugMessage(QStringLiteral("66n"));
    // Drops the players of the previous fill and leaves the heading row.
    fgNeeded_.SetRows(1);
    DataCheck::DebugMessage(QStringLiteral("67n"));
    // Both pitcher captions use the table of type 1; relief pitchers are told apart by position
    // further down.
    const int16_t type = playerTypeCaption_ == QLatin1String("Batters") ? 0 : 1;
    PlayerS& table = PlayerModule::PlayerTable(type);
    InSeasonModule::SetColumnIndexes(table, gStatPeriod);
    // SetColumnIndexes leaves its result in a shared global. The copy keeps the indexes of this
    // table for the whole fill, even if a later call sets the global for another one.
    const ColumnIndexes columns = gColumnIndexes;
    const int32_t categoryCol = InSeasonModule::GetColumnIndex(table, selectedCategory_, gStatPeriod);
    // The old rows are already gone here, so an unavailable category leaves just the headings
    // below the message.
    if (categoryCol < 0) {
        Shared::ShowMessage(QStringLiteral("Error loading Top 100 Needed, the requested category (") + selectedCategory_ +
                                QStringLiteral(") is not available"),
                            0, {}, {}, 0, 48);
        return;
    }
    // The flag turns the sort round for lower-is-better categories, so that the best player comes
    // first either way.
    const IndexVector order = table.SortByField(categoryCol, DraftModule::IsLowerBetter(selectedCategory_, type));
    const PlayerArray& cells = table.getPlayerArray();
    DataCheck::DebugMessage(QStringLiteral("68n"));
    // An empty text means no filter, which is the case for batters. "P" and "RP" must match
    // exactly, so the Pitchers list holds no "RP" players.
    const QString wanted = playerTypeCaption_ == QLatin1String("Relief Pitchers") ? QStringLiteral("RP")
                           : playerTypeCaption_ == QLatin1String("Pitchers")      ? QStringLiteral("P")
                                                                                 : QString();
    for (size_t i = 0; i < order.size() && int(i) < table.rows(); ++i) {
        const int32_t record = order[i];
        const QString position = cellText(cells, record, columns.POS);
        if (!wanted.isEmpty() && position != wanted)
            continue;
        const int row = fgNeeded_.Rows();
        fgNeeded_.SetRows(row + 1);
        // The rank is the place in the whole sorted table, not in the filtered list: relief
        // pitchers found at i = 0 and i = 4 are ranked 1 and 5.
        fgNeeded_.SetTextMatrix(row, colRK, QString::number(i + 1));
        fgNeeded_.SetTextMatrix(row, colPlayerId, cellText(cells, record, columns.playerId));
        fgNeeded_.SetTextMatrix(row, colPos, position);
        fgNeeded_.SetTextMatrix(row, colPlayer, cellText(cells, record, columns.PLAYER));
        fgNeeded_.SetTextMatrix(row, colEAV, cellText(cells, record, columns.EAVDollar));
        fgNeeded_.SetTextMatrix(row, colFrozen, cellText(cells, record, columns.Frozen));
        fgNeeded_.SetTextMatrix(row, colDrafted, cellText(cells, record, columns.Drafted));
        fgNeeded_.SetTextMatrix(row, colPercentile, cellText(cells, record, columns.Percentile));
        fgNeeded_.SetTextMatrix(row, colCategory, cells.Text(record, categoryCol));
        fgNeeded_.SetTextMatrix(row, colPlayerType, QString::number(Converters::PlayerTypeFromPosition(position)));
        // A table without the column gives "-1" here instead of a blank, and the same goes for IP.
        fgNeeded_.SetTextMatrix(row, colAB, columns.AB >= 0 ? cells.Text(record, columns.AB) : QStringLiteral("-1"));
        fgNeeded_.SetTextMatrix(row, colIP, columns.IP >= 0 ? cells.Text(record, columns.IP) : QStringLiteral("-1"));
        fgNeeded_.SetTextMatrix(row, colR, QString::number(i + 1));
    }
    DataCheck::DebugMessage(QStringLiteral("69n"));
    // One heading row, 100 players and one more for each rostered player: with 30 rostered the
    // grid keeps 131 rows. Cutting before the formatting spares the work on rows that would be
    // dropped.
    if (fgNeeded_.Rows() > 101 + state_.rosteredCount)
        fgNeeded_.SetRows(101 + state_.rosteredCount);
    DataCheck::DebugMessage(QStringLiteral("70n"));
    for (int row = 1; row < fgNeeded_.Rows(); ++row)
        PlayerModule::FormatPlayerGridRow(fgNeeded_, QStringLiteral("fgNeeded"),
                                          int32_t(rt::Val(fgNeeded_.TextMatrix(row, colPlayerId))), row);
    fgNeeded_.AutoSize(0, columnCount - 1);
    fgNeeded_.SetColWidth(colPlayer, 1230);
    fgNeeded_.SetColWidth(colEAV, fgRight_.ColWidth(top100EavCol));
    fgNeeded_.SetColFormat(colEAV, QStringLiteral("#.#"));
    // With no player rows the range would run from row 1 back to row 0, so it is skipped.
    if (fgNeeded_.Rows() > 1)
        fgNeeded_.SetCell(grid::CellSetting::FontBold, 1, colPlayer, fgNeeded_.Rows() - 1, colPlayer, rt::Variant(true));
    DataCheck::DebugMessage(QStringLiteral("71n"));
    UpdateGridShowHide(0);
    gCpuTime.EndTime(QStringLiteral("UpdateGridShowHide"));
    DataCheck::DebugMessage(QStringLiteral("72n"));
}

// The leading :: calls the free function of the same name; without it the name would resolve to
// this member.
void ScoringNeedsPresenter::UpdateGridShowHide(int32_t playerId, bool fullPass)
{
    ::UpdateGridShowHide(fgNeeded_, QStringLiteral("fgNeeded"), playerId, state_, fullPass);
}

// The key "xERA" selects "ERA". A key that is not in the menu changes nothing. Name, caption and
// format are set together before the redraw, which puts the name and the format into the grid.
void ScoringNeedsPresenter::ChooseCategory(const QString& key)
{
    if (!needsLoaded_)
        return;
    for (const MenuItem& item : categoryItems_)
        if (item.key == key) {
            selectedCategory_ = key.mid(1);
            categoryCaption_ = item.caption;
            categoryTag_ = item.tag;
            Redraw_FgNeeded();
            return;
        }
}

void ScoringNeedsPresenter::ChoosePlayerType(const QString& caption)
{
    if (!needsLoaded_)
        return;
    const int16_t type = caption == QLatin1String("Pitchers") || caption == QLatin1String("Relief Pitchers") ? 1 : 0;
    // Going from Pitchers to Relief Pitchers keeps type 1 and with it the category. Going from
    // Batters to either one empties the choice, and the menu then picks its first category.
    if (needsPlayerType_ != type)
        selectedCategory_.clear();
    playerTypeCaption_ = caption;
    LoadCategoryMenu(type, fantasySystem());
    Redraw_FgNeeded();
}

// Renews the menu and its percentages only; the player rows are left as they are.
void ScoringNeedsPresenter::RefreshCategoryMenu()
{
    if (needsLoaded_)
        LoadCategoryMenu(playerTypeCaption_ == QLatin1String("Batters") ? 0 : 1, fantasySystem());
}

void ScoringNeedsPresenter::ConfigureGoals()
{
    const HourglassScope hourglass;
    PaneHosts().ShowSetupGoals();
}
