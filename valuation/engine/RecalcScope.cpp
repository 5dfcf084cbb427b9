/*
 * Keeps one shared state for the length of a recalculation: distinct problem messages, scores
 * already looked up and the columns of the current grid. The first scope creates the state, nested
 * scopes use it, and the creator's destructor shows the messages and frees it. The static
 * functions work without a scope too, going straight to the source.
 */
#include "valuation/engine/RecalcScope.h"

#include "common/Calculations.h"
#include "common/MessageService.h"
#include "common/Shared.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "players/ScoringParamterList.h"
#include "players/ScoringParamterModule.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <exception>

// The list keeps messages in the order first reported, and the set makes the duplicate check
// quick. The columns belong to the one grid pointed to.
struct RecalcScope::State {
    QStringList problems;
    QSet<QString> seen;
    QHash<QString, double> scores;
    const grid::GridModel* grid = nullptr;
    QHash<QString, int> columns;
};

RecalcScope::State* RecalcScope::active_ = nullptr;

namespace {

void show(const QString& message)
{
    Calculations::WriteErrorLog(message);
    Messages().SystemMessage(message, Shared::ProgramTitle);
}

}  // namespace

RecalcScope::RecalcScope()
{
    // A nested scope leaves outermost_ false, so its end neither shows messages nor frees the
    // state.
    if (!active_) {
        active_ = new State;
        outermost_ = true;
    }
}

RecalcScope::~RecalcScope()
{
    if (!outermost_)
        return;
    State* state = active_;
    // Cleared before the messages are shown, so a report made meanwhile is shown directly instead
    // of growing the list being walked.
    active_ = nullptr;
    for (const QString& message : state->problems) {
        // An exception leaving a destructor would end the program, so a message that cannot be
        // shown is written to the log instead.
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
    // The separator keeps pairs apart: "AB" with "C" and "A" with "BC" would otherwise share a
    // key.
    const QString cacheKey = parameterName + u'\x1f' + positionCategoryId;
    auto found = active_->scores.constFind(cacheKey);
    if (found != active_->scores.constEnd())
        return *found;
    double value = 0;
    if (list.Exists(parameterName, positionCategoryId)) {
        value = list.score(parameterName, positionCategoryId);
    } else {
        const QString key = ScoringParamterModule::MakeScoringKey(
            parameterName, rt::CStr(League().val(QStringLiteral("fantasySystem"))), positionCategoryId);
        Report(QStringLiteral("Unknown ScoringParameter type: ") + key + QStringLiteral("   Valid choices are: ") +
               u'\r' + list.validChoices());
    }
    // A missing parameter is cached as 0 as well, so its message is built only once per scope.
    active_->scores.insert(cacheKey, value);
    return value;
}

int RecalcScope::Column(const grid::GridModel& grid, const QString& key)
{
    if (!active_)
        return grid.ColIndex(key);
    // Another grid may place the same key elsewhere, so switching grids drops the cached columns.
    if (active_->grid != &grid) {
        active_->grid = &grid;
        active_->columns.clear();
    }
    auto found = active_->columns.constFind(key);
    if (found != active_->columns.constEnd())
        return *found;
    const int column = grid.ColIndex(key);
    // A result of -1 is cached too, so a column added later in the scope stays unseen once its key
    // was asked for.
    active_->columns.insert(key, column);
    return column;
}
