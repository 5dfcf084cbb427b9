#pragma once

#include <QString>

#include <cstdint>

class SetupPresenter;

// The football league setup's scoring page: the scoring boxes read from and checked against the
// league's scoring list, the range grids, and the check boxes that copy the running back's
// rushing and the wide receiver's receiving scores to the other groups.
class FBScoringPage {
public:
    explicit FBScoringPage(SetupPresenter& setup) : setup_(setup) {}

    void LoadScoring();
    void LoadAdvancedScoring();
    void txtParameter_Change(int index, const QString& text);
    bool txtParameter_Validate(int index);
    void chkUseRushingRB_Click(int16_t value);
    void chkUseReceivingWR_Click(int16_t value);
    void chkSpecialTeams_Click(int16_t value);
    void chkCombination_Click(int16_t value);
    int FindParameterBox(const QString& field) const;
    void SaveRangeGridToFile(int n, const QString& path);

private:
    void CopyParameterValue(const QString& sourceField, const QString& groupWord);

    SetupPresenter& setup_;
};
