#pragma once

#include "setup/RangeGrid.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class SetupPresenter;

// The football league setup's scoring page: the scoring boxes read from and checked against the
// league's scoring list, the range grids, and the check boxes that copy the running back's
// rushing and the wide receiver's receiving scores to the other groups. A copy undone within the
// visit gives the other groups back what it wrote over.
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
    void ForgetOverwritten();

private:
    // The boxes and range grids of the other groups as a copy found them.
    struct Overwritten {
        std::map<int, QString> boxes;
        std::vector<std::pair<int, std::unique_ptr<RangeGrid>>> grids;
    };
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
    // The source's value into every target; overwritten, when given, gets the other targets' texts.
    void CopyParameterValue(const QString& sourceField, const QString& groupWord, std::map<int, QString>* overwritten);
    // A copy box's click: ticked copies (keeping what it wrote over), cleared from ticked puts back.
    void applyCopy(const Copy& copy, bool wasTicked, bool ticked, std::optional<Overwritten>& kept);

    SetupPresenter& setup_;
    std::optional<Overwritten> rushingOverwritten_;
    std::optional<Overwritten> receivingOverwritten_;
};
