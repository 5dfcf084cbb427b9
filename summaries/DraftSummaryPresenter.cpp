/*
 * Fills a goals grid, a totals grid and a rank points grid that share their column order, plus one
 * list each for hitters and pitchers. Setup builds the columns from the league database, shows
 * them, runs Update and then paints. Update writes the totals, derives goals and bars from them,
 * has each column ranked, sums the points into "Roto" and orders the teams. A column index must
 * mean the same category in all three grids, and the selected team is kept by name because its row
 * changes with the order.
 */
#include "summaries/DraftSummaryPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/Shared.h"
#include "draft/DraftLookups.h"
#include "draft/RosterBoardGrid.h"
#include "draft/TeamTotals.h"
#include "league/Converters.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/ScoringParamterList.h"
#include "shell/HourglassScope.h"
#include "summaries/RankPoints.h"
#include "summaries/SummaryLook.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

using SummaryLook::AppendColumn;
using SummaryLook::Cell;

namespace {

const QStringList kListCaptions = {"Hitters", "Pitchers"};
constexpr grid::OleColor kSumBack = SummaryLook::Rgb(245, 0, 0);

// A category's format in the summary: its summary format, else its own (a rate such as AVG would
// otherwise show all the digits it has).
QString summaryFormat(db::Recordset& category)
{
    for (const char* field : {"summaryFormat", "format"}) {
        const rt::Variant value = category[QLatin1String(field)];
        if (!value.isNull() && !rt::CStr(value).isEmpty())
            return rt::CStr(value);
    }
    return {};
}

QString fantasySystem()
{
    return rt::CStr(League().val(QStringLiteral("fantasySystem")));
}

int16_t columnType(const grid::GridModel& grid, int col)
{
    // A column that was never given a type counts as type 0, the hitters' type; "FP Total" and the
    // advanced scoring columns are read this way.
    const rt::Variant data = grid.ColData(col);
    return data.isEmpty() || data.isNull() ? 0 : rt::CInt(data);
}

// The goals grid's rows are fixed rows, which show their text as it stands: a value there is
// written in the goals grid's own format of its column ("(#)" for AB). A pattern of "#" writes no
// digit for a zero, while a goal of 0, or a total that meets its goal, must read 0: its digits
// then stand as one "0" ("(0)" for AB).
QString goalsText(const grid::GridModel& goals, int col, double value)
{
    const QString format = goals.ColFormat(col);
    if (format.isEmpty())
        return rt::NumberText(value);
    const QString text = rt::Format(value, format);
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return text;
    // The whole run of pattern characters becomes a single zero, so "(#.##)" gives "(0)" and not
    // "(0.00)".
    static const QRegularExpression digits(QStringLiteral("[#0.,]+"));
    return QString(format).replace(digits, QStringLiteral("0"));
}

// The board the engine keeps; an empty one while there is none.
const grid::GridModel& rosterGrid()
{
    // Static, so that the returned reference stays valid after the call.
    static const grid::GridModel none;
    const grid::GridModel* board = DraftModule::GetRosterGrid();
    return board ? *board : none;
}

double numberIn(const grid::GridModel& grid, int row, int col)
{
    // Blank cells and text that is no number count as 0 and so add nothing to a sum.
    return rt::ParseNumber(grid.TextMatrix(row, col)).value_or(0);
}

// A weight column counts in the rank points only while the league scores it.
double weightColumnSum(const grid::GridModel& top, int col, const QString& name)
{
    // "INN" answers 0 in every case. "IP" is looked up as type 1 and "AB" as type 0, and each
    // gives its sum only with a score above 0. Every other column gives its plain sum.
    if (name == QLatin1String("INN"))
        return 0;
    const bool ip = name == QLatin1String("IP");
    if (ip || name == QLatin1String("AB")) {
        const QString type = ip ? QStringLiteral("1") : QStringLiteral("0");
        if (!ScoringList().Exists(name, type) || ScoringList().score(name, type) <= 0)
            return 0;
    }
    return RankPoints::ColumnSum(top, col);
}

bool isWeightName(const QString& name)
{
    return name == QLatin1String("IP") || name == QLatin1String("AB") || name == QLatin1String("INN");
}

}  // namespace

// The reserves choice starts from the global setting, and later changes stay in this object. Of
// the three links only the one for the totals grid carries a handler, so a team is selected
// through that grid's current row.
DraftSummaryPresenter::DraftSummaryPresenter() : DraftSummaryBase(2), includeReserves_(gIncludeReserves)
{
    goalsLink_ = std::make_unique<GridLink>(fgGoals_, std::vector<grid::GridModel*>{&fgTop_, &fgBottom_},
                                            std::vector<grid::GridModel*>{});
    topLink_ = std::make_unique<GridLink>(fgTop_, std::vector<grid::GridModel*>{&fgBottom_},
                                          std::vector<grid::GridModel*>{&fgBottom_, &fgGoals_},
                                          [this](int oldRow, int newRow) { topRowChanged(oldRow, newRow); });
    bottomLink_ = std::make_unique<GridLink>(fgBottom_, std::vector<grid::GridModel*>{&fgTop_},
                                             std::vector<grid::GridModel*>{&fgTop_, &fgGoals_});
}

DraftSummaryPresenter::~DraftSummaryPresenter() = default;

int DraftSummaryPresenter::PositionSortKey(const QString& position)
{
    // The key is the place in this list counted from 1: C gives 1, OF gives 6 and RP gives 9. An
    // empty or unlisted position gives 10 and sorts after all of them.
    static const QStringList order = {"C", "1B", "2B", "SS", "3B", "OF", "DH", "P", "RP"};
    const qsizetype at = order.indexOf(position);
    return at < 0 ? 10 : int(at) + 1;
}

double DraftSummaryPresenter::GoalPercent(double total, double goal)
{
    // A total of 45 against a goal of 60 gives 75. A goal of 0 gives 0 instead of a division by
    // zero, which BarColor turns into red, or into green where lower is better.
    return goal != 0 ? total / goal * 100 : 0;
}

grid::OleColor DraftSummaryPresenter::BarColor(double percent, bool lowerIsBetter)
{
    // Where lower is better, 100 is still green and 105 still yellow: 4.12 against a goal of 4.00
    // is 103 percent, so yellow. Otherwise 50 is still red and 99 still yellow, and anything above
    // 99, such as 99.5, is already green.
    if (lowerIsBetter)
        return percent > 105 ? SummaryLook::Red : percent > 100 ? SummaryLook::LightYellow : SummaryLook::Green;
    return percent <= 50 ? SummaryLook::Red : percent <= 99 ? SummaryLook::LightYellow : SummaryLook::Green;
}

void DraftSummaryPresenter::Load()
{
    // While this is false unFreezeGrids does nothing, so the one at the end of ClickList leaves
    // the grids frozen until SetLoaded(true).
    loaded_ = false;
    freezeGrids();
    for (grid::GridModel* g : {&fgGoals_, &fgTop_, &fgBottom_, &fgPlayers_[0], &fgPlayers_[1]}) {
        g->Options().ExplorerBar = 5;
        g->Options().ScrollTrack = true;
    }
    teamLabel_.clear();
    // With no name stored, fillPlayerList takes the team in row 1.
    selectedTeam_.clear();
    currentList_ = 0;
    ClickList(0);
    SetLoaded(true);
}

void DraftSummaryPresenter::SetLoaded(bool loaded)
{
    loaded_ = loaded;
    if (loaded)
        unFreezeGrids();
}

void DraftSummaryPresenter::freezeGrids()
{
    for (grid::GridModel* g : {&fgGoals_, &fgTop_, &fgBottom_, &fgPlayers_[0], &fgPlayers_[1]})
        g->SetRedraw(grid::RedrawMode::Off);
}

// Freezes are not counted: once loaded, a single call turns redrawing on for all five grids,
// however many freezes came before it.
void DraftSummaryPresenter::unFreezeGrids()
{
    if (!loaded_)
        return;
    for (grid::GridModel* g : {&fgGoals_, &fgTop_, &fgBottom_, &fgPlayers_[0], &fgPlayers_[1]})
        g->SetRedraw(grid::RedrawMode::On);
}

// Answers false after an rt::Error while the columns are built, having logged and shown it; the
// grids may then hold only some of their columns. Update, further down, catches and logs its own
// errors.
bool DraftSummaryPresenter::Setup()
{
    freezeGrids();
    try {
        buildColumns();
        for (int list = 0; list < 2; ++list)
            setupPlayerListColumns(list);
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(QStringLiteral("Draft Summary could not be built"), error);
        Shared::ShowMessage(QStringLiteral("The Draft Summary could not be built: ") + error.description());
        unFreezeGrids();
        return false;
    }
    // The columns show before the first count, so that the opening order follows the shown points.
    SetMoreCategories(true);
    Update();
    // On a first run no team is selected yet, so the highlighting inside Update finds no match.
    // This call picks the team in row 1, the first one after the ordering, and the next call makes
    // its row bold.
    fillPlayerList();
    highlightSelectedTeam();
    applyLook();
    alignWidths();
    // buildColumns starts with one fixed row; from here on the heading, "My Goal" and "Needed" are
    // all fixed.
    fgGoals_.SetFixedRows(3);
    unFreezeGrids();
    return true;
}

// Adds one column to each grid so that the three stay in step, and returns its index in the totals
// grid, which callers use for the other two as well. A column appended to one grid alone would
// shift all later ones against each other.
int DraftSummaryPresenter::appendToAll(const QString& goalsTitle, const QString& topTitle, const QString& bottomTitle)
{
    AppendColumn(fgGoals_, goalsTitle);
    AppendColumn(fgBottom_, bottomTitle);
    return AppendColumn(fgTop_, topTitle);
}

void DraftSummaryPresenter::buildColumns()
{
    const QString system = fantasySystem();
    fgGoals_.SetRows(3);
    fgGoals_.SetFixedRows(1);
    for (grid::GridModel* g : {&fgTop_, &fgBottom_})
        g->SetRows(2);
    for (grid::GridModel* g : {&fgGoals_, &fgTop_, &fgBottom_}) {
        // Cutting to four columns drops the categories of an earlier build. The first four stay,
        // so their keys, types, formats and hidden flags are reset by hand.
        g->SetCols(4);
        for (int col = 0; col < 4; ++col) {
            g->SetColKey(col, QString());
            g->SetColHidden(col, false);
            g->SetColData(col, rt::Variant());
            g->SetColFormat(col, QString());
        }
        g->SetTextMatrix(0, kNoCol, QStringLiteral("No"));
        g->SetTextMatrix(0, kRotoCol, QStringLiteral("Roto"));
        g->SetTextMatrix(0, kFPTotalCol, QStringLiteral("FP Total"));
        g->SetTextMatrix(0, 0, g == &fgGoals_ ? QString() : QStringLiteral("Team Name"));
        g->SetColFormat(kFPTotalCol, g == &fgGoals_ ? QStringLiteral("(#)") : QStringLiteral("#"));
        // Hiding the column in a "roto" league also keeps it out of the "Roto" sum, since
        // LeftSubtotals skips hidden columns.
        g->SetColHidden(kFPTotalCol, system == QLatin1String("roto"));
    }
    UpdateTeamNames();

    db::Recordset advanced = GenericDb::Opened(gLeagueDb).OpenRecordset(
        QStringLiteral("select distinct (m.summaryReportTitle) from BBAdvScoringMapping m, BBAdvScoringParameters p where "
                       "m.fantasySystem=p.fantasySystem AND m.position=p.position AND m.parameterName=p.parameterName "));
    for (; !advanced.Eof(); advanced.MoveNext()) {
        const QString title = rt::CStr(advanced[0].isNull() ? rt::Variant(QString()) : advanced[0]);
        if (title.isEmpty() || fgTop_.ColIndex(title) != -1)
            continue;
        // These columns stand before the categories and get no type. They start hidden, and
        // SetMoreCategories shows them.
        const int col = appendToAll(title, title, title);
        for (grid::GridModel* g : {&fgGoals_, &fgTop_, &fgBottom_})
            g->SetColHidden(col, true);
    }
    advanced.Close();

    db::Recordset categories = GenericDb::Opened(gLeagueDb).OpenRecordset(
        QStringLiteral("select distinct (p.summaryReportTitle), parameterName, positionCategoryId, summaryFormat, format, "
                       "scoringParameterId from BBScoringParameters p where p.score <> 0  and fantasySystem=? order by "
                       "positionCategoryId, scoringParameterId"),
        {system});
    int lastType = -1;
    for (; !categories.Eof(); categories.MoveNext()) {
        const int type = rt::CInt(categories["positionCategoryId"]);
        // The query is ordered by positionCategoryId, so a new type starts a new block, opened by
        // an "FP" column and a weight column: "AB" for type 0, "IP" otherwise. Without that order
        // a type could open its block twice. Starting lastType at -1 lets type 0 open one too.
        if (type != lastType) {
            lastType = type;
            const int fp = appendToAll(QStringLiteral("FP"), QStringLiteral("FP"), QStringLiteral("FP"));
            // Both blocks head this column "FP", so only the keys tell the two apart; Update and
            // SetMoreCategories find them by these keys.
            const QString fpKey = type == 0 ? QStringLiteral("FP0") : QStringLiteral("FP1");
            fgTop_.SetColKey(fp, fpKey);
            fgBottom_.SetColKey(fp, fpKey);
            fgTop_.SetColData(fp, int32_t(lastType));
            for (grid::GridModel* g : {&fgGoals_, &fgTop_, &fgBottom_})
                if (g->Rows() > 1)
                    g->SetCell(grid::CellSetting::LeftBorderColor, 1, fp, g->Rows() - 1, fp, Cell(grid::colorBlack));
            const QString weight = type == 0 ? QStringLiteral("AB") : QStringLiteral("IP");
            const int w = appendToAll(weight, weight, weight);
            fgTop_.SetColKey(w, weight);
            fgBottom_.SetColKey(w, weight);
            fgTop_.SetColData(w, int32_t(type == 0 ? 0 : 1));
            fgTop_.SetColFormat(w, QStringLiteral("#"));
            fgGoals_.SetColFormat(w, type == 0 ? QStringLiteral("(#)") : QStringLiteral("#"));
        }
        const rt::Variant titleValue = categories[0];
        if (titleValue.isNull()) {
            fgGoals_.SetColFormat(fgGoals_.Cols() - 1, QStringLiteral("(#)"));
            continue;
        }
        const QString title = rt::CStr(titleValue);
        if (title.isEmpty() || fgTop_.ColIndex(title) != -1)
            continue;
        const rt::Variant nameValue = categories["parameterName"];
        const QString name = nameValue.isNull() ? QString() : rt::CStr(nameValue);
        // The totals grid gets the parameter name as its heading, because Update looks up totals,
        // goals and direction by that text. The goals and rank points grids carry the title meant
        // for reading.
        const int col = appendToAll(title, name, title);
        QString format = summaryFormat(categories);
        // These two rates take this format whatever the database holds, so 2.456 reads "(2.46)".
        if (name == QLatin1String("BB/9") || name == QLatin1String("K/9"))
            format = QStringLiteral("(#.##)");
        for (grid::GridModel* g : {&fgGoals_, &fgTop_, &fgBottom_})
            g->SetColHidden(col, true);
        if (!format.isEmpty()) {
            fgTop_.SetColFormat(col, format);
            fgGoals_.SetColFormat(col, format);
        }
        fgTop_.SetColData(col, int32_t(type));
        fgGoals_.SetColData(col, int32_t(type));
    }
    categories.Close();
    for (grid::GridModel* g : {&fgGoals_, &fgTop_, &fgBottom_})
        SummaryLook::AlignRight(*g);
    fgTop_.AutoSize(0, fgTop_.Cols() - 1);
    fgBottom_.AutoSize(0, fgBottom_.Cols() - 1);
}

void DraftSummaryPresenter::UpdateTeamNames()
{
    // This also sets the number of rows in the totals and rank points grids, from which Update
    // takes its number of teams.
    writeTeamNames(DraftModule::GetTeamNames());
    fgGoals_.SetTextMatrix(1, 0, QStringLiteral("My Goal"));
    fgGoals_.SetTextMatrix(2, 0, QStringLiteral("Needed"));
    if (fgGoals_.Cols() > kNoCol)
        fgGoals_.SetColHidden(kNoCol, true);
}

void DraftSummaryPresenter::RosterChangeEvent(AppEventClass&)
{
    // The tracker is told only after the recomputation is done; pickEvent asks it whether a pick
    // needs another one.
    Update();
    rosterChange_.RosterChangeShown();
}

void DraftSummaryPresenter::pickEvent()
{
    if (rosterChange_.PickNeedsRecompute())
        Update();
}

void DraftSummaryPresenter::Update()
{
    freezeGrids();
    // While this is set topRowChanged ignores row changes. Otherwise a reordering could pass the
    // selection to whichever team lands in the current row.
    updating_ = true;
    try {
        UpdateTeamNames();
        // Taken before the key column is appended, so the loops up to lastCategory never reach
        // that column.
        const int lastCategory = fgTop_.Cols() - 1;
        const QString myTeam = League().GetMyTeamName();
        // The key column is gone before the widths are aligned.
        {
            const TeamKeyColumn teamKey(fgTop_);
            const std::optional<int16_t> myNumber = League().GetMyTeamNumber();
            const grid::GridModel& board = rosterGrid();
            const int teams = fgTop_.Rows() - 1;
            // The old goals are cleared first, because a category without a goal is skipped below
            // and would keep its former text.
            for (int col = kFPTotalCol; col <= lastCategory; ++col) {
                fgGoals_.SetTextMatrix(1, col, QString());
                fgGoals_.SetTextMatrix(2, col, QString());
            }
            // In this loop row r stands for team number r, both for the board and for the user's
            // team. GetMyTeamNumber counts from 0, so number 0 is row 1.
            for (int r = 1; r <= teams; ++r) {
                startTeamRow(r, teamKey, board);
                for (int c = kFPTotalCol; c <= lastCategory; ++c) {
                    const QString catName = fgTop_.TextMatrix(0, c);
                    const int16_t type = columnType(fgTop_, c);
                    // "FP Total" is not asked of the board: it is the sum of the two "FP" columns
                    // and is written once this loop has filled them.
                    if (catName != QLatin1String("FP Total")) {
                        if (catName == QLatin1String("FP"))
                            fgTop_.SetColFormat(c, QStringLiteral("#"));
                        fgTop_.SetTextMatrix(r, c, rt::NumberText(DraftModule::GetTeamCategoryTotal(board, r, catName, type, 0, 0, includeReserves_)));
                    }
                    const std::optional<double> total = rt::ParseNumber(fgTop_.TextMatrix(r, c));
                    const QString typeText = QString::number(type);
                    if (!total || !ScoringList().Exists(catName, typeText))
                        continue;
                    const double goal = ScoringList().goal(catName, typeText);
                    const double percent = GoalPercent(*total, goal);
                    fgTop_.SetCell(grid::CellSetting::FloodPercent, r, c, percent);
                    fgTop_.SetCell(grid::CellSetting::FloodColor, r, c, Cell(BarColor(percent, DraftModule::IsLowerBetter(catName, type))));
                    // Without a team of the user's the goals show, and nobody's needs.
                    if (myNumber ? r == *myNumber + 1 : r == 1) {
                        fgGoals_.SetTextMatrix(1, c, goalsText(fgGoals_, c, goal));
                        // The need is total less goal, so 180 against a goal of 200 is -20 and a
                        // shortfall is negative.
                        if (myNumber)
                            fgGoals_.SetTextMatrix(2, c, goalsText(fgGoals_, c, *total - goal));
                    }
                }
                double fpTotal = 0;
                for (const char* key : {"FP0", "FP1"}) {
                    const int col = fgTop_.ColIndex(QString::fromLatin1(key));
                    // A league that scores only one player type has only one of the two columns,
                    // and the total is then that one. With both, 310 and 145 give 455.
                    if (col >= 0)
                        fpTotal += numberIn(fgTop_, r, col);
                }
                fgTop_.SetTextMatrix(r, kFPTotalCol, rt::NumberText(fpTotal));
            }

            // Marks the teams that have any statistics yet, for the ranking. The weight columns
            // are left out of the sum, so innings or at-bats alone do not count. Index 0 belongs
            // to the heading and stays unused.
            std::vector<bool> hasStats(size_t(teams) + 1, false);
            for (int r = 1; r <= teams; ++r) {
                double sum = 0;
                for (int c = kFirstMoreColumn; c <= lastCategory; ++c)
                    if (!isWeightName(fgTop_.TextMatrix(0, c)))
                        sum += numberIn(fgTop_, r, c);
                hasStats[size_t(r)] = sum != 0;
            }
            for (int c = kFPTotalCol; c <= lastCategory; ++c) {
                const QString catName = fgTop_.TextMatrix(0, c);
                RankPoints::Assign(fgTop_, c, teamKey.col(), DraftModule::IsLowerBetter(catName, columnType(fgTop_, c)),
                                   weightColumnSum(fgTop_, c, catName), hasStats, fgBottom_);
            }
            // The order of steps matters: "Roto" can be summed only once every column has its
            // points, and the teams can be ordered by it only after that.
            LeftSubtotals();
            // Only a "fantasy" league is ordered by "FP Total"; any other system goes by "Roto".
            const int orderCol = fantasySystem() == QLatin1String("fantasy") ? kFPTotalCol : kRotoCol;
            orderTeams(orderCol, teamKey);
        }
        alignWidths();
        SummaryLook::PaintTeamNames(fgTop_, myTeam);
        SummaryLook::PaintTeamNames(fgBottom_, myTeam);
    } catch (const rt::Error& error) {
        // The key column is already gone here, since its destructor ran when the error left the
        // block. The steps after this still run, so a failed recomputation also clears updating_
        // and lets the grids redraw.
        logUpdateFailure(error);
    }
    selectPlayerList(currentList_);
    highlightSelectedTeam();
    updating_ = false;
    unFreezeGrids();
}

void DraftSummaryPresenter::LeftSubtotals()
{
    // The loop goes by the columns of the rank points grid, which has no key column, so team
    // numbers are not added in during Update.
    for (int row = 1; row < fgBottom_.Rows(); ++row) {
        double total = 0;
        for (int col = kFPTotalCol; col < fgBottom_.Cols(); ++col) {
            const std::optional<double> points = rt::ParseNumber(fgBottom_.TextMatrix(row, col));
            // Only columns visible in the totals grid count, so the sum depends on "More
            // Categories". The running total is rounded after each addition, halves to the even
            // number: 2.5 and 2.5 give 2 and then 4, not 5.
            if (points && !(col < fgTop_.Cols() && fgTop_.ColHidden(col)))
                total = rt::RoundHalfEven(total + *points);
        }
        RankPoints::WriteTotal(fgTop_, fgBottom_, row, kRotoCol, rt::NumberText(total));
    }
}

void DraftSummaryPresenter::alignWidths()
{
    // Each grid is first fitted to its own text. Without this the widths set below would grow by
    // another fifth at every call.
    for (grid::GridModel* g : {&fgGoals_, &fgTop_, &fgBottom_})
        if (g->Cols() > 0)
            g->AutoSize(0, g->Cols() - 1);
    // The smallest count keeps the loop within all three grids. For each column the wider of rank
    // points and goals grows by a fifth and is compared with the totals: widths of 600, 500 and
    // 700 give 720 for all three grids, while a totals width of 900 gives 900.
    const int cols = std::min({fgTop_.Cols(), fgBottom_.Cols(), fgGoals_.Cols()});
    for (int c = 0; c < cols; ++c) {
        // The totals' own width as well, so that no total is cut off under a short title.
        const int width = std::max(int(rt::RoundHalfEven(1.2 * std::max(fgBottom_.ColWidth(c), fgGoals_.ColWidth(c)))),
                                   fgTop_.ColWidth(c));
        for (grid::GridModel* g : {&fgGoals_, &fgTop_, &fgBottom_})
            g->SetColWidth(c, width);
    }
}

void DraftSummaryPresenter::applyLook()
{
    const int goalsLast = fgGoals_.Cols() - 1;
    fgGoals_.SetCell(grid::CellSetting::FontBold, 0, 0, 0, goalsLast, true);
    fgGoals_.SetCell(grid::CellSetting::BackColor, 0, 0, 2, goalsLast, Cell(SummaryLook::NearBlack));
    fgGoals_.SetCell(grid::CellSetting::ForeColor, 0, 0, 1, goalsLast, Cell(SummaryLook::LightYellow));
    fgGoals_.SetCell(grid::CellSetting::ForeColor, 2, 0, 2, goalsLast, Cell(grid::colorWhite));
    fgGoals_.Options().GridLines = 0;
    fgGoals_.Options().GridLinesFixed = 0;

    // The heading row of the totals grid is shown only while it is painted and then hidden again,
    // as it holds the names used for lookups.
    fgTop_.SetRowHidden(0, false);
    SummaryLook::PaintHeading(fgTop_, SummaryLook::Teal, SummaryLook::LightYellow);
    fgTop_.Options().GridLines = 0;
    fgTop_.Options().GridLinesFixed = 0;
    fgTop_.SetRowHidden(0, true);

    SummaryLook::PaintHeading(fgBottom_, SummaryLook::NearBlack, SummaryLook::LightYellow);
    fgBottom_.Options().GridLinesFixed = 0;
    const QString myTeam = League().GetMyTeamName();
    SummaryLook::PaintTeamNames(fgTop_, myTeam);
    SummaryLook::PaintTeamNames(fgBottom_, myTeam);
}

void DraftSummaryPresenter::SetMoreCategories(bool checked)
{
    moreCategories_ = checked;
    for (int col = kFirstMoreColumn; col < fgTop_.Cols(); ++col)
        for (grid::GridModel* g : {&fgGoals_, &fgTop_, &fgBottom_})
            if (col < g->Cols())
                g->SetColHidden(col, !checked);
    // Outside a "fantasy" league the two "FP" columns stay hidden whatever the choice. This has to
    // follow the loop above, which may just have shown them.
    if (fantasySystem() != QLatin1String("fantasy"))
        for (const char* key : {"FP0", "FP1"}) {
            const int col = fgTop_.ColIndex(QString::fromLatin1(key));
            if (col < 0)
                continue;
            for (grid::GridModel* g : {&fgGoals_, &fgTop_, &fgBottom_})
                if (col < g->Cols())
                    g->SetColHidden(col, true);
        }
    notify();
}

void DraftSummaryPresenter::SetIncludeReserves(bool checked)
{
    // Set before Update, which uses it for the totals and, through highlightSelectedTeam, for the
    // player list.
    includeReserves_ = checked;
    Update();
}

void DraftSummaryPresenter::setupPlayerListColumns(int list)
{
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(
        QStringLiteral("select p.summaryReportTitle, parameterName, positionCategoryId, summaryFormat, format, "
                       "scoringParameterId from BBScoringParameters p where p.score <> 0  and fantasySystem=?  and "
                       "positionCategoryId=? order by scoringParameterId"),
        {fantasySystem(), int32_t(list == 0 ? 0 : 1)});
    // The list's index is also its player type, 0 for hitters and 1 for pitchers. kSortCol and
    // kPosCol refer to columns made here, so PLAYER, sort, TM and POS must keep this order.
    grid::GridModel& grid = fgPlayers_[size_t(list)];
    grid.SetRows(1);
    grid.SetCols(1);
    grid.SetTextMatrix(0, 0, QStringLiteral("PLAYER"));
    grid.SetColHidden(AppendColumn(grid, QStringLiteral("sort")), true);
    AppendColumn(grid, QStringLiteral("TM"));
    AppendColumn(grid, QStringLiteral("POS"));
    grid.SetColFormat(AppendColumn(grid, list == 0 ? QStringLiteral("AB") : QStringLiteral("IP")), QStringLiteral("#"));
    const PlayerS& table = PlayerModule::PlayerTable(int16_t(list));
    for (; !rs.Eof(); rs.MoveNext()) {
        const rt::Variant title = rs[0];
        // A category that the player table lacks gets no column; otherwise appendPlayerRows would
        // report it as not found.
        if (title.isNull() || table.ColIndex(rt::CStr(title)) == -1)
            continue;
        QString text = summaryFormat(rs);
        // "#" would show a rate such as AVG as nothing; a rate without a format shows as it stands.
        if (text.isEmpty() && !DraftModule::IsRatioCategory(rt::CStr(rs["parameterName"])))
            text = QStringLiteral("#");
        grid.SetColFormat(AppendColumn(grid, rt::CStr(title)), text);
    }
    rs.Close();
    grid.SetColFormat(AppendColumn(grid, QStringLiteral("FP")), QStringLiteral("#"));
    grid.Options().FontName = fgTop_.Options().FontName;
    grid.Options().FontSize = fgTop_.Options().FontSize;
}

void DraftSummaryPresenter::fillPlayerList()
{
    if (selectedTeam_.isEmpty() && fgTop_.Rows() > 1 && fgTop_.Cols() > 0)
        selectedTeam_ = fgTop_.TextMatrix(1, 0);
    // The label and the notice come before the team lookup, so they follow the selection even when
    // the league does not know the name and the old rows stay.
    teamLabel_ = (currentList_ == 1 ? QStringLiteral("Pitchers for: ") : QStringLiteral("Hitters for: ")) + selectedTeam_;
    notify();
    const TeamRef team = League().TeamFromTeamName(selectedTeam_);
    if (!team)
        return;
    const int16_t type = Converters::PlayerTypeFromPosition(kListCaptions[currentList_]);
    grid::GridModel& list = fgPlayers_[size_t(currentList_)];
    if (list.Cols() == 0)
        return;
    // Subtotals and old players go before new rows are appended, or players would be listed twice.
    list.Subtotal(grid::SubtotalFn::Clear, -1, 0);
    list.SetRows(1);
    const int16_t teamNumber = League().TeamNumberFromTeamId(team->id());
    const auto keep = [&](const RosterListEntry& entry) {
        QString slot;
        // The lookup hands back the player's slot through its second argument. It goes by team
        // number, while appendPlayerRows filters by team id.
        DraftModule::FindPlayerOnTeam(QString::number(entry.playerId), slot, teamNumber);
        return includeReserves_ || !DraftModule::IsReserveSlot(slot);
    };
    // The sort column follows the position, which comes after it.
    const int firstRow = list.Rows();
    appendPlayerRows(list, team->id(), type, keep, [](int, int col, const RosterListEntry&) { return col == kSortCol; });
    for (int r = firstRow; r < list.Rows(); ++r)
        list.SetTextMatrix(r, kSortCol, QString::number(PositionSortKey(list.TextMatrix(r, kPosCol))));
    list.SetTextMatrix(0, 0, QStringLiteral("PLAYER"));
    formatPlayerLists();
}

void DraftSummaryPresenter::formatPlayerLists()
{
    for (grid::GridModel& list : fgPlayers_) {
        // A list whose columns are not set up yet has nothing to total.
        if (list.Cols() <= kPosCol || list.Rows() == 0)
            continue;
        paintPlayerList(list);
        list.Options().GridLines = 0;
        list.Options().GridLinesFixed = 0;
        list.SetSubtotalPos(grid::SubtotalPosition::Below);
        // Statistics start right after the position. Counts are summed but rates averaged: .250
        // and .300 should read .275 and not .550. paintPlayerList has removed the earlier totals,
        // so they are not counted in again.
        for (int col = kPosCol + 1; col < list.Cols(); ++col) {
            const bool ratio = DraftModule::IsRatioCategory(list.TextMatrix(0, col));
            list.Subtotal(ratio ? grid::SubtotalFn::Average : grid::SubtotalFn::Sum, -1, col, {},
                          ratio ? SummaryLook::Red : kSumBack, {}, true, QStringLiteral("Total"));
        }
        list.Sort(grid::SortKind::NumericAscending, kSortCol);
        list.AutoSize(0, list.Cols() - 1);
    }
}

void DraftSummaryPresenter::ClickList(int list)
{
    // An index other than 0 or 1 is ignored, as it would reach past the two lists.
    if (list < 0 || list > 1)
        return;
    const HourglassScope hourglass;
    freezeGrids();
    // The selection comes first, because fillPlayerList fills the list that currentList_ names.
    selectPlayerList(list);
    fillPlayerList();
    unFreezeGrids();
}

void DraftSummaryPresenter::topRowChanged(int oldRow, int newRow)
{
    // Row 0 is the heading and names no team, and a click on the current row changes nothing.
    if (newRow <= 0 || newRow == oldRow || updating_)
        return;
    selectedTeam_ = fgTop_.TextMatrix(newRow, 0);
    highlightSelectedTeam();
}

void DraftSummaryPresenter::highlightSelectedTeam()
{
    if (fgTop_.Cols() < 2)
        return;
    const int lastCol = fgTop_.Cols() - 1;
    bool found = false;
    for (int row = 1; row < fgTop_.Rows(); ++row) {
        // An empty selection matches no row, not even one whose team name is empty.
        const bool match = !selectedTeam_.isEmpty() && fgTop_.TextMatrix(row, 0) == selectedTeam_;
        // Every row is written, so the bold of the former selection goes as well. Column 0 is left
        // out because PaintTeamNames looks after the names.
        fgTop_.SetCell(grid::CellSetting::FontBold, row, 1, row, lastCol, match);
        found = found || match;
    }
    // The list is refilled only when the selected team still has a row; otherwise it keeps its
    // contents.
    if (found)
        fillPlayerList();
}
