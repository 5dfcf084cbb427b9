/*
 * Builds two linked reports from one pass over the league's rosters: a summary record per team and
 * a detail record per counted player. A player's projected points are spread over the weeks by his
 * stored weights, and each team is summed from its detail records once its rows end. The team id
 * in the extra of the Team item ties the reports together, since both the summing and the detail
 * filter compare it. Load has to run first because it creates the columns; later events go through
 * RefreshReports, which replaces records only.
 */
#include "reports/FantasyTeamWeeklyPointsPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/Shared.h"
#include "draft/DraftLookups.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "reports/WeeklyPoints.h"
#include "shell/HourglassScope.h"

#include <cmath>

namespace {

constexpr int lastWeekColumn = FantasyTeamWeeklyPointsPresenter::firstWeekColumn + WeeklyPoints::weeks - 1;

// The player's points under "FP" of his own table; 0 when no table holds him or the cell is no
// number.
double projectedPoints(int32_t playerId)
{
    // Both start at -1, so a lookup that leaves them untouched ends in the early return below.
    int32_t type = -1, record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(playerId, type, position, record);
    if (type < 0 || record < 0)
        return 0;
    const PlayerS& table = PlayerModule::PlayerTable(type);
    const int32_t col = table.ColIndex(QStringLiteral("FP"));
    if (col < 0)
        return 0;
    bool ok = false;
    // Blank or non-numeric text clears ok, and the player then counts with 0 points instead of
    // dropping out of the report.
    const double fp = table.TextMatrixRawRow(record, col).toDouble(&ok);
    return ok ? fp : 0;
}

QString oneDecimal(double value)
{
    // Scaling by 10 puts the rounding at the first decimal: 6.25 becomes 62.5, rounds to 63 and
    // prints as "6.3".
    return QString::number(std::round(value * 10) / 10, 'f', 1);
}

// Keeps the value as passed and rounds only the caption, so totals added up from item values do
// not gather rounding errors. The tooltip shows up to ten significant digits.
void setRounded(grid::ReportItem& item, double value)
{
    item.value = value;
    item.caption = WeeklyPoints::Rounded(value);
    item.tooltip = QString::number(value, 'g', 10);
}

// The outer joins keep a player without a weights row, whose week fields are then null, and a team
// without players, which fill skips. Ordering by team number and id keeps a team's rows together;
// fill relies on that to see where a team ends.
QString sourceSql()
{
    QString weeks;
    for (int week = 1; week <= WeeklyPoints::weeks; ++week)
        weeks += QStringLiteral(", w.week%1").arg(week);
    return QStringLiteral("select t.teamId as teamId, t.name as name, r.playerId as playerId, "
                          "p.playerName as playerName, p.position as position") +
           weeks +
           QStringLiteral(" from ((Teams t left outer join FBRosters r on t.teamId = r.teamId) "
                          "left outer join FBAdvScoringWeights w on r.playerId = w.playerId) "
                          "left outer join FBPlayers p on p.playerId = r.playerId "
                          "order by t.teamNumber, t.teamId, p.playerName");
}

// The team's totals: every counted player's numeric week, Sum and Avg values added up.
void sumTeamRecord(grid::ReportRecord& summary, const grid::ReportModel& detail, int64_t teamId)
{
    // The summary record was filled from the team's first player, so its numbers go back to 0
    // first. Otherwise he would count twice, as he has a detail record too.
    for (int col = FantasyTeamWeeklyPointsPresenter::firstWeekColumn; col <= FantasyTeamWeeklyPointsPresenter::avgColumn;
         ++col)
        setRounded(summary.items[size_t(col)], 0);
    for (int i = detail.RecordCount() - 1; i >= 0; --i) {
        const grid::ReportRecord& player = detail.Record(i);
        if (rt::CLng(player.items[FantasyTeamWeeklyPointsPresenter::teamColumn].extra) != teamId)
            continue;
        for (int col = FantasyTeamWeeklyPointsPresenter::firstWeekColumn;
             col <= FantasyTeamWeeklyPointsPresenter::avgColumn; ++col) {
            // In the Avg column this adds averages already rounded to one decimal, so the team's
            // figure can differ from its Sum divided by the weeks: two players at 6.25 give 6.3 +
            // 6.3 = 12.6, not 12.5.
            const rt::Variant& value = player.items[size_t(col)].value;
            if (rt::IsNumeric(value) && !value.isEmpty())
                setRounded(summary.items[size_t(col)], rt::CDbl(summary.items[size_t(col)].value) + rt::CDbl(value));
        }
    }
}

}  // namespace

// Column positions must match the order in which fill adds its items. The weeks start at column 4,
// so 17 of them take 4 to 20 and Sum follows at 21.
void FantasyTeamWeeklyPointsPresenter::Setup(grid::ReportModel& report)
{
    ReportFrame::AddColumn(report, 0, QStringLiteral("RK"), 40, 1).visible = false;
    ReportFrame::AddColumn(report, teamColumn, QStringLiteral("Team"), 120, 0);
    ReportFrame::AddColumn(report, 2, QStringLiteral("Player"), 150, 0);
    ReportFrame::AddColumn(report, posColumn, QStringLiteral("Pos"), 50, 0);
    for (int week = 1; week <= WeeklyPoints::weeks; ++week)
        ReportFrame::AddColumn(report, firstWeekColumn + week - 1, QStringLiteral("W%1").arg(week), 50, 2);
    ReportFrame::AddColumn(report, sumColumn, QStringLiteral("Sum"), 100, 2);
    ReportFrame::AddColumn(report, avgColumn, QStringLiteral("Avg"), 100, 2);
    ReportFrame::AddColumn(report, playerIdColumn, QStringLiteral("playerId"), 50, 2).visible = false;
    ReportFrame::ApplyStandardSettings(report);
}

void FantasyTeamWeeklyPointsPresenter::configure(grid::ReportModel& summary, grid::ReportModel& detail)
{
    // Setup comes first because the lines below change columns that it adds.
    Setup(summary);
    Setup(detail);
    detail.Column(teamColumn)->width = 100;
    detail.Column(sumColumn)->width = 90;
    detail.Column(avgColumn)->width = 50;
    for (int col : {2, posColumn, avgColumn})
        summary.Column(col)->visible = false;
}

void FantasyTeamWeeklyPointsPresenter::Load()
{
    configure(summary_, detail_);
    PopulateGrid();
    // Sorting comes before ShowTeamDetail, whose position 0 means the top display row and so the
    // team with the highest Sum.
    ReportFrame::SortDescending(summary_, sumColumn);
    ReportFrame::SortDescending(detail_, sumColumn);
    if (detail_.RecordCount() > 1)
        ShowTeamDetail(0);
}

void FantasyTeamWeeklyPointsPresenter::PopulateGrid()
{
    fill(summary_, detail_);
}

// Appends to both reports without clearing them, so the caller has to pass reports without
// records.
void FantasyTeamWeeklyPointsPresenter::fill(grid::ReportModel& summary, grid::ReportModel& detail)
{
    const bool exclude17 = rt::CStr(League().val(QStringLiteral("excludeWeek17"))) == QStringLiteral("1");
    const int counted = WeeklyPoints::CountedWeeks(exclude17);
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(sourceSql());
    grid::ReportRecord* current = nullptr;
    int64_t currentTeam = -1;
    // Reads the recordset's current row, so it must run before MoveNext. Its items go in column
    // order, from RK at 0 to playerId at 23.
    const auto addPlayerItems = [&](grid::ReportRecord& record, const WeeklyPoints::Points& points, int64_t teamId) {
        record.AddItem(int32_t(0));
        record.AddItem(rs[QStringLiteral("name")]).extra = int32_t(teamId);
        record.AddItem(rs[QStringLiteral("playerName")]);
        record.AddItem(rs[QStringLiteral("position")]);
        double total = 0;
        for (int k = 0; k < WeeklyPoints::weeks; ++k) {
            // A week past the counted ones is stored as 0 and adds nothing to Sum.
            const double value = k < counted ? points[size_t(k)] : 0.0;
            setRounded(record.AddItem(value), value);
            total += value;
        }
        setRounded(record.AddItem(total), total);
        // Unlike the weeks and Sum, Avg is stored rounded: a total of 100 over 16 counted weeks is
        // 6.25 and is kept as 6.3.
        record.AddItem(std::round(total / counted * 10) / 10).caption = oneDecimal(total / counted);
        record.AddItem(rs[QStringLiteral("playerId")]);
    };
    for (; !rs.Eof(); rs.MoveNext()) {
        const rt::Variant id = rs[QStringLiteral("playerId")];
        const rt::Variant name = rs[QStringLiteral("name")];
        // A team without a roster yields a row with a null player id. It gets no summary record,
        // and neither does a team whose players are all reserves.
        if (id.isNull() || rt::CStr(id).isEmpty() || name.isNull())
            continue;
        QString slot;
        DraftModule::FindPlayerOnRoster(rt::CStr(id), slot);
        if (DraftModule::IsReserveSlot(slot))
            continue;
        WeeklyPoints::Weights weights;
        for (int week = 1; week <= WeeklyPoints::weeks; ++week) {
            const rt::Variant weight = rs[QStringLiteral("week%1").arg(week)];
            if (!weight.isNull() && rt::IsNumeric(weight))
                weights[size_t(week - 1)] = rt::CDbl(weight);
        }
        const WeeklyPoints::Points points = WeeklyPoints::Spread(projectedPoints(rt::CLng(id)), weights, exclude17);
        const int64_t teamId = rt::CLng(rs[QStringLiteral("teamId")]);
        // A new team id means the previous team's detail records are complete, so that team is
        // summed before the next summary record is added.
        if (teamId != currentTeam) {
            if (current)
                sumTeamRecord(*current, detail, currentTeam);
            current = &summary.AddRecord();
            addPlayerItems(*current, points, teamId);
            currentTeam = teamId;
        }
        addPlayerItems(detail.AddRecord(), points, teamId);
    }
    // No later row closes the last team, so it is summed here. When no player counted, current is
    // still null.
    if (current)
        sumTeamRecord(*current, detail, currentTeam);
    rs.Close();
}

void FantasyTeamWeeklyPointsPresenter::ShowTeamDetail(int position)
{
    const std::vector<grid::ReportRow>& rows = summary_.Rows();
    int64_t teamId = -1;
    // Display rows are sorted, so the record is reached through the row and not by the position
    // itself. A group row or a position out of range leaves the id at -1, which hides the details
    // of every team with another id.
    if (position >= 0 && position < int(rows.size()) && !rows[size_t(position)].IsGroup())
        teamId = rt::CLng(summary_.Record(rows[size_t(position)].record).items[teamColumn].extra);
    for (int i = 0; i < detail_.RecordCount(); ++i) {
        grid::ReportRecord& record = detail_.Record(i);
        record.visible = !rt::CStr(record.items[posColumn].value).isEmpty() &&
                         rt::CLng(record.items[teamColumn].extra) == teamId;
    }
    detail_.Populate();
}

void FantasyTeamWeeklyPointsPresenter::RefreshReports()
{
    HourglassScope hourglass;
    // The selection is kept by display position, not by team: when new points change the order,
    // the same row can show another team. No focused row counts as the first.
    const int position = std::max(summary_.FocusedRow, 0);
    // The new records are built apart, so a failure leaves the reports as they were.
    grid::ReportModel summary, detail;
    try {
        fill(summary, detail);
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(QStringLiteral("frmWeeklyPointsFantasyTeams.RefreshReports"), error);
        Shared::ShowMessage(error.description());
        return;
    }
    // Only records are replaced. The columns stay with the member reports, as the temporary ones
    // were never given any.
    summary_.DeleteAllRecords();
    detail_.DeleteAllRecords();
    for (int i = 0; i < summary.RecordCount(); ++i)
        summary_.AddRecord() = summary.Record(i);
    for (int i = 0; i < detail.RecordCount(); ++i)
        detail_.AddRecord() = detail.Record(i);
    // Populate comes before the position check, which needs the new rows. If fewer teams are left
    // than the old position, the focus is cleared and ShowTeamDetail finds no team.
    summary_.Populate();
    summary_.SelectedRows.clear();
    summary_.FocusedRow = position < int(summary_.Rows().size()) ? position : -1;
    if (summary_.FocusedRow >= 0)
        summary_.SelectedRows.insert(position);
    ShowTeamDetail(position);
    if (Changed)
        Changed();
}

// The entries point at the presenter's own reports and must not outlive it.
std::vector<ReportFrame::ExportEntry> FantasyTeamWeeklyPointsPresenter::ExportEntries() const
{
    return {{&summary_, QStringLiteral("Summary"), QStringLiteral("RK:Player:Pos:playerId"), QString(), true},
            {&detail_, QStringLiteral("Details"), QStringLiteral("RK:playerId"), QString(), true}};
}
