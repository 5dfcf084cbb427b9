#pragma once

#include "collections/FastDicPtr.h"
#include "panes/PanePlayerGrid.h"
#include "panes/PaneShowHide.h"
#include "platform/grid/GridModel.h"

#include <QString>

#include <vector>

// The "Scoring Needs" view of the baseball Top 100 pane: per scored category of the chosen player
// type how far the user's roster is from the category's goal, and the players of that type best
// in the chosen category. A category is carried by its menu key, never read back from a caption.
class ScoringNeedsPresenter {
public:
    struct MenuItem {
        QString key;      // "x" + the parameter name
        QString caption;  // "ERA (65% Needed)" or "ERA - Goal Reached"
        QString tag;      // the category's summary format
    };

    ScoringNeedsPresenter(Top100PaneState& state, const grid::GridModel& fgRight);

    grid::GridModel& fgNeeded() { return fgNeeded_; }
    PanePlayerGrid& mouse() { return mouse_; }
    bool loaded() const { return needsLoaded_; }
    const QString& selectedCategory() const { return selectedCategory_; }
    const QString& playerTypeCaption() const { return playerTypeCaption_; }
    const QString& categoryCaption() const { return categoryCaption_; }
    const std::vector<MenuItem>& categoryItems() const { return categoryItems_; }
    static const std::vector<QString>& PlayerTypeItems();
    // The categories never offered.
    static bool IsExcluded(const QString& name);

    void LoadNeeded();
    void LoadCategoryMenu(int16_t playerType, const QString& fantasySystem);
    void NeededColumnSetup();
    void Redraw_FgNeeded();
    // The drop-downs; ignored until the view was drawn once.
    void ChooseCategory(const QString& key);
    void ChoosePlayerType(const QString& caption);
    // The goals page of the league setup.
    void ConfigureGoals();
    // The menu rebuilt for the type on the button and the league's fantasy system.
    void RefreshCategoryMenu();
    void UpdateGridShowHide(int32_t playerId, bool fullPass = false);
    // The needed percentage of one category: 100 less the team's progress to the goal (for a
    // lower-is-better category the goal over the total); 100 without a team marked as the user's.
    static double NeededPercent(int16_t playerType, const QString& category);
    // The team's progress to a goal in percent: total over goal, or for a lower-is-better
    // category goal over total (0 while the total is 0).
    static double GoalProgress(double total, double goal, bool lowerIsBetter);
    static QString CategoryCaption(const QString& name, double neededPercent);

private:
    Top100PaneState& state_;
    const grid::GridModel& fgRight_;
    grid::GridModel fgNeeded_;
    PanePlayerGrid mouse_;
    std::vector<MenuItem> categoryItems_;
    QString selectedCategory_;
    QString categoryCaption_ = QStringLiteral("ERR (99% needed)");
    QString categoryTag_;
    QString playerTypeCaption_ = QStringLiteral("Relief Pitchers");
    int16_t needsPlayerType_ = -1;
    bool needsLoaded_ = false;
};
