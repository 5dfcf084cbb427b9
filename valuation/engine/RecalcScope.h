#pragma once

#include <QString>

namespace grid {
class GridModel;
}

// The span of one recalculation. Problems found on the way (a scoring parameter the league lacks)
// are collected and each distinct one is shown and logged once when the outermost scope ends,
// instead of once per row. Scoring parameters and grid columns looked up by key are cached for
// the span, since neither changes while the values are computed. Outside a scope every problem is
// reported at once and nothing is cached.
class RecalcScope {
public:
    RecalcScope();
    ~RecalcScope();
    RecalcScope(const RecalcScope&) = delete;
    RecalcScope& operator=(const RecalcScope&) = delete;

    static void Report(const QString& message);
    // The league's points for the parameter and position category; 0, reported, when it lacks it.
    static double Score(const QString& parameterName, const QString& positionCategoryId);
    // The grid's column of the key, -1 when it has none.
    static int Column(const grid::GridModel& grid, const QString& key);

private:
    struct State;
    static State* active_;
    bool outermost_ = false;
};
