/*
 * Totals each fantasy team's drafted football players by scoring category in the top grid, ranks
 * the teams into points in the bottom grid, and lists the selected team's players for one position
 * group. Load runs Setup, which builds matching columns in both grids from the scoring tables and
 * then calls Update to fill them. A draft event calls Update again; it sums the board, assigns
 * points, adds them up and orders the teams. The selection is kept in teamLabel_ as a name because
 * rows move, and updating_ silences row changes while they do.
 */
#include "summaries/FBDraftSummaryPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/Shared.h"
#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardGrid.h"
#include "draft/TeamTotals.h"
#include "league/Converters.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "shell/HourglassScope.h"
#include "summaries/RankPoints.h"
#include "summaries/SummaryLook.h"

#include <QFileInfo>

using SummaryLook::AppendColumn;

namespace {

const QStringList kHeadline = {"Pass TD", "Rush TD", "Rec TD", "Pass YD", "Rush", "Rec", "FG", "PAT", "D Pts", "D Yrds"};
const QStringList kSpecialTeams = {"PR TDs", "KR TDs", "KR ATT", "PR ATT", "PR Yards", "KR Yards"};
const QStringList kLowerBetter = {"M FG", "D Yrds", "D Pts", "M PAT", "QB Int", "Fumb"};
// Column 0 holds the player, and TM, Bye, Sch and POS take 1 to 4, so the first summed column is
// 5.
constexpr int kFirstListStat = 5;

// The setting has to equal exactly 1 to count as on; a stored -1 or 2 reads as off.
bool leagueFlag(const char* key)
{
    return rt::CDbl(League().val(QString::fromLatin1(key))) == 1;
}

// The ranged rules off their default range; position, when given, is a condition of its own
// joined in before the rest.
QString advancedRangeQuery(const QString& positionCondition = {})
{
    QString sql = QStringLiteral("select distinct (m.summaryReportTitle) from FBAdvScoringMapping m, FBAdvScoringParameters p where "
                                 "m.fantasySystem=p.fantasySystem AND m.position=p.position AND m.parameterName=p.parameterName ");
    sql += positionCondition;
    // A rule is dropped only when all four values match: one running from 0 to 9999 with
    // basePoints 6 still brings its title in.
    sql += QStringLiteral(" AND NOT (p.fromValue = 0 AND p.toValue = 9999 AND p.basePoints = 0 AND p.pointThereAfter = 0) ");
    if (!leagueFlag("usesSpecialTeams"))
        sql += QStringLiteral(" and m.position <> 'SpecialTeams' ");
    if (!leagueFlag("usesCombinations"))
        sql += QStringLiteral(" and m.position <> 'Combinations' ");
    return sql;
}

const QString kPlainQuery = QStringLiteral("select distinct (p.summaryReportTitle) from FBScoringParameters p where p.score <> 0  ");

QStringList titles(const QString& sql, const db::Params& params = {})
{
    QStringList result;
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(sql, params);
    for (; !rs.Eof(); rs.MoveNext()) {
        const rt::Variant title = rs[0];
        if (!title.isNull() && !rt::CStr(title).isEmpty())
            result << rt::CStr(title);
    }
    rs.Close();
    return result;
}

// Compares both heading and key. This keeps a title found by both scoring queries, or already
// among the headline columns, from getting a second column.
bool shownByAnyColumn(const grid::GridModel& grid, const QString& title)
{
    for (int col = 0; col < grid.Cols(); ++col)
        if (grid.TextMatrix(0, col) == title || grid.ColKey(col) == title)
            return true;
    return false;
}

}  // namespace

FBDraftSummaryPresenter::FBDraftSummaryPresenter() : DraftSummaryBase(kLists)
{
    // Both grids have the same columns in the same order, so a column index from the top one fits
    // the bottom one unchanged. The grids are inherited members and therefore outlive the link.
    topLink_ = std::make_unique<GridLink>(fgTop_, std::vector<grid::GridModel*>{&fgBottom_},
                                          std::vector<grid::GridModel*>{&fgBottom_},
                                          [this](int oldRow, int newRow) { topRowChanged(oldRow, newRow); });
}

FBDraftSummaryPresenter::~FBDraftSummaryPresenter() = default;

const QStringList& FBDraftSummaryPresenter::ListCaptions()
{
    static const QStringList captions = {"QB", "RB", "WR", "TE", "K", "Team Def", "IDP"};
    return captions;
}

bool FBDraftSummaryPresenter::IsLowerBetter(const QString& title)
{
    return kLowerBetter.contains(title);
}

void FBDraftSummaryPresenter::Load()
{
    activated_ = false;
    updating_ = false;
    for (grid::GridModel* g : {&fgTop_, &fgBottom_})
        g->Options().ExplorerBar = 5;
    for (grid::GridModel& list : fgPlayers_)
        list.Options().ExplorerBar = 5;
    teamLabel_.clear();
    // Setup has to come first: it builds the list columns and picks the first team row, if there
    // is one, and ClickList then finds that team again by name.
    Setup();
    ClickList(0);
}

const grid::GridModel& FBDraftSummaryPresenter::boardToSum()
{
    // The draft room's board is the board file's source and never behind it.
    if (const grid::GridModel* board = DraftModule::GetRosterGrid())
        return *board;
    fg_.SetRows(1);
    fg_.SetCols(1);
    fg_.SetTextMatrix(0, 0, QString());
    // 14 columns for each team behind one leading column, so 12 teams give 14 * 12 + 1 = 169.
    fg_.SetCols(14 * rt::CLng(League().val(QStringLiteral("NumberTeams"))) + 1);
    const QString file = DraftModule::CurrentRosterFileName();
    if (!QFileInfo::exists(file))
        return fg_;
    try {
        fg_.LoadGrid(file);
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(QStringLiteral("Draft Summary could not read ") + file, error);
        Shared::ShowMessage(QStringLiteral("The roster board file ") + file + QStringLiteral(" could not be read: ")
                            + error.description());
    }
    return fg_;
}

void FBDraftSummaryPresenter::Setup()
{
    grid::RedrawScope topRedraw(fgTop_), bottomRedraw(fgBottom_);
    // The board is summed by the recomputation below.
    for (grid::GridModel* g : {&fgTop_, &fgBottom_}) {
        g->SetRows(2);
        // Going back to the four fixed columns drops the categories of an earlier Setup, so the
        // first one is appended at index 4 again, right behind kFPCol.
        g->SetCols(4);
        for (int col = 0; col < 4; ++col) {
            g->SetColKey(col, QString());
            g->SetColHidden(col, false);
        }
        g->SetTextMatrix(0, kNoCol, QStringLiteral("No"));
        g->SetTextMatrix(0, kRotoCol, QStringLiteral("Roto"));
        g->SetTextMatrix(0, kFPCol, QStringLiteral("FP"));
    }
    UpdateTeamNames();
    QStringList headline = kHeadline;
    if (leagueFlag("usesSpecialTeams"))
        headline += kSpecialTeams;
    // Each title goes into both grids in turn, so that one index means the same category in each;
    // the points, the row totals and the GridLink depend on it.
    for (const QString& title : headline)
        for (grid::GridModel* g : {&fgTop_, &fgBottom_})
            AppendColumn(*g, title, title);
    // With 4 fixed columns and 10 headline titles this is 14, or 20 when the 6 special-teams
    // titles are included. Columns from here on follow the more-categories setting.
    firstMoreColumn_ = fgTop_.Cols();
    appendCategoryColumns(advancedRangeQuery());
    appendCategoryColumns(kPlainQuery);
    for (grid::GridModel* g : {&fgTop_, &fgBottom_})
        SummaryLook::AlignRight(*g);
    applyLook();
    for (int list = 0; list < kLists; ++list)
        setupPlayerListColumns(list);
    Update();
    if (fgTop_.Rows() > 1)
        fillPlayerList(1);
    // Comes last because it shows or hides columns that must all have been appended.
    SetMoreCategories(StoredMoreCategories());
}

void FBDraftSummaryPresenter::appendCategoryColumns(const QString& sql)
{
    for (const QString& title : titles(sql)) {
        if (shownByAnyColumn(fgTop_, title))
            continue;
        for (grid::GridModel* g : {&fgTop_, &fgBottom_}) {
            const int col = AppendColumn(*g, title);
            g->SetColHidden(col, true);
        }
    }
}

void FBDraftSummaryPresenter::UpdateTeamNames()
{
    writeTeamNames(DraftModule::GetTeamNames());
}

void FBDraftSummaryPresenter::applyLook()
{
    SummaryLook::PaintHeading(fgTop_, SummaryLook::Teal, SummaryLook::LightYellow);
    if (fgTop_.Rows() > 1)
        fgTop_.SetCell(grid::CellSetting::FontBold, 1, 0, fgTop_.Rows() - 1, 0, true);
    fgTop_.AutoSize(0, fgTop_.Cols() - 1);
    SummaryLook::PaintTeamNames(fgTop_, League().GetMyTeamName());
}

void FBDraftSummaryPresenter::Update()
{
    // Filling and ordering the rows can move the current row; the flag makes topRowChanged ignore
    // that, so the user's team stays selected.
    updating_ = true;
    try {
        const grid::GridModel& board = boardToSum();
        grid::RedrawScope topRedraw(fgTop_), bottomRedraw(fgBottom_);
        // Taken before TeamKeyColumn adds its helper column to fgTop_, so that column is not
        // summed or ranked as a category.
        const int lastCategory = fgTop_.Cols() - 1;
        // The key column is gone before the look is applied.
        {
            const TeamKeyColumn teamKey(fgTop_);
            const int teams = fgTop_.Rows() - 1;
            std::vector<bool> hasStats(size_t(teams) + 1, false);
            std::vector<QString> categories;
            for (int c = kFPCol; c <= lastCategory; ++c)
                categories.push_back(fgTop_.TextMatrix(0, c));
            // During this loop e is both the grid row and the team number on the board; the teams
            // are put in order only after the points are assigned.
            for (int e = 1; e <= teams; ++e) {
                startTeamRow(e, teamKey, board);
                const std::vector<double> sums = DraftModule::SumTeamPlayerStats(board, e, categories, -1, false);
                // The categories start at kFPCol, so the sums are shifted by 3: column 3 takes
                // sums[0] and column 4 takes sums[1].
                for (int c = kFPCol; c <= lastCategory; ++c)
                    fgTop_.SetTextMatrix(e, c, rt::NumberText(sums[size_t(c - kFPCol)]));
                // FP is left out, so a team counts as having stats only when its category totals
                // add up to something other than zero.
                hasStats[size_t(e)] = RankPoints::RowSum(fgTop_, e, kFPCol + 1, lastCategory) != 0;
            }
            for (int c = kFPCol; c <= lastCategory; ++c) {
                RankPoints::Assign(fgTop_, c, teamKey.col(), IsLowerBetter(fgTop_.TextMatrix(0, c)), RankPoints::ColumnSum(fgTop_, c),
                                   hasStats, fgBottom_);
                fgTop_.SetColFormat(c, QStringLiteral("#"));
                fgBottom_.SetColFormat(c, QStringLiteral("#"));
            }
            LeftSubtotals();
            orderTeams(kFPCol, teamKey);
        }
        applyLook();
    } catch (const rt::Error& error) {
        logUpdateFailure(error);
    }
    // Reached after a logged failure too: the redraw scopes have ended by then, and the list and
    // highlight are refreshed on whatever the grids hold.
    updating_ = false;
    selectPlayerList(currentList_);
    highlightSelectedTeam();
}

void FBDraftSummaryPresenter::LeftSubtotals()
{
    const int lastCol = fgBottom_.Cols() - 1;
    for (int row = 1; row < fgBottom_.Rows(); ++row) {
        int32_t total = 0;
        // Starts at kFPCol, so the points earned for FP count like those of a category. Each cell
        // becomes a whole number before it is added, and text that is no number adds 0.
        for (int col = kFPCol; col <= lastCol; ++col)
            total += int32_t(rt::ParseNumber(fgBottom_.TextMatrix(row, col)).value_or(0));
        RankPoints::WriteTotal(fgTop_, fgBottom_, row, kRotoCol, QString::number(total));
    }
}

void FBDraftSummaryPresenter::Activate()
{
    if (activated_)
        return;
    Update();
    // Load resets the flag, so a reloaded window recomputes once more on its next activation.
    activated_ = true;
}

void FBDraftSummaryPresenter::SetMoreCategories(bool ticked)
{
    moreCategories_ = ticked;
    for (grid::GridModel* g : {&fgTop_, &fgBottom_})
        for (int col = firstMoreColumn_; col < g->Cols(); ++col)
            g->SetColHidden(col, !ticked);
    notify();
}

void FBDraftSummaryPresenter::setupPlayerListColumns(int list)
{
    // The index picks the caption here and the player table below, so both have to keep the same
    // order.
    const QString caption = ListCaptions()[list];
    grid::GridModel& grid = fgPlayers_[size_t(list)];
    grid.SetRows(2);
    grid.SetCols(1);
    for (const char* heading : {"TM", "Bye", "Sch", "POS"})
        AppendColumn(grid, QString::fromLatin1(heading));
    QString positionCondition;
    db::Params positionParams;
    QString categoryCondition;
    db::Params categoryParams;
    if (caption == QLatin1String("Team Def")) {
        positionCondition = QStringLiteral(" and p.position = 'TeamDefense' ");
        categoryCondition = QStringLiteral("positionCategoryId='Team'");
    } else {
        // The parentheses in the second form keep its "or" from escaping the conditions that
        // advancedRangeQuery appends.
        if (caption == QLatin1String("QB") || caption == QLatin1String("K"))
            positionCondition = QStringLiteral(" and p.position like ? ");
        else
            positionCondition = QStringLiteral(" and (p.position like ? or p.position='SpecialTeams') ");
        // For RB the range query is bound to %RB%, matching any position that contains it, while
        // the plain query is bound to RB itself.
        positionParams = {QLatin1Char('%') + caption + QLatin1Char('%')};
        if (caption == QLatin1String("IDP")) {
            categoryCondition = QStringLiteral("(positionCategoryId in ('DL', 'LB', 'DB') or positionCategoryId='Individual') ");
        } else {
            categoryCondition = QStringLiteral("(positionCategoryId=? or positionCategoryId='Individual') ");
            categoryParams = {caption};
        }
    }
    const PlayerS& table = PlayerModule::PlayerTable(int16_t(list));
    const auto appendPresent = [&](const QStringList& found) {
        for (const QString& title : found)
            if (table.ColIndex(title) != -1) {
                const int col = AppendColumn(grid, title);
                grid.SetColFormat(col, QStringLiteral("#"));
            }
    };
    appendPresent(titles(advancedRangeQuery(positionCondition), positionParams));
    appendPresent(titles(kPlainQuery + QStringLiteral("and ") + categoryCondition, categoryParams));
    const int fp = AppendColumn(grid, QStringLiteral("FP"));
    grid.SetColFormat(fp, QStringLiteral("#"));
    grid.Options().FontName = fgTop_.Options().FontName;
    grid.Options().FontSize = fgTop_.Options().FontSize;
}

void FBDraftSummaryPresenter::fillPlayerList(int row)
{
    if (row < 1 || row >= fgTop_.Rows())
        return;
    teamLabel_ = fgTop_.TextMatrix(row, 0);
    const TeamRef team = League().TeamFromTeamName(teamLabel_);
    const QString caption = ListCaptions()[currentList_];
    const int16_t type = Converters::PlayerTypeFromPosition(caption);
    grid::GridModel& list = fgPlayers_[size_t(currentList_)];
    {
        grid::RedrawScope redraw(list);
        list.Subtotal(grid::SubtotalFn::Clear, -1, 0);
        // Only the heading is kept, so a team name the league does not know ends with no player
        // rows.
        list.SetRows(1);
        if (team) {
            const bool bareCaption = caption == QLatin1String("Team Def") || caption == QLatin1String("IDP");
            // The position column names the list, and the slot a player fills outside it.
            const auto position = [&](int r, int col, const RosterListEntry& entry) {
                if (list.TextMatrix(0, col) != QLatin1String("POS"))
                    return false;
                // In the RB list a player entered as WR reads "RB (as WR)", and one entered as RB
                // reads "RB". Team Def and IDP show the bare caption whatever the entry's
                // position.
                const bool asOther = !bareCaption && entry.position != caption;
                list.SetTextMatrix(r, col, asOther ? caption + QStringLiteral(" (as ") + entry.position + QLatin1Char(')') : caption);
                return true;
            };
            appendPlayerRows(list, team->id(), type, [](const RosterListEntry&) { return true; }, position);
        }
        list.SetTextMatrix(0, 0, QStringLiteral("PLAYER"));
        formatPlayerLists();
    }
    notify();
}

void FBDraftSummaryPresenter::formatPlayerLists()
{
    for (grid::GridModel& list : fgPlayers_) {
        if (list.Cols() == 0 || list.Rows() == 0)
            continue;
        paintPlayerList(list);
        // Summing starts behind POS, so Bye and the other descriptive columns get no total.
        for (int col = kFirstListStat; col < list.Cols(); ++col)
            list.Subtotal(grid::SubtotalFn::Sum, -1, col, {}, grid::colorButtonFace, {}, true, QStringLiteral("Total"));
        list.AutoSize(0, list.Cols() - 1);
    }
}

void FBDraftSummaryPresenter::ClickList(int list)
{
    if (list < 0 || list >= kLists)
        return;
    const HourglassScope hourglass;
    selectPlayerList(list);
    // The selected team's row: a recomputation may have moved it away from the current row.
    int row = fgTop_.Row();
    // If no row has that name the current row is used, and fillPlayerList turns it down when it is
    // the heading.
    for (int r = 1; r < fgTop_.Rows(); ++r)
        if (fgTop_.TextMatrix(r, 0) == teamLabel_) {
            row = r;
            break;
        }
    fillPlayerList(row);
    notify();
}

void FBDraftSummaryPresenter::topRowChanged(int oldRow, int newRow)
{
    // Skips the heading, a move within the same row and the moves caused by Update itself.
    if (newRow < 1 || newRow == oldRow || updating_)
        return;
    teamLabel_ = fgTop_.TextMatrix(newRow, 0);
    highlightSelectedTeam();
    fillPlayerList(newRow);
}

void FBDraftSummaryPresenter::highlightSelectedTeam()
{
    int found = -1;
    for (int row = 1; row < fgTop_.Rows() && found < 0; ++row)
        if (fgTop_.TextMatrix(row, 0) == teamLabel_)
            found = row;
    if (found < 0 || fgTop_.Cols() < 2)
        return;
    const int lastCol = fgTop_.Cols() - 1;
    // The whole block is whitened before the one row is coloured, which wipes the previous
    // highlight. Column 0 is left out so the team names keep the colours applyLook gave them.
    fgTop_.SetCell(grid::CellSetting::BackColor, 1, 1, fgTop_.Rows() - 1, lastCol, SummaryLook::Cell(grid::colorWhite));
    fgTop_.SetCell(grid::CellSetting::BackColor, found, 1, found, lastCol, SummaryLook::Cell(SummaryLook::LightCyan));
    fillPlayerList(found);
}
