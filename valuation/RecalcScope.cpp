/*
 * Gives one recalculation a shared cache and a shared list of problems. The outermost scope
 * creates the state behind active_, nested scopes join it, and the static functions use it when it
 * exists or ask the sources directly when it does not. Cached answers are not refreshed before the
 * span ends, so scoring parameters, league values and grid columns must not change inside it. The
 * collected problems are shown when the outermost scope is destroyed.
 */
#include "valuation/RecalcScope.h"

#include "common/ErrorLog.h"
#include "common/MessageService.h"
#include "common/Shared.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "players/ScoringParamterList.h"
#include "players/ScoringParamterModule.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <exception>
#include <optional>

struct RecalcScope::State {
    uint64_t id = 0;
    // problems keeps the order of first appearance for display; seen holds the same messages for a
    // quick duplicate test.
    QStringList problems;
    QSet<QString> seen;
    QHash<QString, double> scores;
    const grid::GridModel* grid = nullptr;
    QHash<QString, int> columns;
    // Keyed by pointer, not by text: the same word at two addresses makes two entries with equal
    // results. A key in a reused buffer would return the answer for its earlier text.
    QHash<const char*, int> literalColumns;
    // By category, then by the parameter's address; the category asked last is kept at hand,
    // since a row asks many parameters of one category.
    QHash<QString, QHash<const char*, double>> literalScores;
    QString lastCategory;
    QHash<const char*, double>* lastScores = nullptr;
    QHash<const char*, rt::Variant> leagueValues;
    std::optional<rt::Date> today;

    // The column caches hold the columns of one grid, the one asked last.
    void useGrid(const grid::GridModel& shown);
};

RecalcScope::State* RecalcScope::active_ = nullptr;

namespace {

// Raised before use, so the first span gets 1 and 0 stays free to mean no span.
uint64_t lastSpanId = 0;

}  // namespace

namespace {

void show(const QString& message)
{
    Calculations::WriteErrorLog(message);
    Messages().SystemMessage(message, Shared::ProgramTitle);
}

}  // namespace

RecalcScope::RecalcScope()
{
    if (!active_) {
        active_ = new State;
        active_->id = ++lastSpanId;
        outermost_ = true;
    }
}

// active_ is cleared before the messages are shown, so a Report made meanwhile is shown directly
// instead of growing the list being walked, and a new scope gets a state of its own.
RecalcScope::~RecalcScope()
{
    if (!outermost_)
        return;
    State* state = active_;
    active_ = nullptr;
    for (const QString& message : state->problems) {
        // An exception leaving a destructor would end the program, so a message that cannot be
        // shown is written to the log and the loop goes on.
        try {
            show(message);
        } catch (const std::exception&) {
            Calculations::WriteErrorLog(message);
        }
    }
    delete state;
}

void RecalcScope::Report(const QString& message)
{
    if (!active_) {
        show(message);
        return;
    }
    if (!active_->seen.contains(message)) {
        active_->seen.insert(message);
        active_->problems.push_back(message);
    }
}

double RecalcScope::Score(const QString& parameterName, const QString& positionCategoryId)
{
    const ScoringParamterList& list = ScoringList();
    if (!active_)
        return list.score(parameterName, positionCategoryId);
    // The separator keeps name and category apart, so that "A" with "B1" and "AB" with "1" do not
    // share an entry.
    const QString cacheKey = parameterName + u'\x1f' + positionCategoryId;
    auto found = active_->scores.constFind(cacheKey);
    if (found != active_->scores.constEnd())
        return *found;
    double value = 0;
    // Testing with Exists first lets a missing parameter be reported and counted as 0. That 0 is
    // cached too, so later rows neither search for it nor build the message again.
    if (list.Exists(parameterName, positionCategoryId)) {
        value = list.score(parameterName, positionCategoryId);
    } else {
        const QString key = ScoringParamterModule::MakeScoringKey(
            parameterName, rt::CStr(League().val(QStringLiteral("fantasySystem"))), positionCategoryId);
        Report(QStringLiteral("Unknown ScoringParameter type: ") + key + QStringLiteral("   Valid choices are: ") +
               u'\r' + list.validChoices());
    }
    active_->scores.insert(cacheKey, value);
    return value;
}

// Switching grids drops both column caches, since the same key may sit in another column there.
// Alternating between two grids therefore empties them at each switch.
void RecalcScope::State::useGrid(const grid::GridModel& shown)
{
    if (grid == &shown)
        return;
    grid = &shown;
    columns.clear();
    literalColumns.clear();
}

int RecalcScope::Column(const grid::GridModel& grid, const QString& key)
{
    if (!active_)
        return grid.ColIndex(key);
    active_->useGrid(grid);
    auto found = active_->columns.constFind(key);
    if (found != active_->columns.constEnd())
        return *found;
    const int column = grid.ColIndex(key);
    // A key without a column is cached as well, so its -1 costs one search per grid.
    active_->columns.insert(key, column);
    return column;
}

int RecalcScope::Column(const grid::GridModel& grid, const char* key)
{
    if (!active_)
        return grid.ColIndex(QString::fromUtf8(key));
    active_->useGrid(grid);
    auto found = active_->literalColumns.constFind(key);
    if (found != active_->literalColumns.constEnd())
        return *found;
    // Falls back on the text overload, whose cache also serves the same key arriving from another
    // address.
    const int column = Column(grid, QString::fromUtf8(key));
    active_->literalColumns.insert(key, column);
    return column;
}

double RecalcScope::Score(const char* parameterName, const QString& positionCategoryId)
{
    if (!active_)
        return Score(QString::fromUtf8(parameterName), positionCategoryId);
    State& state = *active_;
    if (!state.lastScores || state.lastCategory != positionCategoryId) {
        // The pointer leads into literalScores, where adding a category may move the entries. It
        // stays valid because categories are added only here, where it is taken anew.
        state.lastScores = &state.literalScores[positionCategoryId];
        state.lastCategory = positionCategoryId;
    }
    auto found = state.lastScores->constFind(parameterName);
    if (found != state.lastScores->constEnd())
        return *found;
    const double score = Score(QString::fromUtf8(parameterName), positionCategoryId);
    state.lastScores->insert(parameterName, score);
    return score;
}

rt::Variant RecalcScope::LeagueValue(const char* key)
{
    if (!active_)
        return League().val(QString::fromUtf8(key));
    auto found = active_->leagueValues.constFind(key);
    if (found != active_->leagueValues.constEnd())
        return *found;
    const rt::Variant value = League().val(QString::fromUtf8(key));
    // A change to the league's value during the span is not seen until the next one.
    active_->leagueValues.insert(key, value);
    return value;
}

uint64_t RecalcScope::SpanId()
{
    return active_ ? active_->id : 0;
}

rt::Date RecalcScope::Today()
{
    if (!active_)
        return rt::Today();
    // Read at the first request and then kept, so rows computed on both sides of midnight use the
    // same day.
    if (!active_->today)
        active_->today = rt::Today();
    return *active_->today;
}
