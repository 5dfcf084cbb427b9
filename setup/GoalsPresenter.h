#pragma once

#include "platform/grid/GridListener.h"
#include "platform/grid/GridModel.h"

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

class ScoringParamterList;
namespace db {
class Database;
}

// The logic of the scoring goals control: one player type's counted categories with their goals
// in a two-column grid (category, goal), goals edited as numbers the category can reach (any
// sensible total for a count, a rate's own range), shown in its format and written back to the
// league's scoring parameters. A goal typed stays the category's until the goals are loaded
// again, however often the grid is built meanwhile.
class GoalsPresenter : public grid::GridListener {
public:
    enum Column { colParameter = 0, colGoal };

    GoalsPresenter();
    ~GoalsPresenter() override;
    GoalsPresenter(const GoalsPresenter&) = delete;
    GoalsPresenter& operator=(const GoalsPresenter&) = delete;

    grid::GridModel& fg() { return fg_; }
    const grid::GridModel& fg() const { return fg_; }

    void ResetDirty() { dirty_ = dirtyRequiresReset_ = false; }
    // Gives back the edit flag of a save that failed after this control had written.
    void MarkChanged() { dirty_ = true; }
    bool Dirty() const { return dirty_ || dirtyRequiresReset_; }
    // Goal edits never invalidate the draft.
    bool DirtyRequiresReset() const { return dirtyRequiresReset_; }

    // One row per category of the list with a score, of the player type (0 batters, 1
    // pitchers) and of the fantasy system, in list order, each with the goal typed for it or else
    // the list's. The change flags stay as they are.
    void InitGoals(int16_t playerType, const QString& fantasySystem, const ScoringParamterList& list);
    // The goals as the list holds them: the goals typed go.
    void LoadGoals(int16_t playerType, const QString& fantasySystem, const ScoringParamterList& list);
    // Writes every row's goal to the categories of the player type and fantasy system the grid
    // was built for, then clears the flags. The caller owns the transaction; a failing statement
    // reaches it with the rows after it unwritten.
    void UpdateGoals(db::Database& db);

    void BeforeEdit(int row, int col, bool& cancel) override;
    void AfterEdit(int row, int col) override;

private:
    void FormatGoalsGrid();

    // A row's category, its goal as the list holds it, how its goal is shown and the highest it
    // takes.
    struct RowGoal {
        int32_t category = 0;
        double listed = 0;
        QString format;
        double highest = 0;
    };

    grid::GridModel fg_;
    // One per row, row 0 the title row.
    std::vector<RowGoal> goals_;
    // The goals typed since the last load unlike the list's, by scoring parameter id.
    std::map<int32_t, double> typed_;
    int16_t m_playerType = 0;
    QString fantasySystem_;
    bool dirty_ = false;
    bool dirtyRequiresReset_ = false;
};
