#pragma once

#include <QString>

#include <cstdint>
#include <utility>

// One fantasy team. The whole-number properties are kept as 16-bit integers but read and written
// as doubles: a written value rounds half to even, and one outside the 16-bit range is an
// overflow error.
class TeamClass {
public:
    int16_t id() const { return id_; }
    void setId(int16_t value) { id_ = value; }
    const QString& name() const { return name_; }
    void setName(QString value) { name_ = std::move(value); }
    int16_t Number() const { return number_; }
    void setNumber(int16_t value) { number_ = value; }
    bool myTeam() const { return myTeam_; }
    void setMyTeam(bool value) { myTeam_ = value; }
    double budget() const { return budget_; }
    void setBudget(double value) { budget_ = value; }
    double MaxBid() const { return maxBid_; }
    void setMaxBid(double value) { maxBid_ = value; }
    double BudgetRemaining() const { return budgetRemaining_; }
    void setBudgetRemaining(double value) { budgetRemaining_ = value; }
    double OpenStarters() const { return openStarters_; }
    void setOpenStarters(double value);
    double OpenReserves() const { return openReserves_; }
    void setOpenReserves(double value);
    double SpentHitting() const { return spentHitting_; }
    void setSpentHitting(double value) { spentHitting_ = value; }
    double SpentPitching() const { return spentPitching_; }
    void setSpentPitching(double value) { spentPitching_ = value; }
    double SpentTotal() const { return spentTotal_; }
    void setSpentTotal(double value) { spentTotal_ = value; }
    double eav() const { return eav_; }
    void setEav(double value) { eav_ = value; }
    double TotalStarters() const { return totalStarters_; }
    void setTotalStarters(double value);
    double TotalReserves() const { return totalReserves_; }
    void setTotalReserves(double value);
    double starters() const { return starters_; }
    void setStarters(double value);
    double reserves() const { return reserves_; }
    void setReserves(double value);

private:
    int16_t id_ = 0;
    QString name_;
    int16_t number_ = 0;
    bool myTeam_ = false;
    double budget_ = 0;
    double maxBid_ = 0;
    double budgetRemaining_ = 0;
    int16_t openStarters_ = 0;
    int16_t openReserves_ = 0;
    double spentHitting_ = 0;
    double spentPitching_ = 0;
    double spentTotal_ = 0;
    double eav_ = 0;
    int16_t totalStarters_ = 0;
    int16_t totalReserves_ = 0;
    int16_t starters_ = 0;
    int16_t reserves_ = 0;
};
