#pragma once

#include "platform/grid/GridListener.h"
#include "platform/grid/GridModel.h"
#include "platform/database/Database.h"
#include "setup/GoalsPresenter.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

class BBSetupPresenter;
class ScoringParameter;
class ScoringParamterList;

// The baseball league setup's scoring: the points grid of the league page, batting categories on
// the left and pitching on the right, and the goals of the counted categories on the goals page.
// A cell shows the stored score with what the user typed or ticked since the last load, so a
// refill for the other system and back loses no score; the goals show the categories the grid
// counts as it stands.
class BBScoringPage {
public:
    enum ScoreCol { colBatting = 0, colBattingValue, colPitching, colPitchingValue };

    explicit BBScoringPage(BBSetupPresenter& setup);
    ~BBScoringPage();
    BBScoringPage(const BBScoringPage&) = delete;
    BBScoringPage& operator=(const BBScoringPage&) = delete;

    grid::GridModel& fg() { return fg_; }
    const grid::GridModel& fg() const { return fg_; }
    GoalsPresenter& goalsCtl1() { return goals1_; }
    GoalsPresenter& goalsCtl2() { return goals2_; }
    const GoalsPresenter& goalsCtl1() const { return goals1_; }
    const GoalsPresenter& goalsCtl2() const { return goals2_; }

    // The grid and the goals show the stored league: what was typed goes.
    void LoadScoring();
    // The grid shows the categories of the system shown, the stored scores with the edits.
    void LoadScoringGrid();
    // Weights in a fantasy or Advanced league, else tick boxes.
    void ApplyScoreColumnType();
    void chkAdvanced_Click(int16_t value);
    // A template's scores replace every score and tick given before, for the system shown.
    void TakeTemplateScores(const QHash<QString, QString>& values);
    // A grid cell shows another score than the league stores.
    bool ScoresChanged() const;
    // The categories of the grid as shown, as copies carrying the shown scores.
    std::unique_ptr<ScoringParamterList> GetScreenScoringList() const;
    // The goals show the categories the grid counts now, saved or not.
    void InitGoalsFromScreen();
    // The scores the grid shows unlike the stored ones.
    void SaveScores(db::Database& db) const;
    void ResetDirty();

private:
    class ScoreGridRules;

    QString systemShown() const;
    void SetScoreColumnType(grid::DataType type);
    // The score a grid cell shows: the stored one with what the user typed or ticked.
    QString scoreShown(const ScoringParameter& parameter) const;
    // A score typed into a weight cell, or a tick given or taken.
    void giveScore(const ScoringParameter& parameter, const QString& text);
    void giveTick(const ScoringParameter& parameter, bool ticked);

    BBSetupPresenter& setup_;
    grid::GridModel fg_;
    GoalsPresenter goals1_;
    GoalsPresenter goals2_;
    // The scores typed into the grid (or given by a template) and the ticks given or taken since
    // the last load, by scoring parameter id; only those unlike the stored score.
    std::map<int32_t, QString> scoreEdits_;
    std::map<int32_t, bool> tickEdits_;
    std::unique_ptr<ScoreGridRules> rules_;
};
