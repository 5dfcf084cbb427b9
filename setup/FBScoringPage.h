#pragma once

#include "setup/RangeGrid.h"

#include <QString>

#include <cstdint>
#include <vector>

class SetupPresenter;

// The football league setup's scoring page: the scoring boxes read from and checked against the
// league's scoring list, the range grids, and the check boxes that copy the running back's
// rushing and the wide receiver's receiving scores to the other groups. While a copy is ticked the
// other groups' boxes and grids show the source's values (their tabs cannot be chosen), and the
// save writes those; their own values stay underneath, so a copy cleared shows them again.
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
    // The text a scoring box shows and the save writes: the source's while a copy reaches it.
    QString ParameterText(int index) const;
    // The range grid whose rules the save writes for grid n.
    const RangeGrid& RangeGridShown(int n) const;

private:
    // One of the two copies: its group word, its source fields and range grid, the grids it
    // reaches.
    struct Copy {
        const char* groupWord;
        std::vector<const char*> fields;
        int sourceGrid;
        std::vector<int> targetGrids;
    };
    static const Copy& rushing();
    static const Copy& receiving();
    // The boxes of the source's caption and group, the source among them.
    std::vector<int> copyTargets(int source, const QString& groupWord) const;
    // The box each box shows while its copy is ticked, and that copy (none for a box no copy
    // reaches); found once.
    struct CopySource {
        int box = -1;
        const Copy* copy = nullptr;
    };
    const std::vector<CopySource>& copySources() const;
    bool copyTicked(const Copy& copy) const;

    SetupPresenter& setup_;
    mutable std::vector<CopySource> copySources_;
};
