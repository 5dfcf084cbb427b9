#pragma once

#include "platform/runtime/Variant.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace grid {
class GridModel;
}

// The detail area's chart of one statistic: the player's seasons beside his position's average,
// four points each (x 1 to 4), the player's current value on point 4, and four value boxes over
// the chart showing the player's points as text.
class HistoryChart {
public:
    static constexpr int pointCount = 4;
    static constexpr int averageSeries = 0;
    static constexpr int playerSeries = 1;

    struct Series {
        QString label;
        std::array<double, pointCount> y{};
    };

    // The header ("$", Arial 10), the two series empty and the value boxes cleared.
    void Setup(const QString& headerText);

    // Charts the field for the player in the grid's row (columns "playerId" and "PLAYER") of
    // position pos, with currval on point 4 when it is a number; "Production", "Sch" and "YEAR"
    // leave the chart as it was. seasonTitles are the history grid's titles of rows 1 to 5.
    void PlotCharDataByField(const grid::GridModel& grd, int row, const QString& pos, const QString& field,
                             const rt::Variant& currval, const QStringList& seasonTitles);
    // The chart from a list cell: the column's heading with the cell as the current value; a cell
    // that is no number draws nothing and returns false.
    bool PlotCellChart(const grid::GridModel& grd, int row, int col, const QStringList& seasonTitles);

    // "s" unless the statistic ends with "s".
    static QString Suffix(const QString& stat);
    // The point (1 to 4) a season goes to by the history grid's titles: 6 less the title's row in
    // football, 5 less it in baseball; 0 for none.
    static int SeasonPoint(const QStringList& seasonTitles, const QString& season);

    const QString& Header() const { return header_; }
    const Series& SeriesAt(int index) const { return series_[size_t(index)]; }
    const QString& ValueBox(int index) const { return valueBoxes_[size_t(index)]; }
    // Changes with every drawing, so a view repaints only when there is something new.
    int Version() const { return version_; }

private:
    void chartSeason(const QString& pos, int series, int32_t playerId, const QString& stat,
                     const QStringList& seasonTitles);

    QString header_;
    std::array<Series, 2> series_;
    std::array<QString, pointCount> valueBoxes_;
    int version_ = 0;
};
