/*
 * Turns one statistic of a player into two four-point series, his own and the one stored under
 * player id -1, with text boxes for his points. PlotCellChart takes the statistic from a grid cell
 * and hands on to PlotCharDataByField, which clears the old points, has chartSeason fill in the
 * past seasons from the history table and then writes the current value on the last point.
 * SeasonPoint decides where a season lands. The version goes up with each Setup and each finished
 * plot.
 */
#include "projections/HistoryChart.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "league/LeagueInfo.h"
#include "platform/database/Recordset.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"

#include <optional>

namespace {

// Null, empty and non-numeric values give no number; a past season without one keeps its point at
// 0 and its value box blank.
std::optional<double> numberOf(const rt::Variant& value)
{
    if (value.isNull() || !rt::IsNumeric(value) || value.isEmpty())
        return std::nullopt;
    return rt::CDbl(value);
}

// The history column a statistic reads.
QString historyColumn(const QString& stat)
{
    if (stat == u"$")
        return QStringLiteral("Dollars");
    if (stat == u"FP" && !Edition::IsBaseball())
        return QStringLiteral("TPX");
    return stat;
}

}  // namespace

void HistoryChart::Setup(const QString& headerText)
{
    header_ = headerText;
    series_ = {};
    valueBoxes_ = {};
    ++version_;
}

QString HistoryChart::Suffix(const QString& stat)
{
    return stat.toLower().endsWith(u's') ? QString() : QStringLiteral("s");
}

int HistoryChart::SeasonPoint(const QStringList& seasonTitles, const QString& season)
{
    // Title rows 1 to 5, the projection's first: in baseball the newest past season goes to
    // point 3, beside the projection on point 4; in football every season stands one point later.
    const int last = Edition::IsBaseball() ? 5 : 6;
    for (int r = 1; r <= int(seasonTitles.size()); ++r) {
        const QString& title = seasonTitles[r - 1];
        // "2016" matches both "2016 P" and "2016", and the first matching row wins.
        if (title == season + QStringLiteral(" P") || title == season) {
            // In baseball row 1 gives 5 - 1 = 4 and row 5 gives 0, so it is not plotted. In
            // football row 5 gives 6 - 5 = 1, while row 1 gives 5, which is off the chart and
            // becomes 0.
            const int point = last - r;
            return point >= 1 && point <= pointCount ? point : 0;
        }
    }
    return 0;
}

bool HistoryChart::PlotCellChart(const grid::GridModel& grd, int row, int col, const QStringList& seasonTitles)
{
    const std::optional<double> current = rt::ParseNumber(grd.TextMatrix(row, col));
    if (!current)
        return false;
    PlotCharDataByField(grd, row, grd.TextMatrix(row, grd.ColIndex(QStringLiteral("POS"))), grd.TextMatrix(0, col),
                        rt::Variant(*current), seasonTitles);
    // True says that the cell held a number; for the headings PlotCharDataByField turns away, the
    // chart still stays as it was.
    return true;
}

void HistoryChart::PlotCharDataByField(const grid::GridModel& grd, int row, const QString& pos, const QString& field,
                                       const rt::Variant& currval, const QStringList& seasonTitles)
{
    if (field == u"Production" || field == u"Sch" || field == u"YEAR")
        return;
    const QString idText = grd.TextMatrix(row, grd.ColIndex(QStringLiteral("playerId")));
    const QString name = grd.TextMatrix(row, grd.ColIndex(QStringLiteral("PLAYER")));
    // In season the heading is cut at its first space, for the labels as well as for the column
    // lookup.
    const QString stat = League().InSeason() > 0 ? field.section(u' ', 0, 0) : field;
    const QString suffix = Suffix(stat);
    for (Series& s : series_)
        s.y = {};
    valueBoxes_ = {};
    series_[playerSeries].label = name + QStringLiteral(" - ") + stat + suffix;
    series_[averageSeries].label = QStringLiteral("Average - ") + stat + suffix;
    // A player id that is no number runs no query.
    if (const std::optional<double> id = rt::ParseNumber(idText)) {
        chartSeason(pos, playerSeries, int32_t(*id), stat, seasonTitles);
        chartSeason(pos, averageSeries, -1, stat, seasonTitles);
    }
    // Written after the seasons, so it replaces a past season that landed on point 4, as title row
    // 2 does in football (6 - 2 = 4).
    if (const std::optional<double> current = numberOf(currval)) {
        series_[playerSeries].y[pointCount - 1] = *current;
        valueBoxes_[pointCount - 1] = rt::CStr(currval);
    }
    ++version_;
}

void HistoryChart::chartSeason(const QString& pos, int series, int32_t playerId, const QString& stat,
                               const QStringList& seasonTitles)
{
    const QString table = GenericDb::PerfHistTableName(Edition::SportCode(), pos);
    // With AB at 0 NULLIF makes the batter's rate null, so that season is skipped.
    const bool batter = Edition::IsBaseball() && pos != u"P" && pos != u"RP";
    // SQLite divides whole numbers to whole numbers: the strikeout rate is a real division.
    const QString select = batter ? QStringLiteral("select *, CAST(SO AS REAL)/NULLIF(AB,0) as KdivAB from ")
                                  : QStringLiteral("select * from ");
    const QString column = historyColumn(stat);
    // These two football columns are multiplied by the row's G: a value of 12.5 with G 16 plots
    // 200. A missing G counts as 0.
    const bool perGame = !Edition::IsBaseball() && (column == u"VAM" || column == u"TPX");
    try {
        db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(
            select + table + QStringLiteral(" where playerId=? order by year desc"), {playerId});
        const int field = rs.FieldIndex(column);
        // A statistic without a column in the history table leaves the series at 0; the current
        // value is still plotted by the caller.
        if (field < 0)
            return;
        for (; !rs.Eof(); rs.MoveNext()) {
            const std::optional<double> value = numberOf(rs[field]);
            const int point = SeasonPoint(seasonTitles, rt::CStr(rs[QStringLiteral("year")]));
            if (!value || point == 0)
                continue;
            double y = *value;
            if (perGame)
                y *= numberOf(rs[QStringLiteral("G")]).value_or(0);
            series_[size_t(series)].y[size_t(point - 1)] = y;
            if (series == playerSeries)
                valueBoxes_[size_t(point - 1)] = rt::CStr(rt::Variant(y));
        }
    } catch (const rt::Error&) {
        // A history table that cannot be read leaves the series at 0.
    }
}
