/*
 * Fills one schedule tab per position from FootballMatchups. The tab caption doubles as the
 * query's position value, so changing a caption changes which rows are selected. Setup lays out 21
 * columns and PopulateGrid adds 21 items per record in the same order, so the two must change
 * together. A league change runs PopulateGrid again on emptied reports but not Setup.
 */
#include "reports/SosPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"

namespace {

constexpr int sumColumn = 19;

}  // namespace

// The base is built first, so TabCount already answers 5 when sortColumns_ is sized.
SosPresenter::SosPresenter()
    : TabbedReportPresenter({QStringLiteral("QB"), QStringLiteral("RB"), QStringLiteral("WR"), QStringLiteral("TE"),
                             QStringLiteral("K")}),
      sortColumns_(size_t(TabCount()), sumColumn)
{
}

void SosPresenter::Setup(int tab)
{
    grid::ReportModel& report = Report(tab);
    ReportFrame::AddColumn(report, 0, QStringLiteral("Team"), 100, 1);
    ReportFrame::AddColumn(report, 1, QStringLiteral("Pos"), 100, 1);
    // Week 1 lands in column 2 and week 17 in column 18, which leaves 19 for the sum.
    for (int week = 1; week <= 17; ++week)
        ReportFrame::AddColumn(report, week + 1, QStringLiteral("W%1").arg(week), week == 1 ? 80 : 50, 2);
    ReportFrame::AddColumn(report, 19, QStringLiteral("Sum"), 50, 2);
    ReportFrame::AddColumn(report, 20, QStringLiteral("Avg"), 50, 2);
    sortColumns_[size_t(tab)] = sumColumn;
    ReportFrame::ApplyStandardSettings(report);
}

int SosPresenter::SortColumn(int tab) const
{
    return sortColumns_[size_t(tab)];
}

void SosPresenter::PopulateGrid(int tab, const QString& position)
{
    grid::ReportModel& report = Report(tab);
    // Ordering by teamName puts a team's rows next to each other; the comparison with lastTeam
    // below depends on it.
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(
        QStringLiteral("select * from FootballMatchups where [position] = ? order by teamName, [position]"), {position});
    QString lastTeam;
    for (; !rs.Eof(); rs.MoveNext()) {
        const rt::Variant team = rs[QStringLiteral("teamName")];
        // For teams A, A, B the second A is skipped and two records result. The loop header still
        // moves to the next row on continue.
        if (team.isNull() || rt::CStr(team).isEmpty() || rt::CStr(team) == lastTeam)
            continue;
        lastTeam = rt::CStr(team);
        grid::ReportRecord& record = report.AddRecord();
        record.AddItem(team);
        record.AddItem(rs[QStringLiteral("position")]);
        for (int week = 1; week <= 17; ++week)
            record.AddItem(rs[QStringLiteral("w%1").arg(week)]);
        record.AddItem(rs[QStringLiteral("wSum")]);
        record.AddItem(rs[QStringLiteral("wAvg")]);
    }
    rs.Close();
    report.Populate();
}

std::vector<ReportFrame::ExportEntry> SosPresenter::ExportEntries() const
{
    std::vector<ReportFrame::ExportEntry> entries;
    // U is the 21st letter, as Setup adds 21 columns; the closing false asks for descending order.
    for (int tab = 0; tab < TabCount(); ++tab)
        entries.push_back({&Report(tab), Captions()[tab], QStringLiteral("playerId"), QStringLiteral("U"), false});
    return entries;
}
