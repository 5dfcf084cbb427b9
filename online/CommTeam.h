/*
 * Holds one team's values behind plain getters and setters, which check nothing; a new object has
 * zeros and an empty name.
 */
#pragma once

#include <QString>

#include <cstdint>

// One team of the Yahoo league as the import reads it from the comm database.
class CommTeam {
public:
    int16_t CommTeamId() const { return teamId_; }
    void setCommTeamId(int16_t value) { teamId_ = value; }
    // The reference points into this object, so it is valid only while the team lives and follows
    // a later setCommTeamName().
    const QString& CommTeamName() const { return name_; }
    void setCommTeamName(const QString& value) { name_ = value; }
    int16_t CommMyTeam() const { return myTeam_; }
    void setCommMyTeam(int16_t value) { myTeam_ = value; }
    int16_t CommWaiverPriority() const { return waiverPriority_; }
    void setCommWaiverPriority(int16_t value) { waiverPriority_ = value; }
    double CommBudget() const { return budget_; }
    void setCommBudget(double value) { budget_ = value; }

private:
    int16_t teamId_ = 0;
    QString name_;
    int16_t myTeam_ = 0;
    int16_t waiverPriority_ = 0;
    double budget_ = 0;
};
