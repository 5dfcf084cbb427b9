#pragma once

#include "platform/grid/GridListener.h"
#include "platform/grid/GridModel.h"

#include <QString>

#include <functional>

class advScoringParameterList;

// One grid of ranged scoring rules of a rule group: a row per range (category, from, to, points,
// the per-unit check, unit, points thereafter), kept ordered and contiguous from 0 to 9999 while
// the user splits, merges and edits ranges.
class RangeGrid : public grid::GridListener {
public:
    enum Column { colCategory = 0, colFrom, colTo, colPoints, colCheck, colUnit, colThereafter };

    // changed runs at every change the user makes.
    RangeGrid(QString ruleGroup, std::function<void()> changed);
    ~RangeGrid() override;
    RangeGrid(const RangeGrid&) = delete;
    RangeGrid& operator=(const RangeGrid&) = delete;

    const QString& RuleGroup() const { return ruleGroup_; }
    grid::GridModel& fg() { return grid_; }
    const grid::GridModel& fg() const { return grid_; }

    // Fills the grid from the group's rules; the Advanced columns show when a range has a unit.
    void Load(advScoringParameterList& rules);
    // Adds the grid's ranges to the list as the rules of a group: its own, or one its rules are
    // copied to.
    void Read(advScoringParameterList& rules, const QString& ruleGroup) const;

    QString AdvancedCaption() const { return advancedShown_ ? QStringLiteral("Advanced  <<") : QStringLiteral("Advanced  >>"); }
    void cmdAdvanced_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();

    void BeforeEdit(int row, int col, bool& cancel) override;
    void AfterEdit(int row, int col) override;

private:
    double number(int row, int col) const;
    void restore(int row, int col);
    void setAdvancedShown(bool shown);
    void moveRowDown(int from);

    QString ruleGroup_;
    std::function<void()> changed_;
    grid::GridModel grid_;
    bool advancedShown_ = false;
};
