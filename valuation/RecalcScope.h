#pragma once

#include "platform/runtime/Variant.h"

#include <QString>

#include <cstdint>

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
    // The same for the hot loops: the keys are literals, cached by their address, so a row asks
    // no text. The league value is read once per span.
    static int Column(const grid::GridModel& grid, const char* key);
    static double Score(const char* parameterName, const QString& positionCategoryId);
    static rt::Variant LeagueValue(const char* key);
    // The day the span began: the clock and the time zone are asked once, not per row.
    static rt::Date Today();
    // Tells spans apart, for caches that hold for one span: 0 outside a span.
    static uint64_t SpanId();

private:
    struct State;
    static State* active_;
    bool outermost_ = false;
};
