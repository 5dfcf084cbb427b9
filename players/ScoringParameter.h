#pragma once

#include "platform/runtime/Variant.h"

#include <QString>

#include <cstdint>
#include <memory>

// One scoring category of the league: points per unit of a stat (or a weight, a split or an
// allocation share) for one parameter code, fantasy system and position category, with its formats
// and the goal the summaries aim at. An object so that the keyed collections can hold it.
class ScoringParameter : public rt::Object {
public:
    QString MakeKey() const;
    std::shared_ptr<ScoringParameter> Copy() const;

    const QString& ScreenFieldName() const { return screenFieldName_; }
    void setScreenFieldName(QString value) { screenFieldName_ = std::move(value); }
    const QString& GoalFormat() const { return goalFormat_; }
    void setGoalFormat(QString value) { goalFormat_ = std::move(value); }
    const QString& formula() const { return formula_; }
    void setFormula(QString value) { formula_ = std::move(value); }
    const QString& parameterFormat() const { return parameterFormat_; }
    void setParameterFormat(QString value) { parameterFormat_ = std::move(value); }
    const QString& summaryFormat() const { return summaryFormat_; }
    void setSummaryFormat(QString value) { summaryFormat_ = std::move(value); }
    const QString& positionCategoryId() const { return positionCategoryId_; }
    void setPositionCategoryId(QString value) { positionCategoryId_ = std::move(value); }
    const QString& fantasySystem() const { return fantasySystem_; }
    void setFantasySystem(QString value) { fantasySystem_ = std::move(value); }
    double score() const { return score_; }
    void setScore(double value) { score_ = value; }
    const QString& parameterName() const { return parameterName_; }
    void setParameterName(QString value) { parameterName_ = std::move(value); }
    const QString& longParameterName() const { return longParameterName_; }
    void setLongParameterName(QString value) { longParameterName_ = std::move(value); }
    int16_t scoringParameterId() const { return scoringParameterId_; }
    void setScoringParameterId(int16_t value) { scoringParameterId_ = value; }
    double goal() const { return goal_; }
    void setGoal(double value) { goal_ = value; }
    // Kept in memory only: nothing loads or saves it.
    double GoalProgress() const { return goalProgress_; }
    void setGoalProgress(double value) { goalProgress_ = value; }

private:
    int16_t scoringParameterId_ = 0;
    QString longParameterName_;
    QString parameterName_;
    double score_ = 0;
    QString fantasySystem_;
    QString positionCategoryId_;
    QString parameterFormat_;
    QString summaryFormat_;
    QString formula_;
    QString screenFieldName_;
    double goal_ = 0;
    double goalProgress_ = 0;
    QString goalFormat_;
};

using ScoringParameterRef = std::shared_ptr<ScoringParameter>;
