#pragma once

#include "common/DBTable.h"
#include "platform/runtime/Collection.h"
#include "players/ScoringParameter.h"

#include <QString>

#include <cstdint>
#include <functional>

// The league's scoring categories in memory, loaded from the sport's scoring-parameters table of
// the league database. Categories are kept under their key in load order; those bound to a text
// box of the league setup are kept under the box's screen field name as well (the same objects).
// Keys compare without regard to case. Look-ups by code and position category use the league's
// fantasy system as it is at the time of the call.
class ScoringParamterList {
public:
    using FantasySystemSource = std::function<QString()>;

    explicit ScoringParamterList(FantasySystemSource fantasySystem);

    // No message when missing.
    bool Exists(const QString& parameterName, const QString& positionCategoryId) const;
    // A key that is not held is logged and shown with the list of valid keys; the look-up then
    // answers 0 (the empty text for GoalFormat).
    double score(const QString& parameterName, const QString& positionCategoryId) const;
    QString GoalFormat(const QString& parameterName, const QString& positionCategoryId) const;
    double goal(const QString& parameterName, const QString& positionCategoryId) const;
    int16_t scoringParameterId(const QString& parameterName, const QString& positionCategoryId) const;
    // An unknown name is logged only, and answers 0.
    double scoreFromScreenFieldName(const QString& screenFieldName) const;

    // Replaces every category with the table's rows. Failures reach the caller, with the rows read
    // before them kept.
    void reload();
    // Fails on a key or a screen field name that is already held.
    void Add(ScoringParameterRef parameter);
    const rt::Collection& list() const { return parameters_; }
    bool hasScreenFieldColumn() const { return hasScreenFieldColumn_; }
    // Every key in load order, four blanks apart.
    const QString& validChoices() const { return validChoices_; }

    // A bound text box's tag is "label|screenFieldName"; any other tag, or a control that is not a
    // text box, binds nothing (the empty text).
    static QString GetParameterNameFromControl(const DBTable::Control& control);
    // Stores the box's number as the bound category's score and answers whether it differs from
    // the score held. A tag naming no known screen field, or a text that is not a number, fails
    // with the score unchanged.
    bool SetValueFromControl(const DBTable::Control& control);
    void SetValueFromObject(DBTable::Control& control) const;
    // Writes the score of every bound category, in load order; categories without a screen field
    // are never written. A failing update ends it, with the updates before it kept.
    void Save() const;

private:
    const ScoringParameter* find(const QString& parameterName, const QString& positionCategoryId,
                                 const QString& unknownPrefix) const;
    QString key(const QString& parameterName, const QString& positionCategoryId) const;
    ScoringParameter& boundTo(const QString& screenFieldName) const;

    FantasySystemSource fantasySystem_;
    rt::Collection parameters_;
    rt::Collection byScreenField_;
    bool hasScreenFieldColumn_ = false;
    QString validChoices_;
};

// The program's one list, created on first use; it reads the fantasy system of League().
ScoringParamterList& ScoringList();
