/*
 * Fills one report per position tab by joining the players with their weekly weights and spreading
 * each player's projected points over the weeks. The points come from the in-memory player table,
 * through a column chosen by the stat period, while names and weights come from the league
 * database. Setup defines the columns that PopulateGrid then fills by position, so the two must
 * change together. Ranks are written last, once the report is sorted.
 */
#include "reports/PlayerWeeklyPointsPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "league/Converters.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "reports/WeeklyPoints.h"
#include "shell/HourglassScope.h"
#include "shell/ProjectionsWindow.h"

namespace {

// The player's points in the stat period's fantasy-points column; 0 when no table holds him or
// the cell is no number.
double projectedPoints(const PlayerS& table, int32_t fpCol, int32_t playerId)
{
    QString position;
    int32_t record = -1;
    PlayerModule::LocatePlayerRow(playerId, position, record);
    // The row comes from a separate lookup, so it is also checked against the size of the table
    // passed in before it is read.
    if (record < 0 || fpCol < 0 || record >= table.rows())
        return 0;
    bool ok = false;
    const double fp = table.TextMatrixRawRow(record, fpCol).toDouble(&ok);
    return ok ? fp : 0;
}

}  // namespace

// The order matters: ExportEntries leaves out the last hiddenTabs tabs, here DB, DL and LB, so a
// new exported tab has to go before them. PopulateGrid also derives the position it queries from
// the caption.
PlayerWeeklyPointsPresenter::PlayerWeeklyPointsPresenter()
    : TabbedReportPresenter({QStringLiteral("QB"), QStringLiteral("RB"), QStringLiteral("WR"), QStringLiteral("TE"),
                             QStringLiteral("K"), QStringLiteral("Team D"), QStringLiteral("DB"), QStringLiteral("DL"),
                             QStringLiteral("LB")})
{
}

// Defined here because the header only forward-declares HourglassScope, and the unique_ptr needs
// the complete type to delete it.
PlayerWeeklyPointsPresenter::~PlayerWeeklyPointsPresenter() = default;

void PlayerWeeklyPointsPresenter::Setup(int tab)
{
    grid::ReportModel& report = Report(tab);
    ReportFrame::AddColumn(report, 0, QStringLiteral("RK"), 50, 0);
    ReportFrame::AddColumn(report, 1, QStringLiteral("Team"), 70, 1);
    ReportFrame::AddColumn(report, 2, QStringLiteral("Pos"), 60, 1);
    ReportFrame::AddColumn(report, 3, QStringLiteral("Player"), 200, 0);
    ReportFrame::AddColumn(report, 4, QStringLiteral("FP"), 60, 2);
    // The weeks take columns 5 to 21 when there are 17 of them, which leads up to sumColumn at 22.
    // Another number of weeks would need the later columns moved.
    for (int week = 1; week <= WeeklyPoints::weeks; ++week)
        ReportFrame::AddColumn(report, week + 4, QStringLiteral("W%1").arg(week), week == 1 ? 80 : 55, 2);
    ReportFrame::AddColumn(report, sumColumn, QStringLiteral("Sum"), 55, 2);
    ReportFrame::AddColumn(report, 23, QStringLiteral("Avg"), 55, 2);
    ReportFrame::AddColumn(report, playerIdColumn, QStringLiteral("playerId"), 55, 2).visible = false;
    ReportFrame::ApplyStandardSettings(report);
}

void PlayerWeeklyPointsPresenter::PopulateGrid(int tab, const QString& caption)
{
    grid::ReportModel& report = Report(tab);
    const bool exclude17 = rt::CStr(League().val(QStringLiteral("excludeWeek17"))) == QStringLiteral("1");
    // The tab caption "Team D" stands for the position "D", used for both the player type and the
    // query. The other captions are positions already.
    const QString position = caption == QStringLiteral("Team D") ? QStringLiteral("D") : caption;
    const int16_t playerType = Converters::PlayerTypeFromPosition(position);
    const PlayerS& table = PlayerModule::PlayerTable(playerType);
    // The report's own copy: the shared cache follows whichever table was prepared last.
    InSeasonModule::SetColumnIndexes(table, gStatPeriod);
    const int32_t fpCol = gColumnIndexes.FP;

    QString weekFields;
    for (int week = 1; week <= WeeklyPoints::weeks; ++week)
        weekFields += QStringLiteral(", b.week%1").arg(week);
    // The inner join leaves out a player without a weights row. The position is bound as a
    // parameter.
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(
        QStringLiteral("select a.playerId as playerId, a.playerName as playerName, a.teamName as teamName, "
                       "a.position as position") +
            weekFields +
            QStringLiteral(" from FBPlayers a, FBAdvScoringWeights b where a.playerId = b.playerId and "
                           "a.position = ? order by a.playerName"),
        {position});
    const int counted = WeeklyPoints::CountedWeeks(exclude17);
    const int idField = rs.FieldIndex(QStringLiteral("playerId"));
    const int teamField = rs.FieldIndex(QStringLiteral("teamName"));
    const int positionField = rs.FieldIndex(QStringLiteral("position"));
    const int nameField = rs.FieldIndex(QStringLiteral("playerName"));
    // The week fields were selected one after another, so week k + 1 is read at firstWeekField +
    // k. Reordering the select list would break this.
    const int firstWeekField = rs.FieldIndex(QStringLiteral("week1"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t id = rt::CLng(rs[idField]);
        const double fp = projectedPoints(table, fpCol, id);
        WeeklyPoints::Weights weights;
        for (int k = 0; k < WeeklyPoints::weeks; ++k) {
            const rt::Variant weight = rs[firstWeekField + k];
            if (!weight.isNull() && rt::IsNumeric(weight))
                weights[size_t(k)] = rt::CDbl(weight);
        }
        // The spread starts from the unrounded points; rounding is applied only to what goes into
        // the record.
        const WeeklyPoints::Points points = WeeklyPoints::Spread(fp, weights, exclude17);

        grid::ReportRecord& record = report.AddRecord();
        // A placeholder for the rank, which is known only after sorting.
        record.AddItem(int32_t(0));
        record.AddItem(rs[teamField]);
        record.AddItem(rs[positionField]);
        record.AddItem(rs[nameField]);
        record.AddItem(WeeklyPoints::RoundedValue(fp));
        double total = 0;
        for (int k = 0; k < WeeklyPoints::weeks; ++k) {
            grid::ReportItem& item = record.AddItem(points[size_t(k)]);
            // A week that does not count shows "0" and stays out of the total, whatever value its
            // item holds.
            const bool shown = k < counted;
            item.caption = shown ? WeeklyPoints::Rounded(points[size_t(k)]) : QStringLiteral("0");
            if (shown)
                total += points[size_t(k)];
        }
        record.AddItem(WeeklyPoints::RoundedValue(fp));
        // The divisor is the same number of weeks that went into the total: 120 points over 16
        // counted weeks give 7.5.
        record.AddItem(WeeklyPoints::RoundedValue(total / counted));
        record.AddItem(id);
    }
    rs.Close();

    // The ranks follow the display order, so the sort must come first. Each row names its record:
    // if the top row points at record 7, that record gets rank 1. Group rows use up no rank.
    ReportFrame::SortDescending(report, sumColumn);
    const std::vector<grid::ReportRow>& rows = report.Rows();
    int rank = 0;
    for (const grid::ReportRow& row : rows)
        if (!row.IsGroup())
            report.Record(row.record).items[0].value = int32_t(++rank);
}

std::vector<ReportFrame::ExportEntry> PlayerWeeklyPointsPresenter::ExportEntries() const
{
    std::vector<ReportFrame::ExportEntry> entries;
    // With nine tabs and three hidden ones this covers tabs 0 to 5, QB to Team D. The entries
    // point at the presenter's own reports and must not outlive it.
    for (int tab = 0; tab < TabCount() - hiddenTabs; ++tab)
        entries.push_back({&Report(tab), Captions()[tab], QStringLiteral("playerId"), QStringLiteral("A"), true});
    return entries;
}

int32_t PlayerWeeklyPointsPresenter::PlayerIdAt(int tab, int record) const
{
    const grid::ReportItem* item = Report(tab).Item(record, playerIdColumn);
    // A missing item gives -1 instead of a player id, so callers have to check for it.
    return item ? rt::CLng(item->value) : -1;
}

void PlayerWeeklyPointsPresenter::LocatePlayer(int32_t playerId)
{
    // Without a projections window the request does nothing.
    if (gProjections)
        gProjections->LocatePlayer(QString::number(playerId));
}

void PlayerWeeklyPointsPresenter::SetBusyPointer(bool busy)
{
    // The pointer lasts as long as the scope object. Calls are not counted: a second true keeps
    // the existing scope, and a single false ends it.
    if (busy && !busy_)
        busy_ = std::make_unique<HourglassScope>();
    else if (!busy)
        busy_.reset();
}
